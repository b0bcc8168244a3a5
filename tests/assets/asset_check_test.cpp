// The check of the committed art against what the generator draws: it passes today's drawing and
// differences the size of rounding, and fails on drift that anybody looking would see.

#include "asset_comparison.h"
#include "asset_set.h"
#include "font_shelf.h"
#include "stray_warnings.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

QByteArray committedFile(const QString &path)
{
    QFile file(QStringLiteral(TOBRELIN_RESOURCES_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(path));
    return file.readAll();
}

enum class PictureChange { None, WordMovedRight, SkyBluer, LastScanLost };
enum class IconChange { None, ColoursOneLevelUp, InkRecoloured, OutlineMoreOpaque, HotSpotMoved };
enum class ThemeIconChange { None, InkRecoloured, DrawnAtTwice };

int scaleOf(const QString &path)
{
    return path.contains(u"@2x") ? 2 : 1;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Everything up to the last scan, then the end marker.
QByteArray withoutLastScan(const QByteArray &jpeg)
{
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    return jpeg.left(lastScan) + QByteArray("\xFF\xD9", 2);
}

// Calls change(pixel) on every pixel of every 32-bit picture in an icon file.
template<typename Change> QByteArray withTrueColourPixels(QByteArray icon, Change change)
{
    const int count = qFromLittleEndian<quint16>(icon.constData() + 4);
    for (int i = 0; i < count; ++i) {
        const char *entry = icon.constData() + 6 + 16 * i;
        const int side = uchar(entry[0]) ? uchar(entry[0]) : 256;
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        if (qFromLittleEndian<quint16>(entry + 6) != 32)
            continue;
        auto *bgra = reinterpret_cast<uchar *>(icon.data()) + offset + 40;
        for (int pixel = 0; pixel < side * side; ++pixel)
            change(bgra + 4 * pixel);
    }
    return icon;
}

} // namespace

Q_DECLARE_METATYPE(PictureChange)
Q_DECLARE_METATYPE(IconChange)
Q_DECLARE_METATYPE(ThemeIconChange)

class AssetCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }

    void initTestCase()
    {
        const FontShelf fonts;
        const auto words = menuWordPlates(QStringLiteral(TOBRELIN_RESOURCES_DIR));
        for (int scale : AssetScales)
            m_pictures += drawPictures(fonts, words, scale);
    }

    void pictureDrift_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<PictureChange>("change");
        QTest::addColumn<QString>("verdict"); // empty for a pass, else a part of the message
        const QString menu = u"pictures/menu_background.jpg"_s;
        const QString faq = u"pictures/word_faq.jpg"_s;
        QTest::addRow("menu as drawn") << menu << PictureChange::None << QString();
        QTest::addRow("FAQ as drawn") << faq << PictureChange::None << QString();
        QTest::addRow("word moved in the menu")
            << menu << PictureChange::WordMovedRight << u"pixels differ"_s;
        QTest::addRow("word moved in its button")
            << faq << PictureChange::WordMovedRight << u"pixels differ"_s;
        QTest::addRow("sky a shade bluer") << menu << PictureChange::SkyBluer << u"pixels differ"_s;
        QTest::addRow("last scan lost") << menu << PictureChange::LastScanLost << u"scan script"_s;
        const QString menu2x = u"pictures/menu_background@2x.jpg"_s;
        const QString faq2x = u"pictures/word_faq@2x.jpg"_s;
        QTest::addRow("menu at twice as drawn") << menu2x << PictureChange::None << QString();
        QTest::addRow("FAQ at twice as drawn") << faq2x << PictureChange::None << QString();
        QTest::addRow("word moved in the menu at twice")
            << menu2x << PictureChange::WordMovedRight << u"pixels differ"_s;
        QTest::addRow("word moved in its button at twice")
            << faq2x << PictureChange::WordMovedRight << u"pixels differ"_s;
        QTest::addRow("sky at twice a shade bluer")
            << menu2x << PictureChange::SkyBluer << u"pixels differ"_s;
    }

    void pictureDrift()
    {
        QFETCH(QString, path);
        QFETCH(PictureChange, change);
        QFETCH(QString, verdict);
        const auto drawn = std::find_if(m_pictures.cbegin(), m_pictures.cend(),
                                        [&](const DrawnPicture &picture) { return picture.path == path; });
        QVERIFY(drawn != m_pictures.cend());
        QImage image = drawn->image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (change == PictureChange::WordMovedRight) {
            // The FAQ button lies at 300, 183 in the menu; its picture is that part alone.
            const int scale = scaleOf(path);
            const QRect word = image.width() > 100 * scale
                                   ? QRect(QPoint(300, 183) * scale, QSize(83, 15) * scale)
                                   : image.rect();
            const QImage original = image.copy(word);
            for (int y = 0; y < word.height(); ++y) {
                for (int x = 2; x < word.width(); ++x)
                    image.setPixel(word.x() + x, word.y() + y, original.pixel(x - 2, y));
            }
        } else if (change == PictureChange::SkyBluer) {
            for (int y = 10; y < 60; ++y) {
                for (int x = 10; x < image.width() - 10; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    image.setPixel(x, y, qRgb(qRed(pixel), qGreen(pixel), qMin(255, qBlue(pixel) + 4)));
                }
            }
        }
        QByteArray fresh = encodeJpeg(image, drawn->recipe);
        if (change == PictureChange::LastScanLost)
            fresh = withoutLastScan(fresh);

        const QString difference = AssetComparison::compare(path, committedFile(path), fresh);
        if (verdict.isEmpty())
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        else
            QVERIFY2(difference.contains(verdict), qPrintable(u"got: "_s + difference));
    }

    void iconDrift_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<IconChange>("change");
        QTest::addColumn<QString>("verdict");
        const QString icon = u"icons/tobrelin.ico"_s;
        const QString cursor = u"cursors/hand.cur"_s;
        QTest::addRow("icon as drawn") << icon << IconChange::None << QString();
        QTest::addRow("cursor as drawn") << cursor << IconChange::None << QString();
        // What another processor's rounding does: a halfway value rounded the other way.
        QTest::addRow("colours a level up") << icon << IconChange::ColoursOneLevelUp << QString();
        QTest::addRow("ink recoloured") << icon << IconChange::InkRecoloured << u"pixels differ"_s;
        QTest::addRow("outline more opaque") << icon << IconChange::OutlineMoreOpaque << u"pixels differ"_s;
        QTest::addRow("hot spot moved") << cursor << IconChange::HotSpotMoved << u"directory entry"_s;
        const QString icon2x = u"icons/tobrelin@2x.ico"_s;
        const QString cursor2x = u"cursors/hand@2x.cur"_s;
        QTest::addRow("icon at twice as drawn") << icon2x << IconChange::None << QString();
        QTest::addRow("cursor at twice as drawn") << cursor2x << IconChange::None << QString();
        QTest::addRow("icon at twice recoloured")
            << icon2x << IconChange::InkRecoloured << u"pixels differ"_s;
        QTest::addRow("cursor at twice, hot spot moved")
            << cursor2x << IconChange::HotSpotMoved << u"directory entry"_s;
    }

    void iconDrift()
    {
        QFETCH(QString, path);
        QFETCH(IconChange, change);
        QFETCH(QString, verdict);
        QByteArray fresh =
            path.endsWith(u".ico") ? drawIconFile(scaleOf(path)) : drawCursorFile(scaleOf(path));
        switch (change) {
        case IconChange::None:
            break;
        case IconChange::ColoursOneLevelUp:
            fresh = withTrueColourPixels(fresh, [](uchar *bgra) {
                for (int channel = 0; channel < 3; ++channel)
                    bgra[channel] = uchar(qMin(255, bgra[channel] + 1));
            });
            break;
        case IconChange::InkRecoloured:
            fresh = withTrueColourPixels(fresh, [](uchar *bgra) { std::swap(bgra[0], bgra[2]); });
            break;
        case IconChange::OutlineMoreOpaque:
            fresh = withTrueColourPixels(fresh, [](uchar *bgra) {
                if (bgra[3] > 0 && bgra[3] < 255)
                    ++bgra[3];
            });
            break;
        case IconChange::HotSpotMoved:
            fresh[6 + 4] = char(uchar(fresh[6 + 4]) + 1); // the hot spot's column
            break;
        }
        const QString difference = AssetComparison::compare(path, committedFile(path), fresh);
        if (verdict.isEmpty())
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        else
            QVERIFY2(difference.contains(verdict), qPrintable(u"got: "_s + difference));
    }

    void themeIconDrift_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<ThemeIconChange>("change");
        QTest::addColumn<QString>("verdict");
        for (int size : ThemeIconSizes)
            QTest::addRow("%d as drawn", size) << size << ThemeIconChange::None << QString();
        QTest::addRow("16 recoloured") << 16 << ThemeIconChange::InkRecoloured << u"pixels differ"_s;
        QTest::addRow("256 recoloured") << 256 << ThemeIconChange::InkRecoloured << u"pixels differ"_s;
        QTest::addRow("128 drawn at 256") << 128 << ThemeIconChange::DrawnAtTwice << u"picture differs"_s;
    }

    void themeIconDrift()
    {
        QFETCH(int, size);
        QFETCH(ThemeIconChange, change);
        QFETCH(QString, verdict);
        QByteArray fresh = drawThemeIcon(size);
        if (change == ThemeIconChange::InkRecoloured)
            fresh = png(QImage::fromData(fresh, "PNG").rgbSwapped());
        else if (change == ThemeIconChange::DrawnAtTwice)
            fresh = drawThemeIcon(2 * size);
        const QString path = themeIconPath(size);
        const QString difference = AssetComparison::compare(path, committedFile(path), fresh);
        if (verdict.isEmpty())
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        else
            QVERIFY2(difference.contains(verdict), qPrintable(u"got: "_s + difference));
    }

private:
    QList<DrawnPicture> m_pictures;
};

QTEST_MAIN(AssetCheckTest)
#include "asset_check_test.moc"
