#pragma once
// The whole-screen window, "Tilvern - whole screen": the grid that shows all
// of the screen, the check box that picks its look and the PNG export. Not
// modal; while it is open it follows every change of the screen and of the
// viewport's origin that the session tells of, and a click on a cell moves
// the viewport there through its scroll bars. Escape closes it, as it closes
// a dialog. Art is brought in and taken out here too (art_commands.h).

#include "session/screen_session.h"
#include "window/widgets/file_dialog_seam.h"
#include "window/widgets/message_seam.h"

#include <QMetaObject>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tilvern {

class Viewport;
class WholeScreenGrid;

class WholeScreenForm : public QWidget {
    Q_OBJECT

  public:
    // A window of its own that main_form owns; file_box names the screen
    // file the export suggests a name from.
    WholeScreenForm(QWidget* main_form, ScreenSession& session, Viewport& viewport,
                    const QLineEdit& file_box, MessageSeam& messages, FileDialogSeam& file_dialogs);

    WholeScreenGrid* const grid;
    QCheckBox* const pc_text_check;
    QPushButton* const export_button;
    QPushButton* const export_art_button;
    QPushButton* const import_art_button;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void show_screen();
    void show_look();
    void move_viewport_to(int x, int y);
    void export_picture();

    ScreenSession& session_;
    Viewport& viewport_;
    const QLineEdit& file_box_;
    MessageSeam& messages_;
    FileDialogSeam& file_dialogs_;
    QMetaObject::Connection screen_changes_;
    QMetaObject::Connection origin_changes_;
    bool shown_before_ = false;
};

} // namespace tilvern
