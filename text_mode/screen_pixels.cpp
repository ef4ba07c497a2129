/*
 * Draws the screen's two planes as colour numbers, by way of a line drawer that pulls rows of
 * cells from them, and turns the numbers into RGB through the palette. The RGB drawing is the
 * colour drawing followed by that lookup, so the two agree pixel for pixel.
 */
#include "text_mode/screen_pixels.h"

#include "document/vga_palette.h"
#include "text_mode/text_picture_lines.h"

#include <algorithm>

namespace tilvern {

CellRowSource screen_rows(const Plane& chr, const Plane& clr) {
    // The planes are captured by reference, so cells are read as they stand when a row is asked
    // for.
    return [&chr, &clr](int row, std::span<TextCell> cells) {
        for (int x = 0; x < screen_width; ++x) {
            cells[static_cast<std::size_t>(x)] = {chr(x, row), clr(x, row)};
        }
    };
}

ColourPicture draw_screen_colours(const Plane& chr, const Plane& clr, PictureShape shape) {
    TextPictureLines lines(screen_width, screen_height, shape, screen_rows(chr, clr));
    ColourPicture picture{lines.width(), lines.height(), {}};
    picture.colours.resize(static_cast<std::size_t>(picture.width) *
                           static_cast<std::size_t>(picture.height));
    auto pixel = picture.colours.begin();
    for (int y = 0; y < picture.height; ++y) {
        const std::span<const std::uint8_t> line = lines.line(y);
        // Copied at once, as the next call to line() may overwrite the span.
        pixel = std::copy(line.begin(), line.end(), pixel);
    }
    return picture;
}

RgbPicture rgb_picture(const ColourPicture& picture) {
    RgbPicture rgb{picture.width, picture.height, {}};
    rgb.bytes.resize(3 * picture.colours.size());
    std::uint8_t* byte = rgb.bytes.data();
    for (const std::uint8_t number : picture.colours) {
        // The remainder keeps the index inside the palette for numbers past 15: 17 is shown as
        // colour 1.
        const Rgb colour = vga_palette[number % colour_count];
        *byte++ = colour.red;
        *byte++ = colour.green;
        *byte++ = colour.blue;
    }
    return rgb;
}

RgbPicture draw_screen_pixels(const Plane& chr, const Plane& clr, PictureShape shape) {
    return rgb_picture(draw_screen_colours(chr, clr, shape));
}

} // namespace tilvern
