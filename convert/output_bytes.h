#pragma once
// The screen in the output's format, as the bytes of the file to write.

#include "convert/file_format.h"
#include "document/screen_snapshot.h"
#include "formats/sauce.h"
#include "text_mode/screen_pixels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tilvern {

struct OutputBytes {
    std::vector<std::uint8_t> bytes;
    // How many cells held a code the format cannot hold, written as 32.
    int changed_cells = 0;
};

// A screen file as the editor saves a new one (3680 bytes and nothing
// else), the art formats with a SAUCE record of the date given, the PNG of
// PC text mode in the shape given, or text for a terminal. Nothing only when
// the PNG cannot be made (out of memory).
std::optional<OutputBytes> output_bytes(const ScreenSnapshot& screen, FileFormat format,
                                        PictureShape picture, CalendarDate date);

} // namespace tilvern
