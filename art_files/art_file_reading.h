#pragma once
// Reading a file as art: its bytes, whole, through the files floor's safe
// read, and the reader its name chooses, as the scene's converter chooses
// it: .bin is binary text, .xb XBin, anything else ANSI art (.ans, .asc,
// .diz, .nfo and .txt among it), whatever the letters' case; a file that
// starts with XBin's signature is XBin under any name.

#include "formats/art_reading.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilvern {

// Beyond any art the scene makes, and read in well under a second.
inline constexpr std::size_t max_art_file_size = std::size_t{64} << 20U;

// The bytes of the regular file at path (its own bytes), or nothing when
// there is none, it cannot be read or it holds more than
// max_art_file_size bytes.
std::optional<std::vector<std::uint8_t>> read_art_file(const std::string& path);

// The format the file's bytes are read as.
ArtFormat art_format_for(std::string_view path, std::span<const std::uint8_t> bytes);

// The bytes read as art of the format; width, the cells a row, is for
// binary text alone (nothing: its SAUCE record's, else 80).
ArtReading read_art(std::span<const std::uint8_t> bytes, ArtFormat format,
                    std::optional<int> width = std::nullopt);

} // namespace tilvern
