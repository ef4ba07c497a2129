#pragma once
// The Do command: it takes the text of `txt_box`, checks the six number
// boxes in the order chr, clr, x 1, x 2, y 1, y 2, storing each value in the
// editor state as soon as its box passes, and calls the operation of the
// selected tool's row of the tool table with the stored values.

#include "document/editor_state.h"
#include "tools/tool_box_texts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tilvern {

// What a press of Do did. warning: the first refused box's, else the
// operation's refusal, else none. drew: whether an operation was called and
// wrote the screen (it did not refuse), so that the press changed the screen
// and can be taken back.
struct DoOutcome {
    std::optional<std::string> warning;
    bool drew = false;

    friend bool operator==(const DoOutcome&, const DoOutcome&) = default;
};

// One press of Do with the boxes' current texts. The hidden boxes and a
// disabled `chr_box` are checked like the others, whatever the tool.
[[nodiscard]] DoOutcome run_do_command(EditorState& state, const ToolBoxTexts& texts);

// What `chr_box` and `clr_box` hold, read and checked as Do reads them, for
// the commands that draw with them outside Do: both values, or the warning
// of the first box refused. Nothing is stored.
struct ChrClrReading {
    std::optional<std::string> warning;
    std::uint8_t chr = 0; // meaningful only without a warning
    std::uint8_t clr = 0;

    friend bool operator==(const ChrClrReading&, const ChrClrReading&) = default;
};
[[nodiscard]] ChrClrReading read_chr_and_clr(const ToolBoxTexts& texts);

} // namespace tilvern
