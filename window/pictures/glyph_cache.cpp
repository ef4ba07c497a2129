#include "window/pictures/glyph_cache.h"

#include <algorithm>
#include <functional>

#include <QFontMetricsF>
#include <QPainter>

namespace tilvern {
namespace {

// Room kept free around a glyph's ink, for the edge pixels of antialiasing.
constexpr qreal ink_margin = 1.5;

std::uint64_t glyph_key(char32_t character, QRgb colour) {
    return (std::uint64_t{character} << 32) | colour;
}

// The font shrunk, if need be, so that the glyph's ink fits inside the tile.
QFont fitted_font(QFont font, const QString& text, QSizeF room) {
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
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

std::size_t GlyphCache::TileKeyHash::operator()(const TileKey& key) const noexcept {
    const std::uint64_t colours = (std::uint64_t{key.foreground} << 32) | key.background;
    return std::hash<std::uint64_t>{}(colours * 0x9E3779B97F4A7C15u ^ key.character);
}

void GlyphCache::use_ratio(qreal device_pixel_ratio) {
    if (device_pixel_ratio != cached_ratio_) {
        glyphs_.clear();
        tiles_.clear();
        cached_ratio_ = device_pixel_ratio;
    }
}

const QPixmap& GlyphCache::glyph(char32_t character, QRgb colour, qreal device_pixel_ratio) {
    use_ratio(device_pixel_ratio);
    const auto key = glyph_key(character, colour);
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        if (glyphs_.size() >= max_glyphs) {
            glyphs_.clear();
        }
        found = glyphs_.emplace(key, render(character, colour, device_pixel_ratio)).first;
    }
    return found->second;
}

const QPixmap& GlyphCache::tile(char32_t character, QRgb foreground, QRgb background,
                                qreal device_pixel_ratio) {
    use_ratio(device_pixel_ratio);
    const TileKey key{character, foreground, background};
    auto found = tiles_.find(key);
    if (found == tiles_.end()) {
        if (tiles_.size() >= max_tiles) {
            tiles_.clear();
        }
        found = tiles_.emplace(key, compose(character, foreground, background, device_pixel_ratio))
                    .first;
    }
    return found->second;
}

// Filled opaque, the pixmap takes the screen's own opaque format, which a
// painter copies onto the window row by row.
QPixmap GlyphCache::compose(char32_t character, QRgb foreground, QRgb background,
                            qreal device_pixel_ratio) {
    QPixmap pixmap(tile_size_ * device_pixel_ratio);
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    pixmap.fill(QColor::fromRgb(background));
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, glyph(character, foreground, device_pixel_ratio));
    return pixmap;
}

QPixmap GlyphCache::render(char32_t character, QRgb colour, qreal device_pixel_ratio) const {
    QPixmap pixmap(tile_size_ * device_pixel_ratio);
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    pixmap.fill(Qt::transparent);

    const QString text = QString::fromUcs4(&character, 1);
    const QSizeF tile(tile_size_);
    const QFont font = fitted_font(font_, text, tile - QSizeF(2 * ink_margin, 2 * ink_margin));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);

    // Across, the ink is centred; down, the line sits where a centred label
    // would put it, so that letters share a baseline, moved only as far as
    // keeps tall or deep glyphs inside the tile.
    const qreal x = (tile.width() - ink.width()) / 2 - ink.left();
    const qreal centred_baseline =
        (tile.height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
    const qreal baseline =
        std::clamp(centred_baseline, ink_margin - ink.top(),
                   std::max(ink_margin - ink.top(), tile.height() - ink_margin - ink.bottom()));

    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPointF(x, baseline), text);
    return pixmap;
}

} // namespace tilvern
