#pragma once
// The screen as PC text mode shows it: each cell its code's glyph in its
// foreground (attribute mod 16) on its background (attribute div 16), cell
// (x, y) at (8x, 16y), 640 x 368 in all at scale 1. Drawn as VGA colour
// numbers, one a pixel, from which the RGB pixels and the PNG file's
// palette entries both come.

#include "document/plane.h"
#include "text_mode/glyph_table.h"

#include <cstdint>
#include <vector>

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

    CellWidth glyph_cell_width() const {
        return nine_dot ? CellWidth::nine_pixels : CellWidth::eight_pixels;
    }

    int cell_width() const { return pixels_across(glyph_cell_width()) * scale; }
    int cell_height() const { return glyph_height * scale; }
    int width() const { return screen_width * cell_width(); }
    int height() const { return screen_height * cell_height(); }
};

// One colour number 0..15 a pixel, row after row from the top.
struct ColourPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> colours;

    friend bool operator==(const ColourPicture&, const ColourPicture&) = default;
};

// Three bytes a pixel, red, green and blue, row after row from the top.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    friend bool operator==(const RgbPicture&, const RgbPicture&) = default;
};

// The screen's characters and attributes drawn in the shape, whose scale
// must be a picture scale.
ColourPicture draw_screen_colours(const Plane& chr, const Plane& clr, PictureShape shape = {});

// Each colour number as its VGA colour.
RgbPicture rgb_picture(const ColourPicture& picture);

// The screen drawn in the shape as RGB pixels.
RgbPicture draw_screen_pixels(const Plane& chr, const Plane& clr, PictureShape shape = {});

} // namespace tilvern
