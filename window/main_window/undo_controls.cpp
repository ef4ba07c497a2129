#include "window/main_window/undo_controls.h"

#include "session/screen_session.h"
#include "window/controls/controls.h"
#include "window/controls/undo_keys.h"
#include "window/main_window/main_form_layout.h"

#include <QPushButton>
#include <QShortcut>

namespace tilvern {
namespace {

// The keys work wherever the focus is in the window; a message box or the
// credits window, being windows of their own, keep them from it, and a text
// box claims them for itself (keep_undo_keys_in).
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
    add_keys(window, undo_keys(), this, &UndoControls::undo_asked);
    add_keys(window, redo_keys(), this, &UndoControls::redo_asked);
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

} // namespace tilvern
