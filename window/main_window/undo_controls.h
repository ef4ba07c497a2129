#pragma once
// The Undo and Redo buttons and their keys: Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, anywhere in the main window and the whole-screen window
// but in a text box, which keeps those keys for its own text. Each button is
// enabled exactly while the history has a step for it, and one that goes
// disabled with the focus hands it to the other. They only ask; the session
// undoes and redoes, and the views follow it.

#include <QObject>

class QPushButton;
class QShortcut;
class QWidget;

namespace tilvern {

class ScreenSession;

class UndoControls : public QObject {
    Q_OBJECT

  public:
    // Creates the buttons as children of form, at their places.
    UndoControls(QWidget* form, const ScreenSession& history);

    QPushButton* const undo_button;
    QPushButton* const redo_button;

    // Makes the keys work in another window of the program too, as they
    // work in form.
    void take_keys_in(QWidget* window);

  signals:
    void undo_asked();
    void redo_asked();

  private:
    void follow_history();

    const ScreenSession& history_;
};

} // namespace tilvern
