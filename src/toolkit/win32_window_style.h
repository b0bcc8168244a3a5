#pragma once

#include <QPoint>
#include <QtGlobal>

#include <optional>

class QWidget;

// The creation parameters of a form as the native window of a Windows host takes them: Qt derives a
// window's style from its own flags, which cannot express every combination a creation hook may
// ask for. Written after the native window exists and before it is first shown; on other platforms
// these do nothing (x11_window_hints.h speaks to an X window manager instead).
namespace Win32WindowStyle {
// Puts the frame, caption, system-menu and box bits of the style on the window in place of those Qt
// chose, keeping the bits Qt needs for drawing, and has the frame measured anew.
void apply(QWidget *window, quint32 style);
// Gives the window a hidden owner, so that it has no task-bar entry of its own: the program has one,
// its main window's. Owned windows still lie in any order with the main window, which owns none.
void keepOffTaskbar(QWidget *window);
// The window's outer top-left corner as Windows has it, the invisible part of a sizing frame
// included: Qt's frame position leaves that part out, on some sides, by its own reckoning.
std::optional<QPoint> outerCorner(const QWidget *window);
void placeOuterCorner(QWidget *window, QPoint corner);
} // namespace Win32WindowStyle
