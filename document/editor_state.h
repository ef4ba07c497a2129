#pragma once
// The editor's document and shared memory: the one screen being edited and
// the values the commands of the main window hand to one another. The
// program holds exactly one of these, owned by its screen session (whose
// undo history also tells whether the screen has unsaved changes); tests
// make their own.

#include "document/plane.h"
#include "document/screen_snapshot.h"

#include <cstdint>
#include <string>

namespace tilvern {

// The tools, by the numbers of their buttons (tools/tool_table.h holds what
// each one is). The selected tool is the index of the button pressed last,
// so a Tool may also hold a 16-bit number that names no tool.
enum class Tool : std::int16_t {
    fill = 0,
    h_line = 1,
    v_line = 2,
    rectangle = 3,
    f_rectangle = 4,
    text = 5,
};

// The screen, `screen_chr` and `screen_clr`, is the state's snapshot part:
// character codes and colour attributes, cell for cell.
struct EditorState : ScreenSnapshot {
    // Viewport origin, always a copy of the two scroll bars (0..65, 0..16).
    std::int16_t screen_x = 0;
    std::int16_t screen_y = 0;

    // The values the last Do command took from its boxes, each stored only
    // once its box passed its range check.
    std::uint8_t chr_val = 0;
    std::uint8_t clr_val = 0;
    std::uint8_t x1_val = 0;
    std::uint8_t x2_val = 0;
    std::uint8_t y1_val = 0;
    std::uint8_t y2_val = 0;
    std::string txt_val; // UTF-8, as typed into the text box

    Tool tool = Tool::fill;
};

// The screen as it is now, taken whole.
inline ScreenSnapshot snapshot_of(const EditorState& state) { return state; }

// Puts both planes back as the snapshot holds them; nothing else changes.
inline void restore_screen(EditorState& state, const ScreenSnapshot& snapshot) {
    static_cast<ScreenSnapshot&>(state) = snapshot;
}

} // namespace tilvern
