#include "bench/quit_on_first_paint.h"

#include <chrono>
#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

#include <QCoreApplication>
#include <QEvent>

namespace tilvern::bench {
namespace {

void report_first_paint_and_quit() {
    // Under callgrind, the counts up to here go to a dump of their own: the
    // start-up without the shut-down. Outside valgrind this does nothing.
    CALLGRIND_DUMP_STATS_AT("first paint");
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "first_paint_us %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
    // exit() rather than quit(): quit() closes the windows first, and a
    // close is the shut-down, not part of reaching the first frame.
    QCoreApplication::exit(0);
}

} // namespace

QuitOnFirstPaint::QuitOnFirstPaint(QObject* window) { window->installEventFilter(this); }

bool QuitOnFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !quitting_) {
        quitting_ = true;
        // Runs once the event loop is back, the whole frame painted and sent.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &report_first_paint_and_quit,
                                  Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tilvern::bench
