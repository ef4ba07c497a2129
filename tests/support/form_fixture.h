#pragma once
// A main window on a temporary program folder and configuration folder, with
// its own screen session and a recording message seam: what every widget
// test starts from.

#include "document/editor_state.h"
#include "document/screen_snapshot.h"
#include "session/recovery_keeper.h"
#include "session/screen_session.h"
#include "support/recording_messages.h"
#include "support/temporary_folder.h"
#include "window/main_window/main_form.h"

#include <chrono>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QFile>

namespace tilvern {

class FormFixture {
  public:
    // setup_bytes is the setup file's content; nothing means no setup file.
    // folder_name, when given, is the program folder's own name inside the
    // temporary folder: any bytes, UTF-8 or not.
    explicit FormFixture(std::optional<QByteArray> setup_bytes = QByteArray("screen.bin\r\n"),
                         const QByteArray& folder_name = {});

    ~FormFixture();
    FormFixture(const FormFixture&) = delete;
    FormFixture& operator=(const FormFixture&) = delete;

    // Makes the main window, which runs its start-up, with the setup file
    // placed as the program places it.
    MainForm& start();
    // The same, and then keeps a recovery file in recovery_folder(), timed by
    // the fixture's clock, offering first what is there.
    MainForm& start_keeping_recovery();
    // Where the program would place the setup file for this folder.
    SetupFilePlace setup_file_place() const;

    // Gives the program folder mode, and to the user FileModesBite acts as
    // when users_own (else it stays the test's: root's when run as root),
    // and opens the configuration folder's parent to all; FileModesBite lets
    // a test run as root meet these modes as a user does.
    void open_program_folder(mode_t mode, bool users_own);

    QByteArray folder_bytes() const { return program_folder_bytes; }
    QString folder() const { return QFile::decodeName(program_folder_bytes); }
    QByteArray setup_path() const;
    QByteArray setup_bytes() const; // the setup file beside the program as it is now
    // The user's configuration folder for the program: missing until a
    // close makes it.
    QByteArray config_folder() const;
    QByteArray config_setup_path() const;

    // The user's state folder for the program: missing until a recovery file
    // is first written.
    QString recovery_folder() const {
        return QFile::decodeName(state_home.path()) + QStringLiteral("/org.tilvern.Tilvern");
    }

    TemporaryFolder temporary_folder;
    TemporaryFolder config_home;
    TemporaryFolder state_home;
    QByteArray program_folder_bytes;
    // The state the window shows, as its session holds it.
    const EditorState& state() const { return session.state(); }
    // Puts a screen in place through the session, as a command does (one
    // step): edit changes a copy of the screen shown.
    template <class Edit> void change_screen(Edit edit) {
        ScreenSnapshot screen = session.screen();
        edit(screen);
        session.replace_screen(screen);
    }
    // Gives the screen unsaved changes, as a drawing of what it holds does.
    void make_unsaved() {
        change_screen([](ScreenSnapshot&) {});
    }

    ScreenSession session;
    // The time the recovery writes are spaced by, which a test moves on.
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    std::unique_ptr<RecoveryKeeper> recovery;
    RecordingMessages messages;
    std::unique_ptr<MainForm> form;
};

// The bytes of the file at path, by the path's own bytes; empty when it
// cannot be read.
QByteArray file_bytes(const QByteArray& path);

// Writes bytes into the file at path, by the path's own bytes.
bool write_file_bytes(const QByteArray& path, const QByteArray& bytes);

} // namespace tilvern
