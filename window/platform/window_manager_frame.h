#pragma once
// The frame a window manager puts around a top-level window on X11, learnt
// before the window is first shown: until the window manager has framed a
// window the toolkit counts its frame as none. And the width its title bar
// needs for a title.

#include <optional>

#include <QMargins>
#include <QString>

class QWidget;

namespace tilvern {

// What the window manager's frame adds on each side of the window, title bar
// included, in the window's logical pixels. Asks the window manager
// (_NET_REQUEST_FRAME_EXTENTS) when it has not framed the window yet, and
// waits a moment for the answer. Empty where the window system is not X11,
// or no window manager that tells is running.
std::optional<QMargins> window_manager_frame(QWidget* window);

// The width the window's title bar needs to show title whole: the title in
// the frame's font, which window managers draw in the desktop's title font
// or one like it, bold; and beside it room for the window's icon and three
// buttons, each as wide as the bar is high, with as much again for the
// bar's margins. The bar is as high as the frame's top where the window
// manager tells, else as the font's lines with their margins.
int title_bar_width(QWidget* window, const QString& title);

} // namespace tilvern
