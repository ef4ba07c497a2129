#pragma once
// The words of the status lines that name what the pointer is over: a cell
// of the whole screen, a character of the charts or an attribute of them,
// each character as the look shown draws it and each colour by its name.

#include "document/plane.h"
#include "document/viewport_cells.h"
#include "window/pictures/screen_look.h"

#include <cstdint>

#include <QString>

namespace tilvern {

// "201 ╔": the code, and the character it shows in the look, where it shows
// one (blanks and control codes show none).
QString code_words(ScreenLook look, std::uint8_t code);

// "bright white on blue". With blinking on, an attribute with the top bit
// has its dark background and ", blinking" after it.
QString attribute_words(std::uint8_t attribute, bool blinking);

// "x 12, y 5: chr 201 ╔, clr 31 (bright white on blue)".
QString cell_words(ScreenLook look, Cell cell, const Plane& chr, const Plane& clr, bool blinking);

// The charts' cells: "code 201 ╔" and "attribute 31: bright white on blue".
QString chart_code_words(ScreenLook look, std::uint8_t code);
QString chart_attribute_words(std::uint8_t attribute, bool blinking);

} // namespace tilvern
