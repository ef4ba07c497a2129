/*
 * Answers the accessibility layer for a WholeScreenGrid with a list interface whose children are
 * its rows. A row is looked up by index or by a point on the desktop, and both ways end in
 * child(), which gets the interface from rows_. A row takes its text and rectangle from the grid
 * when asked, so it has no copy that could go stale.
 */
#include "window/accessibility/whole_screen_grid_accessible.h"

#include "window/accessibility/accessible_parts.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tilvern {
namespace {

class RowAccessible final : public WidgetPartAccessible<WholeScreenGrid> {
  public:
    using WidgetPartAccessible::WidgetPartAccessible;

    QString text(QAccessible::Text kind) const override {
        // Only the name and the value carry text, the same for both; owner() is tested before each
        // use because it can be null.
        if (owner() == nullptr || (kind != QAccessible::Name && kind != QAccessible::Value)) {
            return {};
        }
        return owner()->row_text(index());
    }
    QRect rect() const override {
        if (owner() == nullptr) {
            return {};
        }
        // The height is the distance to the next row's top, so neighbouring rows meet exactly; the
        // last row therefore asks for row_top(screen_height).
        const int top = owner()->cell_geometry().row_top(index());
        return on_screen(
            {0, top, owner()->width(), owner()->cell_geometry().row_top(index() + 1) - top});
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
};

class WholeScreenGridAccessible final : public QAccessibleWidget {
  public:
    explicit WholeScreenGridAccessible(WholeScreenGrid* grid)
        : QAccessibleWidget(grid, QAccessible::List) {}

    int childCount() const override { return screen_height; }
    QAccessibleInterface* child(int row) const override {
        return rows_.part(row, [this](int index) {
            return new RowAccessible(static_cast<WholeScreenGrid*>(widget()), index);
        });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return rows_.index_of(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The layer passes desktop coordinates and the grid wants its own, hence the mapping; only
        // the cell's row matters here.
        const auto cell = static_cast<const WholeScreenGrid*>(widget())->cell_at(
            widget()->mapFromGlobal(QPoint(x, y)));
        return cell ? child(cell->y) : nullptr;
    }

  private:
    PartInterfaces<screen_height> rows_;
};

} // namespace

void install_whole_screen_grid_accessibility() {
    install_accessible_factory<WholeScreenGrid, WholeScreenGridAccessible>();
}

} // namespace tilvern
