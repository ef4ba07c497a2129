// Tilvern: starts the editor's one window on the program's one editor state.

#include "document/editor_state.h"
#include "window/main_form.h"
#include "window/message_seam.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>

namespace {

// Without a display the toolkit would abort with a page of its own; say it in
// one line instead.
bool has_display() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!has_display()) {
        std::fputs("tilvern: no display to open the window on (DISPLAY is not set)\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    tilvern::EditorState the_module;
    tilvern::QtMessageBoxes messages;
    tilvern::MainForm main_form(the_module, messages, QCoreApplication::applicationDirPath());
    main_form.show();
    return QApplication::exec();
}
