#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a JPEG stream from memory with libjpeg to 24-bit colour at full size, held as opaque
// 32-bit pixels (QImage::Format_RGB32), the painter's own format. Baseline and
// progressive streams, restart markers and the JFIF and Adobe markers are understood; other
// application segments are passed over. Empty, truncated or corrupt data, or a picture beyond the
// bounds below, gives a null image and a warning on standard error.
namespace JpegDecoder {

inline constexpr int maxSide = 8192;
// Our largest picture, 690 x 455, drawn twice as large for a high-density screen, with room to
// spare. A progressive picture at this size holds at most about 40 MB while it is decoded: its
// pixels and the coefficients of every component.
inline constexpr qsizetype maxPixels = 2048 * 2048;
inline constexpr int maxScans = 64;

QImage decode(QByteArrayView jpeg);

} // namespace JpegDecoder
