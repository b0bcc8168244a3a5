#include "jpeg_decoder.h"
#include "tobrelin_test_main.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray picture(const QString &name)
{
    QFile file(QStringLiteral(TOBRELIN_RESOURCES_DIR "/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing picture %s", qPrintable(name));
    return file.readAll();
}

// Offset of the n-th start-of-scan marker's entropy-coded data.
qsizetype scanData(const QByteArray &jpeg, int n)
{
    qsizetype at = 2;
    int seen = 0;
    while (at + 4 <= jpeg.size()) {
        if (uchar(jpeg[at]) != 0xFF)
            return -1;
        const uchar marker = uchar(jpeg[at + 1]);
        const qsizetype length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        if (marker == 0xDA && ++seen == n)
            return at + 2 + length;
        at += 2 + length;
        if (marker == 0xDA) {
            // Skip entropy-coded data up to the next marker that is not a restart or stuffing.
            while (at + 1 < jpeg.size()
                   && !(uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) != 0
                        && (uchar(jpeg[at + 1]) & 0xF8) != 0xD0))
                ++at;
        }
    }
    return -1;
}

qsizetype markerOffset(const QByteArray &jpeg, uchar marker)
{
    for (qsizetype at = 0; at + 1 < jpeg.size(); ++at) {
        if (uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) == marker)
            return at;
    }
    return -1;
}

jpeg_scan_info greyScan(int spectralStart, int spectralEnd, int bitHigh = 0, int bitLow = 0)
{
    jpeg_scan_info scan{};
    scan.comps_in_scan = 1;
    scan.Ss = spectralStart;
    scan.Se = spectralEnd;
    scan.Ah = bitHigh;
    scan.Al = bitLow;
    return scan;
}

// A picture written by libjpeg: prepare sets what differs from the defaults, fillRow gives each row
// of samples.
template<typename Prepare, typename FillRow>
QByteArray writtenPicture(QSize size, int components, J_COLOR_SPACE space, Prepare prepare, FillRow fillRow)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    prepare(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * size_t(components));
    while (info.next_scanline < info.image_height) {
        fillRow(row, info.next_scanline);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char *>(buffer), qsizetype(length));
    std::free(buffer);
    return jpeg;
}

// A grey picture with a gradient; progressive with the given scans, if any.
QByteArray greyPicture(QSize size, const std::vector<jpeg_scan_info> &scans = {})
{
    return writtenPicture(
        size, 1, JCS_GRAYSCALE,
        [&](jpeg_compress_struct &info) {
            if (!scans.empty()) {
                info.scan_info = scans.data();
                info.num_scans = int(scans.size());
            }
        },
        [](std::vector<JSAMPLE> &row, unsigned y) {
            for (size_t x = 0; x < row.size(); ++x)
                row[x] = JSAMPLE((x + y) & 0xFF);
        });
}

enum class Scans { Baseline, Progressive, NeverRefined };

// A colour picture with a pattern in every component, with the luma sampled horizontally and
// vertically by the given factors. Its AC coefficients may come in a first pass that is never
// refined, which makes libjpeg smooth the blocks from their neighbours' coefficients.
QByteArray colourPicture(QSize size, int lumaWide, int lumaHigh, Scans scans)
{
    std::vector<jpeg_scan_info> script;
    if (scans == Scans::NeverRefined) {
        jpeg_scan_info dc{};
        dc.comps_in_scan = 3;
        dc.component_index[1] = 1;
        dc.component_index[2] = 2;
        script.push_back(dc);
        for (int component = 0; component < 3; ++component) {
            jpeg_scan_info ac = greyScan(1, 63, 0, 1);
            ac.component_index[0] = component;
            script.push_back(ac);
        }
    }
    return writtenPicture(
        size, 3, JCS_RGB,
        [&](jpeg_compress_struct &info) {
            jpeg_set_quality(&info, 90, TRUE);
            info.comp_info[0].h_samp_factor = lumaWide;
            info.comp_info[0].v_samp_factor = lumaHigh;
            if (scans == Scans::Progressive)
                jpeg_simple_progression(&info);
            if (!script.empty()) {
                info.scan_info = script.data();
                info.num_scans = int(script.size());
            }
        },
        [](std::vector<JSAMPLE> &row, unsigned y) {
            for (size_t x = 0; x < row.size() / 3; ++x) {
                row[3 * x] = JSAMPLE((x * 3 + y) & 0xFF);
                row[3 * x + 1] = JSAMPLE(((x / 5) * 40 + y * 2) & 0xFF);
                row[3 * x + 2] = JSAMPLE((x * y / 7) & 0xFF);
            }
        });
}

// The same stream decoded by libjpeg with its own memory, row by row into opaque 32-bit pixels.
QImage decodedByLibjpegAlone(const QByteArray &jpeg)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 (unsigned long)jpeg.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

// A DC scan, split in two by successive approximation when asked, then one scan per AC coefficient:
// 64 or 65 scans, all of them valid.
std::vector<jpeg_scan_info> scanPerCoefficient(bool splitDc)
{
    std::vector<jpeg_scan_info> scans;
    if (splitDc) {
        scans.push_back(greyScan(0, 0, 0, 1));
        scans.push_back(greyScan(0, 0, 1, 0));
    } else {
        scans.push_back(greyScan(0, 0));
    }
    for (int k = 1; k < 64; ++k)
        scans.push_back(greyScan(k, k));
    return scans;
}

} // namespace

class JpegDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheProgramsPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addRow("progressive background") << u"menu_background.jpg"_s << QSize(690, 450);
        QTest::addRow("word picture") << u"word_faq.jpg"_s << QSize(83, 15);
        QTest::addRow("tallest word picture") << u"word_about.jpg"_s << QSize(83, 19);
        QTest::addRow("banner with restart markers") << u"banner.jpg"_s << QSize(468, 60);
        QTest::addRow("about background") << u"about_background.jpg"_s << QSize(690, 455);
    }

    void decodesTheProgramsPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QByteArray jpeg = picture(name);
        const QImage image = JpegDecoder::decode(jpeg);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // Qt's own reader agrees within rounding: the colour conversion is right.
        const QImage reference = QImage::fromData(jpeg).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < size.height(); y += 7) {
            for (int x = 0; x < size.width(); x += 11) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                // Each stored word has to be opaque: the painter copies it as it is.
                QCOMPARE(qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]), 255);
                QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3
                             && qAbs(qBlue(a) - qBlue(b)) <= 3,
                         qPrintable(u"pixel %1,%2"_s.arg(x).arg(y)));
            }
        }
    }

    // A progressive picture keeps its coefficients in the memory its pixels then fill: wherever
    // the two overlap and wherever they cannot, the pixels are exactly libjpeg's own.
    void progressivePixelsAreLibjpegsOwn_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addRow("menu background") << picture(u"menu_background.jpg"_s);
        QTest::addRow("full colour, odd size") << colourPicture(QSize(37, 23), 1, 1, Scans::Progressive);
        QTest::addRow("full colour, one band high") << colourPicture(QSize(690, 8), 1, 1, Scans::Progressive);
        QTest::addRow("full colour, tall") << colourPicture(QSize(24, 700), 1, 1, Scans::Progressive);
        QTest::addRow("colour halved across, bands of equal size")
            << colourPicture(QSize(301, 77), 2, 1, Scans::Progressive);
        QTest::addRow("colour quartered, pixels larger than their band")
            << colourPicture(QSize(301, 77), 2, 2, Scans::Progressive);
        QTest::addRow("full colour, blocks smoothed")
            << colourPicture(QSize(200, 120), 1, 1, Scans::NeverRefined);
        QTest::addRow("colour halved across, blocks smoothed")
            << colourPicture(QSize(200, 120), 2, 1, Scans::NeverRefined);
        QTest::addRow("grey") << greyPicture(QSize(130, 90), scanPerCoefficient(false));
        QTest::addRow("baseline") << colourPicture(QSize(130, 90), 2, 2, Scans::Baseline);
    }

    void progressivePixelsAreLibjpegsOwn()
    {
        QFETCH(QByteArray, jpeg);
        const QImage expected = decodedByLibjpegAlone(jpeg);
        const QImage image = JpegDecoder::decode(jpeg);
        QCOMPARE(image.size(), expected.size());
        for (int y = 0; y < image.height(); ++y) {
            QVERIFY2(std::memcmp(image.constScanLine(y), expected.constScanLine(y), size_t(image.width()) * 4)
                         == 0,
                     qPrintable(u"row %1"_s.arg(y)));
        }
    }

    void refusesBadData_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray banner = picture(u"banner.jpg"_s);
        const QByteArray background = picture(u"menu_background.jpg"_s);

        QTest::addRow("empty") << QByteArray();
        QTest::addRow("start marker only") << QByteArray("\xFF\xD8", 2);
        QTest::addRow("header only") << banner.left(markerOffset(banner, 0xDA));
        QTest::addRow("truncated baseline") << banner.left(banner.size() / 2);
        QTest::addRow("progressive cut in a scan") << background.left(scanData(background, 3) + 200);
        QTest::addRow("progressive without its last scans") << background.left(scanData(background, 5));
        const QByteArray tablesOnly = banner.left(markerOffset(banner, 0xC0)) + QByteArray("\xFF\xD9", 2);
        QTest::addRow("tables without a picture") << tablesOnly;
        QTest::addRow("not a picture") << QByteArray("GIF89a this is no jpeg at all");

        QByteArray noFrame = banner;
        const qsizetype frame = markerOffset(noFrame, 0xC0);
        noFrame[frame + 1] = char(0xCF); // an arithmetic-coding frame type nobody writes
        QTest::addRow("unknown frame type") << noFrame;

        QByteArray badPrecision = banner;
        badPrecision[frame + 4] = 3; // sample precision of 3 bits
        QTest::addRow("bit-flipped precision") << badPrecision;

        QByteArray huge = banner;
        huge[frame + 5] = char(0xEA); // height 60000
        huge[frame + 6] = char(0x60);
        huge[frame + 7] = char(0xEA); // width 60000
        huge[frame + 8] = char(0x60);
        QTest::addRow("oversized picture") << huge;

        QByteArray random(4096, Qt::Uninitialized);
        QRandomGenerator generator(20061208);
        for (char &byte : random)
            byte = char(generator.bounded(256));
        random[0] = char(0xFF);
        random[1] = char(0xD8);
        QTest::addRow("random bytes after the start marker") << random;
    }

    void refusesBadData()
    {
        QFETCH(QByteArray, data);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^JPEG: "_s));
        QVERIFY(JpegDecoder::decode(data).isNull());
    }

    // A picture's memory is bounded by its pixel count, and a progressive stream's time by its scans.
    void keepsToItsBounds_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scans"); // 0 for a baseline picture
        QTest::addColumn<QString>("refusal");
        QTest::addRow("largest picture at double density") << QSize(1380, 910) << 0 << QString();
        QTest::addRow("largest square") << QSize(2048, 2048) << 0 << QString();
        QTest::addRow("one column over the pixel bound")
            << QSize(2049, 2048) << 0 << u"picture of 2049 x 2048 is too large"_s;
        QTest::addRow("longest side") << QSize(8192, 16) << 0 << QString();
        QTest::addRow("over the side bound")
            << QSize(8193, 16) << 0 << u"picture of 8193 x 16 is too large"_s;
        QTest::addRow("64 scans") << QSize(16, 16) << 64 << QString();
        QTest::addRow("65 scans") << QSize(16, 16) << 65 << u"more than 64 scans"_s;
    }

    void keepsToItsBounds()
    {
        QFETCH(QSize, size);
        QFETCH(int, scans);
        QFETCH(QString, refusal);
        const QByteArray jpeg =
            greyPicture(size, scans ? scanPerCoefficient(scans == 65) : std::vector<jpeg_scan_info>());
        if (!refusal.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(u"JPEG: "_s + refusal));
        const QImage image = JpegDecoder::decode(jpeg);
        QCOMPARE(image.isNull(), !refusal.isEmpty());
        if (!image.isNull())
            QCOMPARE(image.size(), size);
    }

    // Flipped bits in the compressed data may still decode to some picture; what matters is that
    // the decoder neither crashes nor runs off the end of the data.
    void survivesFlippedBitsInTheScans()
    {
        const QByteArray background = picture(u"menu_background.jpg"_s);
        QRandomGenerator generator(42);
        const qsizetype first = scanData(background, 1);
        for (int round = 0; round < 40; ++round) {
            QByteArray damaged = background;
            for (int flip = 0; flip < 8; ++flip) {
                const qsizetype at = first + generator.bounded(background.size() - first - 2);
                damaged[at] = char(damaged[at] ^ (1 << generator.bounded(8)));
            }
            const QImage image = JpegDecoder::decode(damaged);
            QVERIFY(image.isNull() || image.size() == QSize(690, 450));
        }
    }
};

TOBRELIN_TEST_MAIN(JpegDecoderTest)
#include "jpeg_decoder_test.moc"
