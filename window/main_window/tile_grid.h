#pragma once
// The viewport's 15 x 7 letter tiles, `place(0)` .. `place(104)`, painted by
// one widget. Tile k stands at (24 * column, 32 * row) and is 25 x 33, so
// neighbours overlap by a pixel; a click reports the index of the tile on top
// at that point, as a control array would.

#include "document/viewport_cells.h"
#include "window/pictures/glyph_cache.h"

#include <array>

#include <QColor>
#include <QWidget>

namespace tilvern {

inline constexpr int tile_width = 25;
inline constexpr int tile_height = 33;
inline constexpr int tile_pitch_x = 24;
inline constexpr int tile_pitch_y = 32;

struct TileLook {
    QRgb background = qRgb(192, 255, 255); // light cyan until the first redraw
    QRgb foreground = qRgb(0, 0, 0);
    char32_t character = U' ';
    friend bool operator==(const TileLook&, const TileLook&) = default;
};

using TileLooks = std::array<TileLook, tile_count>;

class TileGrid : public QWidget {
    Q_OBJECT

  public:
    explicit TileGrid(QWidget* parent = nullptr);

    // Sets every tile's look and the screen cell the first tile shows;
    // repaints only when a look changed.
    void set_tiles(const TileLooks& looks, Cell origin);
    const TileLook& tile(int index) const { return looks_[static_cast<std::size_t>(index)]; }
    // The screen cell a tile shows.
    Cell tile_screen_cell(int index) const { return tile_cell(index, origin_.x, origin_.y); }

    // A tile's place within the grid, and the tile at a point (-1 for none).
    static QRect tile_rect(int index);
    static int tile_at(QPoint point);

  signals:
    void place_clicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The grid less what the scroll bars above it cover.
    QRegion uncovered_region() const;

    TileLooks looks_;
    Cell origin_;
    GlyphCache glyphs_;
    int pressed_tile_ = -1;
};

} // namespace tilvern
