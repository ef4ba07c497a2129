#pragma once
// A line of text in a FIGlet font, laid out as figlet lays it out: each
// letter moved towards the line as far as the font's layout lets it, its
// columns that would overlap nothing dropped, the touching characters
// smushed into one. A blank stays a blank cell, a hard blank becomes a drawn
// blank and any other character is drawn as the byte it is, all in the
// attribute given. A code the font has no letter for is drawn as its letter
// 0 where it has one, else skipped as a letter without columns; either way
// it is named as lacking.

#include "formats/figlet_font.h"
#include "formats/lettering.h"

#include <cstdint>
#include <string_view>

namespace tilvern {

Lettering figlet_lettering(const FigletFont& font, std::u32string_view line,
                           std::uint8_t attribute);

} // namespace tilvern
