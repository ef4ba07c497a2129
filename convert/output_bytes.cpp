/*
 * Rebuilds art from the screen's characters and colours and hands it to the chosen format's
 * writer, with the date and picture shape as options.
 */
#include "convert/output_bytes.h"

#include "formats/screen_art.h"

namespace tilvern {

std::optional<FormatBytes> output_bytes(const ScreenSnapshot& screen, FileFormat format,
                                        PictureShape picture, CalendarDate date) {
    return write_format(format, art_of_screen(screen.screen_chr, screen.screen_clr),
                        {.date = date, .picture = picture});
}

} // namespace tilvern
