#include "window/platform/app_icon.h"

#include <QPainter>

namespace tilvern {

QPixmap tilvern_icon_pixmap() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);

    // The monitor: a grey case around a blue text screen.
    painter.fillRect(1, 3, 30, 24, QColor(128, 128, 128));
    painter.fillRect(3, 5, 26, 20, QColor(0, 0, 128));
    painter.fillRect(11, 27, 10, 2, QColor(128, 128, 128));
    painter.fillRect(7, 29, 18, 2, QColor(192, 192, 192));

    // A box of white text framed by a double line, as ending screens have.
    const QColor white(255, 255, 255);
    painter.setPen(white);
    painter.drawRect(6, 8, 19, 13);
    painter.drawRect(8, 10, 15, 9);
    for (int row = 12; row <= 16; row += 2) {
        for (int x = 10; x <= 20; x += 2) {
            if ((x + row) % 6 != 0) {
                painter.drawPoint(x, row);
            }
        }
    }
    return pixmap;
}

QIcon tilvern_icon() { return QIcon(tilvern_icon_pixmap()); }

} // namespace tilvern
