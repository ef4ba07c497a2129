#pragma once
// The main window: every command of the program is one of its controls. It
// runs the start-up when it is made (before it is first shown) and the
// shut-down when the user closes it, which may cancel the close.

#include "document/editor_state.h"
#include "window/file_dialog_seam.h"
#include "window/message_seam.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tilvern {

class PickerWidgets;
class ToolPanelWidgets;
class Viewport;
class WholeScreenForm;

class MainForm : public QWidget {
    Q_OBJECT

  public:
    // program_folder is where the setup file lives.
    MainForm(EditorState& state, MessageSeam& messages, QString program_folder,
             QWidget* parent = nullptr);
    // The same, asking for file names through file_dialogs rather than the
    // toolkit's own dialogs.
    MainForm(EditorState& state, MessageSeam& messages, FileDialogSeam& file_dialogs,
             QString program_folder, QWidget* parent = nullptr);

    QLineEdit* const file_box;
    QPushButton* const load_button;
    QPushButton* const save_button;
    QPushButton* const credits_button;
    Viewport* const viewport;
    ToolPanelWidgets* const tool_panel;
    PickerWidgets* const pickers;
    QPushButton* const whole_screen_button;

    void draw_screen();
    // The whole-screen window, made when it is first opened (null before).
    WholeScreenForm* whole_screen() const { return whole_screen_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void start_up();
    void load_setup_file();
    void set_focus_order();
    void show_credits();
    void load_screen_command();
    void save_screen_command();
    void show_whole_screen();

    EditorState& state_;
    MessageSeam& messages_;
    FileDialogSeam& file_dialogs_;
    const QString program_folder_;
    WholeScreenForm* whole_screen_ = nullptr;
};

} // namespace tilvern
