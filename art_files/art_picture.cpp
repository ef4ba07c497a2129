/*
 * Draws a rectangle of art cells by clipping it to the art, then painting one glyph a cell into a
 * single buffer. The clipping bounds the memory taken and keeps each cell asked of the art inside
 * it. Pixels are one byte each in rows without padding, so pixel (x, y) is at y * row_length + x.
 */
#include "art_files/art_picture.h"

#include "text_mode/glyph_table.h"

#include <algorithm>
#include <cstddef>

namespace tilvern {
namespace {

std::size_t to_size(int value) { return static_cast<std::size_t>(value); }

// One cell's 8 x 16 pixels into the picture, its top left at `corner`.
void draw_cell(const ArtCell& cell, std::uint8_t* corner, std::size_t row_length) {
    const GlyphRows& glyph = code_page_437_glyph(cell.character);
    // Attribute 0x1E gives ink 14 and paper 1: all four high bits count as background colour.
    const auto ink = static_cast<std::uint8_t>(cell.attribute & 0x0FU);
    const auto paper = static_cast<std::uint8_t>(cell.attribute >> 4U);
    for (int y = 0; y < glyph_height; ++y) {
        // row_length is the whole picture's width, so this goes one pixel row down within the same
        // cell.
        std::uint8_t* pixel = corner + to_size(y) * row_length;
        for (int x = 0; x < glyph_width; ++x) {
            pixel[x] = is_ink(glyph, x, y) ? ink : paper;
        }
    }
}

} // namespace

ArtArea clipped_to_art(const Art& art, ArtArea area) {
    const int left = std::max(area.column, 0);
    const int top = std::max(area.row, 0);
    const int right = std::min(area.column + area.width, art.width());
    const int bottom = std::min(area.row + area.height, art.height());
    // Edges are compared, so a start before the art shortens the area: column -2 with width 5
    // leaves columns 0 to 2. An area off the art becomes all zeros, which lets draw_art_colours
    // test the width alone.
    if (left >= right || top >= bottom) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

ColourPicture draw_art_colours(const Art& art, ArtArea area) {
    const ArtArea cells = clipped_to_art(art, area);
    if (cells.width == 0) {
        return {};
    }
    ColourPicture picture{cells.width * glyph_width, cells.height * glyph_height, {}};
    const std::size_t row_length = to_size(picture.width);
    picture.colours.resize(row_length * to_size(picture.height));
    for (int row = 0; row < cells.height; ++row) {
        for (int column = 0; column < cells.width; ++column) {
            // In a picture 10 cells wide, cell (2, 1) starts at 16 * 80 + 16 = 1296.
            std::uint8_t* corner = picture.colours.data() +
                                   to_size(row * glyph_height) * row_length +
                                   to_size(column * glyph_width);
            draw_cell(art.at(cells.column + column, cells.row + row), corner, row_length);
        }
    }
    return picture;
}

} // namespace tilvern
