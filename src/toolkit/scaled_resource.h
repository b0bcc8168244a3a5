#pragma once

#include <QString>

// A picture, icon or cursor of the program's resources may come twice: "name.ext" for ordinary
// screens and "name@2x.ext" with twice the pixels for the same size on the screen.
namespace ScaledResource {

struct Choice
{
    QString path;
    int ratio = 1; // pixels of the file per unit on the screen
};

// "name@2x.ext" for "name.ext".
QString doubledName(const QString &path);

// The file to draw on a screen of the given device pixel ratio: the doubled one above 1 where it
// exists, otherwise the path itself.
Choice forRatio(const QString &path, qreal devicePixelRatio);

} // namespace ScaledResource
