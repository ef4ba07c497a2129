#pragma once
// The editor's document and shared memory: the one screen being edited and
// the values the commands of the main window hand to one another. The
// program holds exactly one of these, owned by its screen session (whose
// undo history also tells whether the screen has unsaved changes); tests
// make their own.

#include "document/plane.h"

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

struct EditorState {
    // The screen: character codes and colour attributes, cell for cell.
    Plane screen_chr;
    Plane screen_clr;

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

} // namespace tilvern
