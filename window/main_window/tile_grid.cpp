/*
 * Draws the visible part of the screen as a grid of tiles and turns a mouse click into a tile's
 * index. set_tiles stores the new looks and asks for a repaint, and paintEvent then draws from the
 * stored looks. Painting and clicking both rely on tile_rect, so a click lands on the tile that is
 * seen there.
 */
#include "window/main_window/tile_grid.h"

#include "document/viewport_cells.h"
#include "window/pictures/fonts.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace tilvern {

TileGrid::TileGrid(QWidget* parent)
    : QWidget(parent), glyphs_(tile_font(), QSize(tile_width, tile_height)) {
    setObjectName(QStringLiteral("place"));
    setAccessibleName(QStringLiteral("Screen tiles"));
    // Qt then does not clear the background first, so paintEvent has to cover what it is asked to
    // repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The last tile counts with its full size rather than its pitch, as no further tile covers its
    // edge.
    resize(tile_pitch_x * (viewport_columns - 1) + tile_width,
           tile_pitch_y * (viewport_rows - 1) + tile_height);
}

void TileGrid::set_tiles(const TileLooks& looks, Cell origin) {
    origin_ = origin;
    // The origin is stored before this test, as it can change while the tiles look the same.
    if (looks == looks_) {
        return;
    }
    looks_ = looks;
    update(uncovered_region());
}

// The last pixel row and column of the grid lie under the scroll bars. Left
// in the update, they would have the bars repainted with every redraw, at
// more cost than all the tiles; the bars paint every pixel of their own.
QRegion TileGrid::uncovered_region() const {
    QRegion region(rect());
    const QWidget* const parent = parentWidget();
    if (parent == nullptr) {
        return region;
    }
    // Children later in the list lie above this one unless restacked, so the search starts just
    // after the grid.
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<TileGrid*>(this)) + 1; i < siblings.size();
         ++i) {
        const auto* bar = qobject_cast<const QScrollBar*>(siblings[i]);
        if (bar != nullptr && bar->isVisible() && bar->geometry().intersects(geometry())) {
            region -= bar->geometry().translated(-pos());
        }
    }
    return region;
}

QRect TileGrid::tile_rect(int index) {
    return {tile_pitch_x * tile_column(index), tile_pitch_y * tile_row(index), tile_width,
            tile_height};
}

int TileGrid::tile_at(QPoint point) {
    if (point.x() < 0 || point.y() < 0) {
        return -1;
    }
    // Where two tiles overlap, the later one is painted on top.
    const int column = std::min(point.x() / tile_pitch_x, viewport_columns - 1);
    // Pixels of the last tile beyond its pitch would divide to one row too many; the limit brings
    // them back, and the contains test below turns away points outside the tile.
    const int row = std::min(point.y() / tile_pitch_y, viewport_rows - 1);
    const int index = viewport_columns * row + column;
    return tile_rect(index).contains(point) ? index : -1;
}

void TileGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    for (int index = 0; index < tile_count; ++index) {
        const QRect rect = tile_rect(index);
        if (!event->rect().intersects(rect)) {
            continue;
        }
        const TileLook& look = tile(index);
        painter.drawPixmap(rect.topLeft(),
                           glyphs_.tile(look.character, look.foreground, look.background, ratio));
    }
}

void TileGrid::mousePressEvent(QMouseEvent* event) {
    pressed_tile_ = event->button() == Qt::LeftButton ? tile_at(event->position().toPoint()) : -1;
}

void TileGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The press is forgotten on any release, so a click counts only when press and release fall on
    // the same tile.
    const int pressed = std::exchange(pressed_tile_, -1);
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        tile_at(event->position().toPoint()) == pressed) {
        emit place_clicked(pressed);
    }
}

} // namespace tilvern
