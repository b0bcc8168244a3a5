#pragma once

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

// The program's three windows as start-up creates them. The menu is created first and so becomes the
// main window; the viewer and the about window are created hidden and handed to the menu, which alone
// is shown. They live until the program ends.
class ProgramWindows
{
    Q_DISABLE_COPY_MOVE(ProgramWindows)

public:
    ProgramWindows();

    TForm2 menu;
    TForm3 viewer;
    TForm4 about;
};

// Chooses the window system before the application object exists: windows open exactly where their
// definitions place them, which a Wayland client cannot ask for, so on a Wayland session the program
// runs through XWayland, where the build has it. An explicit QT_QPA_PLATFORM wins.
void chooseWindowPlatform();
