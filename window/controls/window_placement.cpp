#include "window/controls/window_placement.h"

#include "window/platform/window_manager_frame.h"

#include <algorithm>
#include <array>

#include <QScreen>
#include <QWidget>

namespace tilvern {
namespace {

// The start of a length along an axis of the area from low to high, moved
// onto it as far as needed; a length longer than the area starts at low.
int clamped(int start, int length, int low, int high) {
    return std::clamp(start, low, std::max(low, high - length + 1));
}

// How much of a length from start lies on the other's.
int overlap(int start, int length, int other_start, int other_length) {
    return std::max(0, std::min(start + length, other_start + other_length) -
                           std::max(start, other_start));
}

// Along an axis, where a length covers the least of the neighbour's: an end
// of the area, unless the alignment with the neighbour covers no more.
int least_covering_start(int length, int neighbour_start, int neighbour_length, int low, int high) {
    const std::array<int, 3> starts = {clamped(neighbour_start, length, low, high), low,
                                       clamped(high - length + 1, length, low, high)};
    return *std::min_element(starts.begin(), starts.end(), [&](int a, int b) {
        return overlap(a, length, neighbour_start, neighbour_length) <
               overlap(b, length, neighbour_start, neighbour_length);
    });
}

qint64 area_of(QRect rect) { return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height(); }

} // namespace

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

QRect place_covering_least(QRect neighbour, QSize size, QRect available) {
    const int across_left = clamped(available.right() - size.width() + 1, size.width(),
                                    available.left(), available.right());
    const int across_top = clamped(available.bottom() - size.height() + 1, size.height(),
                                   available.top(), available.bottom());
    const int along_top = least_covering_start(size.height(), neighbour.top(), neighbour.height(),
                                               available.top(), available.bottom());
    const int along_left = least_covering_start(size.width(), neighbour.left(), neighbour.width(),
                                                available.left(), available.right());
    // Right, left, below and above, the first of them where they cover as
    // much.
    const std::array<QRect, 4> places = {
        QRect(QPoint(across_left, along_top), size),
        QRect(QPoint(available.left(), along_top), size),
        QRect(QPoint(along_left, across_top), size),
        QRect(QPoint(along_left, available.top()), size),
    };
    return *std::min_element(places.begin(), places.end(), [neighbour](QRect a, QRect b) {
        return area_of(a & neighbour) < area_of(b & neighbour);
    });
}

void open_beside(QWidget* window, QWidget* neighbour) {
    const QScreen* screen = neighbour->screen();
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = frame_margins(window);
    const QRect neighbour_frame = neighbour->geometry().marginsAdded(frame_margins(neighbour));
    const QSize size = window->geometry().marginsAdded(frame).size();
    const QRect available = screen->availableGeometry();
    const QRect place = place_beside(neighbour_frame, size, available)
                            .value_or(place_covering_least(neighbour_frame, size, available));
    // The place of the client area, which the window manager keeps as given,
    // whatever frame it puts around it.
    window->setGeometry(place.marginsRemoved(frame));
}

} // namespace tilvern
