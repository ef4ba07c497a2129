#pragma once
// The input's bytes as art: a screen file as the editor's Load reads it,
// 80 x 23 cells, and the art formats as their readers read them.

#include "convert/command_line.h"
#include "formats/art.h"
#include "formats/art_reading.h"
#include "formats/file_format.h"

#include <cstdint>
#include <span>

namespace tilvern {

// The format the input is read in: the one the request chose, except that
// a signature (XBin's) tells the format unless a format was named.
FileFormat format_to_read(const ConvertRequest& request, std::span<const std::uint8_t> bytes);

// The input's bytes read in format_to_read()'s format. A screen file's
// first 3680 bytes are its screen, zero past its end.
ArtReading art_of_input(std::span<const std::uint8_t> bytes, const ConvertRequest& request);

} // namespace tilvern
