#include "asset_set.h"

#include "about_art.h"
#include "banner_art.h"
#include "form_definition.h"
#include "hand_cursor_art.h"
#include "icon_art.h"
#include "icon_file_writer.h"
#include "icon_inks.h"
#include "menu_art.h"
#include "picture_metadata.h"
#include "srgb_profile.h"
#include "straight_alpha.h"

#include <QBuffer>
#include <QImageWriter>

#include <stdexcept>

namespace {

struct IconDepth
{
    int bitsPerPixel;
    QList<int> sizes;
};

const QList<IconDepth> IconDepths = {
    {4, {16, 24, 32, 48}},
    {8, {16, 24, 32, 48}},
    {32, {16, 24, 32, 48, 64, 72, 96, 128}},
};

// At twice the pixels only the true-colour pictures: a screen that dense never runs on a palette.
constexpr int TrueColour = 32;

DrawnPicture picture(const QString &fileName, int scale, const QImage &image, JpegLayout layout,
                     const PictureCaption &caption, const QByteArray &iccProfile)
{
    JpegRecipe recipe;
    recipe.layout = layout;
    recipe.quality = 95;
    recipe.segments = pictureMetadata(caption, iccProfile);
    return {scaledFileName(QStringLiteral("pictures/") + fileName, scale), image, recipe};
}

QRect scaled(const QRect &place, int scale)
{
    return QRect(place.topLeft() * scale, place.size() * scale);
}

} // namespace

QString scaledFileName(const QString &path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

QString themeIconPath(int size)
{
    return QStringLiteral("desktop/icons/hicolor/%1x%1/apps/" TOBRELIN_APP_ID ".png").arg(size);
}

QList<MenuLayout::WordPlate> menuWordPlates(const QString &resourcesDirectory)
{
    const QHash<QString, QRect> places =
        picturePlaces(resourcesDirectory + QStringLiteral("/forms/TForm2.ui"));
    QList<MenuLayout::WordPlate> plates;
    for (const MenuLayout::WordButton &button : MenuLayout::Words) {
        const QString fileName = QString::fromLatin1(button.fileName);
        if (!places.contains(fileName))
            throw std::runtime_error("the menu window shows no picture " + fileName.toStdString());
        plates.append({QString::fromLatin1(button.word), fileName, places.value(fileName)});
    }
    return plates;
}

QList<DrawnPicture> drawPictures(const FontShelf &fonts, const QList<MenuLayout::WordPlate> &words, int scale)
{
    const QByteArray icc = srgbProfile();
    QList<DrawnPicture> pictures;
    const QImage menu = paintMenuBackground(fonts, words, scale);
    pictures.append(picture(
        QStringLiteral("menu_background.jpg"), scale, menu, JpegLayout::SpectralProgressive,
        {QStringLiteral("Tobrelin menu"), QStringLiteral("Background of the Tobrelin menu window")}, icc));
    for (const MenuLayout::WordPlate &word : words) {
        pictures.append(picture(word.fileName, scale, menu.copy(scaled(word.place, scale)),
                                JpegLayout::Baseline,
                                {QStringLiteral("Tobrelin menu: %1").arg(word.word),
                                 QStringLiteral("The %1 button of the Tobrelin menu").arg(word.word)},
                                icc));
    }
    pictures.append(picture(
        QStringLiteral("banner.jpg"), scale, paintBanner(fonts, scale), JpegLayout::BaselineWithRestarts,
        {QStringLiteral("l2v.example"), QStringLiteral("Banner of the l2v.example portal")}, icc));
    pictures.append(picture(QStringLiteral("about_background.jpg"), scale, paintAboutBackground(scale),
                            JpegLayout::BaselineWithRestarts,
                            {QStringLiteral("Evening in the meadow"),
                             QStringLiteral("Two travellers resting in a meadow at sunset; background of the "
                                            "Tobrelin about window")},
                            icc));
    return pictures;
}

QByteArray drawIconFile(int scale)
{
    QList<IconPicture> icon;
    for (const IconDepth &depth : IconDepths) {
        if (scale != 1 && depth.bitsPerPixel != TrueColour)
            continue;
        for (int size : depth.sizes)
            icon.append({paintIcon(size * scale), depth.bitsPerPixel});
    }
    return iconFile(icon, IconInk::All);
}

QByteArray drawCursorFile(int scale)
{
    return cursorFile(paintHandCursor(scale), handHotSpot(scale));
}

QByteArray drawThemeIcon(int size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // for PNG: the smallest file, losslessly as always
    if (!writer.write(straightAlpha(paintIcon(size))))
        throw std::runtime_error("cannot encode a theme icon: " + writer.errorString().toStdString());
    return png;
}

QList<AssetFile> drawAssets(const FontShelf &fonts, const QString &resourcesDirectory)
{
    QList<AssetFile> files;
    const QList<MenuLayout::WordPlate> words = menuWordPlates(resourcesDirectory);
    for (int scale : AssetScales) {
        for (const DrawnPicture &drawn : drawPictures(fonts, words, scale))
            files.append({drawn.path, encodeJpeg(drawn.image, drawn.recipe)});
        files.append({scaledFileName(QStringLiteral("icons/tobrelin.ico"), scale), drawIconFile(scale)});
        files.append({scaledFileName(QStringLiteral("cursors/hand.cur"), scale), drawCursorFile(scale)});
    }
    for (int size : ThemeIconSizes)
        files.append({themeIconPath(size), drawThemeIcon(size)});
    return files;
}
