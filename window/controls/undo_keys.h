#pragma once
// The undo keys: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo. The program's
// windows take them as shortcuts, but a text box keeps them for its own text.

#include <QKeySequence>
#include <QList>

class QLineEdit;

namespace tilvern {

QList<QKeySequence> undo_keys();
QList<QKeySequence> redo_keys();

// Makes the box claim all three keys before a shortcut of its window can
// take them, whichever of them its desktop's key bindings give it.
void keep_undo_keys_in(QLineEdit* box);

} // namespace tilvern
