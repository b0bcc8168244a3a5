#include "icon_file.h"

#include "scaled_resource.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr qsizetype directorySize = 6;
constexpr qsizetype entrySize = 16;
constexpr qsizetype infoHeaderSize = 40;
constexpr int maxSide = 256;

class IconData
{
public:
    IconData(const uchar *data, qsizetype size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool holds(qsizetype at, qsizetype length) const
    {
        return at >= 0 && length >= 0 && at + length <= m_size;
    }
    quint16 word16(qsizetype at) const { return qFromLittleEndian<quint16>(m_data + at); }
    quint32 word32(qsizetype at) const { return qFromLittleEndian<quint32>(m_data + at); }
    const uchar *at(qsizetype offset) const { return m_data + offset; }

private:
    const uchar *m_data;
    qsizetype m_size;
};

// One picture of an icon file: an uncompressed 32-bit bitmap, its rows stored bottom-up, each
// pixel as blue, green, red and alpha (straight alpha, as the window system takes window icons).
struct Picture
{
    int side = 0;
    const uchar *bottomUpRows = nullptr;

    const uchar *row(int y) const { return bottomUpRows + qsizetype(side - 1 - y) * side * 4; }
};

// The picture of one directory entry, or none if the entry is not a readable 32-bit bitmap.
Picture entryPicture(const IconData &data, qsizetype entry)
{
    const qsizetype offset = data.word32(entry + 12);
    if (!data.holds(offset, infoHeaderSize) || data.word32(offset) != infoHeaderSize)
        return {};
    const auto width = qint32(data.word32(offset + 4));
    const auto doubleHeight = qint32(data.word32(offset + 8));
    const bool plain32 =
        data.word16(offset + 12) == 1 && data.word16(offset + 14) == 32 && data.word32(offset + 16) == 0;
    // The height counts the picture and its mask, which the alpha channel makes redundant.
    if (!plain32 || width <= 0 || width > maxSide || doubleHeight != 2 * width)
        return {};
    const qsizetype pixels = offset + infoHeaderSize;
    if (!data.holds(pixels, qsizetype(width) * width * 4))
        return {};
    return {width, data.at(pixels)};
}

// Adds the file's pictures, the first of each size in it. A picture of a size already collected,
// from another file, takes that one's place.
void collectPictures(QList<Picture> &pictures, QByteArrayView file)
{
    const IconData data(reinterpret_cast<const uchar *>(file.data()), file.size());
    if (!data.holds(0, directorySize) || data.word16(0) != 0 || data.word16(2) != 1)
        return;
    QList<int> sides;
    const int entries = data.word16(4);
    for (int i = 0; i < entries && data.holds(directorySize + i * entrySize, entrySize); ++i) {
        const Picture picture = entryPicture(data, directorySize + i * entrySize);
        if (picture.side == 0 || sides.contains(picture.side))
            continue;
        sides.append(picture.side);
        const auto same = std::find_if(pictures.begin(), pictures.end(),
                                       [&](const Picture &p) { return p.side == picture.side; });
        if (same != pictures.end())
            *same = picture;
        else
            pictures.append(picture);
    }
}

QIcon iconOf(const QList<Picture> &pictures)
{
    QIcon icon;
    for (const Picture &picture : pictures) {
        QImage image(picture.side, picture.side, QImage::Format_ARGB32);
        for (int y = 0; y < picture.side; ++y) {
            const uchar *row = picture.row(y);
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < picture.side; ++x, row += 4)
                out[x] = qRgba(row[2], row[1], row[0], row[3]);
        }
        // Kept as it is: nothing in the program draws the icon.
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

QList<quint32> x11PropertyOf(const QList<Picture> &pictures)
{
    // Reserved whole: the list holds some forty thousand words and would otherwise be copied
    // as it grows.
    qsizetype words = 0;
    for (const Picture &picture : pictures)
        words += 2 + qsizetype(picture.side) * picture.side;
    QList<quint32> property;
    property.reserve(words);
    for (const Picture &picture : pictures) {
        property << quint32(picture.side) << quint32(picture.side);
        const qsizetype start = property.size();
        property.resize(start + qsizetype(picture.side) * picture.side);
        // Blue, green, red and alpha in this order are a little-endian 0xAARRGGBB.
        for (int y = 0; y < picture.side; ++y)
            qFromLittleEndian<quint32>(picture.row(y), picture.side,
                                       property.data() + start + y * picture.side);
    }
    return property;
}

// The pictures of an icon file in the program's resources, read where they lie when stored
// uncompressed, and on a dense screen those of its "@2x" file too, handed to make().
template<typename Make> auto fromResource(const QString &resourcePath, qreal devicePixelRatio, Make make)
{
    const QByteArray file = QResource(resourcePath).uncompressedData();
    QByteArray doubledFile;
    QList<Picture> pictures;
    collectPictures(pictures, file);
    const ScaledResource::Choice doubled = ScaledResource::forRatio(resourcePath, devicePixelRatio);
    if (doubled.ratio > 1) {
        doubledFile = QResource(doubled.path).uncompressedData();
        collectPictures(pictures, doubledFile);
    }
    if (pictures.isEmpty())
        qWarning("Icon %s cannot be read", qPrintable(resourcePath));
    return make(pictures);
}

} // namespace

QIcon decodeIconFile(QByteArrayView file)
{
    QList<Picture> pictures;
    collectPictures(pictures, file);
    return iconOf(pictures);
}

QIcon loadIconFile(const QString &resourcePath, qreal devicePixelRatio)
{
    return fromResource(resourcePath, devicePixelRatio, iconOf);
}

QList<quint32> x11IconProperty(QByteArrayView file)
{
    QList<Picture> pictures;
    collectPictures(pictures, file);
    return x11PropertyOf(pictures);
}

QList<quint32> loadX11IconProperty(const QString &resourcePath, qreal devicePixelRatio)
{
    return fromResource(resourcePath, devicePixelRatio, x11PropertyOf);
}
