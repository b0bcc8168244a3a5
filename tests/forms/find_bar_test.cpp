#include "find_bar.h"
#include "stray_warnings.h"
#include "tobrelin_test_main.h"
#include "viewer_find.h"
#include "window_probes.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

// Where the selection begins, as "pane:line" with lines counted from 1, or "-" with none.
QString selectedSpot(TForm3 &viewer)
{
    TMemo *pane = viewer.shownPane();
    if (!pane)
        return u"-"_s;
    const QTextCursor cursor = pane->editor()->textCursor();
    if (!cursor.hasSelection())
        return u"-"_s;
    const int line = pane->editor()->document()->findBlock(cursor.selectionStart()).blockNumber() + 1;
    return pane->objectName() + u':' + QString::number(line);
}

// The current match lies in the text box, and the box ends above the bar.
bool selectionClearOfBar(TForm3 &viewer, FindBar *bar)
{
    TMemo *pane = viewer.shownPane();
    QPlainTextEdit *editor = pane->editor();
    const int boxBottom = editor->mapTo(&viewer, QPoint(0, editor->height())).y();
    QTextCursor start = editor->textCursor();
    QTextCursor end = start;
    start.setPosition(start.selectionStart());
    end.setPosition(end.selectionEnd());
    const QRect sight = editor->viewport()->rect();
    return boxBottom <= bar->geometry().top() && sight.contains(editor->cursorRect(start))
           && sight.contains(editor->cursorRect(end));
}

} // namespace

class FindBarTest : public QObject
{
    Q_OBJECT

private slots:
    // A caret that blinks would make two pictures of the same window differ.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void init()
    {
        failOnStrayWarnings();
        m_w = std::make_unique<ProgramWindows>();
    }
    void cleanup() { m_w.reset(); }

    // The walk through the collection: the menu's pages in order, each from its top, then the
    // articles no label opens; round again after the last. Each step is where the selection
    // begins; the first is what typing alone selects.
    void walksTheCollection_data()
    {
        QTest::addColumn<QString>("startPane");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("spots");
        const auto spots = [](const char *list) { return QString::fromUtf8(list).split(u' '); };
        QTest::addRow("from no article, forward")
            << QString() << u"GMAccessLevel"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers()
            << spots("- mf1:154 mf2:78 mf2:162 mf7:114 mf1:154");
        QTest::addRow("from no article, backward")
            << QString() << u"gmaccesslevel"_s << int(Qt::Key_Return)
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << spots("- mf7:114 mf2:162 mf2:78 mf1:154 mf7:114");
        QTest::addRow("typing in an article")
            << u"mf2"_s << u"GMACCESSLEVEL"_s << int(Qt::Key_Enter) << Qt::KeyboardModifiers()
            << spots("mf2:78 mf2:162 mf7:114 mf1:154 mf2:78");
        QTest::addRow("server page and the articles without a label")
            << QString() << u"tower"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers()
            << spots("- ms4:17 ms2:10 mp5:394 mp5:497 mp5:845 ms1:34 ms4:17");
        QTest::addRow("F3 and Shift+F3")
            << u"mp5"_s << u"Tower"_s << int(Qt::Key_F3) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << spots("mp5:394 ms2:10 ms4:17 ms1:34 mp5:845 mp5:497");
    }

    void walksTheCollection()
    {
        QFETCH(QString, startPane);
        QFETCH(QString, query);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, spots);
        TForm3 &viewer = m_w->viewer;
        if (!startPane.isEmpty())
            m_w->menu.openArticle(QLatin1StringView(startPane.toLatin1()));
        viewer.openFind();
        viewer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        FindBar *bar = viewer.find()->bar();
        QTest::keyClicks(bar->field, query);
        QStringList walked{selectedSpot(viewer)};
        for (qsizetype step = 1; step < spots.size(); ++step) {
            if (key == Qt::Key_F3)
                QTest::keyClick(&viewer, Qt::Key_F3, modifiers);
            else
                QTest::keyClick(bar->field, Qt::Key(key), modifiers);
            walked.append(selectedSpot(viewer));
            QVERIFY2(selectionClearOfBar(viewer, bar), qPrintable(walked.last()));
            QCOMPARE(visiblePanes(viewer).size(), 1);
            QCOMPARE(viewer.windowTitle(), u"Tobrelin v4.0"_s);
        }
        QCOMPARE(walked, spots);
    }

    void resultLine_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("line");
        // In mf6 "ещё" once, and "еще" or "ещё" in 14 other articles.
        QTest::addRow("е for ё") << u"ЕЩЕ"_s << u"1 из 1 · ещё в 14 статьях"_s;
        QTest::addRow("ё as written") << u"ещё"_s << u"1 из 1 · ещё в 14 статьях"_s;
        QTest::addRow("not here") << u"GMAccessLevel"_s << u"Здесь нет · есть в 3 статьях"_s;
        QTest::addRow("only here") << u"l2npc (У"_s << u"1 из 1"_s;
        QTest::addRow("nowhere") << u"щщщ"_s << u"Не найдено"_s;
        QTest::addRow("very long") << QString(10000, u'я') << u"Не найдено"_s;
        QTest::addRow("control characters") << u"L2\x01\x1b"_s << u"Не найдено"_s;
        QTest::addRow("lone surrogate") << QString(QChar(0xD800)) + u"сборка"_s << u"Не найдено"_s;
        QTest::addRow("only spaces") << u"   "_s << u"Здесь нет · есть в 5 статьях"_s;
    }

    void resultLine()
    {
        QFETCH(QString, query);
        QFETCH(QString, line);
        m_w->menu.openArticle("mf6"_L1);
        m_w->viewer.openFind();
        FindBar *bar = m_w->viewer.find()->bar();
        bar->field->setText(query);
        QCOMPARE(bar->result->text(), line);
        QCOMPARE(bar->field->text(), query);
    }

    // Two lines copied from an article and pasted into the field are found where they stand.
    void pastedLines()
    {
        m_w->menu.openArticle("mf1"_L1);
        m_w->viewer.openFind();
        FindBar *bar = m_w->viewer.find()->bar();
        QGuiApplication::clipboard()->setText(u"DatapackRoot=.\r\nGMAccessLevel=100"_s);
        bar->field->paste();
        QCOMPARE(bar->result->text(), u"Здесь нет · есть в 1 статье"_s);
        QTest::keyClick(bar->field, Qt::Key_Return);
        QCOMPARE(selectedSpot(m_w->viewer), u"mf2:77"_s);
    }

    // With nothing found, closing the bar leaves the window exactly as it was before it opened.
    void closingWithNothingFoundLeavesNoTrace_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addRow("nothing typed") << QStringList{};
        QTest::addRow("nothing found") << QStringList{u"qzqz"_s};
        QTest::addRow("found, then no more") << QStringList{u"GMAccessLevel"_s, u"zz"_s};
        QTest::addRow("found, then erased") << QStringList{u"server"_s, QString(6, u'\b')};
        QTest::addRow("found in another article, then no more") << QStringList{u"tower"_s, u"\n"_s, u"zz"_s};
    }

    void closingWithNothingFoundLeavesNoTrace()
    {
        QFETCH(QStringList, typed);
        TForm3 &viewer = m_w->viewer;
        m_w->menu.openArticle("mf2"_L1);
        QPlainTextEdit *editor = viewer.mf2->editor();
        viewer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        editor->setFocus();
        QTextCursor cursor(editor->document());
        cursor.setPosition(5000);
        cursor.setPosition(5012, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        editor->verticalScrollBar()->setValue(120);
        const QImage before = viewer.grab().toImage();

        QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
        FindBar *bar = viewer.find()->bar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->field->hasFocus());
        for (const QString &keys : typed) {
            if (keys == u"\n")
                QTest::keyClick(bar->field, Qt::Key_Return);
            else if (keys.startsWith(u'\b'))
                for (qsizetype i = 0; i < keys.size(); ++i)
                    QTest::keyClick(bar->field, Qt::Key_Backspace);
            else
                QTest::keyClicks(bar->field, keys);
        }
        if (typed.contains(u"\n"))
            QCOMPARE(viewer.shownPane(), viewer.ms4);
        QTest::keyClick(bar->field, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QVERIFY(viewer.isVisible());
        if (typed.contains(u"\n"))
            return; // the walk went on to another article, which stays
        QVERIFY(editor->hasFocus());
        QCOMPARE(viewer.grab().toImage(), before);
    }

    // After a step to a match, closing the bar leaves the article at that match, selected, and the
    // pane has its whole area back.
    void closingAtAMatchKeepsIt()
    {
        TForm3 &viewer = m_w->viewer;
        m_w->menu.openArticle("mf7"_L1);
        viewer.openFind();
        FindBar *bar = viewer.find()->bar();
        QTest::keyClicks(bar->field, u"gmaccesslevel"_s);
        QTest::keyClick(bar->field, Qt::Key_Escape);
        QCOMPARE(selectedSpot(viewer), u"mf7:114"_s);
        QPlainTextEdit *editor = viewer.mf7->editor();
        QCOMPARE(editor->geometry(), viewer.mf7->rect());
        QVERIFY(editor->extraSelections().isEmpty());
        QCOMPARE(viewer.size(), QSize(680, 445));
    }

    // The first Esc closes the bar, the next one the window; Ctrl+F in the menu brings the window
    // back as it was, with the bar open.
    void escapeAndCtrlF()
    {
        TForm3 &viewer = m_w->viewer;
        m_w->menu.openArticle("ms11"_L1);
        viewer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QTest::keyClick(viewer.ms11->editor(), Qt::Key_F, Qt::ControlModifier);
        FindBar *bar = viewer.find()->bar();
        QVERIFY(bar->isVisible());
        QTest::keyClick(bar->field, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QVERIFY(viewer.isVisible());
        QTest::keyClick(viewer.ms11->editor(), Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());

        m_w->menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_w->menu));
        QTest::keyClick(&m_w->menu, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(viewer.isVisible());
        QVERIFY(bar->isVisible());
        QCOMPARE(visiblePanes(viewer), QStringList{u"ms11"_s});
    }

    // The field and the result line carry names for a screen reader.
    void accessibleNames()
    {
        FindBar *bar = m_w->viewer.find()->bar();
        QCOMPARE(bar->field->accessibleName(), u"Найти во всех статьях"_s);
        QCOMPARE(bar->result->accessibleName(), u"Результат поиска"_s);
    }

private:
    std::unique_ptr<ProgramWindows> m_w;
};

TOBRELIN_TEST_MAIN(FindBarTest)
#include "find_bar_test.moc"
