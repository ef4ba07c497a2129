/*
 * Draws a frame as a bare child widget that paints no background, so the control beneath stays
 * visible.
 */
#include "window/controls/outline_shape.h"

#include <QPainter>

namespace tilvern {

OutlineShape::OutlineShape(QWidget* parent, const char* name, QRect place) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The pen reaches one pixel past the given size: 10 wide covers 0 to 9 only as 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tilvern
