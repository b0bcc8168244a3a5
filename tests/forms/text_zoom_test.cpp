#include "stray_warnings.h"
#include "tobrelin_test_main.h"
#include "window_probes.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

void press(TMemo *pane, const QString &key)
{
    static const QHash<QString, Qt::Key> keys{
        {u"plus"_s, Qt::Key_Plus}, {u"minus"_s, Qt::Key_Minus}, {u"0"_s, Qt::Key_0}};
    QTest::keyClick(pane->editor(), keys.value(key), Qt::ControlModifier);
}

} // namespace

class TextZoomTest : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts from the windows as the program creates them, with mf2 open.
    void init()
    {
        failOnStrayWarnings();
        m_w = std::make_unique<ProgramWindows>();
        click(m_w->menu.Image3);
        click(m_w->menu.fl2, QPoint(3, 3));
        m_defined = m_w->viewer.mf2->font();
    }
    void cleanup() { m_w.reset(); }

    // Character heights in pixels: 8 points are 11, 9 are 12, 11 are 15, 24 are 32.
    void keysZoomEveryPane_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("pixels");
        QTest::addRow("one step") << QStringList{u"plus"_s} << 12;
        QTest::addRow("three steps") << QStringList(3, u"plus"_s) << 15;
        QTest::addRow("up and down") << QStringList{u"plus"_s, u"plus"_s, u"plus"_s, u"minus"_s} << 13;
        QTest::addRow("not below the defined 8 points") << QStringList{u"minus"_s, u"minus"_s} << 11;
        QTest::addRow("not above 24 points") << QStringList(20, u"plus"_s) << 32;
        QTest::addRow("24 points and back one") << (QStringList(20, u"plus"_s) << u"minus"_s) << 31;
    }

    void keysZoomEveryPane()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, pixels);
        for (const QString &key : keys)
            press(m_w->viewer.mf2, key);
        // The panes not shown yet make their text boxes now, after the zoom.
        for (TMemo *pane : m_w->viewer.findChildren<TMemo *>()) {
            QCOMPARE(pane->editor()->font().pixelSize(), pixels);
            const bool last = pane->objectName() == u"mf7";
            QCOMPARE(pane->size(), last ? QSize(680, 445) : QSize(670, 440));
        }
        QCOMPARE(m_w->viewer.size(), QSize(670, 440));
    }

    void ctrlZeroGivesBackTheDefinedFace()
    {
        press(m_w->viewer.mf2, u"plus"_s);
        QVERIFY(m_w->viewer.mf2->font() != m_defined);
        press(m_w->viewer.mf2, u"0"_s);
        for (TMemo *pane : m_w->viewer.findChildren<TMemo *>())
            QCOMPARE(pane->editor()->font(), m_defined);
    }

    void zoomHoldsForOtherArticlesAndAfterClosing()
    {
        press(m_w->viewer.mf2, u"plus"_s);
        press(m_w->viewer.mf2, u"plus"_s);
        QVERIFY(m_w->viewer.close());
        click(m_w->menu.Image2);
        click(m_w->menu.kl3, QPoint(3, 3));
        QCOMPARE(visiblePanes(m_w->viewer), QStringList{u"mk3"_s});
        QCOMPARE(m_w->viewer.mk3->editor()->font().pixelSize(), 13);
        press(m_w->viewer.mk3, u"plus"_s);
        QCOMPARE(m_w->viewer.mf2->editor()->font().pixelSize(), 15);
    }

private:
    std::unique_ptr<ProgramWindows> m_w;
    QFont m_defined;
};

TOBRELIN_TEST_MAIN(TextZoomTest)
#include "text_zoom_test.moc"
