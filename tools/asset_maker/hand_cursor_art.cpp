#include "hand_cursor_art.h"

#include <QPainterPath>

#include <array>
#include <string_view>

namespace {

// Drawn pixel by pixel: at this size a painted outline would blur. '#' outline, 'o' fill.
// clang-format off
constexpr std::array<std::string_view, 24> Hand{{
    ".....##",
    "....#oo#",
    "....#oo#",
    "....#oo#",
    "....#oo#",
    "....#oo###",
    "....#oo#oo###",
    "....#oo#oo#oo#",
    "....#oo#oo#oo###",
    "....#oo#oo#oo#oo#",
    ".##.#oo#oo#oo#oo#",
    "#oo##ooooooooooo#",
    "#ooo#ooooooooooo#",
    "#ooooooooooooooo#",
    "#ooooooooooooooo#",
    ".#oooooooooooooo#",
    ".#oooooooooooooo#",
    "..#ooooooooooooo#",
    "..#oooooooooooo#",
    "...#ooooooooooo#",
    "...#ooooooooooo#",
    "....#oooooooooo#",
    "....#oooooooooo#",
    "....############",
}};
// clang-format on

// The same hand for the denser screen, in the units of the small one: the white inside, as rounded
// fingers over the palm. The outline is the ring of one unit around it, which also parts the
// fingers.
QPainterPath handInside()
{
    QPainterPath inside;
    inside.setFillRule(Qt::WindingFill);
    auto finger = [&inside](qreal left, qreal top) {
        inside.addRoundedRect(QRectF(left, top, 2, 13 - top), 1, 1);
    };
    finger(5, 1);
    finger(8, 6);
    finger(11, 7);
    finger(14, 9);
    inside.addRoundedRect(QRectF(1, 11, 2, 3), 1, 1); // the thumb
    QPainterPath palm;
    palm.moveTo(5, 11);
    palm.lineTo(16, 11);
    palm.lineTo(16, 18);
    palm.lineTo(15, 18);
    palm.lineTo(15, 23);
    palm.lineTo(5, 23);
    palm.lineTo(1, 15);
    palm.lineTo(1, 13);
    palm.lineTo(5, 13);
    palm.closeSubpath();
    inside.addPath(palm);
    return inside;
}

QImage paintLargeHand(int scale)
{
    const QPainterPath inside = handInside();
    const int side = 32 * scale;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QList<bool> white(side * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            white[y * side + x] = inside.contains(QPointF((x + 0.5) / scale, (y + 0.5) / scale));
    }
    // A pixel is outline when a white one lies within one unit of it, on a round pen.
    const int reach = scale;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (white[y * side + x]) {
                image.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    near = dx * dx + dy * dy <= reach * reach + 1 && nx >= 0 && ny >= 0 && nx < side
                           && ny < side && white[ny * side + nx];
                }
            }
            if (near)
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

} // namespace

QPoint handHotSpot(int scale)
{
    // The leftmost pixel of the finger's tip in the top row, at both scales.
    return QPoint(5, 0) * scale;
}

QImage paintHandCursor(int scale)
{
    if (scale != 1)
        return paintLargeHand(scale);
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < int(Hand.size()); ++y) {
        for (int x = 0; x < int(Hand[size_t(y)].size()); ++x) {
            const char c = Hand[size_t(y)][size_t(x)];
            if (c == '#')
                image.setPixel(x, y, qRgb(0, 0, 0));
            else if (c == 'o')
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    return image;
}
