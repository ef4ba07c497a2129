/*
 * Presents a TileGrid to assistive technology as a table whose children are its tiles, each a
 * button that can be named, located and pressed. Once installed, the factory gives Qt an interface
 * for the grid, which makes a tile's interface when it is first asked for and keeps only its id. A
 * tile holds the grid and an index and reads its text from the grid at each call, so there is no
 * copy to keep in step. A press goes back to the grid as its own signal.
 */
#include "window/tile_grid_accessible.h"

#include "window/spoken_text.h"
#include "window/tile_grid.h"

#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace tilvern {
namespace {

// A tile is no QObject, so object() is null and the grid supplies the window and the parent. A
// client can outlive the grid; the QPointer then turns null, isValid() turns false, and the
// methods that use the grid's members test it first.
class TileAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TileAccessible(TileGrid* grid, int index) : grid_(grid), index_(index) {}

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
        if (!grid_ || kind != QAccessible::Name) {
            return {};
        }
        const Cell cell = grid_->tile_screen_cell(index_);
        return QStringLiteral("Cell %1, %2: %3")
            .arg(cell.x)
            .arg(cell.y)
            .arg(spoken_character(grid_->tile(index_).character));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!grid_) {
            return {};
        }
        // tile_rect counts from the grid's corner, while accessibility clients expect screen
        // coordinates.
        const QRect local = TileGrid::tile_rect(index_);
        return {grid_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override { return {}; }

    // Qt reaches the actions only through this cast; without it the tile would be announced but
    // could not be pressed.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (grid_ && name == pressAction()) {
            emit grid_->place_clicked(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<TileGrid> grid_;
    int index_;
};

class TileGridAccessible final : public QAccessibleWidget {
  public:
    explicit TileGridAccessible(TileGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~TileGridAccessible() override {
        // Qt's registry owns the tile interfaces and, as they have no QObject, would not drop them
        // along with the grid. An id of 0 marks a tile that was never asked for.
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return tile_count; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= tile_count) {
            return nullptr;
        }
        // Registering hands the new interface to Qt, and the stored id makes later calls return
        // that same object. The array is mutable because this const method fills it.
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new TileAccessible(static_cast<TileGrid*>(widget()), index));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares only tiles already made: an interface not registered through child() cannot be
        // one of ours, so nothing is created by looking.
        for (int index = 0; index < tile_count; ++index) {
            const QAccessible::Id id = ids_[static_cast<std::size_t>(index)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return child(TileGrid::tile_at(widget()->mapFromGlobal(QPoint(x, y))));
    }

  private:
    mutable std::array<QAccessible::Id, tile_count> ids_{};
};

QAccessibleInterface* tile_grid_factory(const QString& class_name, QObject* object) {
    // Qt tries the name of an object's class and then those of its base classes, so null here lets
    // it go on to the next factory or name.
    if (class_name == QLatin1String(TileGrid::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new TileGridAccessible(static_cast<TileGrid*>(object));
    }
    return nullptr;
}

} // namespace

void install_tile_grid_accessibility() {
    // The static's initialiser runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(tile_grid_factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tilvern
