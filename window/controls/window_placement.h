#pragma once
// Where the program's windows open: a window beside another, or where no
// side has room for it, against the screen's edge covering the least of the
// other; always with its frame and title bar on the screen.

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

// The frame of a window of frame size `size` that covers the least of the
// frame `neighbour` while lying against one edge of the available area: of
// the four edges, the one that leaves the least covered, and along it, the
// end that covers the least, or the neighbour's alignment where that covers
// no more. A window larger than the area keeps its top and left edges on it.
QRect place_covering_least(QRect neighbour, QSize size, QRect available);

// Opens window beside neighbour (see place_beside), or where there is no
// room beside it, covering the least of it (see place_covering_least).
void open_beside(QWidget* window, QWidget* neighbour);

} // namespace tilvern
