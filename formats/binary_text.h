#pragma once
// Binary text: character/attribute pairs, row after row, at a width in
// cells that the file does not hold: the caller's, else the SAUCE record's
// FileType x 2 when sane, else 80. A last row cut short is kept, with
// unwritten cells where the file ends (ansilove drops it, and the cells in
// it with it).

#include "formats/art_reading.h"
#include "formats/sauce.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tilvern {

// Fails only on a width given that is not sane.
ArtReading read_binary_text(std::span<const std::uint8_t> file,
                            std::optional<int> width = std::nullopt);

// The cells as pairs, without SUB or SAUCE.
std::vector<std::uint8_t> binary_text_cells(const Art& art);

// The cells, then SUB and a SAUCE record: BinaryText of the art's width
// (FileType, and TInfo1 as well), iCE colours, the date and details given.
std::vector<std::uint8_t> write_binary_text(const Art& art, CalendarDate date,
                                            const ArtDetails& details = {});

} // namespace tilvern
