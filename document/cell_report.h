#pragma once
// The texts the viewport shows about the screen: the coordinates caption and
// the report of one cell. Numbers are written as their digits after one
// blank (" 5"), a minus sign taking the blank's place.

#include "document/editor_state.h"

#include <string>

namespace tilvern {

std::string number_text(int number);

// "screen x = 5, screen y = 3"
std::string coords_caption(int screen_x, int screen_y);

// The four lines "x = ..", "y = ..", "chr = ..", "clr = .." joined by CR LF
// for the cell under tile, taken at the stored origin.
std::string cell_report(const EditorState& state, int tile);

} // namespace tilvern
