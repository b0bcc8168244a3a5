#pragma once

#include <QByteArrayView>
#include <QCursor>
#include <QImage>
#include <QString>

// Reads a two-colour cursor file (.cur: a directory with the hot spot, then a bitmap with an
// image mask and a transparency mask) from the program's resources. A file that cannot be read
// gives the system's pointing hand and a warning. Above one pixel per unit the file's "@2x"
// version is read where there is one, and the picture is resized to the screen's own pixels.
QCursor loadCursorFile(const QString &resourcePath, qreal devicePixelRatio = 1);

// The picture of a cursor file and its hot spot; a null image when the data is not such a file.
QImage decodeCursorFile(QByteArrayView data, QPoint *hotSpot);
