#include "program_windows.h"

#include <QtGui/qtguiglobal.h>

ProgramWindows::ProgramWindows()
{
    menu.setViewer(&viewer);
    menu.setAboutWindow(&about);
    menu.showForm();
}

void chooseWindowPlatform()
{
#if QT_CONFIG(xcb)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}
