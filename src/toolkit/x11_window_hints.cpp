#include "x11_window_hints.h"

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <thread>

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    auto cookie = xcb_intern_atom(connection, false, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    free(reply);
    return result;
}

// Whether an atom list property of the window holds the atom.
bool hasAtom(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t wanted)
{
    auto cookie = xcb_get_property(connection, false, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    const int count = reply->format == 32 ? xcb_get_property_value_length(reply) / 4 : 0;
    const bool found = std::find(atoms, atoms + count, wanted) != atoms + count;
    free(reply);
    return found;
}

} // namespace

namespace X11WindowHints {

void setBorderOnly(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    constexpr uint32_t hintsDecorations = 1u << 1;
    constexpr uint32_t decorBorder = 1u << 1;
    // flags, functions, decorations, input mode, status
    const std::array<uint32_t, 5> hints{hintsDecorations, 0, decorBorder, 0, 0};
    const xcb_atom_t motifHints = atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        motifHints, motifHints, 32, hints.size(), hints.data());
    xcb_flush(connection);
}

void setSkipTaskbar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (hasAtom(connection, id, state, skipTaskbar))
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

bool setIcon(QWidget *window, const QList<quint32> &property)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    if (property.isEmpty())
        return true;
    const xcb_atom_t icon = atom(connection, "_NET_WM_ICON");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), icon,
                        XCB_ATOM_CARDINAL, 32, static_cast<uint32_t>(property.size()), property.constData());
    return true;
}

void sendRequests()
{
    if (xcb_connection_t *connection = x11Connection())
        xcb_flush(connection);
}

QMargins frameExtents(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (!hasAtom(connection, root, atom(connection, "_NET_SUPPORTED"), request))
        return {};

    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The window manager answers by setting the property; Qt reads the events, so the property is
    // read until it is there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    do {
        auto cookie = xcb_get_property(connection, false, id, extents, XCB_ATOM_CARDINAL, 0, 4);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            // left, right, top, bottom
            const QMargins frame(static_cast<int>(value[0]), static_cast<int>(value[2]),
                                 static_cast<int>(value[1]), static_cast<int>(value[3]));
            free(reply);
            return frame;
        }
        free(reply);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

} // namespace X11WindowHints

#else

namespace X11WindowHints {

void setBorderOnly(QWidget *)
{
}

void setSkipTaskbar(QWidget *)
{
}

bool setIcon(QWidget *, const QList<quint32> &)
{
    return false;
}

void sendRequests()
{
}

QMargins frameExtents(QWidget *)
{
    return {};
}

} // namespace X11WindowHints

#endif
