#pragma once
// The input's bytes as the game's screen: a screen file as the editor's
// Load reads it, and art as its import places it.

#include "convert/command_line.h"
#include "document/screen_snapshot.h"
#include "formats/file_format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tilvern {

struct ScreenReading {
    std::optional<ScreenSnapshot> screen; // once read
    std::string why_not;                  // else why not, a sentence for the user
};

// The format the input is read in: the one the request chose, except that
// a signature (XBin's) tells the format unless a format was named.
FileFormat format_to_read(const ConvertRequest& request, std::span<const std::uint8_t> bytes);

// The input's bytes read in format_to_read()'s format, the art's cells from
// the request's cell on at the screen's top left corner; the cells the art
// does not reach are code 32 in attribute 7. A screen file's first 3680
// bytes are its screen, zero past its end.
ScreenReading screen_of_input(std::span<const std::uint8_t> bytes, const ConvertRequest& request);

} // namespace tilvern
