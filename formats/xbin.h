#pragma once
// XBin: an 11-byte header ("XBIN", SUB, the width and height in cells, the
// font height and the flags), an optional palette and font, then the cells
// as binary text, plain or compressed in runs. Reading skips the palette and
// the font; writing makes neither.

#include "formats/art_reading.h"
#include "formats/sauce.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tilvern {

// Refuses a file whose header is missing, or whose width, height or font
// height is impossible. Rows past the height cap are dropped; cells the file
// ends before are unwritten.
ArtReading read_xbin(std::span<const std::uint8_t> file);

// The header (the art's size, font height 16, 16 background colours), the
// plain cells, then SUB and a SAUCE record of type XBin, of the date and
// details given.
std::vector<std::uint8_t> write_xbin(const Art& art, CalendarDate date,
                                     const ArtDetails& details = {});

} // namespace tilvern
