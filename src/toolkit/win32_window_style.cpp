#include "win32_window_style.h"

#if defined(Q_OS_WIN)

#include "window_style.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace {

// The bits a creation hook decides; the others (clipping of children and siblings, visibility) are
// Qt's.
constexpr quint32 hookBits = WindowStyle::Popup | WindowStyle::Caption | WindowStyle::SystemMenu
                             | WindowStyle::ThickFrame | WindowStyle::MinimizeBox | WindowStyle::MaximizeBox;

static_assert(WindowStyle::Popup == WS_POPUP && WindowStyle::Caption == WS_CAPTION
              && WindowStyle::Border == WS_BORDER && WindowStyle::DialogFrame == WS_DLGFRAME
              && WindowStyle::SystemMenu == WS_SYSMENU && WindowStyle::ThickFrame == WS_THICKFRAME
              && WindowStyle::MinimizeBox == WS_MINIMIZEBOX && WindowStyle::MaximizeBox == WS_MAXIMIZEBOX);

QWindow *g_owner = nullptr;

void releaseOwner()
{
    delete g_owner;
    g_owner = nullptr;
}

// Never shown, so never on the task bar, and made once for all the windows it owns. Released with
// the application's other windows, while the platform is still there.
QWindow *hiddenOwner()
{
    if (!g_owner) {
        g_owner = new QWindow;
        g_owner->create();
        qAddPostRoutine(releaseOwner);
    }
    return g_owner;
}

// Only Windows' own platform has native windows; the offscreen one of the tests has none.
bool nativeWindows()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

} // namespace

namespace Win32WindowStyle {

void apply(QWidget *window, quint32 style)
{
    if (!nativeWindows())
        return;
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    const auto current = static_cast<quint32>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const quint32 wanted = (current & ~hookBits) | (style & hookBits);
    if (wanted == current)
        return;
    SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    // Qt takes the frame's margins from the WM_NCCALCSIZE this sends.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE
                     | SWP_NOOWNERZORDER);
}

void keepOffTaskbar(QWidget *window)
{
    if (!nativeWindows())
        return;
    // Qt sets the native owner from the transient parent each time the window shows.
    window->winId();
    window->windowHandle()->setTransientParent(hiddenOwner());
}

std::optional<QPoint> outerCorner(const QWidget *window)
{
    RECT rect;
    if (!nativeWindows() || !GetWindowRect(reinterpret_cast<HWND>(window->winId()), &rect))
        return std::nullopt;
    return QPoint(rect.left, rect.top);
}

void placeOuterCorner(QWidget *window, QPoint corner)
{
    if (!nativeWindows())
        return;
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), nullptr, corner.x(), corner.y(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

} // namespace Win32WindowStyle

#else

namespace Win32WindowStyle {

void apply(QWidget *, quint32)
{
}

void keepOffTaskbar(QWidget *)
{
}

std::optional<QPoint> outerCorner(const QWidget *)
{
    return std::nullopt;
}

void placeOuterCorner(QWidget *, QPoint)
{
}

} // namespace Win32WindowStyle

#endif
