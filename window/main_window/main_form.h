#pragma once
// The main window: every command of the program is one of its controls;
// Ctrl+S presses Save screen and Ctrl+O Load screen. It
// runs the start-up when it is made (before it is first shown) and the
// shut-down when the user closes it, which may cancel the close.

#include "files/setup_file.h"
#include "session/recovery_keeper.h"
#include "session/screen_session.h"
#include "window/controls/file_dialog_seam.h"
#include "window/controls/message_seam.h"
#include "window/controls/path_box.h"
#include "window/controls/window_settings.h"

#include <QByteArray>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tilvern {

class PickerWidgets;
class ToolPanelWidgets;
class UndoControls;
class Viewport;
class WholeScreenForm;

class MainForm : public QWidget {
    Q_OBJECT

  public:
    // Every message box goes through messages and every question for a file
    // name through file_dialogs. setup_file_place is where the setup file
    // lives and the program's folder, by their names' own bytes.
    // The window shows and changes the screen of session.
    MainForm(ScreenSession& session, MessageSeam& messages, FileDialogSeam& file_dialogs,
             SetupFilePlace setup_file_place, QWidget* parent = nullptr);
    // The same with the toolkit's own file dialogs, for a window that never
    // asks for a file name or lets the user answer.
    MainForm(ScreenSession& session, MessageSeam& messages, SetupFilePlace setup_file_place,
             QWidget* parent = nullptr);

    QLineEdit* const file_box;
    // The path file_box names, by its bytes.
    PathBox* const file_path;
    QPushButton* const load_button;
    QPushButton* const save_button;
    QPushButton* const credits_button;
    Viewport* const viewport;
    ToolPanelWidgets* const tool_panel;
    PickerWidgets* const pickers;
    UndoControls* const undo_controls;
    QPushButton* const whole_screen_button;

    // After the start-up: offers what editors that are gone left unsaved,
    // then keeps keeper's recovery file up to date with the file box. A close
    // that quits ends the keeper.
    void keep_recovery(RecoveryKeeper& keeper);
    // Before the whole-screen window is first opened: the windows it opens,
    // itself among them, keep their places and looks in settings, which
    // outlives the main window. Without it they keep nothing.
    void keep_windows_in(WindowSettings& settings) { window_settings_ = &settings; }
    // The whole-screen window, made when it is first opened (null before).
    WholeScreenForm* whole_screen() const { return whole_screen_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void start_up();
    void load_setup_file();
    void show_credits();
    void load_screen_command();
    void save_screen_command();
    void show_whole_screen();

    ScreenSession& session_;
    MessageSeam& messages_;
    FileDialogSeam& file_dialogs_;
    const SetupFilePlace setup_file_place_;
    WholeScreenForm* whole_screen_ = nullptr;
    RecoveryKeeper* recovery_ = nullptr;
    WindowSettings nothing_kept_;
    WindowSettings* window_settings_ = &nothing_kept_;
};

} // namespace tilvern
