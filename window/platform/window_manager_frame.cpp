#include "window/platform/window_manager_frame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace tilvern {
namespace {

// Each xcb reply is the caller's to free().
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// A window manager answers the request at once; one that claims to but does
// not must not hold the window back for long.
constexpr auto answer_wait = std::chrono::milliseconds(200);
constexpr auto answer_poll = std::chrono::microseconds(200);

xcb_atom_t atom_named(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t root_of(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether the running window manager lists the atom in _NET_SUPPORTED; false
// when none runs.
bool window_manager_supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
    const xcb_atom_t supported = atom_named(connection, "_NET_SUPPORTED");
    constexpr std::uint32_t most_atoms = 4096;
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, most_atoms),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// _NET_FRAME_EXTENTS of the window, in device pixels; empty until the
// window manager has set it.
std::optional<QMargins> frame_extents(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t extents) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                    static_cast<int>(sides[1]), static_cast<int>(sides[3]));
}

// Asks the window manager to set _NET_FRAME_EXTENTS on a window it has not
// framed yet, as it would frame it.
void request_frame_extents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                           xcb_atom_t request) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

std::optional<QMargins> device_frame(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t extents = atom_named(connection, "_NET_FRAME_EXTENTS");
    if (auto known = frame_extents(connection, window, extents)) {
        return known;
    }
    const xcb_window_t root = root_of(connection, window);
    const xcb_atom_t request = atom_named(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!window_manager_supports(connection, root, request)) {
        return std::nullopt;
    }
    request_frame_extents(connection, root, window, request);
    // Polling the property leaves the toolkit's own events where they are.
    const auto deadline = std::chrono::steady_clock::now() + answer_wait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto answered = frame_extents(connection, window, extents)) {
            return answered;
        }
        std::this_thread::sleep_for(answer_poll);
    }
    return std::nullopt;
}

int logical(int device_pixels, qreal ratio) {
    return static_cast<int>(std::lround(device_pixels / ratio));
}

} // namespace

std::optional<QMargins> window_manager_frame(QWidget* window) {
    // The offscreen platform offers the X11 interface too, without a
    // connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        return std::nullopt;
    }
    // winId() makes the native window where there is none yet, unmapped until
    // the window is shown.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::optional<QMargins> frame = device_frame(x11->connection(), id);
    if (!frame) {
        return std::nullopt;
    }
    const qreal ratio = window->windowHandle()->devicePixelRatio();
    return QMargins(logical(frame->left(), ratio), logical(frame->top(), ratio),
                    logical(frame->right(), ratio), logical(frame->bottom(), ratio));
}

int title_bar_width(QWidget* window, const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    constexpr int line_margins = 8;
    const std::optional<QMargins> frame = window_manager_frame(window);
    const int bar_height = frame ? frame->top() : metrics.height() + line_margins;
    constexpr int icon_and_buttons = 4;
    return metrics.horizontalAdvance(title) + (icon_and_buttons + 1) * bar_height;
}

} // namespace tilvern
