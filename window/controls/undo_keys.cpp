#include "window/controls/undo_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tilvern {
namespace {

bool is_undo_or_redo_key(const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    return undo_keys().contains(pressed) || redo_keys().contains(pressed);
}

// Before a key can trigger a shortcut, the focused widget is asked whether it
// wants the key itself (ShortcutOverride). A line edit claims the keys its
// desktop's key bindings name Undo and Redo, and those differ between
// desktops (Ctrl+Y is not Redo everywhere); so the box claims all three, and
// they reach it as ordinary key presses.
class UndoKeysClaim : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            is_undo_or_redo_key(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QList<QKeySequence> undo_keys() { return {QKeySequence(Qt::CTRL | Qt::Key_Z)}; }

QList<QKeySequence> redo_keys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

void keep_undo_keys_in(QLineEdit* box) { box->installEventFilter(new UndoKeysClaim(box)); }

} // namespace tilvern
