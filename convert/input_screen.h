#pragma once
// The input's bytes as the game's screen: a screen file as the editor's
// Load reads it, and art as its import places it.

#include "convert/command_line.h"
#include "document/screen_snapshot.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tilvern {

struct ScreenReading {
    std::optional<ScreenSnapshot> screen; // once read
    std::string why_not;                  // else why not, a sentence for the user
};

// Whether the bytes begin with an XBin's signature, "XBIN" and SUB.
bool has_xbin_signature(std::span<const std::uint8_t> bytes);

// The format the input is read in: the one the request chose, except that
// an XBin is known by its signature unless a format was named.
FileFormat format_to_read(const ConvertRequest& request, std::span<const std::uint8_t> bytes);

// A screen file's first 3680 bytes, zero past its end.
ScreenSnapshot screen_of_screen_file(std::span<const std::uint8_t> bytes);

// The art's cells from the request's cell on, at the screen's top left
// corner; the cells the art does not reach are code 32 in attribute 7.
ScreenReading screen_of_art(std::span<const std::uint8_t> bytes, FileFormat format,
                            const ConvertRequest& request);

// The input's bytes read in format_to_read()'s format.
ScreenReading screen_of_input(std::span<const std::uint8_t> bytes, const ConvertRequest& request);

} // namespace tilvern
