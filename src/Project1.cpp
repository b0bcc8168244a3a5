#include "host_startup.h"
#include "program_windows.h"
#include "shell_open.h"
#include "tapplication.h"

int main(int, char *argv[])
{
    HostStartup::openClosedStandardStreams();
    HostStartup::keepThreadStacksSmall();
    chooseWindowPlatform();
    if (!HostStartup::windowSystemReachable("tobrelin"))
        return 1;
    HostStartup::askSessionBus();
    // The program takes no command line, so Qt is given none to read its own options from
    // (-stylesheet, -platform, -reverse and the like).
    int argc = 1;
    TApplication app(argc, argv);
    HostStartup::settleSessionBus();
    ShellOpen::watchDesktopOpener();
    ProgramWindows windows;
    return app.exec();
}
