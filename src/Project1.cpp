#include "program_windows.h"
#include "tapplication.h"

int main(int argc, char *argv[])
{
    chooseWindowPlatform();
    TApplication app(argc, argv);
    ProgramWindows windows;
    return app.exec();
}
