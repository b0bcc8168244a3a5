#pragma once

#include "menu_layout.h"

#include <QImage>
#include <QList>

class FontShelf;

// The menu window's skin: night sky and mountains in a steel frame, the gold title, three parchment
// panels for the links, the six words and the topics, and settings for the banner and credits.
// Scale 2 draws it at twice the pixels, in the same window units.
QImage paintMenuBackground(const FontShelf &fonts, const QList<MenuLayout::WordPlate> &words, int scale = 1);
