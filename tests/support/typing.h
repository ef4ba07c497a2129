#pragma once
// Typing into a box as a keyboard does, for any text: QTest::keyClicks only
// knows the keys of an ASCII keyboard, so other characters go in as key
// events carrying their text.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tilvern {

inline void type_into(QLineEdit* box, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(box, &release);
    }
}

// Replaces the box's text by typing over it.
inline void retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    type_into(box, text);
}

} // namespace tilvern
