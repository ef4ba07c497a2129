#pragma once
// The frame a window manager puts around a top-level window on X11, learnt
// before the window is first shown: until the window manager has framed a
// window the toolkit counts its frame as none.

#include <optional>

#include <QMargins>

class QWidget;

namespace tilvern {

// What the window manager's frame adds on each side of the window, title bar
// included, in the window's logical pixels. Asks the window manager
// (_NET_REQUEST_FRAME_EXTENTS) when it has not framed the window yet, and
// waits a moment for the answer. Empty where the window system is not X11,
// or no window manager that tells is running.
std::optional<QMargins> window_manager_frame(QWidget* window);

} // namespace tilvern
