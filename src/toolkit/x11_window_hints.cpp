#include "x11_window_hints.h"

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>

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

} // namespace X11WindowHints

#endif
