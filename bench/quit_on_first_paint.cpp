#include "bench/quit_on_first_paint.h"

#include <QCoreApplication>
#include <QEvent>

namespace tilvern::bench {

QuitOnFirstPaint::QuitOnFirstPaint(QObject* window) { window->installEventFilter(this); }

bool QuitOnFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !quitting_) {
        quitting_ = true;
        // exit() rather than quit(): quit() closes the windows first, and a
        // close is the shut-down, not part of reaching the first frame.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tilvern::bench
