#include "host_startup.h"

// A Windows program with windows gets its standard handles, its desktop and its accessibility
// from the system itself: there is nothing to settle.
namespace HostStartup {

void openClosedStandardStreams()
{
}

void keepThreadStacksSmall()
{
}

bool windowSystemReachable(const char *)
{
    return true;
}

void askSessionBus()
{
}

void settleSessionBus()
{
}

} // namespace HostStartup
