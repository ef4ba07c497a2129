#pragma once
// The game's screen file as a format: 3680 bytes, a character and an
// attribute a cell, row after row (document/screen_file.h).

#include "formats/art.h"
#include "formats/art_reading.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tilvern {

// The first 3680 bytes as 80 x 23 art, zero past the file's end, as Load
// reads them. Never fails.
ArtReading read_screen_art(std::span<const std::uint8_t> file);

// The screen the art makes (screen_of_art), as a new screen file: 3680
// bytes and nothing else.
std::vector<std::uint8_t> write_screen_art(const Art& art);

} // namespace tilvern
