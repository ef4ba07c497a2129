/*
 * Draws text one picture line at a time, keeping the last row of cells read and the last text-mode
 * line drawn. A request for a picture line is mapped to a text-mode line; if that is not the one
 * held, its row of cells is fetched where needed and the pixels are drawn anew. Each cell's glyph
 * row is coloured eight pixels at once through a table of masks, then widened for a ninth dot or a
 * larger scale.
 */
#include "text_mode/text_picture_lines.h"

#include "document/attribute.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>

namespace tilvern {
namespace {

using EightPixels = std::uint64_t;

// Each glyph row's first eight pixels as bytes, the leftmost first in
// memory: 0xFF where the row has ink, 0 where it has paper.
constexpr std::array<EightPixels, 256> ink_masks = [] {
    std::array<EightPixels, 256> masks{};
    for (int bits = 0; bits < 256; ++bits) {
        std::array<std::uint8_t, glyph_width> pixels{};
        for (int x = 0; x < glyph_width; ++x) {
            // The highest bit is the leftmost pixel: 0x80 sets pixels[0] alone.
            pixels[static_cast<std::size_t>(x)] = (bits >> (glyph_width - 1 - x)) & 1 ? 0xFF : 0;
        }
        // Casting from an array of bytes keeps the pixels in memory order whatever the machine's
        // byte order, which the memcpy of a finished row relies on.
        masks[static_cast<std::size_t>(bits)] = std::bit_cast<EightPixels>(pixels);
    }
    return masks;
}();

// The colour number repeated in all eight bytes: 7 gives 0x0707070707070707. A factor of one byte
// cannot carry into the next.
constexpr EightPixels eight_of(int colour_number) {
    return EightPixels{0x0101010101010101U} * static_cast<std::uint8_t>(colour_number);
}

// One glyph row of one cell, each pixel scale times across, from `pixel`
// on; returns the first pixel past it.
std::uint8_t* put_cell_row(std::uint8_t* pixel, TextCell cell, int glyph_row, PictureShape shape) {
    const std::uint16_t bits = code_page_437_glyph(
        cell.character, shape.glyph_cell_width())[static_cast<std::size_t>(glyph_row)];
    const std::uint8_t attribute = shape.drawn_attribute(cell.attribute);
    const EightPixels ink = ink_masks[first_eight_pixels(bits)];
    // Where a mask byte is 0xFF the foreground comes through, and where it is 0 the background,
    // with no branch per pixel.
    const EightPixels row =
        (ink & eight_of(foreground_of(attribute))) | (~ink & eight_of(background_of(attribute)));
    // The unscaled eight-dot shape needs no widening, so the eight bytes go straight to the line.
    if (shape.scale == 1 && !shape.nine_dot) {
        std::memcpy(pixel, &row, sizeof row);
        return pixel + glyph_width;
    }
    std::array<std::uint8_t, nine_pixel_glyph_width> unscaled{};
    std::memcpy(unscaled.data(), &row, sizeof row);
    int width = glyph_width;
    if (shape.nine_dot) {
        const bool ninth_is_ink = ninth_pixel(bits);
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

TextPictureLines::TextPictureLines(int columns, int rows, PictureShape shape, CellRowSource cells)
    : columns_(columns), rows_(rows), shape_(shape), source_(std::move(cells)),
      cells_(static_cast<std::size_t>(columns)),
      pixels_(static_cast<std::size_t>(shape.width(columns))) {
    assert(columns > 0 && rows > 0 && is_picture_scale(shape.scale));
}

std::span<const std::uint8_t> TextPictureLines::line(int y) {
    assert(y >= 0 && y < height());
    const int text_line = shape_.text_line_shown(y / shape_.scale);
    if (text_line != line_drawn_) {
        read_row(text_line / glyph_height);
        draw_text_line(text_line);
    }
    return {pixels_.data(), static_cast<std::size_t>(width())};
}

void TextPictureLines::read_row(int row) {
    // The lines of one row of cells share a single read; the initial -1 matches no row, so the
    // first request reads.
    if (row != row_read_) {
        source_(row, cells_);
        row_read_ = row;
    }
}

void TextPictureLines::draw_text_line(int text_line) {
    std::uint8_t* pixel = pixels_.data();
    const int glyph_row = text_line % glyph_height;
    for (const TextCell cell : cells_) {
        pixel = put_cell_row(pixel, cell, glyph_row, shape_);
    }
    line_drawn_ = text_line;
}

} // namespace tilvern
