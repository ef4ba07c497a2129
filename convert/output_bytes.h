#pragma once
// The screen in the output's format, as the bytes of the file to write.

#include "document/screen_snapshot.h"
#include "formats/file_format.h"
#include "formats/format_table.h"
#include "formats/sauce.h"
#include "text_mode/screen_pixels.h"

#include <optional>

namespace tilvern {

// A screen file as the editor saves a new one (3680 bytes and nothing
// else), the art formats with a SAUCE record of the date given, the PNG of
// PC text mode in the shape given, or text for a terminal: the format
// table's writer run on the screen's 80 x 23 cells. Nothing only when the
// PNG cannot be made (out of memory).
std::optional<FormatBytes> output_bytes(const ScreenSnapshot& screen, FileFormat format,
                                        PictureShape picture, CalendarDate date);

} // namespace tilvern
