#include "input_loop.h"
#include "stray_warnings.h"
#include "tapplication.h"
#include "tobrelin_test_main.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QPlainTextEdit>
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

// The items of a text box's context menu, without accelerator marks and shortcuts.
QStringList contextMenuItems()
{
    QPlainTextEdit box(u"text"_s);
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items.append(action->text().remove(u'&').section(u'\t', 0, 0));
    }
    return items;
}

void askForToolTip(QWidget *widget)
{
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &help);
}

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
        QTest::addRow("mixed separators, the last counts") << u"C:\\Games/L2\\Guide.exe"_s << u"Guide"_s;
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

    void iconComesFromTheResources() { QVERIFY(!TApplication::programIcon().availableSizes().isEmpty()); }

    void standardTextsFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("selectAll");
        QTest::addRow("Russian") << u"ru_RU"_s << u"Копировать"_s << u"Выделить всё"_s;
        QTest::addRow("English") << u"en_GB"_s << u"Copy"_s << u"Select All"_s;
        QTest::addRow("a language Qt has no texts for") << u"eo"_s << u"Copy"_s << u"Select All"_s;
    }

    void standardTextsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, copy);
        QFETCH(QString, selectAll);
        auto *app = static_cast<TApplication *>(qApp);
        // Every language replaces the one before.
        app->loadStandardTexts(QLocale(u"ru_RU"_s));
        app->loadStandardTexts(QLocale(locale));
        const QStringList items = contextMenuItems();
        app->loadStandardTexts(QLocale::c());
        QVERIFY2(items.contains(copy), qPrintable(items.join(u", ")));
        QVERIFY2(items.contains(selectAll), qPrintable(items.join(u", ")));
    }

    // A desktop in Russian: the second run of this suite (application_russian_test) has it.
    void usersLanguageComesWithTheFirstWindow()
    {
        if (QLocale::system().language() != QLocale::Russian)
            QSKIP("the user's language is Russian in the suite's second run");
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2(contextMenuItems().contains(u"Копировать"_s),
                     qPrintable(contextMenuItems().join(u", ")));
    }

    void toolTipShowsOncePerVisit()
    {
        QWidget window;
        window.resize(200, 100);
        auto *tipped = new QWidget(&window);
        tipped->setGeometry(0, 0, 100, 50);
        tipped->setToolTip(u"FAQ"_s);
        auto *other = new QWidget(&window);
        other->setGeometry(100, 0, 100, 50);
        other->setToolTip(u"other"_s);
        window.show();

        askForToolTip(tipped);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"FAQ"_s);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // Still on the picture: the pointer's small moves ask again, and nothing shows.
        askForToolTip(tipped);
        QVERIFY(!QToolTip::isVisible());
        // Another control's tip shows.
        askForToolTip(other);
        QCOMPARE(QToolTip::text(), u"other"_s);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // Off the picture and back on: the tip shows again.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tipped, &leave);
        askForToolTip(tipped);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"FAQ"_s);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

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
