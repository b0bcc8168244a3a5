#pragma once

#include <QList>
#include <QMargins>

class QWidget;

// Window-manager hints that Qt has no call for. They are written on the native window after it
// exists and before it is mapped, the icon also later; on other platforms these do nothing.
namespace X11WindowHints {
// A frame without a title bar: only the border decoration. (Asking for resize handles as well
// brings the title bar back in common window managers.)
void setBorderOnly(QWidget *window);
// Keeps the window off the task bar, so the program has one entry. The state is dropped by the
// window manager when the window is withdrawn, so it is written, where it is missing, before
// every show.
void setSkipTaskbar(QWidget *window);
// Offers the window manager the window's icon, laid out as x11IconProperty() gives it, as it
// stands: Qt would convert and copy every picture first. Returns false, having done nothing, where
// the window system is not X11.
bool setIcon(QWidget *window, const QList<quint32> &property);
// Sends the requests made so far, so that the window system works on them while the program goes
// on without waiting for an answer.
void sendRequests();
// The frame the window manager puts around the window, in pixels, asked for before the window is
// mapped. Empty where the window manager does not tell it, or not within a few milliseconds.
QMargins frameExtents(QWidget *window);
} // namespace X11WindowHints
