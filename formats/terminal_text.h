#pragma once
// Text for a terminal: the cells as UTF-8, each code as its code page 437
// character (0 as a blank), coloured by 24-bit SGR in the VGA colours, each
// row ended by a reset and LF, so that `cat` shows the art.

#include "formats/art.h"

#include <string>

namespace tilvern {

std::string terminal_text(const Art& art);

} // namespace tilvern
