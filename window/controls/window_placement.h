#pragma once
// Where the program's windows open: a window beside another, or in the
// middle of the screen, always with its frame and title bar on the screen.

#include <optional>

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace tilvern {

// The frame around a window, title bar included: the window manager's where
// it tells, else the toolkit's.
QMargins frame_margins(QWidget* window);

// The frame of a window of frame size `size` beside the frame `neighbour`:
// to its right when the available area has room there, else to its left,
// below or above, aligned with the neighbour's top or left edge as far as the
// area lets; nothing when none of the four has room.
std::optional<QRect> place_beside(QRect neighbour, QSize size, QRect available);

// Opens window beside neighbour (see place_beside), or in the middle of the
// screen when there is no room beside it. The window must fit the screen.
void open_beside(QWidget* window, QWidget* neighbour);

} // namespace tilvern
