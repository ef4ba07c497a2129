/*
 * Presents a painted chart to screen readers as a table whose cells are made only when asked for.
 * child and childAt both go through PartInterfaces, which registers a cell on the first request
 * and returns the same one later, so indexOfChild can recognise it. A cell stores no words or
 * place of its own but asks the chart for them on every call.
 */
#include "window/accessibility/chart_grid_accessible.h"

#include "window/accessibility/accessible_parts.h"
#include "window/charts/chart_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tilvern {
namespace {

constexpr int chart_cell_count = ChartGrid::side * ChartGrid::side;

class ChartCellAccessible final
    : public PressablePartAccessible<ChartGrid, &ChartGrid::value_clicked> {
  public:
    using PressablePartAccessible::PressablePartAccessible;

    QString text(QAccessible::Text kind) const override {
        // The owner is null once the chart is gone, so it is tested before value_words is called
        // on it.
        if (owner() == nullptr || kind != QAccessible::Name) {
            return {};
        }
        return owner()->value_words(index());
    }
    QRect rect() const override {
        return owner() == nullptr ? QRect() : on_screen(owner()->cell_rect(index()));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
};

class ChartGridAccessible final : public QAccessibleWidget {
  public:
    explicit ChartGridAccessible(ChartGrid* chart) : QAccessibleWidget(chart, QAccessible::Table) {}

    int childCount() const override { return chart_cell_count; }
    QAccessibleInterface* child(int index) const override {
        return cells_.part(index, [this](int value) {
            return new ChartCellAccessible(static_cast<ChartGrid*>(widget()), value);
        });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return cells_.index_of(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto* chart = static_cast<const ChartGrid*>(widget());
        const std::optional<int> value = chart->value_at(chart->mapFromGlobal(QPoint(x, y)));
        // This tests whether there is a value, not the number itself, so value 0 still finds its
        // cell.
        return value ? child(*value) : nullptr;
    }

  private:
    // Owns the cells' registrations: destroying this description deletes every cell handed out.
    PartInterfaces<chart_cell_count> cells_;
};

} // namespace

void install_chart_grid_accessibility() {
    install_accessible_factory<ChartGrid, ChartGridAccessible>();
}

} // namespace tilvern
