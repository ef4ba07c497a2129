// The floor that the editor's start-up is measured against: the toolkit
// alone, an empty window of the main window's size that ends on its first
// paint. Whatever the editor costs beyond this is the editor's own.

#include "bench/quit_on_first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tilvern floor"));
    window.setFixedSize(577, 377);
    tilvern::bench::QuitOnFirstPaint quit_on_first_paint(&window);
    window.show();
    return QApplication::exec();
}
