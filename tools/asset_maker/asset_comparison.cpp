#include "asset_comparison.h"

#include "icon_file_reader.h"
#include "jpeg_markers.h"

#include <QStringList>

namespace AssetComparison {

namespace {

QString scanScript(const JpegMarkers &markers)
{
    QStringList scans;
    for (const JpegMarkers::Scan &scan : markers.scans) {
        QStringList ids;
        for (int id : scan.componentIds)
            ids.append(QString::number(id));
        scans.append(QStringLiteral("%1:%2-%3/%4.%5")
                         .arg(ids.join(QLatin1Char(',')))
                         .arg(scan.spectralStart)
                         .arg(scan.spectralEnd)
                         .arg(scan.approximationHigh)
                         .arg(scan.approximationLow));
    }
    return scans.join(QLatin1Char(' '));
}

QString frame(const JpegMarkers &markers)
{
    QStringList components;
    for (const JpegMarkers::Component &component : markers.components)
        components.append(QStringLiteral("%1:%2x%3")
                              .arg(component.id)
                              .arg(component.horizontalSampling)
                              .arg(component.verticalSampling));
    return QStringLiteral("SOF%1 %2-bit %3x%4 %5 restarts every %6, %7 in all")
        .arg(markers.frameMarker - 0xC0)
        .arg(markers.precision)
        .arg(markers.width)
        .arg(markers.height)
        .arg(components.join(QLatin1Char(' ')))
        .arg(markers.restartInterval)
        .arg(markers.restartMarkers);
}

QString differs(const QString &what, const QString &committed, const QString &fresh)
{
    return QStringLiteral("%1 differs: committed %2, drawn %3").arg(what, committed, fresh);
}

} // namespace

QString comparePixels(const QImage &committedImage, const QImage &freshImage)
{
    if (committedImage.size() != freshImage.size())
        return QStringLiteral("size differs");
    const QImage committed = committedImage.convertToFormat(QImage::Format_ARGB32);
    const QImage fresh = freshImage.convertToFormat(QImage::Format_ARGB32);
    int off = 0;
    QPoint firstOff;
    for (int y = 0; y < committed.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(committed.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        for (int x = 0; x < committed.width(); ++x) {
            const bool within = qAlpha(a[x]) == qAlpha(b[x])
                                && qAbs(qRed(a[x]) - qRed(b[x])) <= channelTolerance
                                && qAbs(qGreen(a[x]) - qGreen(b[x])) <= channelTolerance
                                && qAbs(qBlue(a[x]) - qBlue(b[x])) <= channelTolerance;
            if (!within && off++ == 0)
                firstOff = QPoint(x, y);
        }
    }
    if (off <= offPixelCap)
        return {};
    return QStringLiteral("%1 pixels differ by more than rounding, the first at %2,%3")
        .arg(off)
        .arg(firstOff.x())
        .arg(firstOff.y());
}

QString compareJpeg(const QByteArray &committed, const QByteArray &fresh)
{
    const JpegMarkers was = readJpegMarkers(committed);
    const JpegMarkers now = readJpegMarkers(fresh);
    if (!was.problem.isEmpty() || !now.problem.isEmpty())
        return differs(QStringLiteral("readability"), was.problem, now.problem);
    if (frame(was) != frame(now))
        return differs(QStringLiteral("frame"), frame(was), frame(now));
    if (scanScript(was) != scanScript(now))
        return differs(QStringLiteral("scan script"), scanScript(was), scanScript(now));
    if (was.applicationSegments.size() != now.applicationSegments.size())
        return differs(QStringLiteral("number of metadata segments"),
                       QString::number(was.applicationSegments.size()),
                       QString::number(now.applicationSegments.size()));
    for (qsizetype i = 0; i < was.applicationSegments.size(); ++i) {
        const JpegMarkers::Segment &a = was.applicationSegments[i];
        const JpegMarkers::Segment &b = now.applicationSegments[i];
        if (a.marker != b.marker || a.payload != b.payload)
            return QStringLiteral("metadata segment %1 (APP%2) differs").arg(i).arg(a.marker - 0xE0);
    }
    return comparePixels(QImage::fromData(committed, "JPEG"), QImage::fromData(fresh, "JPEG"));
}

QString compareIconFile(const QByteArray &committed, const QByteArray &fresh)
{
    const IconFileContents was = readIconFile(committed);
    const IconFileContents now = readIconFile(fresh);
    if (!was.problem.isEmpty() || !now.problem.isEmpty())
        return differs(QStringLiteral("readability"), was.problem, now.problem);
    if (was.type != now.type || was.entries.size() != now.entries.size())
        return QStringLiteral("the directory differs");
    for (qsizetype i = 0; i < was.entries.size(); ++i) {
        const IconFileEntry &a = was.entries[i];
        const IconFileEntry &b = now.entries[i];
        // The directory entry holds size, depth and, in a cursor, the hot spot.
        if (a.directoryEntry != b.directoryEntry || a.bitmapHeader != b.bitmapHeader)
            return QStringLiteral("the directory entry or header of picture %1 differs").arg(i);
        const QString pixels = comparePixels(a.picture, b.picture);
        if (!pixels.isEmpty())
            return QStringLiteral("picture %1: %2").arg(i).arg(pixels);
    }
    return {};
}

QString comparePng(const QByteArray &committed, const QByteArray &fresh)
{
    const QImage was = QImage::fromData(committed, "PNG");
    const QImage now = QImage::fromData(fresh, "PNG");
    if (was.isNull() || now.isNull())
        return differs(QStringLiteral("readability"), was.isNull() ? QStringLiteral("unreadable") : QString(),
                       now.isNull() ? QStringLiteral("unreadable") : QString());
    const auto shape = [](const QImage &image) {
        return QStringLiteral("%1x%2, %3 bits%4")
            .arg(image.width())
            .arg(image.height())
            .arg(image.depth())
            .arg(image.hasAlphaChannel() ? QStringLiteral(" with alpha") : QString());
    };
    if (shape(was) != shape(now))
        return differs(QStringLiteral("picture"), shape(was), shape(now));
    return comparePixels(was, now);
}

QString compare(const QString &fileName, const QByteArray &committed, const QByteArray &fresh)
{
    if (fileName.endsWith(QLatin1String(".jpg")))
        return compareJpeg(committed, fresh);
    if (fileName.endsWith(QLatin1String(".ico")) || fileName.endsWith(QLatin1String(".cur")))
        return compareIconFile(committed, fresh);
    if (fileName.endsWith(QLatin1String(".png")))
        return comparePng(committed, fresh);
    return committed == fresh ? QString() : QStringLiteral("the bytes differ");
}

} // namespace AssetComparison
