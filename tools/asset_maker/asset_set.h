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

// The menu's words at the places the menu window's definition gives their image buttons.
QList<MenuLayout::WordPlate> menuWordPlates(const QString &resourcesDirectory);

QList<DrawnPicture> drawPictures(const FontShelf &fonts, const QList<MenuLayout::WordPlate> &words);
QByteArray drawIconFile();
QByteArray drawCursorFile();

// Everything the program embeds that the asset maker makes: pictures, icon and cursor.
QList<AssetFile> drawAssets(const FontShelf &fonts, const QString &resourcesDirectory);
