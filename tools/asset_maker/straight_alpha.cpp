#include "straight_alpha.h"

#include <stdexcept>

namespace {

int unpremultiplied(int channel, int alpha)
{
    return qMin(255, (channel * 255 + alpha / 2) / alpha);
}

} // namespace

QImage straightAlpha(const QImage &image)
{
    if (!image.hasAlphaChannel() || image.format() == QImage::Format_ARGB32)
        return image.convertToFormat(QImage::Format_ARGB32);
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        throw std::runtime_error("pictures with alpha are drawn as ARGB32, premultiplied or not");

    QImage straight(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(straight.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            out[x] = alpha == 0
                         ? 0
                         : qRgba(unpremultiplied(qRed(in[x]), alpha), unpremultiplied(qGreen(in[x]), alpha),
                                 unpremultiplied(qBlue(in[x]), alpha), alpha);
        }
    }
    return straight;
}
