#include "screen_placement.h"

#include <algorithm>

namespace ScreenPlacement {

namespace {

int placeAlong(int designed, int size, int availableStart, int availableSize)
{
    if (size >= availableSize)
        return availableStart;
    return std::clamp(designed, availableStart, availableStart + availableSize - size);
}

} // namespace

QPoint placeInside(const QRect &designed, const QRect &available)
{
    return {placeAlong(designed.x(), designed.width(), available.x(), available.width()),
            placeAlong(designed.y(), designed.height(), available.y(), available.height())};
}

} // namespace ScreenPlacement
