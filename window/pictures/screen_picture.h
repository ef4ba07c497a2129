#pragma once
// The whole screen as one picture of 80 x 23 cells of 8 x 16 pixels, or 9 x
// 16, in one look, at one device pixel ratio. It keeps the codes it shows
// and redraws only the cells whose character or colour changed, each from
// its code's glyph mask (CellMask) in its attribute's two colours, and the
// edge pixels a smooth font covers in part from the attribute's colour
// ramp, masks and ramps made once and kept. With a 4:3 screen's aspect, the
// lines of the changed rows are then copied, each text line to the lines
// that show it (ScreenGeometry).

#include "document/attribute.h"
#include "document/plane.h"
#include "window/pictures/cell_mask.h"
#include "window/pictures/screen_geometry.h"
#include "window/pictures/screen_look.h"

#include <array>
#include <cstdint>
#include <memory>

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
    const CellMask& mask(std::uint8_t code);
    CellMask made_mask(std::uint8_t code) const;
    const CoverageRamp& ramp(std::uint8_t attribute);
    void draw_cell(QRgb* pixels, int x, int y);
    qsizetype line_pixels() const;
    void copy_aspect_lines(int top_row, int bottom_row);

    ScreenLook look_;
    qreal ratio_;
    ScreenGeometry geometry_;
    QSize device_cell_size_;
    std::array<QRgb, colour_count> colours_;
    std::array<CellMask, byte_value_count> masks_;                      // empty until first needed
    std::array<std::unique_ptr<CoverageRamp>, byte_value_count> ramps_; // null until first needed
    QImage image_;                                                      // each text line once
    QImage aspect_image_; // with the aspect, the picture shown
    Plane chr_;
    Plane clr_;
    bool drawn_ = false;
};

} // namespace tilvern
