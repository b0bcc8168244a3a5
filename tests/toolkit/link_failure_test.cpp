#include "address_recorder.h"
#include "link_failure_tip.h"
#include "stray_warnings.h"
#include "tgrlink.h"
#include "tobrelin_test_main.h"

#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;

// A link whose page cannot be opened says so beside itself, with the address, and nothing else
// changes; one whose page opens says nothing.
class LinkFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }
    void cleanup() { QToolTip::hideText(); }

    void noteTellsTheAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("opener");
        QTest::addColumn<QString>("note");
        const QString forum = u"http://forum.l2v.example:81/forumdisplay.php?f=6"_s;
        QTest::addRow("opened") << forum << u"Уязвимости Lineage2"_s << true << QString();
        QTest::addRow("no opener") << forum << u"Уязвимости Lineage2"_s << false
                                   << u"Страницу не удалось открыть.\nЕё адрес: "_s + forum;
        QTest::addRow("bare host, no opener")
            << QString() << u"l2v.example"_s << false
            << u"Страницу не удалось открыть.\nЕё адрес: http://l2v.example"_s;
        QTest::addRow("address refused") << u" javascript:alert(1)\t"_s << u"x"_s << true
                                         << u"Страницу не удалось открыть.\nЕё адрес: javascript:alert(1)"_s;
        QTest::addRow("nothing to open") << u" "_s << u" "_s << false << QString();
    }
    void noteTellsTheAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, caption);
        QFETCH(bool, opener);
        QFETCH(QString, note);
        const auto recorder = opener ? std::make_unique<AddressRecorder>() : nullptr;
        TGrlink link;
        link.setText(caption);
        link.setURL(address);
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(2, 2));
        if (note.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
            return;
        }
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), note);
        // The link itself is as before: its colour, and no page opened.
        QCOMPARE(link.TextColor(), QColor(0, 0, 255));
        if (recorder)
            QVERIFY(recorder->opened.isEmpty());
    }

    void noteGoesAtAClickOrAfterAFewSeconds()
    {
        TGrlink link;
        link.setText(u"l2v.example"_s);
        QWidget elsewhere;
        elsewhere.resize(50, 50);
        link.show();
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));

        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(QToolTip::isVisible());
        QTest::mouseClick(&elsewhere, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(!QToolTip::isVisible());

        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(QToolTip::isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), LinkFailureTip::showMs + 4000);
    }
};

TOBRELIN_TEST_MAIN(LinkFailureTest)
#include "link_failure_test.moc"
