#pragma once
// How PC text mode is drawn as a picture: the cells' width and font, each
// text-mode line drawn taller as on a 4:3 screen or not, what the
// attribute's top bit means, and each pixel's scale. Cell (x, y)'s glyph
// row g is text-mode line 16y + g; the aspect decides which picture lines
// show it.

#include "document/plane.h"
#include "text_mode/glyph_table.h"

#include <cstdint>

namespace tilvern {

inline constexpr int min_picture_scale = 1;
inline constexpr int max_picture_scale = 8;

constexpr bool is_picture_scale(int scale) {
    return scale >= min_picture_scale && scale <= max_picture_scale;
}

struct PictureShape {
    // Each pixel drawn as scale x scale, 1..8.
    int scale = 1;
    // Cells 9 pixels wide, as VGA text mode shows them (720 x 368), in the
    // nine-pixel font.
    bool nine_dot = false;
    // The 400 lines of text mode filled a 4:3 screen, so each is drawn
    // taller: 6/5 in eight-pixel cells (640 x 400 shown as 640 x 480), 27/20
    // in nine-pixel ones (720 x 400 as 720 x 540). Drawn line y shows text
    // line floor(y x 5/6), or floor(y x 20/27): whole lines repeated, never
    // blended.
    bool aspect = false;
    // The attribute's top bit blinks, as the PC's text mode starts, instead
    // of brightening the background: such a cell has the background less 8
    // and shows its character.
    bool blink = false;

    CellWidth glyph_cell_width() const {
        return nine_dot ? CellWidth::nine_pixels : CellWidth::eight_pixels;
    }
    // A cell's width in the picture's pixels.
    int cell_width() const { return pixels_across(glyph_cell_width()) * scale; }

    // The text-mode line that unscaled picture line `drawn_line` shows.
    int text_line_shown(int drawn_line) const {
        if (!aspect) {
            return drawn_line;
        }
        return nine_dot ? drawn_line * 20 / 27 : drawn_line * 5 / 6;
    }
    // How many unscaled picture lines show text lines 0..text_lines - 1:
    // each y with text_line_shown(y) below text_lines.
    int drawn_lines(int text_lines) const {
        if (!aspect) {
            return text_lines;
        }
        return nine_dot ? (text_lines * 27 + 19) / 20 : (text_lines * 6 + 4) / 5;
    }

    // The picture's size for columns x rows cells.
    int width(int columns = screen_width) const { return columns * cell_width(); }
    int height(int rows = screen_height) const { return drawn_lines(rows * glyph_height) * scale; }

    // The attribute the cell is drawn in: bit 7 dropped where it blinks.
    std::uint8_t drawn_attribute(std::uint8_t attribute) const {
        return blink ? static_cast<std::uint8_t>(attribute & 0x7F) : attribute;
    }
};

} // namespace tilvern
