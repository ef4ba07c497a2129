/*
 * Draws the screen into a 32-bit image and keeps it current by comparing incoming planes with its
 * own copy. show() stores a changed cell's codes, then draw_cell() reads them back, fills the cell
 * through the code's mask and blends the mask's edges through the attribute's ramp. Masks and
 * ramps depend on the look, ratio and shape given at construction and are never dropped, so
 * another look or ratio needs another object. With the aspect, image_ remains the unstretched
 * source from which copy_aspect_lines() refreshes the image shown.
 */
#include "window/pictures/screen_picture.h"

#include "text_mode/glyph_table.h"
#include "window/pictures/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QFontMetricsF>
#include <QPainter>

namespace tilvern {
namespace {

// A smooth font is centred in the cell, and a glyph wider than the cell (a
// fallback font's picture of a control code) is shrunk to fit, as the tiles
// shrink theirs.
void draw_glyph(QPainter& painter, const QString& text, QSizeF logical_cell_size) {
    QFont font = whole_screen_tiles_font();
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    // The new size is truncated, so it errs on the narrow side: an advance of 12 at size 13 in an
    // 8-pixel cell gives 13 * 8 / 12 = 8. The lower bound of 1 is there because a font's pixel
    // size must be positive.
    if (advance > logical_cell_size.width()) {
        font.setPixelSize(
            std::max(1, static_cast<int>(font.pixelSize() * logical_cell_size.width() / advance)));
    }
    // Measured again, since the font may just have shrunk.
    const QFontMetricsF metrics(font);
    const qreal x = (logical_cell_size.width() - metrics.horizontalAdvance(text)) / 2;
    // drawText() takes the baseline, not the top: ascent 11 and descent 3 in 16 lines leave 1
    // above, so the baseline is at 12.
    const qreal baseline =
        (logical_cell_size.height() - (metrics.ascent() + metrics.descent())) / 2 +
        metrics.ascent();
    painter.setFont(font);
    painter.drawText(QPointF(x, baseline), text);
}

// The glyph's coverage, one byte per device pixel of the cell.
std::vector<std::uint8_t> render_mask(const QString& text, QSizeF logical_size, QSize device_size,
                                      qreal device_pixel_ratio) {
    QImage glyph(device_size, QImage::Format_ARGB32_Premultiplied);
    glyph.setDevicePixelRatio(device_pixel_ratio);
    // A new QImage's pixels are uninitialised, and the alpha read below must be 0 wherever nothing
    // is drawn.
    glyph.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read. Only alpha is kept, so the mask
        // holds no colour and serves every attribute.
        QPainter painter(&glyph);
        painter.setPen(Qt::white);
        draw_glyph(painter, text, logical_size);
    }
    std::vector<std::uint8_t> mask;
    mask.reserve(static_cast<std::size_t>(device_size.width() * device_size.height()));
    for (int y = 0; y < device_size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
        for (int x = 0; x < device_size.width(); ++x) {
            mask.push_back(static_cast<std::uint8_t>(qAlpha(line[x])));
        }
    }
    return mask;
}

// A glyph of the text-mode font, each pixel ink (255) or paper (0).
std::vector<std::uint8_t> glyph_table_mask(std::uint8_t code, CellWidth width) {
    const GlyphRows& glyph = code_page_437_glyph(code, width);
    std::vector<std::uint8_t> mask;
    mask.reserve(static_cast<std::size_t>(pixels_across(width) * glyph_height));
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < pixels_across(width); ++x) {
            mask.push_back(is_ink(glyph, x, y) ? 255 : 0);
        }
    }
    return mask;
}

// The mask at another size, each device pixel taking the nearest source pixel.
std::vector<std::uint8_t> enlarged(const std::vector<std::uint8_t>& mask, QSize from, QSize to) {
    if (from == to) {
        return mask;
    }
    std::vector<std::uint8_t> result;
    result.reserve(static_cast<std::size_t>(to.width() * to.height()));
    for (int y = 0; y < to.height(); ++y) {
        const int source_y = y * from.height() / to.height();
        for (int x = 0; x < to.width(); ++x) {
            const int source_x = x * from.width() / to.width();
            result.push_back(mask[static_cast<std::size_t>(source_y * from.width() + source_x)]);
        }
    }
    return result;
}

// The colour of a pixel the glyph covers by coverage / 255.
QRgb blend(QRgb foreground, QRgb background, int coverage) {
    const auto mix = [coverage](int ink, int paper) {
        // Adding 127 rounds to the nearest level: ink 170 on paper 0 at coverage 127 gives 85,
        // where truncation would give 84. Coverage 0 and 255 return paper and ink exactly.
        return (ink * coverage + paper * (255 - coverage) + 127) / 255;
    };
    return qRgb(mix(qRed(foreground), qRed(background)),
                mix(qGreen(foreground), qGreen(background)),
                mix(qBlue(foreground), qBlue(background)));
}

} // namespace

// The initialisers follow the members' declaration order, which must stay so: the cell size needs
// geometry_, and image_ needs the cell size. The cell is rounded to whole device pixels first, so
// that all cells are equally large.
ScreenPicture::ScreenPicture(ScreenLook look, qreal device_pixel_ratio, PictureShape shape)
    : look_(look), ratio_(device_pixel_ratio), geometry_(shape),
      device_cell_size_(qRound(geometry_.cell_width() * device_pixel_ratio),
                        qRound(screen_cell_height * device_pixel_ratio)),
      image_(screen_width * device_cell_size_.width(), screen_height * device_cell_size_.height(),
             QImage::Format_RGB32) {
    for (int number = 0; number < colour_count; ++number) {
        colours_[static_cast<std::size_t>(number)] = look_rgb(look, number);
    }
    image_.setDevicePixelRatio(device_pixel_ratio);
    // Same width and format as image_, so that whole lines can be copied between the two.
    if (shape.aspect) {
        aspect_image_ =
            QImage(image_.width(), qRound(geometry_.size().height() * device_pixel_ratio),
                   QImage::Format_RGB32);
        aspect_image_.setDevicePixelRatio(device_pixel_ratio);
    }
}

QRect ScreenPicture::show(const Plane& chr, const Plane& clr) {
    // Until the first drawing the stored planes are all 0 and could match a screen of zeros, so
    // drawn_ forces every cell to be drawn once.
    if (drawn_ && chr == chr_ && clr == clr_) {
        return {};
    }
    // bits() detaches the image from copies held elsewhere, so it is called once, and only when
    // there is something to draw.
    auto* const pixels = reinterpret_cast<QRgb*>(image_.bits());
    int left = screen_width;
    int top = screen_height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            if (drawn_ && chr(x, y) == chr_(x, y) && clr(x, y) == clr_(x, y)) {
                continue;
            }
            // Stored before the call, because draw_cell() takes its codes from chr_ and clr_.
            chr_(x, y) = chr(x, y);
            clr_(x, y) = clr(x, y);
            draw_cell(pixels, x, y);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    drawn_ = true;
    if (right < 0) {
        return {};
    }
    if (geometry_.shape().aspect) {
        copy_aspect_lines(top, bottom);
    }
    // One bounding rectangle: changes at cells (2, 3) and (10, 5) give columns 2 to 10 of rows 3
    // to 5, unchanged cells included.
    return geometry_.cells_rect({left, top}, {right, bottom});
}

// Shown line Y is logical line y = Y / ratio, a fraction into it; it shows
// text line t, as far into it.
void ScreenPicture::copy_aspect_lines(int top_row, int bottom_row) {
    const PictureShape& shape = geometry_.shape();
    // Floor and ceil widen the range to take in device lines that a fractional ratio splits
    // between rows.
    const int first = static_cast<int>(std::floor(geometry_.row_top(top_row) * ratio_));
    const int end =
        std::min(aspect_image_.height(),
                 static_cast<int>(std::ceil(geometry_.row_top(bottom_row + 1) * ratio_)));
    const auto line_bytes = static_cast<std::size_t>(image_.bytesPerLine());
    for (int shown = first; shown < end; ++shown) {
        const int line = static_cast<int>(shown / ratio_);
        const qreal into_line = shown - line * ratio_;
        const int source = std::min(
            image_.height() - 1,
            static_cast<int>(std::floor(shape.text_line_shown(line) * ratio_ + into_line)));
        std::memcpy(aspect_image_.scanLine(shown), image_.constScanLine(source), line_bytes);
    }
}

qsizetype ScreenPicture::line_pixels() const {
    return image_.bytesPerLine() / qsizetype{sizeof(QRgb)};
}

const CellMask& ScreenPicture::mask(std::uint8_t code) {
    // A reference into the fixed array, so it stays valid while other masks are made.
    CellMask& mask = masks_[code];
    if (mask.empty()) {
        mask = made_mask(code);
    }
    return mask;
}

// PC text mode's bitmap font has its pixels enlarged, so that its strokes
// stay even at any density.
CellMask ScreenPicture::made_mask(std::uint8_t code) const {
    if (look_ == ScreenLook::pc_text) {
        const CellWidth width = geometry_.shape().glyph_cell_width();
        return {enlarged(glyph_table_mask(code, width), QSize(pixels_across(width), glyph_height),
                         device_cell_size_),
                device_cell_size_.width(), line_pixels()};
    }
    const char32_t character = look_character(look_, code);
    return {render_mask(QString::fromUcs4(&character, 1),
                        QSizeF(geometry_.cell_width(), screen_cell_height), device_cell_size_,
                        ratio_),
            device_cell_size_.width(), line_pixels()};
}

const CoverageRamp& ScreenPicture::ramp(std::uint8_t attribute) {
    // Indexed by coverage, from the plain background at 0 to the plain foreground at 255.
    std::unique_ptr<CoverageRamp>& ramp = ramps_[attribute];
    if (ramp == nullptr) {
        const QRgb foreground = colours_[static_cast<std::size_t>(foreground_of(attribute))];
        const QRgb background = colours_[static_cast<std::size_t>(background_of(attribute))];
        ramp = std::make_unique<CoverageRamp>();
        for (int coverage = 0; coverage < 256; ++coverage) {
            (*ramp)[static_cast<std::size_t>(coverage)] = blend(foreground, background, coverage);
        }
    }
    return *ramp;
}

void ScreenPicture::draw_cell(QRgb* pixels, int x, int y) {
    const std::uint8_t attribute = clr_(x, y);
    const CellMask& glyph = mask(chr_(x, y));
    // Cells are placed by the image's line stride, the same line_pixels() the masks are made with.
    QRgb* const top_left =
        pixels + y * device_cell_size_.height() * line_pixels() + x * device_cell_size_.width();
    glyph.fill(top_left, colours_[static_cast<std::size_t>(foreground_of(attribute))],
               colours_[static_cast<std::size_t>(background_of(attribute))]);
    // Edges go over the filled cell, and a mask without them never causes a ramp to be built.
    if (glyph.has_edges()) {
        glyph.draw_edges(top_left, ramp(attribute));
    }
}

} // namespace tilvern
