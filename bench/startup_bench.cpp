// The program's start-up up to the first paint of the menu window, as a whole process: time it
// from outside (hyperfine). With "menu-only" it creates the menu window alone, without the viewer
// and its 46 article panes or the about window.
#include "first_paint.h"
#include "program_windows.h"
#include "tapplication.h"

#include <memory>

int main(int argc, char *argv[])
{
    chooseWindowPlatform();
    TApplication app(argc, argv);
    const bool menuOnly = argc > 1 && qstrcmp(argv[1], "menu-only") == 0;

    // Showing only asks for a paint; it comes from the input loop, after the watch below is set.
    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<TForm2> menuAlone;
    if (menuOnly) {
        menuAlone = std::make_unique<TForm2>();
        menuAlone->showForm();
    } else {
        windows = std::make_unique<ProgramWindows>();
    }
    FirstPaint painted(menuOnly ? menuAlone.get() : &windows->menu, [] { QCoreApplication::exit(0); });
    return app.exec();
}
