// Runs at a scale factor of 2: the pictures, the cursor and the window icon come from their "@2x"
// files, while every control keeps its size in window units.

#include "cursor_file.h"
#include "scaled_resource.h"
#include "stray_warnings.h"
#include "tapplication.h"
#include "timage.h"
#include "tobrelin_test_main.h"

#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class ScaledPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void init() { failOnStrayWarnings(); }

    void doubledNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("doubled");
        QTest::addRow("picture") << u":/pictures/banner.jpg"_s << u":/pictures/banner@2x.jpg"_s;
        QTest::addRow("dot in a folder name") << u"/tmp/a.b/banner"_s << u"/tmp/a.b/banner@2x"_s;
    }

    void doubledNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, doubled);
        QCOMPARE(ScaledResource::doubledName(path), doubled);
    }

    // Each picture shows its doubled file at its own size in the window.
    void pictureDrawsTheDoubledFile_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addRow("menu background") << u":/pictures/menu_background.jpg"_s << QSize(690, 450);
        QTest::addRow("FAQ") << u":/pictures/word_faq.jpg"_s << QSize(83, 15);
        QTest::addRow("banner") << u":/pictures/banner.jpg"_s << QSize(468, 60);
        QTest::addRow("about background") << u":/pictures/about_background.jpg"_s << QSize(690, 455);
    }

    void pictureDrawsTheDoubledFile()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        TImage image;
        image.setPicture(picture);
        image.resize(size);
        const QImage drawn = image.grab().toImage();
        QCOMPARE(image.size(), size);
        QCOMPARE(image.image().devicePixelRatio(), 2.0);
        QCOMPARE(image.image().size(), size * 2);
        QCOMPARE(drawn.size(), size * 2);
        // Odd pixels exist only in the doubled file.
        for (QPoint at :
             {QPoint(1, 1), QPoint(size.width(), size.height() - 1), QPoint(2 * size.width() - 1, 3)})
            QCOMPARE(drawn.pixelColor(at), image.image().pixelColor(at));
    }

    void pictureWithoutDoubledFileKeepsItsOwn()
    {
        QFile original(u":/pictures/word_faq.jpg"_s);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"word.jpg"_s);
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(original.readAll());
        copy.close();

        TImage image;
        image.setPicture(path);
        image.resize(83, 15);
        QCOMPARE(image.image().size(), QSize(83, 15));
        QCOMPARE(image.image().devicePixelRatio(), 1.0);
        QCOMPARE(image.grab().size(), QSize(166, 30));
    }

    void cursorFromTheDoubledFile()
    {
        const QCursor hand = TApplication::resourceCursor(u"HAND"_s);
        QCOMPARE(hand.pixmap().size(), QSize(64, 64));
        // X11 takes the hot spot in the picture's pixels: the fingertip at five window units.
        QCOMPARE(hand.hotSpot(), QPoint(10, 0));
    }

    void cursorBetweenWholeRatios()
    {
        const QCursor hand = loadCursorFile(u":/cursors/HAND.cur"_s, 1.5);
        QCOMPARE(hand.pixmap().size(), QSize(48, 48));
        QCOMPARE(hand.hotSpot().y(), 0);
        QVERIFY2(qAbs(hand.hotSpot().x() - 7.5) <= 0.5, qPrintable(QString::number(hand.hotSpot().x())));
    }

    void windowIconHasTheDoubledSizes()
    {
        const QIcon icon = TApplication::programIcon();
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
        const QPixmap titleBar = icon.pixmap(QSize(16, 16));
        QCOMPARE(titleBar.size(), QSize(32, 32));
        QCOMPARE(titleBar.devicePixelRatio(), 2.0);
    }
};

TOBRELIN_TEST_MAIN(ScaledPicturesTest)
#include "scaled_pictures_test.moc"
