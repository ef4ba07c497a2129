// Tilvern: starts the editor's one window on the program's one screen
// session, the owner of its editor state, which keeps a recovery file of an
// unsaved screen in the user's state folder; its other windows keep their
// places in the settings file of the user's configuration folder.

#include "files/setup_file.h"
#include "files/state_folder.h"
#include "session/recovery_keeper.h"
#include "session/screen_session.h"
#include "window/accessibility/accessibility.h"
#include "window/controls/file_dialog_seam.h"
#include "window/controls/message_seam.h"
#include "window/controls/window_settings.h"
#include "window/main_window/main_form.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

namespace {

// The program's id, which its desktop entry is named by.
const QString program_id = QStringLiteral("org.tilvern.Tilvern");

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

// The folder that holds the program, by its name's own bytes: the toolkit's
// applicationDirPath() is decoded already, and a name that is not UTF-8
// would come back changed and name no folder at all.
std::string program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    }
    return program.parent_path().native();
}

// The user's configuration folder for the program, named by its id: what
// QStandardPaths::AppConfigLocation gives for an application of that name.
// The application keeps its own name, which screen readers announce.
std::string config_folder() {
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return generic.isEmpty() ? std::string()
                             : QFile::encodeName(generic + u'/' + program_id).toStdString();
}

// A variable of the environment, by its own bytes; empty when unset.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The user's state folder for the program, where recovery files live. (The
// toolkit names this folder only from Qt 6.7 on.)
QString recovery_folder() {
    return QFile::decodeName(QByteArray::fromStdString(tilvern::state_folder_path(
        environment("XDG_STATE_HOME"), environment("HOME"), program_id.toStdString())));
}

} // namespace

int main(int argc, char* argv[]) {
    if (!has_display()) {
        std::fputs("tilvern: no display to open the window on (DISPLAY is not set)\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(program_id);
    tilvern::install_accessibility();

    tilvern::ScreenSession session;
    tilvern::RecoveryKeeper recovery(session, recovery_folder());
    tilvern::QtMessageBoxes messages;
    tilvern::QtFileDialogs file_dialogs;
    const std::string user_config_folder = config_folder();
    tilvern::WindowSettings window_settings(tilvern::window_settings_path(
        QFile::decodeName(QByteArray::fromStdString(user_config_folder))));
    tilvern::MainForm main_form(session, messages, file_dialogs,
                                tilvern::place_setup_file(program_folder(), user_config_folder));
    main_form.keep_windows_in(window_settings);
    main_form.keep_recovery(recovery);
    main_form.show();
    return QApplication::exec();
}
