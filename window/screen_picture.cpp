#include "window/screen_picture.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

namespace tilvern {
namespace {

constexpr QSizeF cell_size(screen_cell_width, screen_cell_height);

// A text-mode font fills its cell from the top, baseline and all. A smooth
// font is centred in it, and a glyph wider than the cell (a fallback font's
// picture of a control code) is shrunk to fit, as the tiles shrink theirs.
void draw_glyph(QPainter& painter, ScreenLook look, const QString& text) {
    QFont font = look_font(look);
    if (is_pixel_sharp(look)) {
        painter.setFont(font);
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text);
        return;
    }
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance > cell_size.width()) {
        font.setPixelSize(
            std::max(1, static_cast<int>(font.pixelSize() * cell_size.width() / advance)));
    }
    const QFontMetricsF metrics(font);
    const qreal x = (cell_size.width() - metrics.horizontalAdvance(text)) / 2;
    const qreal baseline =
        (cell_size.height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
    painter.setFont(font);
    painter.drawText(QPointF(x, baseline), text);
}

// The glyph's coverage, one byte per device pixel of the cell.
std::vector<std::uint8_t> render_mask(ScreenLook look, const QString& text, QSize device_size,
                                      qreal device_pixel_ratio) {
    QImage glyph(device_size, QImage::Format_ARGB32_Premultiplied);
    glyph.setDevicePixelRatio(device_pixel_ratio);
    glyph.fill(Qt::transparent);
    {
        QPainter painter(&glyph);
        painter.setPen(Qt::white);
        draw_glyph(painter, look, text);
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

} // namespace

ScreenPicture::ScreenPicture(ScreenLook look, qreal device_pixel_ratio)
    : look_(look), ratio_(device_pixel_ratio),
      cell_size_(qRound(screen_cell_width * device_pixel_ratio),
                 qRound(screen_cell_height * device_pixel_ratio)),
      image_(screen_width * cell_size_.width(), screen_height * cell_size_.height(),
             QImage::Format_RGB32) {
    for (int number = 0; number < 16; ++number) {
        colours_[static_cast<std::size_t>(number)] = look_rgb(look, number);
    }
    image_.setDevicePixelRatio(device_pixel_ratio);
}

QRect ScreenPicture::show(const Plane& chr, const Plane& clr) {
    if (drawn_ && chr == chr_ && clr == clr_) {
        return {};
    }
    QRect changed_cells;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            if (drawn_ && chr(x, y) == chr_(x, y) && clr(x, y) == clr_(x, y)) {
                continue;
            }
            chr_(x, y) = chr(x, y);
            clr_(x, y) = clr(x, y);
            draw_cell(x, y);
            changed_cells |= QRect(x, y, 1, 1);
        }
    }
    drawn_ = true;
    return {changed_cells.x() * screen_cell_width, changed_cells.y() * screen_cell_height,
            changed_cells.width() * screen_cell_width, changed_cells.height() * screen_cell_height};
}

const ScreenPicture::Mask& ScreenPicture::mask(std::uint8_t code) {
    Mask& mask = masks_[code];
    if (mask.empty()) {
        const char32_t character = look_character(look_, code);
        const QString text = QString::fromUcs4(&character, 1);
        // A bitmap font drawn at a larger size is rasterised afresh, not
        // enlarged, and its strokes come out uneven: it is drawn at its own
        // size and each of its pixels enlarged instead.
        mask = is_pixel_sharp(look_) ? enlarged(render_mask(look_, text, cell_size.toSize(), 1),
                                                cell_size.toSize(), cell_size_)
                                     : render_mask(look_, text, cell_size_, ratio_);
    }
    return mask;
}

namespace {

QRgb blend(QRgb foreground, QRgb background, int coverage) {
    const auto mix = [coverage](int ink, int paper) {
        return paper + ((ink - paper) * coverage + 127) / 255;
    };
    return qRgb(mix(qRed(foreground), qRed(background)),
                mix(qGreen(foreground), qGreen(background)),
                mix(qBlue(foreground), qBlue(background)));
}

} // namespace

// Most of a cell's pixels are wholly ink or wholly paper; only a smooth
// glyph's edges are mixed.
void ScreenPicture::draw_cell(int x, int y) {
    const std::uint8_t attribute = clr_(x, y);
    const QRgb foreground = colours_[attribute % 16u];
    const QRgb background = colours_[attribute / 16u];
    const std::uint8_t* coverage = mask(chr_(x, y)).data();
    const int width = cell_size_.width();
    const qsizetype line_bytes = image_.bytesPerLine();
    std::uint8_t* const top_left =
        image_.bits() + y * cell_size_.height() * line_bytes + x * width * qsizetype{sizeof(QRgb)};
    for (int row = 0; row < cell_size_.height(); ++row) {
        auto* pixel = reinterpret_cast<QRgb*>(top_left + row * line_bytes);
        for (int column = 0; column < width; ++column, ++coverage) {
            const int ink = *coverage;
            pixel[column] = ink == 0     ? background
                            : ink == 255 ? foreground
                                         : blend(foreground, background, ink);
        }
    }
}

} // namespace tilvern
