#pragma once
// --font and --text: the text lettered in the font, as art as wide and as
// tall as the lettering, its blanks spaces in light grey on black.

#include "convert/command_line.h"
#include "formats/art.h"

#include <optional>
#include <string>
#include <vector>

namespace tilvern {

struct LetteredArt {
    std::optional<Art> art; // nothing when it failed
    // Once lettered: a warning naming the characters the font lacks, left
    // out, if any; else the line that says why it failed. Each begins
    // "tilvern-convert: ".
    std::vector<std::string> messages;
};

// The font file read whole (standard input for "-"), or the built-in font.
LetteredArt lettered_art(const LetteringSource& source);

} // namespace tilvern
