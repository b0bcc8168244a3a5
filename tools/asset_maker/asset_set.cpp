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

DrawnPicture picture(const QString &fileName, const QImage &image, JpegLayout layout,
                     const PictureCaption &caption, const QByteArray &iccProfile)
{
    JpegRecipe recipe;
    recipe.layout = layout;
    recipe.quality = 95;
    recipe.segments = pictureMetadata(caption, iccProfile);
    return {QStringLiteral("pictures/") + fileName, image, recipe};
}

} // namespace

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

QList<DrawnPicture> drawPictures(const FontShelf &fonts, const QList<MenuLayout::WordPlate> &words)
{
    const QByteArray icc = srgbProfile();
    QList<DrawnPicture> pictures;
    const QImage menu = paintMenuBackground(fonts, words);
    pictures.append(picture(
        QStringLiteral("menu_background.jpg"), menu, JpegLayout::SpectralProgressive,
        {QStringLiteral("Tobrelin menu"), QStringLiteral("Background of the Tobrelin menu window")}, icc));
    for (const MenuLayout::WordPlate &word : words) {
        pictures.append(picture(word.fileName, menu.copy(word.place), JpegLayout::Baseline,
                                {QStringLiteral("Tobrelin menu: %1").arg(word.word),
                                 QStringLiteral("The %1 button of the Tobrelin menu").arg(word.word)},
                                icc));
    }
    pictures.append(
        picture(QStringLiteral("banner.jpg"), paintBanner(fonts), JpegLayout::BaselineWithRestarts,
                {QStringLiteral("l2v.example"), QStringLiteral("Banner of the l2v.example portal")}, icc));
    pictures.append(picture(QStringLiteral("about_background.jpg"), paintAboutBackground(),
                            JpegLayout::BaselineWithRestarts,
                            {QStringLiteral("Evening in the meadow"),
                             QStringLiteral("Two travellers resting in a meadow at sunset; background of the "
                                            "Tobrelin about window")},
                            icc));
    return pictures;
}

QByteArray drawIconFile()
{
    QList<IconPicture> icon;
    for (const IconDepth &depth : IconDepths) {
        for (int size : depth.sizes)
            icon.append({paintIcon(size), depth.bitsPerPixel});
    }
    return iconFile(icon, IconInk::All);
}

QByteArray drawCursorFile()
{
    return cursorFile(paintHandCursor(), HandHotSpot);
}

QList<AssetFile> drawAssets(const FontShelf &fonts, const QString &resourcesDirectory)
{
    QList<AssetFile> files;
    for (const DrawnPicture &drawn : drawPictures(fonts, menuWordPlates(resourcesDirectory)))
        files.append({drawn.path, encodeJpeg(drawn.image, drawn.recipe)});
    files.append({QStringLiteral("icons/tobrelin.ico"), drawIconFile()});
    files.append({QStringLiteral("cursors/hand.cur"), drawCursorFile()});
    return files;
}
