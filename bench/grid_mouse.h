#pragma once
// The pointer on the whole-screen grid, for the benchmarks: a mouse event
// at a cell's middle, sent to the grid as the toolkit sends it.

#include "window/whole_screen/whole_screen_grid.h"

#include <QApplication>
#include <QMouseEvent>

namespace tilvern::bench {

inline void send_mouse(WholeScreenGrid* grid, QEvent::Type type, Cell cell,
                       Qt::MouseButtons buttons) {
    const QPointF point = grid->cell_rect(cell).center();
    QMouseEvent event(type, point, grid->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(grid, &event);
}

} // namespace tilvern::bench
