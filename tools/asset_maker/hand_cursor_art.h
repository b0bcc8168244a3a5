#pragma once

#include <QImage>
#include <QPoint>

// The pointing hand: black outline, white fill, transparent elsewhere, 32 by 32 pixels at scale 1
// and 64 by 64 at scale 2.
QImage paintHandCursor(int scale = 1);

// The tip of the index finger, in pixels of the picture at that scale: the same place at both.
QPoint handHotSpot(int scale = 1);
