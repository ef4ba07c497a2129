#pragma once
// Reading a file as art: its bytes, whole, through the files floor's safe
// read, and the format the import reads them in, as the scene's converter
// chooses it: the art format whose signature the file starts with, else the
// one its name's extension stands for when read (.bin binary text, .nfo
// ANSI art), whatever the letters' case, else ANSI art. The bytes are then
// read as art by the format table's reader (formats/format_table.h).

#include "formats/file_format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilvern {

// The bytes of the regular file at path (its own bytes), or nothing when
// there is none, it cannot be read or it holds more than
// max_art_file_bytes (formats/art_limits.h).
std::optional<std::vector<std::uint8_t>> read_art_file(const std::string& path);

// The art format the file's bytes are read as.
FileFormat art_format_for(std::string_view path, std::span<const std::uint8_t> bytes);

} // namespace tilvern
