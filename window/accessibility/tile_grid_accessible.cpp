/*
 * Presents the painted tile grid to screen readers as a table of buttons, one for each tile.
 * TileGridAccessible finds a tile by index or by screen point and has PartInterfaces make it on
 * first request; pressing the tile then emits the grid's place_clicked with that index. Names and
 * colours are read from the grid on every call, so a tile already registered reports the grid's
 * current content.
 */
#include "window/accessibility/tile_grid_accessible.h"

#include "window/accessibility/accessible_parts.h"
#include "window/controls/spoken_text.h"
#include "window/main_window/tile_grid.h"
#include "window/pictures/tile_palette.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tilvern {
namespace {

class TileAccessible final : public PressablePartAccessible<TileGrid, &TileGrid::place_clicked> {
  public:
    using PressablePartAccessible::PressablePartAccessible;

    // The cell and its character as the name, its colours as the
    // description, as the preview has them.
    QString text(QAccessible::Text kind) const override {
        if (owner() == nullptr) {
            return {};
        }
        const TileLook& look = owner()->tile(index());
        if (kind == QAccessible::Name) {
            const Cell cell = owner()->tile_screen_cell(index());
            return QStringLiteral("Cell %1, %2: %3")
                .arg(cell.x)
                .arg(cell.y)
                .arg(spoken_character(look.character));
        }
        // Either colour may have no palette number. The description needs both, so if one is
        // missing it stays empty, while the name above is still given.
        const std::optional<int> background = tile_palette_number(look.background);
        const std::optional<int> foreground = tile_palette_number(look.foreground);
        if (kind == QAccessible::Description && background && foreground) {
            return spoken_colours(*background, *foreground);
        }
        return {};
    }
    // tile_rect is static and needs no grid; on_screen does the owner test and gives an empty
    // rectangle once the grid is gone.
    QRect rect() const override { return on_screen(TileGrid::tile_rect(index())); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override { return {}; }
};

class TileGridAccessible final : public QAccessibleWidget {
  public:
    explicit TileGridAccessible(TileGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    int childCount() const override { return tile_count; }
    QAccessibleInterface* child(int index) const override {
        return tiles_.part(index, [this](int tile) {
            return new TileAccessible(static_cast<TileGrid*>(widget()), tile);
        });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return tiles_.index_of(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The index needs no test here: part, called by child, returns null for one below 0 or at
        // tile_count and beyond.
        return child(TileGrid::tile_at(widget()->mapFromGlobal(QPoint(x, y))));
    }

  private:
    PartInterfaces<tile_count> tiles_;
};

} // namespace

void install_tile_grid_accessibility() {
    install_accessible_factory<TileGrid, TileGridAccessible>();
}

} // namespace tilvern
