#include "window/widgets/undo_controls.h"

#include "session/screen_session.h"
#include "window/widgets/controls.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace tilvern {
namespace {

const QList<QKeySequence> undo_keys = {QKeySequence(Qt::CTRL | Qt::Key_Z)};
const QList<QKeySequence> redo_keys = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

bool is_undo_or_redo_key(const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    return undo_keys.contains(pressed) || redo_keys.contains(pressed);
}

// The keys work wherever the focus is in the window; a message box or the
// credits window, being windows of their own, keep them from it.
void add_keys(QWidget* form, const QList<QKeySequence>& keys, UndoControls* controls,
              void (UndoControls::*asked)()) {
    auto* shortcut = new QShortcut(form);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, controls, asked);
}

void disable_handing_focus_to(QPushButton* button, QPushButton* other) {
    if (button->window()->focusWidget() == button && other->isEnabled()) {
        other->setFocus();
    }
    button->setEnabled(false);
}

} // namespace

UndoControls::UndoControls(QWidget* form, const ScreenSession& history)
    : QObject(form), undo_button(make_button(form, main_form_control("undo_button"))),
      redo_button(make_button(form, main_form_control("redo_button"))), history_(history) {
    follow_history();
    connect(&history, &ScreenSession::can_undo_changed, this, &UndoControls::follow_history);
    connect(&history, &ScreenSession::can_redo_changed, this, &UndoControls::follow_history);
    connect(undo_button, &QPushButton::clicked, this, &UndoControls::undo_asked);
    connect(redo_button, &QPushButton::clicked, this, &UndoControls::redo_asked);
    take_keys_in(form);
}

void UndoControls::take_keys_in(QWidget* window) {
    add_keys(window, undo_keys, this, &UndoControls::undo_asked);
    add_keys(window, redo_keys, this, &UndoControls::redo_asked);
    leave_keys_to_text_boxes(window);
}

// Enabling comes before disabling, so that a button that goes disabled with
// the focus can hand it to the other: a keyboard user who presses either
// until nothing is left lands on the other, not on the next control.
void UndoControls::follow_history() {
    const bool can_undo = history_.can_undo();
    const bool can_redo = history_.can_redo();
    if (can_undo) {
        undo_button->setEnabled(true);
    }
    if (can_redo) {
        redo_button->setEnabled(true);
    }
    if (!can_undo) {
        disable_handing_focus_to(undo_button, redo_button);
    }
    if (!can_redo) {
        disable_handing_focus_to(redo_button, undo_button);
    }
}

// Before a key can trigger a shortcut, the focused widget is asked whether it
// wants the key itself (ShortcutOverride). A line edit claims the keys its
// desktop's key bindings name Undo and Redo, and those differ between
// desktops (Ctrl+Y is not Redo everywhere); so every box is made to claim all
// three, and they reach it as ordinary key presses.
void UndoControls::leave_keys_to_text_boxes(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        box->installEventFilter(this);
    }
}

bool UndoControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        is_undo_or_redo_key(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tilvern
