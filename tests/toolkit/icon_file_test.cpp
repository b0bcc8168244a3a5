#include "icon_file.h"
#include "tobrelin_test_main.h"

#include <QImageReader>
#include <QMap>
#include <QPixmap>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

struct Entry
{
    int side;
    int bits;
    QList<QRgb> pixels; // top-down, straight alpha; only for 32-bit entries
};

void put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF)).append(char(value >> 8));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value & 0xFFFF));
    put16(out, quint16(value >> 16));
}

// An icon file as the format lays it out: directory, entries, then each bitmap with its header,
// bottom-up rows of blue, green, red, alpha (or palette indices) and a transparency mask.
QByteArray iconFile(const QList<Entry> &entries, quint16 type = 1)
{
    QList<QByteArray> bitmaps;
    for (const Entry &e : entries) {
        QByteArray bitmap;
        put32(bitmap, 40);
        put32(bitmap, quint32(e.side));
        put32(bitmap, quint32(2 * e.side));
        put16(bitmap, 1);
        put16(bitmap, quint16(e.bits));
        put32(bitmap, 0);
        bitmap.append(20, '\0');
        const int colours = e.bits == 32 ? 0 : 1 << e.bits;
        bitmap.append(4 * colours, '\0');
        const int stride = ((e.side * e.bits + 31) / 32) * 4;
        for (int y = e.side - 1; y >= 0; --y) {
            QByteArray row(stride, '\0');
            for (int x = 0; x < e.side && e.bits == 32; ++x) {
                const QRgb p = e.pixels.at(y * e.side + x);
                row[4 * x] = char(qBlue(p));
                row[4 * x + 1] = char(qGreen(p));
                row[4 * x + 2] = char(qRed(p));
                row[4 * x + 3] = char(qAlpha(p));
            }
            bitmap.append(row);
        }
        bitmap.append(((e.side + 31) / 32) * 4 * e.side, '\0');
        bitmaps.append(bitmap);
    }
    QByteArray file;
    put16(file, 0);
    put16(file, type);
    put16(file, quint16(entries.size()));
    quint32 offset = 6 + 16 * entries.size();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        file.append(char(entries[i].side)).append(char(entries[i].side)).append('\0').append('\0');
        put16(file, 1);
        put16(file, quint16(entries[i].bits));
        put32(file, quint32(bitmaps[i].size()));
        put32(file, offset);
        offset += bitmaps[i].size();
    }
    for (const QByteArray &bitmap : bitmaps)
        file.append(bitmap);
    return file;
}

const QList<QRgb> quarters{qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 255), qRgba(0, 0, 255, 255),
                           qRgba(0, 0, 0, 0)};

QList<int> sides(const QIcon &icon)
{
    QList<int> found;
    for (const QSize &size : icon.availableSizes()) {
        if (size.width() != size.height())
            found.append(-1);
        found.append(size.width());
    }
    return found;
}

// The 32-bit pictures of an icon file as Qt's own reader sees them, by side.
QMap<int, QImage> qtsPictures(const QString &path)
{
    QMap<int, QImage> pictures;
    QImageReader reader(path, "ico");
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            return {};
        const QImage picture = reader.read();
        if (picture.hasAlphaChannel() && picture.text(u"_q_icoOrigDepth"_s) == u"32"_s)
            pictures.insert(picture.width(), picture.convertToFormat(QImage::Format_ARGB32));
    }
    return pictures;
}

// Qt's reader rounds the colours of translucent pixels through premultiplied alpha.
bool samePicture(const QImage &ours, const QImage &reference)
{
    if (ours.size() != reference.size() || ours.isNull())
        return false;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 1 || qAbs(qGreen(a) - qGreen(b)) > 1
                || qAbs(qBlue(a) - qBlue(b)) > 1 || qAlpha(a) != qAlpha(b)) {
                qWarning("pixel %d,%d: %08x where %08x", x, y, a, b);
                return false;
            }
        }
    }
    return true;
}

// The pictures of a _NET_WM_ICON property, by side; an empty map if the property is malformed.
QMap<int, QImage> propertyPictures(const QList<quint32> &property)
{
    QMap<int, QImage> pictures;
    for (qsizetype at = 0; at < property.size();) {
        if (at + 2 > property.size())
            return {};
        const int width = int(property[at]);
        const int height = int(property[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > property.size())
            return {};
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, property[at + qsizetype(y) * width + x]);
        pictures.insert(width, picture);
        at += qsizetype(width) * height;
    }
    return pictures;
}

} // namespace

class IconFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEachPixelWhereItBelongs()
    {
        const QIcon icon = decodeIconFile(iconFile({{2, 32, quarters}}));
        QCOMPARE(sides(icon), QList<int>{2});
        const QImage image = icon.pixmap(2, 2).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(0, 0), qRgba(255, 0, 0, 255));
        QCOMPARE(image.pixel(1, 0), qRgba(0, 255, 0, 255));
        QCOMPARE(image.pixel(0, 1), qRgba(0, 0, 255, 255));
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    }

    // Windows hand their icon to the window system with straight alpha: a faint edge pixel has to
    // arrive with its own colour, not one rounded through premultiplied alpha.
    void faintPixelsKeepTheirColour()
    {
        const QList<QRgb> faint{qRgba(200, 100, 50, 3), qRgba(10, 20, 30, 1), qRgba(255, 255, 255, 128),
                                qRgba(0, 0, 0, 0)};
        const QIcon icon = decodeIconFile(iconFile({{2, 32, faint}}));
        const QImage image = icon.pixmap(2, 2).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(0, 0), faint[0]);
        QCOMPARE(image.pixel(1, 0), faint[1]);
        QCOMPARE(image.pixel(0, 1), faint[2]);
    }

    void takesThe32BitPictureOfEachSize()
    {
        const QList<QRgb> red(16 * 16, qRgba(255, 0, 0, 255));
        const QIcon icon = decodeIconFile(iconFile({{16, 4, {}}, {16, 8, {}}, {16, 32, red}, {32, 8, {}}}));
        QCOMPARE(sides(icon), QList<int>{16});
        QCOMPARE(icon.pixmap(16, 16).toImage().pixel(8, 8), qRgba(255, 0, 0, 255));
    }

    // What the window manager reads: each picture's width and height, then its pixels from the
    // top row down, straight alpha, entries of fewer colours passed over.
    void x11PropertyHoldsEachPictureFromItsTopRow()
    {
        const QList<QRgb> faint{qRgba(200, 100, 50, 3)};
        const QList<quint32> property =
            x11IconProperty(iconFile({{2, 32, quarters}, {2, 8, {}}, {1, 32, faint}}));
        const QList<quint32> expected{2, 2, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000, 1, 1, 0x03C86432};
        QCOMPARE(property, expected);
    }

    void damagedFilesGiveAnEmptyIcon_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray good = iconFile({{2, 32, quarters}});
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("directory cut short") << good.left(4);
        QTest::addRow("entry cut short") << good.left(6 + 8);
        QTest::addRow("pixels cut short") << good.left(good.size() - 2 * 4 - 6);
        QTest::addRow("a cursor file") << iconFile({{2, 32, quarters}}, 2);
        QTest::addRow("16 colours only") << iconFile({{16, 4, {}}});
        QByteArray compressed = good;
        compressed[6 + 16 + 16] = 3; // bit fields instead of plain pixels
        QTest::addRow("compressed pixels") << compressed;
        QByteArray farOffset = good;
        qToLittleEndian<quint32>(0x7FFFFFF0, farOffset.data() + 6 + 12);
        QTest::addRow("entry beyond the end") << farOffset;
        QByteArray notSquare = good;
        notSquare[6 + 16 + 8] = 6;
        QTest::addRow("height not twice the width") << notSquare;
    }

    void damagedFilesGiveAnEmptyIcon()
    {
        QFETCH(QByteArray, file);
        QVERIFY(decodeIconFile(file).isNull());
        QVERIFY(x11IconProperty(file).isEmpty());
    }

    // Both forms of the program's icon against Qt's own reader of the file, picture by picture.
    void theProgramsIconAgreesWithQtsReader()
    {
        const QIcon icon = loadIconFile(u":/icons/MAINICON.ico"_s);
        QCOMPARE(sides(icon), (QList<int>{16, 24, 32, 48, 64, 72, 96, 128}));
        const QMap<int, QImage> property = propertyPictures(loadX11IconProperty(u":/icons/MAINICON.ico"_s));
        const QMap<int, QImage> reference = qtsPictures(u":/icons/MAINICON.ico"_s);
        QCOMPARE(reference.size(), 8);
        QCOMPARE(property.keys(), reference.keys());
        for (const QImage &picture : reference) {
            const int side = picture.width();
            const QImage ours = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(samePicture(ours, picture), qPrintable(u"icon, %1 px"_s.arg(side)));
            QVERIFY2(samePicture(property.value(side), picture), qPrintable(u"property, %1 px"_s.arg(side)));
        }
    }

    // On a dense screen the doubled file adds its larger pictures.
    void theDenseScreensPropertyTakesTheDoubledPictures()
    {
        const QMap<int, QImage> pictures =
            propertyPictures(loadX11IconProperty(u":/icons/MAINICON.ico"_s, 2));
        QCOMPARE(pictures.keys(), (QList<int>{16, 24, 32, 48, 64, 72, 96, 128, 144, 192, 256}));
        const QMap<int, QImage> single = qtsPictures(u":/icons/MAINICON.ico"_s);
        const QMap<int, QImage> doubled = qtsPictures(u":/icons/MAINICON@2x.ico"_s);
        QVERIFY(samePicture(pictures.value(16), single.value(16)));
        QVERIFY(samePicture(pictures.value(32), doubled.value(32)));
        QVERIFY(samePicture(pictures.value(256), doubled.value(256)));
    }

    void aMissingResourceWarns()
    {
        QTest::ignoreMessage(QtWarningMsg, "Icon :/icons/NONE.ico cannot be read");
        QVERIFY(loadIconFile(u":/icons/NONE.ico"_s).isNull());
    }
};

TOBRELIN_TEST_MAIN(IconFileTest)
#include "icon_file_test.moc"
