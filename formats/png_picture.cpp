/*
 * Lays the art out as a text screen, draws its characters and colours as pixels and encodes those
 * as PNG.
 */
#include "formats/png_picture.h"

#include "formats/screen_art.h"
#include "text_mode/png_encoder.h"

namespace tilvern {

std::optional<std::vector<std::uint8_t>> write_png_picture(const Art& art, PictureShape shape) {
    const ScreenSnapshot screen = screen_of_art(art);
    return encode_png(draw_screen_colours(screen.screen_chr, screen.screen_clr, shape));
}

} // namespace tilvern
