#pragma once
// Rendered tile glyphs, kept so a redraw blits pixmaps instead of laying out
// text. A glyph is drawn centred on a transparent tile-sized pixmap in the
// tile font, scaled down where a character would not fit its tile.

#include <QFont>
#include <QPixmap>
#include <QSize>

#include <cstdint>
#include <unordered_map>

namespace tilvern {

class GlyphCache {
  public:
    GlyphCache(QFont font, QSize tile_size);

    // The glyph of character in colour at the given device pixel ratio.
    const QPixmap& glyph(char32_t character, QRgb colour, qreal device_pixel_ratio);

  private:
    QPixmap render(char32_t character, QRgb colour, qreal device_pixel_ratio) const;

    QFont font_;
    QSize tile_size_;
    qreal cached_ratio_ = 0;
    std::unordered_map<std::uint64_t, QPixmap> glyphs_;
};

} // namespace tilvern
