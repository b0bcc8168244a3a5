#include "address_recorder.h"
#include "focus_cue.h"
#include "input_loop.h"
#include "stray_warnings.h"
#include "tobrelin_test_main.h"
#include "window_probes.h"

#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QStringList forumLinks{u"Grlink1"_s, u"Grlink5"_s, u"Grlink8"_s, u"Grlink7"_s,
                             u"Grlink3"_s, u"Grlink4"_s, u"Grlink6"_s};
const QStringList centreColumn{
    u"Image3"_s, u"Image2"_s, u"Image5"_s, u"Image6"_s, u"Image4"_s, u"Image7"_s, u"TransparentButton1"_s};
const QStringList faqTopics{u"fl1"_s, u"fl2"_s, u"fl3"_s, u"fl4"_s, u"fl5"_s, u"fl6"_s, u"fl7"_s};
const QStringList serverTopics{u"sl3"_s, u"sl2"_s, u"sl1"_s, u"sl4"_s, u"sl5"_s,
                               u"sl6"_s, u"sl7"_s, u"sl8"_s, u"sl9"_s, u"sl10"_s};

QString focusedName(const QWidget *window)
{
    const QWidget *focused = window->focusWidget();
    return focused ? focused->objectName() : QString();
}

// The controls that the focus visits, one key press each.
QStringList walk(QWidget *window, Qt::Key key, qsizetype steps, Qt::KeyboardModifiers modifiers = {})
{
    QStringList visited;
    for (qsizetype step = 0; step < steps; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, key, modifiers);
        visited.append(focusedName(window));
    }
    return visited;
}

void showActive(TForm *form)
{
    form->showForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }

    void tabFollowsReadingOrder_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("order");
        QTest::addRow("no page yet") << QString() << (forumLinks + centreColumn + QStringList{u"Image8"_s});
        QTest::addRow("FAQ") << u"Image3"_s
                             << (forumLinks + centreColumn + faqTopics + QStringList{u"Image8"_s});
        QTest::addRow("server, rows out of numeric order")
            << u"Image5"_s << (forumLinks + centreColumn + serverTopics + QStringList{u"Image8"_s});
        QTest::addRow("client") << u"Image2"_s
                                << (forumLinks + centreColumn
                                    + QStringList{u"kl1"_s, u"kl2"_s, u"kl3"_s, u"Image8"_s});
    }

    void tabFollowsReadingOrder()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, order);
        ProgramWindows w;
        if (!page.isEmpty())
            w.menu.findChild<TImage *>(page)->click();
        showActive(&w.menu);
        QCOMPARE(focusedName(&w.menu), w.menu.objectName());

        // Round and round: after the banner the first forum link again.
        QCOMPARE(walk(&w.menu, Qt::Key_Tab, order.size() + 1), order + QStringList{order.first()});
        QStringList backwards(order.crbegin(), order.crend());
        backwards.removeFirst();
        QCOMPARE(walk(&w.menu, Qt::Key_Tab, 1, Qt::ShiftModifier), QStringList{order.last()});
        QCOMPARE(walk(&w.menu, Qt::Key_Backtab, backwards.size()), backwards);
    }

    void firstShiftTabTakesTheLastControl()
    {
        ProgramWindows w;
        showActive(&w.menu);
        QCOMPARE(walk(&w.menu, Qt::Key_Backtab, 1), QStringList{u"Image8"_s});
    }

    void aHiddenTopicHandsTheFocusBack()
    {
        ProgramWindows w;
        w.menu.Image3->click();
        showActive(&w.menu);
        w.menu.fl3->setFocus(Qt::TabFocusReason);
        click(w.menu.Image5);
        QVERIFY(w.menu.fl3->isHidden());
        QCOMPARE(walk(&w.menu, Qt::Key_Tab, 1), QStringList{u"Grlink1"_s});
    }

    void arrowsMoveWithinAColumn_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("visited");
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        QTest::addRow("down the words to Exit")
            << QString() << u"Image3"_s << QList<int>(6, down)
            << QStringList{u"Image2"_s, u"Image5"_s, u"Image6"_s,
                           u"Image4"_s, u"Image7"_s, u"TransparentButton1"_s};
        QTest::addRow("Exit is the column's end")
            << QString() << u"TransparentButton1"_s << QList<int>{down, up}
            << QStringList{u"TransparentButton1"_s, u"Image7"_s};
        QTest::addRow("FAQ is the column's top")
            << QString() << u"Image3"_s << QList<int>{up} << QStringList{u"Image3"_s};
        QTest::addRow("forum links end at the last")
            << QString() << u"Grlink4"_s << QList<int>{down, down, up}
            << QStringList{u"Grlink6"_s, u"Grlink6"_s, u"Grlink4"_s};
        QTest::addRow("server rows as shown") << u"Image5"_s << u"sl3"_s << QList<int>{down, down, down}
                                              << QStringList{u"sl2"_s, u"sl1"_s, u"sl4"_s};
        QTest::addRow("client has three rows") << u"Image2"_s << u"kl2"_s << QList<int>{down, down, up}
                                               << QStringList{u"kl3"_s, u"kl3"_s, u"kl2"_s};
        QTest::addRow("the banner stands alone")
            << u"Image3"_s << u"Image8"_s << QList<int>{up, down} << QStringList{u"Image8"_s, u"Image8"_s};
    }

    void arrowsMoveWithinAColumn()
    {
        QFETCH(QString, page);
        QFETCH(QString, from);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, visited);
        ProgramWindows w;
        if (!page.isEmpty())
            w.menu.findChild<TImage *>(page)->click();
        showActive(&w.menu);
        w.menu.findChild<QWidget *>(from)->setFocus(Qt::TabFocusReason);
        QStringList seen;
        for (int key : keys)
            seen += walk(&w.menu, Qt::Key(key), 1);
        QCOMPARE(seen, visited);
    }

    void enterAndSpaceDoWhatAClickDoes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("labelsShown");
        QTest::addColumn<QStringList>("panesShown");
        QTest::addColumn<bool>("aboutShown");
        QTest::addColumn<QString>("opened");
        const int space = Qt::Key_Space;
        const int enter = Qt::Key_Return;
        const int keypadEnter = Qt::Key_Enter;
        QTest::addRow("Space on FAQ")
            << u"Image3"_s << space << faqTopics << QStringList() << false << QString();
        QTest::addRow("Enter on SERVER")
            << u"Image5"_s << enter << serverTopics << QStringList() << false << QString();
        QTest::addRow("keypad Enter on CLIENT")
            << u"Image2"_s << keypadEnter << QStringList{u"kl1"_s, u"kl2"_s, u"kl3"_s} << QStringList()
            << false << QString();
        QTest::addRow("Enter on ABOUT")
            << u"Image7"_s << enter << QStringList() << QStringList() << true << QString();
        QTest::addRow("Space on a forum link")
            << u"Grlink8"_s << space << QStringList() << QStringList() << false
            << u"http://forum.l2v.example:81/forumdisplay.php?f=130"_s;
        QTest::addRow("Enter on the banner")
            << u"Image8"_s << enter << QStringList() << QStringList() << false << u"http://l2v.example"_s;
    }

    void enterAndSpaceDoWhatAClickDoes()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QStringList, labelsShown);
        QFETCH(QStringList, panesShown);
        QFETCH(bool, aboutShown);
        QFETCH(QString, opened);
        ProgramWindows w;
        AddressRecorder browser;
        showActive(&w.menu);
        auto *target = w.menu.findChild<QWidget *>(control);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key(key));
        QStringList shown = visibleTopicLabels(w.menu);
        std::sort(shown.begin(), shown.end());
        std::sort(labelsShown.begin(), labelsShown.end());
        QCOMPARE(shown, labelsShown);
        QCOMPARE(visiblePanes(w.viewer), panesShown);
        QCOMPARE(w.about.isVisible(), aboutShown);
        QCOMPARE(browser.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    }

    void keysOnATopicOpenItsArticle_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pane");
        QTest::addRow("Enter on the first FAQ") << u"Image3"_s << u"fl1"_s << int(Qt::Key_Return) << u"mf1"_s;
        QTest::addRow("Space on the third server row")
            << u"Image5"_s << u"sl1"_s << int(Qt::Key_Space) << u"ms2"_s;
    }

    void keysOnATopicOpenItsArticle()
    {
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(int, key);
        QFETCH(QString, pane);
        ProgramWindows w;
        showActive(&w.menu);
        w.menu.findChild<TImage *>(page)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        auto *topic = w.menu.findChild<TLabel *>(label);
        topic->setFocus(Qt::TabFocusReason);
        QTest::keyClick(topic, Qt::Key(key));
        QCOMPARE(visiblePanes(w.viewer), QStringList{pane});
        QVERIFY(QTest::qWaitForWindowActive(&w.viewer));
    }

    void spaceAndEnterOnExitEndTheProgram_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Space") << int(Qt::Key_Space);
        QTest::addRow("Enter") << int(Qt::Key_Return);
    }

    void spaceAndEnterOnExitEndTheProgram()
    {
        QFETCH(int, key);
        ProgramWindows w;
        showActive(&w.menu);
        w.menu.TransparentButton1->setFocus(Qt::TabFocusReason);
        QTimer::singleShot(0, &w.menu,
                           [&w, key] { QTest::keyClick(w.menu.TransparentButton1, Qt::Key(key)); });
        QCOMPARE(runInputLoop(), 0);
        QVERIFY(w.menu.isHidden());
    }

    void escClosesTheViewerAndTheAbout()
    {
        ProgramWindows w;
        showActive(&w.menu);
        w.menu.Image3->click();
        w.menu.fl3->click();
        QVERIFY(QTest::qWaitForWindowActive(&w.viewer));
        QVERIFY(w.viewer.pane("mf3"_L1)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w.viewer.isHidden());
        // Closed as its close box closes it: the pane stays the one shown.
        QCOMPARE(visiblePanes(w.viewer), QStringList{u"mf3"_s});

        w.menu.Image7->click();
        QVERIFY(QTest::qWaitForWindowActive(&w.about));
        QTest::keyClick(&w.about, Qt::Key_Escape);
        QVERIFY(w.about.isHidden());
        QVERIFY(w.menu.isVisible());
    }

    void aboutFromTheKeyboard()
    {
        ProgramWindows w;
        AddressRecorder browser;
        w.menu.Image7->click();
        QVERIFY(QTest::qWaitForWindowActive(&w.about));
        const QStringList order{u"Grlink1"_s, u"Image2"_s, u"TransparentButton1"_s};
        QCOMPARE(walk(&w.about, Qt::Key_Tab, 4), order + QStringList{order.first()});
        QTest::keyClick(w.about.Grlink1, Qt::Key_Return);
        QTest::keyClick(w.about.Grlink1, Qt::Key_Tab);
        QTest::keyClick(w.about.Image2, Qt::Key_Space);
        // The portal's name, then the banner's address.
        QCOMPARE(browser.opened,
                 (QList<QUrl>{QUrl(u"http://l2v.example"_s), QUrl(u"http://l2v.example/"_s)}));
        QTest::keyClick(w.about.Image2, Qt::Key_Tab);
        QTest::keyClick(w.about.TransparentButton1, Qt::Key_Return);
        QVERIFY(w.about.isHidden());
    }

    void escLeavesTheMenu()
    {
        ProgramWindows w;
        showActive(&w.menu);
        w.menu.Image3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.menu.Image3, Qt::Key_Escape);
        QTest::keyClick(&w.menu, Qt::Key_Escape);
        QVERIFY(w.menu.isVisible());
    }

    void focusShowsOnlyOnceTheKeyboardIsUsed()
    {
        ProgramWindows w;
        showActive(&w.menu);
        QVERIFY(!w.menu.showsFocus());

        // A click moves no focus and shows nothing.
        const QImage untouched = w.menu.Image3->grab().toImage();
        click(w.menu.Image3);
        QCOMPARE(focusedName(&w.menu), w.menu.objectName());
        QVERIFY(!w.menu.showsFocus());
        QCOMPARE(w.menu.Image3->grab().toImage(), untouched);

        QCOMPARE(walk(&w.menu, Qt::Key_Tab, forumLinks.size() + 1).constLast(), u"Image3"_s);
        QVERIFY(FocusCue::shownOn(w.menu.Image3));
        QVERIFY(w.menu.Image3->grab().toImage() != untouched);
        QTest::keyClick(w.menu.Image3, Qt::Key_Down);
        QVERIFY(FocusCue::shownOn(w.menu.Image2));
        QVERIFY(!FocusCue::shownOn(w.menu.Image3));
        QTest::keyClick(w.menu.Image2, Qt::Key_Up);
        QVERIFY(FocusCue::shownOn(w.menu.Image3));

        // The next mouse press hides it again, wherever it lands; the focus stays.
        QTest::mousePress(w.menu.Image1, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(w.menu.Image1, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!w.menu.showsFocus());
        QCOMPARE(focusedName(&w.menu), u"Image3"_s);
        QCOMPARE(w.menu.Image3->grab().toImage(), untouched);

        QTest::keyClick(w.menu.Image3, Qt::Key_Tab);
        QVERIFY(FocusCue::shownOn(w.menu.Image2));
    }

    void everyStopDrawsItsFocus_data()
    {
        QTest::addColumn<QString>("control");
        for (const QString &name : forumLinks + centreColumn + QStringList{u"fl1"_s, u"Image8"_s})
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    void everyStopDrawsItsFocus()
    {
        QFETCH(QString, control);
        ProgramWindows w;
        w.menu.Image3->click();
        showActive(&w.menu);
        auto *stop = w.menu.findChild<QWidget *>(control);
        stop->setFocus(Qt::MouseFocusReason);
        const QImage hidden = stop->grab().toImage();
        QTest::keyClick(stop, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stop);
        QVERIFY(stop->grab().toImage() != hidden);
    }
};

TOBRELIN_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
