/*
 * Each format takes one of three routes from the same screen: PNG is drawn and encoded, a screen
 * file is laid out directly, and the rest go through an Art made from the two planes. Only the PNG
 * route can return nothing, and only the ANSI route reports changed cells.
 */
#include "convert/output_bytes.h"

#include "document/screen_file.h"
#include "formats/ansi_writing.h"
#include "formats/binary_text.h"
#include "formats/screen_art.h"
#include "formats/terminal_text.h"
#include "formats/xbin.h"
#include "text_mode/png_encoder.h"

namespace tilvern {

std::optional<OutputBytes> output_bytes(const ScreenSnapshot& screen, FileFormat format,
                                        PictureShape picture, CalendarDate date) {
    if (format == FileFormat::png) {
        std::optional<PngBytes> png =
            encode_png(draw_screen_colours(screen.screen_chr, screen.screen_clr, picture));
        if (!png) {
            return std::nullopt;
        }
        return OutputBytes{std::move(*png), 0};
    }
    if (format == FileFormat::screen) {
        const ScreenFileBytes file = screen_file_bytes(screen);
        return OutputBytes{{file.begin(), file.end()}, 0};
    }
    const Art art = art_of_screen(screen.screen_chr, screen.screen_clr);
    switch (format) {
    case FileFormat::ansi: {
        AnsiWriting ansi = write_ansi(art, date);
        return OutputBytes{std::move(ansi.bytes), ansi.changed_cells};
    }
    case FileFormat::binary_text:
        return OutputBytes{write_binary_text(art, date), 0};
    case FileFormat::xbin:
        return OutputBytes{write_xbin(art, date), 0};
    // With PNG and screen files already returned above, what is left here is utf8, whose text is
    // copied byte for byte and carries no date.
    default: {
        const std::string text = terminal_text(art);
        return OutputBytes{{text.begin(), text.end()}, 0};
    }
    }
}

} // namespace tilvern
