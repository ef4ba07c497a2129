// The editor as app/main.cpp starts it, ending on its main window's first
// paint: what bench/startup times against the floor. The program folder,
// which must hold a setup file so that no message box waits, is the one
// argument; the recovery files are looked for in a state folder inside it,
// where there are none.

#include "bench/quit_on_first_paint.h"
#include "files/setup_file.h"
#include "session/recovery_keeper.h"
#include "session/screen_session.h"
#include "window/accessibility/accessibility.h"
#include "window/controls/message_seam.h"
#include "window/main_window/main_form.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QFile>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: tilvern_first_paint <program folder holding tilvstup.txt>\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    tilvern::install_accessibility();

    tilvern::ScreenSession session;
    const std::string program_folder(argv[1]);
    tilvern::RecoveryKeeper recovery(session, QString::fromStdString(program_folder) +
                                                  QStringLiteral("/state/org.tilvern.Tilvern"));
    tilvern::QtMessageBoxes messages;
    tilvern::MainForm main_form(session, messages,
                                {tilvern::setup_file_path(program_folder), program_folder});
    main_form.keep_recovery(recovery);
    tilvern::bench::QuitOnFirstPaint quit_on_first_paint(&main_form);
    main_form.show();
    return QApplication::exec();
}
