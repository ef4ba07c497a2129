#pragma once
// Rendered tile glyphs, kept so a redraw blits pixmaps instead of laying out
// text. A glyph is drawn centred on a transparent tile-sized pixmap in the
// tile font, scaled down where a character would not fit its tile. A tile is
// a glyph laid once on its background: an opaque pixmap whose painting is a
// plain copy, with no fill and no blending.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include <QFont>
#include <QPixmap>
#include <QSize>

namespace tilvern {

class GlyphCache {
  public:
    GlyphCache(QFont font, QSize tile_size);

    // The glyph of character in colour at the given device pixel ratio. At
    // most max_glyphs are kept, as the tiles are: a session that draws in
    // every character and colour would otherwise keep all 4096 pairs of
    // them, some 13 MiB.
    const QPixmap& glyph(char32_t character, QRgb colour, qreal device_pixel_ratio);
    static constexpr std::size_t max_glyphs = 256;
    std::size_t kept_glyph_count() const { return glyphs_.size(); }

    // The whole tile: the glyph of character in foreground on background.
    // At most max_tiles are kept; past that they are made afresh from the
    // glyphs, so a screen of many colour pairs cannot grow memory unbounded.
    const QPixmap& tile(char32_t character, QRgb foreground, QRgb background,
                        qreal device_pixel_ratio);
    // 256 hold the 105 tiles of the viewport and the 105 it showed before a
    // redraw, at 3.3 KiB a tile (13 KiB at twice the pixel density).
    static constexpr std::size_t max_tiles = 256;
    // How many tiles are kept now: never more than max_tiles.
    std::size_t kept_tile_count() const { return tiles_.size(); }

  private:
    struct TileKey {
        char32_t character;
        QRgb foreground;
        QRgb background;
        friend bool operator==(const TileKey&, const TileKey&) = default;
    };
    struct TileKeyHash {
        std::size_t operator()(const TileKey& key) const noexcept;
    };

    void use_ratio(qreal device_pixel_ratio);
    QPixmap render(char32_t character, QRgb colour, qreal device_pixel_ratio) const;
    QPixmap compose(char32_t character, QRgb foreground, QRgb background, qreal device_pixel_ratio);

    QFont font_;
    QSize tile_size_;
    qreal cached_ratio_ = 0;
    std::unordered_map<std::uint64_t, QPixmap> glyphs_;
    std::unordered_map<TileKey, QPixmap, TileKeyHash> tiles_;
};

} // namespace tilvern
