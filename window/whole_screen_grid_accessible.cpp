/*
 * Presents a WholeScreenGrid to assistive technology as a list with one read-only text child for
 * each screen row, so the screen is read line by line and not cell by cell. The factory makes the
 * list's interface; that one makes row interfaces on demand and remembers their ids. A row fetches
 * its text from the grid at each call, so it gives what the grid holds at that moment.
 */
#include "window/whole_screen_grid_accessible.h"

#include "window/whole_screen_grid.h"

#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace tilvern {
namespace {

// Rows have no QObject or widget behind them: the row number is all that tells one from another.
// After the grid is destroyed the QPointer is null, and text and rect come back empty.
class RowAccessible final : public QAccessibleInterface {
  public:
    RowAccessible(WholeScreenGrid* grid, int row) : grid_(grid), row_(row) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        // The row's text serves as both name and value, so a client that asks for either gets it;
        // other kinds are empty.
        if (!grid_ || (kind != QAccessible::Name && kind != QAccessible::Value)) {
            return {};
        }
        return grid_->row_text(row_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!grid_) {
            return {};
        }
        // The row's strip spans the grid's full width; row 2, for example, starts two cell heights
        // below the top.
        const QRect local(0, row_ * screen_cell_height, grid_->width(), screen_cell_height);
        return {grid_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

  private:
    QPointer<WholeScreenGrid> grid_;
    int row_;
};

class WholeScreenGridAccessible final : public QAccessibleWidget {
  public:
    explicit WholeScreenGridAccessible(WholeScreenGrid* grid)
        : QAccessibleWidget(grid, QAccessible::List) {}
    ~WholeScreenGridAccessible() override {
        // These interfaces belong to Qt's registry, which has no QObject to tell it that the rows
        // are gone, so they are removed by id. Rows never asked for still have id 0.
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return screen_height; }
    QAccessibleInterface* child(int row) const override {
        if (row < 0 || row >= screen_height) {
            return nullptr;
        }
        // Made at the first request and found by id afterwards, so a row keeps one identity, which
        // indexOfChild relies on when it compares pointers.
        QAccessible::Id& id = ids_[static_cast<std::size_t>(row)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new RowAccessible(static_cast<WholeScreenGrid*>(widget()), row));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int row = 0; row < screen_height; ++row) {
            const QAccessible::Id id = ids_[static_cast<std::size_t>(row)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child) {
                return row;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates. Its column is dropped, so two cells of one row
        // give the same child; a point on no cell gives null.
        const auto cell = WholeScreenGrid::cell_at(widget()->mapFromGlobal(QPoint(x, y)));
        return cell ? child(cell->y) : nullptr;
    }

  private:
    mutable std::array<QAccessible::Id, screen_height> ids_{};
};

QAccessibleInterface* whole_screen_grid_factory(const QString& class_name, QObject* object) {
    // The name is checked before the cast, and an object of another class gets null so that Qt can
    // ask elsewhere.
    if (class_name == QLatin1String(WholeScreenGrid::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new WholeScreenGridAccessible(static_cast<WholeScreenGrid*>(object));
    }
    return nullptr;
}

} // namespace

void install_whole_screen_grid_accessibility() {
    // Runs on the first call only; later calls find the static already set.
    static const bool installed = [] {
        QAccessible::installFactory(whole_screen_grid_factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tilvern
