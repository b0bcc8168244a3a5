#include "screen_placement.h"

#include <QTest>

class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsLieInsideTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QPoint>("placed");
        const QRect desktop(0, 0, 1280, 1024);
        const QRect small(0, 0, 800, 600);
        // The menu's outer rectangle with a one-pixel border, and the viewer's with a title bar.
        QTest::addRow("menu fits") << desktop << QRect(196, 152, 692, 452) << QPoint(196, 152);
        QTest::addRow("menu past the right and bottom")
            << small << QRect(196, 152, 692, 452) << QPoint(108, 148);
        QTest::addRow("viewer past the right and bottom")
            << small << QRect(194, 182, 672, 461) << QPoint(128, 139);
        QTest::addRow("about past the right only") << small << QRect(244, 194, 592, 394) << QPoint(208, 194);
        // At a scale of two the desktop is 640 × 512 units.
        QTest::addRow("wider than the area, past the bottom")
            << QRect(0, 0, 640, 512) << QRect(196, 152, 692, 452) << QPoint(0, 60);
        QTest::addRow("larger than the area both ways") << small << QRect(50, 40, 900, 700) << QPoint(0, 0);
        QTest::addRow("exactly the area") << small << QRect(0, 0, 800, 600) << QPoint(0, 0);
        QTest::addRow("touching the far edges") << small << QRect(108, 148, 692, 452) << QPoint(108, 148);
        QTest::addRow("off the left and top") << desktop << QRect(-30, -5, 692, 452) << QPoint(0, 0);
        QTest::addRow("far off the right") << desktop << QRect(5000, 152, 692, 452) << QPoint(588, 152);
        QTest::addRow("area below a top panel")
            << QRect(0, 32, 1280, 992) << QRect(196, 10, 692, 452) << QPoint(196, 32);
        QTest::addRow("second screen to the right")
            << QRect(1280, 0, 800, 600) << QRect(1476, 152, 692, 452) << QPoint(1388, 148);
    }
    void windowsLieInsideTheAvailableArea()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, designed);
        QFETCH(QPoint, placed);
        QCOMPARE(ScreenPlacement::placeInside(designed, available), placed);
    }
};

QTEST_APPLESS_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"
