#pragma once

#include <QImage>

// The picture with straight (not premultiplied) alpha, as icon and cursor files store it. Every
// colour channel is divided by alpha with one integer formula, rounding halves up, so the files do
// not depend on which vector routine Qt would pick for the conversion on this processor.
QImage straightAlpha(const QImage &image);
