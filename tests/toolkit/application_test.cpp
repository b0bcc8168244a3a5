#include "input_loop.h"
#include "stray_warnings.h"
#include "tapplication.h"
#include "tobrelin_test_main.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Qt's own frames between a handler and the input loop are built without unwinding, so an
// error thrown through a mouse event strands a few bytes of the event there; a key event does not.
class FailingWidget : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *) override { throw std::runtime_error("disk on fire"); }
};

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }

    void titleFromExecutable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addRow("windows program") << u"Project1.exe"_s << u"Project1"_s;
        QTest::addRow("upper case") << u"TOBRELIN.EXE"_s << u"Tobrelin"_s;
        QTest::addRow("directory and several dots") << u"/opt/x/ToBReLin.v2.bin"_s << u"Tobrelin"_s;
        QTest::addRow("no dot") << u"tobrelin"_s << u"tobrelin"_s;
        QTest::addRow("windows directory") << u"C:\\Games\\L2Guide.exe"_s << u"L2guide"_s;
        QTest::addRow("leading dot leaves nothing") << u".hidden"_s << QString();
    }

    void titleFromExecutable()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TApplication::titleFromExecutable(path), title);
    }

    void programTitleComesFromThisExecutable() { QCOMPARE(TApplication::title(), u"application_test"_s); }

    void errorInAHandlerIsReportedAndTheLoopGoesOn()
    {
        QStringList reported;
        auto *app = static_cast<TApplication *>(qApp);
        app->setErrorReporter([&reported](const QString &message) { reported.append(message); });

        FailingWidget widget;
        widget.resize(50, 50);
        widget.show();
        QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget");
        QTest::keyClick(&widget, Qt::Key_A);
        QCOMPARE(reported, QStringList{u"disk on fire"_s});

        // A failure inside the running loop does not end it.
        bool ranAfterwards = false;
        QTimer::singleShot(0, &widget, [] { throw std::logic_error("second failure"); });
        QTimer::singleShot(10, &widget, [&ranAfterwards] {
            ranAfterwards = true;
            QCoreApplication::exit(0);
        });
        QCOMPARE(runInputLoop(), 0);
        QVERIFY(ranAfterwards);
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported.last(), u"second failure"_s);
        app->setErrorReporter(nullptr);
    }

    void iconComesFromTheResources() { QVERIFY(!QApplication::windowIcon().availableSizes().isEmpty()); }

    void styleAsksForTipsAfterHalfASecond()
    {
        QWidget widget;
        QCOMPARE(widget.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    }

    void pointerRestingOnAControlShowsItsTipForAWhile()
    {
        QWidget widget;
        widget.setToolTip(u"FAQ"_s);
        widget.resize(100, 50);
        widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        QElapsedTimer sinceMove;
        sinceMove.start();
        QTest::mouseMove(&widget, QPoint(20, 20));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
        QCOMPARE(QToolTip::text(), u"FAQ"_s);
        // Only lower bounds: a timer may fire a little early, never much, and late on a busy machine.
        QVERIFY2(sinceMove.elapsed() >= 450, "the tip came before half a second");
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
        QVERIFY2(sinceMove.elapsed() >= 450 + 2300, "the tip went before two and a half seconds");
    }
};

TOBRELIN_TEST_MAIN(ApplicationTest)
#include "application_test.moc"
