#include "definition_font.h"
#include "stray_warnings.h"
#include "tobrelin_test_main.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QFont definitionFont(int pixels, bool bold)
{
    QFont designed(QString::fromLatin1(DefinitionFont::designFamily));
    designed.setPixelSize(pixels);
    designed.setBold(bold);
    return DefinitionFont::resolve(designed);
}

// Dark pixels of the text drawn black on white.
int ink(const QFont &font, const QString &text)
{
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 8, 2 * font.pixelSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

} // namespace

class DefinitionFontTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }

    void pointsToPixels_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::addRow("8") << 8 << 11;
        QTest::addRow("10") << 10 << 13;
        QTest::addRow("12") << 12 << 16;
        QTest::addRow("24") << 24 << 32;
    }

    void pointsToPixels()
    {
        QFETCH(int, points);
        QFETCH(int, pixels);
        QCOMPARE(DefinitionFont::pixelHeight(points), pixels);
        QFont designed(QString::fromLatin1(DefinitionFont::designFamily), points);
        QCOMPARE(DefinitionFont::resolve(designed).pixelSize(), pixels);
    }

    // The texts that the definitions set in bold, at their sizes.
    void boldIsVisiblyHeavier_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("text");
        QTest::addRow("about window, 16 px") << 16 << u"приходите к Нам!"_s;
        QTest::addRow("about window, 13 px") << 13 << u"Varg"_s;
        QTest::addRow("menu, 13 px") << 13 << u"Exit"_s;
        QTest::addRow("8 points") << 11 << u"Полная установка"_s;
    }

    void boldIsVisiblyHeavier()
    {
        QFETCH(int, pixels);
        QFETCH(QString, text);
        const int regular = ink(definitionFont(pixels, false), text);
        const int bold = ink(definitionFont(pixels, true), text);
        QVERIFY2(bold * 10 >= regular * 13, qPrintable(u"bold %1, regular %2"_s.arg(bold).arg(regular)));
    }

    // The only bold caption whose width the definitions give: "приходите к Нам!", 150 pixels at 16 px.
    void boldKeepsTheDefinedWidth()
    {
        const int width = QFontMetrics(definitionFont(16, true)).horizontalAdvance(u"приходите к Нам!"_s);
        QVERIFY2(qAbs(width - 150) <= 150 * 5 / 100, qPrintable(QString::number(width)));
    }

    void everyFaceDrawsTheTextsCharacters_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        for (int pixels : {11, 13, 16, 32}) {
            QTest::addRow("%d px", pixels) << pixels << false;
            QTest::addRow("%d px bold", pixels) << pixels << true;
        }
    }

    void everyFaceDrawsTheTextsCharacters()
    {
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        const QFontMetrics metrics(definitionFont(pixels, bold));
        for (const QChar c : u"ЖжЁёЩщЪъ№–©“”…"_s)
            QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
    }
};

TOBRELIN_TEST_MAIN(DefinitionFontTest)
#include "definition_font_test.moc"
