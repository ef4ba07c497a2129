#include "text_mode/screen_pixels.h"

#include "document/attribute.h"
#include "text_mode/vga_palette.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace tilvern {
namespace {

std::uint8_t* put(std::uint8_t* pixel, Rgb colour, int count) {
    for (int i = 0; i < count; ++i) {
        *pixel++ = colour.red;
        *pixel++ = colour.green;
        *pixel++ = colour.blue;
    }
    return pixel;
}

// One glyph row of one cell, each pixel scale times across; returns the
// first pixel past it.
std::uint8_t* put_cell_row(std::uint8_t* pixel, std::uint8_t code, std::uint8_t attribute,
                           int glyph_row, PictureShape shape) {
    const Rgb ink = vga_palette[static_cast<std::size_t>(foreground_of(attribute))];
    const Rgb paper = vga_palette[static_cast<std::size_t>(background_of(attribute))];
    const GlyphRows& glyph = code_page_437_glyph(code);
    for (int x = 0; x < glyph_width; ++x) {
        pixel = put(pixel, is_ink(glyph, x, glyph_row) ? ink : paper, shape.scale);
    }
    if (shape.nine_dot) {
        const bool ninth_is_ink =
            extends_into_ninth_column(code) && is_ink(glyph, glyph_width - 1, glyph_row);
        pixel = put(pixel, ninth_is_ink ? ink : paper, shape.scale);
    }
    return pixel;
}

} // namespace

// Each picture row is drawn once and copied to the scale - 1 rows below it.
RgbPicture draw_screen_pixels(const Plane& chr, const Plane& clr, PictureShape shape) {
    assert(is_picture_scale(shape.scale));
    RgbPicture picture{shape.width(), shape.height(), {}};
    const auto row_bytes = static_cast<std::size_t>(picture.width) * 3;
    picture.bytes.resize(row_bytes * static_cast<std::size_t>(picture.height));
    std::uint8_t* row = picture.bytes.data();
    for (int y = 0; y < screen_height; ++y) {
        for (int glyph_row = 0; glyph_row < glyph_height; ++glyph_row) {
            std::uint8_t* pixel = row;
            for (int x = 0; x < screen_width; ++x) {
                pixel = put_cell_row(pixel, chr(x, y), clr(x, y), glyph_row, shape);
            }
            for (int copy = 1; copy < shape.scale; ++copy) {
                std::copy_n(row, row_bytes, row + copy * row_bytes);
            }
            row += shape.scale * row_bytes;
        }
    }
    return picture;
}

} // namespace tilvern
