#pragma once

#include <QHash>
#include <QRect>
#include <QString>

// Where a window definition (.ui) places its picture controls, by the name of the picture file
// each shows ("word_faq.jpg"), so that the artwork is drawn for the places the program shows it at.
// Throws std::runtime_error when the definition cannot be read.
QHash<QString, QRect> picturePlaces(const QString &definitionPath);
