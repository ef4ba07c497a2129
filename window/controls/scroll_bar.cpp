#include "window/controls/scroll_bar.h"

#include <QKeyEvent>

namespace tilvern {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

// Right goes towards the maximum, as the bar draws it: on the right, or on
// the left in a right-to-left layout. A step runs through triggerAction, as
// an arrow click does, so the bar reports the new value at once.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (orientation() != Qt::Horizontal || (key != Qt::Key_Left && key != Qt::Key_Right)) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    const bool towards_maximum = (key == Qt::Key_Right) != isRightToLeft();
    triggerAction(towards_maximum ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}

} // namespace tilvern
