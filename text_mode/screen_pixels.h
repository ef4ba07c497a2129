#pragma once
// The screen as PC text mode shows it: each cell its code's glyph in its
// foreground (attribute mod 16) on its background (attribute div 16), cell
// (x, y) at (8x, 16y), 640 x 368 in all at scale 1 and in the plain shape.
// Drawn as VGA colour numbers, one a pixel, from which the RGB pixels and
// the PNG file's palette entries both come.

#include "document/plane.h"
#include "text_mode/picture_shape.h"
#include "text_mode/text_picture_lines.h"

#include <cstdint>
#include <vector>

namespace tilvern {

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

// The screen's rows of cells, for TextPictureLines; the planes must outlive
// it.
CellRowSource screen_rows(const Plane& chr, const Plane& clr);

// The screen's characters and attributes drawn in the shape, whose scale
// must be a picture scale.
ColourPicture draw_screen_colours(const Plane& chr, const Plane& clr, PictureShape shape = {});

// Each colour number as its VGA colour.
RgbPicture rgb_picture(const ColourPicture& picture);

// The screen drawn in the shape as RGB pixels.
RgbPicture draw_screen_pixels(const Plane& chr, const Plane& clr, PictureShape shape = {});

} // namespace tilvern
