#include "jpeg_decoder.h"

#include <cstdint>
#include <cstdlib>

namespace {

void discardMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every refused stream warns; millions of warnings would only slow the run down.
    qInstallMessageHandler(discardMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage image = JpegDecoder::decode(QByteArrayView(data, qsizetype(size)));
    if (image.isNull())
        return 0;
    // What the picture control relies on: full size, opaque 32-bit pixels, within the bounds.
    if (image.format() != QImage::Format_RGB32
        || qAlpha(*reinterpret_cast<const QRgb *>(image.constBits())) != 255
        || image.width() > JpegDecoder::maxSide || image.height() > JpegDecoder::maxSide
        || qsizetype(image.width()) * image.height() > JpegDecoder::maxPixels)
        std::abort();
    return 0;
}
