#include "icon_file_reader.h"

#include <QtEndian>

namespace {

constexpr qsizetype directoryHeader = 6;
constexpr qsizetype directoryEntrySize = 16;
constexpr qsizetype bitmapHeaderSize = 40;

quint32 little16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 little32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

int rowStride(int width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

int bitsAt(const uchar *row, int x, int bits)
{
    const int bitOffset = x * bits;
    const int shift = 8 - bits - bitOffset % 8;
    return (row[bitOffset / 8] >> shift) & ((1 << bits) - 1);
}

QImage readBitmap(const QByteArray &bitmap, int width, int height, QString *problem)
{
    const int bits = int(little16(bitmap, 14));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 32) {
        *problem = QStringLiteral("a bitmap of %1 bits per pixel").arg(bits);
        return {};
    }
    const qsizetype paletteBytes = bits <= 8 ? qsizetype(4) << bits : 0;
    const qsizetype colourBytes = qsizetype(rowStride(width, bits)) * height;
    const qsizetype maskBytes = qsizetype(rowStride(width, 1)) * height;
    if (bitmap.size() < bitmapHeaderSize + paletteBytes + colourBytes + maskBytes) {
        *problem = QStringLiteral("a bitmap shorter than its size");
        return {};
    }
    const auto *palette = reinterpret_cast<const uchar *>(bitmap.constData()) + bitmapHeaderSize;
    const uchar *colours = palette + paletteBytes;
    const uchar *mask = colours + colourBytes;

    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom first.
        const uchar *colourRow = colours + qsizetype(height - 1 - y) * rowStride(width, bits);
        const uchar *maskRow = mask + qsizetype(height - 1 - y) * rowStride(width, 1);
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb pixel;
            if (bits == 32) {
                const uchar *bgra = colourRow + 4 * x;
                pixel = qRgba(bgra[2], bgra[1], bgra[0], bgra[3]);
            } else {
                const uchar *bgr = palette + 4 * bitsAt(colourRow, x, bits);
                pixel = qRgb(bgr[2], bgr[1], bgr[0]);
            }
            // A 32-bit picture carries its own alpha; its mask only repeats it for old readers.
            out[x] = bits != 32 && bitsAt(maskRow, x, 1) ? 0 : pixel;
        }
    }
    return picture;
}

} // namespace

IconFileContents readIconFile(const QByteArray &file)
{
    IconFileContents contents;
    if (file.size() < directoryHeader || little16(file, 0) != 0) {
        contents.problem = QStringLiteral("not an icon or cursor file");
        return contents;
    }
    contents.type = int(little16(file, 2));
    const qsizetype count = little16(file, 4);
    if (file.size() < directoryHeader + count * directoryEntrySize) {
        contents.problem = QStringLiteral("a directory longer than the file");
        return contents;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = directoryHeader + i * directoryEntrySize;
        const int width = uchar(file[at]) ? uchar(file[at]) : 256;
        const int height = uchar(file[at + 1]) ? uchar(file[at + 1]) : 256;
        const qsizetype size = little32(file, at + 8);
        const qsizetype offset = little32(file, at + 12);
        if (offset < 0 || size < bitmapHeaderSize || offset + size > file.size()) {
            contents.problem = QStringLiteral("picture %1 lies outside the file").arg(i);
            return contents;
        }
        const QByteArray bitmap = file.mid(offset, size);
        IconFileEntry entry{file.mid(at, directoryEntrySize), bitmap.left(bitmapHeaderSize), {}};
        entry.picture = readBitmap(bitmap, width, height, &contents.problem);
        if (!contents.problem.isEmpty())
            return contents;
        contents.entries.append(entry);
    }
    return contents;
}
