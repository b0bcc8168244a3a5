#include "icon_file.h"

#include "scaled_resource.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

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

// The picture of one directory entry if it is an uncompressed 32-bit bitmap, with straight alpha as
// the window system takes window icons.
QImage decodeEntry(const IconData &data, qsizetype entry)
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
    const int side = width;
    const qsizetype pixels = offset + infoHeaderSize;
    if (!data.holds(pixels, qsizetype(side) * side * 4))
        return {};

    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        // Rows are stored bottom-up, each pixel as blue, green, red and alpha.
        const uchar *row = data.at(pixels + qsizetype(side - 1 - y) * side * 4);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x, row += 4)
            out[x] = qRgba(row[2], row[1], row[0], row[3]);
    }
    return image;
}

// Adds the file's pictures to the icon, one for each size the file has.
void addPictures(QIcon &icon, QByteArrayView file)
{
    const IconData data(reinterpret_cast<const uchar *>(file.data()), file.size());
    if (!data.holds(0, directorySize) || data.word16(0) != 0 || data.word16(2) != 1)
        return;
    QList<QSize> sizes;
    const int entries = data.word16(4);
    for (int i = 0; i < entries && data.holds(directorySize + i * entrySize, entrySize); ++i) {
        const QImage image = decodeEntry(data, directorySize + i * entrySize);
        if (image.isNull() || sizes.contains(image.size()))
            continue;
        sizes.append(image.size());
        // Kept as it is: each window hands its icon to the window system in this format, and
        // nothing in the program draws it.
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
}

} // namespace

QIcon decodeIconFile(QByteArrayView file)
{
    QIcon icon;
    addPictures(icon, file);
    return icon;
}

QIcon loadIconFile(const QString &resourcePath, qreal devicePixelRatio)
{
    QIcon icon = decodeIconFile(QResource(resourcePath).uncompressedData());
    const ScaledResource::Choice doubled = ScaledResource::forRatio(resourcePath, devicePixelRatio);
    if (doubled.ratio > 1)
        addPictures(icon, QResource(doubled.path).uncompressedData());
    if (icon.isNull())
        qWarning("Icon %s cannot be read", qPrintable(resourcePath));
    return icon;
}
