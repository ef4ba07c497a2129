#pragma once
// Moving the pointer over a widget as the window system would tell its
// window. QTest::mouseMove on a widget sets the cursor's place instead, and
// the offscreen platform gives that move to the first window in its list
// holding the place, not the one on top: where the main window lies under
// the whole-screen window, as it does where the screen has no room beside
// it, the move went to the main window and the grid heard the pointer leave.

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tilvern {

// The pointer at `place` in the widget, through its window.
inline void move_pointer_to(QWidget* widget, QPoint place) {
    QWidget* window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, place));
}

// The toolkit drops a move to where the pointer already is, as it is when
// an earlier test's window stood at the same place: so the pointer crosses
// the rectangle from its top left corner to `place`.
inline void move_pointer_across(QWidget* widget, QRect rect, QPoint place) {
    move_pointer_to(widget, rect.topLeft());
    move_pointer_to(widget, place);
}

} // namespace tilvern
