#pragma once
// The whole screen as one picture of 80 x 23 cells of 8 x 16 pixels, or 9 x
// 16, in one look, at one device pixel ratio. It keeps the codes it shows
// and redraws only the cells whose character or colour changed, each from
// its code's glyph mask and its attribute's colour ramp, both made once and
// kept. With a 4:3 screen's aspect, the lines of the changed rows are then
// copied, each text line to the lines that show it (ScreenGeometry).

#include "document/attribute.h"
#include "document/plane.h"
#include "window/pictures/screen_geometry.h"
#include "window/pictures/screen_look.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>
#include <QRect>

namespace tilvern {

inline constexpr int screen_cell_width = 8;
inline constexpr int screen_cell_height = 16;
inline constexpr QSize screen_picture_size(screen_width* screen_cell_width,
                                           screen_height* screen_cell_height);

class ScreenPicture {
  public:
    ScreenPicture(ScreenLook look, qreal device_pixel_ratio, PictureShape shape = {});

    // Brings the picture up to date with the screen. Returns the part that
    // changed in logical pixels, empty when nothing did.
    QRect show(const Plane& chr, const Plane& clr);

    ScreenLook look() const { return look_; }
    const ScreenGeometry& geometry() const { return geometry_; }
    qreal device_pixel_ratio() const { return ratio_; }
    // The picture, of the geometry's size times the ratio in device pixels.
    const QImage& image() const { return geometry_.shape().aspect ? aspect_image_ : image_; }
    // The codes shown; all 0 before the first show.
    const Plane& chr() const { return chr_; }
    const Plane& clr() const { return clr_; }

  private:
    // One byte of coverage (0..255) per device pixel of a cell, row by row.
    using Mask = std::vector<std::uint8_t>;
    // The colour of each coverage, from the background (0) to the text
    // colour (255).
    using Ramp = std::array<QRgb, 256>;

    const Mask& mask(std::uint8_t code);
    Mask made_mask(std::uint8_t code) const;
    const Ramp& ramp(std::uint8_t attribute);
    void draw_cell(std::uint8_t* bits, int x, int y);
    void copy_aspect_lines(int top_row, int bottom_row);

    ScreenLook look_;
    qreal ratio_;
    ScreenGeometry geometry_;
    QSize device_cell_size_;
    std::array<QRgb, colour_count> colours_;
    std::array<Mask, byte_value_count> masks_;                  // empty until first needed
    std::array<std::unique_ptr<Ramp>, byte_value_count> ramps_; // null until first needed
    QImage image_;                                              // each text line once
    QImage aspect_image_; // with the aspect, the picture shown
    Plane chr_;
    Plane clr_;
    bool drawn_ = false;
};

} // namespace tilvern
