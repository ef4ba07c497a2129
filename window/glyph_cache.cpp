/*
 * Draws each pair of character and colour once and hands out the stored pixmap afterwards. glyph()
 * looks the pair up and calls render() only on a miss, and render() shrinks the font where the ink
 * would not fit.
 */
#include "window/glyph_cache.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tilvern {
namespace {

// The character fills the upper 32 bits and the colour the lower, so pairs never collide: 0x41
// with 0xFF0000FF gives 0x41FF0000FF.
std::uint64_t glyph_key(char32_t character, QRgb colour) {
    return (std::uint64_t{character} << 32) | colour;
}

// The font shrunk, if need be, so that the glyph's ink fits inside the tile.
QFont fitted_font(QFont font, const QString& text, QSizeF room) {
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    // Ink 30 wide in room 20 scales an 18 point font to 12. The floor of 1.0 prevents division by
    // zero for a blank.
    const qreal scale = std::min({1.0, room.width() / std::max(ink.width(), 1.0),
                                  room.height() / std::max(ink.height(), 1.0)});
    if (scale < 1.0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

} // namespace

GlyphCache::GlyphCache(QFont font, QSize tile_size)
    : font_(std::move(font)), tile_size_(tile_size) {}

const QPixmap& GlyphCache::glyph(char32_t character, QRgb colour, qreal device_pixel_ratio) {
    // Clearing here ends the life of every reference returned earlier; adding a glyph does not.
    if (device_pixel_ratio != cached_ratio_) {
        glyphs_.clear();
        cached_ratio_ = device_pixel_ratio;
    }
    const auto key = glyph_key(character, colour);
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        found = glyphs_.emplace(key, render(character, colour, device_pixel_ratio)).first;
    }
    return found->second;
}

QPixmap GlyphCache::render(char32_t character, QRgb colour, qreal device_pixel_ratio) const {
    QPixmap pixmap(tile_size_ * device_pixel_ratio);
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    pixmap.fill(Qt::transparent);

    const QString text = QString::fromUcs4(&character, 1);
    QPainter painter(&pixmap);
    painter.setFont(fitted_font(font_, text, QSizeF(tile_size_) - QSizeF(2, 2)));
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QRect(QPoint(0, 0), tile_size_), Qt::AlignCenter, text);
    return pixmap;
}

} // namespace tilvern
