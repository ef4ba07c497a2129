#include "text_mode/screen_pixels.h"

#include "document/attribute.h"
#include "document/vga_palette.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>

namespace tilvern {
namespace {

using EightPixels = std::uint64_t;

// Each glyph row's eight pixels as bytes, the leftmost first in memory:
// 0xFF where the row has ink, 0 where it has paper.
constexpr std::array<EightPixels, 256> ink_masks = [] {
    std::array<EightPixels, 256> masks{};
    for (int bits = 0; bits < 256; ++bits) {
        std::array<std::uint8_t, glyph_width> pixels{};
        for (int x = 0; x < glyph_width; ++x) {
            pixels[static_cast<std::size_t>(x)] = (bits >> (glyph_width - 1 - x)) & 1 ? 0xFF : 0;
        }
        masks[static_cast<std::size_t>(bits)] = std::bit_cast<EightPixels>(pixels);
    }
    return masks;
}();

constexpr EightPixels eight_of(int colour_number) {
    return EightPixels{0x0101010101010101u} * static_cast<std::uint8_t>(colour_number);
}

// One glyph row of one cell, each pixel scale times across, from `pixel`
// on; returns the first pixel past it.
std::uint8_t* put_cell_row(std::uint8_t* pixel, std::uint8_t code, std::uint8_t attribute,
                           int glyph_row, PictureShape shape) {
    const std::uint16_t glyph_bits =
        code_page_437_glyph(code, shape.glyph_cell_width())[static_cast<std::size_t>(glyph_row)];
    const EightPixels ink = ink_masks[first_eight_pixels(glyph_bits)];
    const EightPixels row =
        (ink & eight_of(foreground_of(attribute))) | (~ink & eight_of(background_of(attribute)));
    if (shape.scale == 1 && !shape.nine_dot) {
        std::memcpy(pixel, &row, sizeof row);
        return pixel + glyph_width;
    }
    std::array<std::uint8_t, glyph_width + 1> unscaled{};
    std::memcpy(unscaled.data(), &row, sizeof row);
    int width = glyph_width;
    if (shape.nine_dot) {
        const bool ninth_is_ink = ((glyph_bits >> 7) & 1) != 0;
        unscaled[glyph_width] = static_cast<std::uint8_t>(ninth_is_ink ? foreground_of(attribute)
                                                                       : background_of(attribute));
        ++width;
    }
    if (shape.scale == 1) {
        return std::copy_n(unscaled.data(), width, pixel);
    }
    for (int x = 0; x < width; ++x) {
        pixel = std::fill_n(pixel, shape.scale, unscaled[static_cast<std::size_t>(x)]);
    }
    return pixel;
}

} // namespace

// Each picture row is drawn once and copied to the scale - 1 rows below it.
ColourPicture draw_screen_colours(const Plane& chr, const Plane& clr, PictureShape shape) {
    assert(is_picture_scale(shape.scale));
    ColourPicture picture{shape.width(), shape.height(), {}};
    const auto row_size = static_cast<std::size_t>(picture.width);
    picture.colours.resize(row_size * static_cast<std::size_t>(picture.height));
    std::uint8_t* row = picture.colours.data();
    for (int y = 0; y < screen_height; ++y) {
        for (int glyph_row = 0; glyph_row < glyph_height; ++glyph_row) {
            std::uint8_t* pixel = row;
            for (int x = 0; x < screen_width; ++x) {
                pixel = put_cell_row(pixel, chr(x, y), clr(x, y), glyph_row, shape);
            }
            for (int copy = 1; copy < shape.scale; ++copy) {
                std::copy_n(row, row_size, row + copy * row_size);
            }
            row += shape.scale * row_size;
        }
    }
    return picture;
}

RgbPicture rgb_picture(const ColourPicture& picture) {
    RgbPicture rgb{picture.width, picture.height, {}};
    rgb.bytes.resize(3 * picture.colours.size());
    std::uint8_t* byte = rgb.bytes.data();
    for (const std::uint8_t number : picture.colours) {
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
