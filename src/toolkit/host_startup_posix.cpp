#include "host_startup.h"

#include "session_bus_probe.h"

#include <QAccessible>
#include <QByteArray>
#include <QtGui/qtguiglobal.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace HostStartup {

void openClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

void keepThreadStacksSmall()
{
#ifdef __GLIBC__
    // Qt's own threads (the X event reader, the message bus's) reserve a stack as large as the
    // stack limit, 8 MB by default, and use a few pages of it. Under a limit on the address space
    // those reservations decide whether a thread can start at all, and Qt waits for good on one
    // that did not.
    constexpr std::size_t threadStack = 1024 * 1024;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    if (pthread_attr_setstacksize(&attributes, threadStack) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
#endif
}

bool needsX11Display(QByteArrayView platforms)
{
    // Qt tries the platforms of the list in turn, each named before its first ":"; the build's
    // default is the X11 one.
    for (const QByteArray &entry : platforms.toByteArray().split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed().toLower();
        if (!name.isEmpty() && name != "xcb")
            return false;
    }
    return true;
}

bool windowSystemReachable(const char *programName)
{
#if QT_CONFIG(xcb)
    if (!needsX11Display(qgetenv("QT_QPA_PLATFORM")))
        return true;
    // Without a display Qt aborts, leaving a core; a connection made and dropped here costs a
    // round trip to a local server.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reachable)
        return true;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fprintf(stderr, "%s: an X display is needed, and DISPLAY is not set\n", programName);
    else
        std::fprintf(stderr, "%s: an X display is needed, and the display \"%s\" cannot be opened\n",
                     programName, display.constData());
    return false;
#else
    Q_UNUSED(programName)
    return true;
#endif
}

namespace {

// Time the bus has to answer, counted from the question, most of which the making of the
// application object takes anyway. A live bus answers within a millisecond, on a busy machine too;
// one that misses this deadline costs the program its accessibility for the run, a silent one
// costs the start this much at most.
constexpr std::chrono::milliseconds busAnswerTime{30};

std::unique_ptr<SessionBusProbe> g_probe;
std::chrono::steady_clock::time_point g_asked;

} // namespace

void askSessionBus()
{
    const std::optional<SessionBusProbe::Socket> socket =
        SessionBusProbe::firstLocalSocket(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    if (!socket)
        return;
    g_asked = std::chrono::steady_clock::now();
    g_probe = std::make_unique<SessionBusProbe>(*socket);
}

void settleSessionBus()
{
    if (!g_probe)
        return;
    const SessionBusProbe::Outcome outcome = g_probe->outcome(g_asked + busAnswerTime);
    g_probe.reset();
    if (outcome != SessionBusProbe::Outcome::Silent)
        return;
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // An address where nothing listens: the connection fails at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
#if QT_CONFIG(accessibility)
    QAccessible::isActive();
#endif
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

} // namespace HostStartup
