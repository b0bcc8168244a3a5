#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Compares a freshly drawn asset file with the committed one. What is structure by nature must be
// identical: the JPEG markers, scan script and metadata segments, the icon directory and bitmap
// headers, the cursor's hot spot, a PNG's size and depth. Pixels are drawn through QPainter's raster paths,
// which Qt picks for the processor at run time, so they may differ by rounding: each colour channel by up to
// channelTolerance, alpha not at all, and at most offPixelCap pixels of a picture beyond that.
// Each function returns an empty string when the files agree, otherwise what differs.
namespace AssetComparison {

inline constexpr int channelTolerance = 2;
inline constexpr int offPixelCap = 16;

QString comparePixels(const QImage &committed, const QImage &fresh);
QString compareJpeg(const QByteArray &committed, const QByteArray &fresh);
// Icon and cursor files: the directory, every bitmap header, then every picture's pixels.
QString compareIconFile(const QByteArray &committed, const QByteArray &fresh);
// PNG files: the compressed bytes depend on the zlib at hand, so only what they decode to counts.
QString comparePng(const QByteArray &committed, const QByteArray &fresh);

// By the file's ending: .jpg, .ico, .cur or .png.
QString compare(const QString &fileName, const QByteArray &committed, const QByteArray &fresh);

} // namespace AssetComparison
