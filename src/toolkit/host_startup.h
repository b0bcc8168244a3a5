#pragma once

#include <QByteArrayView>

// What the program settles with its host around the making of the application object, so that
// the way a desktop, a launcher or a shell starts it changes nothing: standard descriptors that
// were left closed, a display that cannot be reached, a session bus that never answers.
namespace HostStartup {

// Opens each of the descriptors 0 to 2 that is closed on the null device, before anything else
// opens a file: otherwise the first file or socket opened takes its number, and what is written
// to standard error goes into it.
void openClosedStandardStreams();

// Threads that Qt starts get a stack of the size they need rather than one of the size of the
// stack limit, so that they start under a limit on the address space.
void keepThreadStacksSmall();

// Whether the platform list (QT_QPA_PLATFORM; empty for the build's default) leaves Qt nothing
// but an X display to try.
bool needsX11Display(QByteArrayView platforms);

// Whether the window system that Qt will use can be reached. Where it cannot, one line on
// standard error has said that an X display is needed and which one was tried.
bool windowSystemReachable(const char *programName);

// Asks the session bus, without waiting, whether it answers. Call before the application object
// exists, so that the answer comes while it is made.
void askSessionBus();

// Call once the application object exists and before any window. Qt's accessibility, the one
// user of the session bus here, connects to it and waits for it without limit; when the bus has
// not answered by now, the accessibility finds no bus instead. Programs started later get the
// session's address as it was.
void settleSessionBus();

} // namespace HostStartup
