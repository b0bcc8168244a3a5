#pragma once

#include "jpeg_encoder.h"
#include "menu_layout.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class FontShelf;

// A picture as drawn, with how it is to be encoded; its path lies below the resources folder.
struct DrawnPicture
{
    QString path;
    QImage image;
    JpegRecipe recipe;
};

// A made file, by its path below the resources folder.
struct AssetFile
{
    QString path;
    QByteArray bytes;
};

// The scales the program's pictures, icon and cursor are drawn at. The files at scale 2 carry
// "@2x" before the ending and hold twice the pixels for the same window units.
inline constexpr int AssetScales[] = {1, 2};
QString scaledFileName(const QString &path, int scale);

// The sizes of the desktop theme's icons, in pixels.
inline constexpr int ThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QString themeIconPath(int size);

// The menu's words at the places the menu window's definition gives their image buttons.
QList<MenuLayout::WordPlate> menuWordPlates(const QString &resourcesDirectory);

QList<DrawnPicture> drawPictures(const FontShelf &fonts, const QList<MenuLayout::WordPlate> &words,
                                 int scale = 1);
QByteArray drawIconFile(int scale = 1);
QByteArray drawCursorFile(int scale = 1);
// A theme icon as a PNG file.
QByteArray drawThemeIcon(int size);

// Everything that the asset maker makes: the pictures, icon and cursor the program embeds, at
// every scale, and the icons of the desktop theme.
QList<AssetFile> drawAssets(const FontShelf &fonts, const QString &resourcesDirectory);
