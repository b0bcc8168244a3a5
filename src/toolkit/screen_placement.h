#pragma once

#include <QPoint>
#include <QRect>

// Where a window goes on its screen. A window keeps its designed place wherever it lies inside
// the screen's available area; where it does not, it moves the least distance that brings it
// inside, and where it is larger than the area, it starts at the area's left or top edge. A window
// without a title bar can only be brought back by the program, so none is left out of reach.
namespace ScreenPlacement {

// The outer top-left corner for a window whose outer rectangle is designed as given.
QPoint placeInside(const QRect &designed, const QRect &available);

} // namespace ScreenPlacement
