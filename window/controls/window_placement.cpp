#include "window/controls/window_placement.h"

#include "window/controls/controls.h"
#include "window/platform/window_manager_frame.h"

#include <algorithm>
#include <array>

#include <QScreen>
#include <QWidget>

namespace tilvern {

// Until the window manager has framed a window, the toolkit counts its
// frame as none, and the title bar it adds later would push the window off
// its place; so the window manager is asked first.
QMargins frame_margins(QWidget* window) {
    const QRect inside = window->geometry();
    const QRect toolkit_frame = window->frameGeometry();
    return window_manager_frame(window).value_or(
        QMargins(inside.left() - toolkit_frame.left(), inside.top() - toolkit_frame.top(),
                 toolkit_frame.right() - inside.right(), toolkit_frame.bottom() - inside.bottom()));
}

std::optional<QRect> place_beside(QRect neighbour, QSize size, QRect available) {
    const auto clamped = [](int start, int length, int low, int high) {
        return std::clamp(start, low, std::max(low, high - length + 1));
    };
    const int aligned_top =
        clamped(neighbour.top(), size.height(), available.top(), available.bottom());
    const int aligned_left =
        clamped(neighbour.left(), size.width(), available.left(), available.right());
    const std::array<QPoint, 4> corners = {
        QPoint(neighbour.right() + 1, aligned_top),
        QPoint(neighbour.left() - size.width(), aligned_top),
        QPoint(aligned_left, neighbour.bottom() + 1),
        QPoint(aligned_left, neighbour.top() - size.height()),
    };
    for (const QPoint corner : corners) {
        const QRect place(corner, size);
        if (available.contains(place)) {
            return place;
        }
    }
    return std::nullopt;
}

void open_beside(QWidget* window, QWidget* neighbour) {
    const QScreen* screen = neighbour->screen();
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = frame_margins(window);
    const QRect neighbour_frame = neighbour->geometry().marginsAdded(frame_margins(neighbour));
    const std::optional<QRect> place =
        place_beside(neighbour_frame, window->geometry().marginsAdded(frame).size(),
                     screen->availableGeometry());
    if (place) {
        // The place of the client area, which the window manager keeps as
        // given, whatever frame it puts around it.
        window->setGeometry(place->marginsRemoved(frame));
    } else {
        centre_on_screen(window);
    }
}

} // namespace tilvern
