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

// Every pane holds a text of its own for these tests, so that what is found where is fixed here
// and not by the wording of the articles: numbered lines, with these lines planted among them.
struct PlantedLine
{
    const char *pane;
    int line; // from 1
    const char *text;
};

constexpr int fixtureLines = 160;

constexpr PlantedLine plantedLines[] = {
    {"mf1", 120, "Какой уровень админский, задает GMAccessLevel в файле"},
    {"mf1", 5, "еще раз"},
    {"mf2", 39, "DatapackRoot=."},
    {"mf2", 40, "GMAccessLevel=100"},
    {"mf2", 100, "C:\\l2j\\gameserver"},
    {"mf2", 130, "Число 100 должно быть не меньше GMAccessLevel."},
    {"mf6", 2, "- L2NPC (у многих сборок ещё есть"},
    {"mf7", 90, "Какой уровень считается ГМским, задаёт gmaccesslevel"},
    {"mk2", 7, "и ещё"},
    {"mp3", 9, "ЕЩЁ"},
    {"mp14", 11, "a   b"},
    {"mp16", 12, "c   d"},
    {"ms4", 17, "- зависание NPC у входа в Cruma Tower."},
    {"ms2", 10, "- мобы в Tower of Insolence снова агрятся;"},
    {"mp5", 30, "4860 - Lance - Towering Blow"},
    {"mp5", 60, "4862 - Halberd - Towering Blow"},
    {"mp5", 140, "103 - Tower Shield"},
    {"ms1", 34, "- мобы не застревают у стен Cruma Tower."},
};

// The articles in the order of the menu's pages, each from the top, then those no label opens.
constexpr const char *menuOrder[] = {
    "mf1",  "mf2",  "mf3",  "mf4",  "mf5",  "mf6",  "mf7",  "mk1",  "mk2",  "mk3",  "ms4",  "ms3",
    "ms2",  "ms5",  "ms6",  "ms7",  "ms9",  "ms11", "ms12", "ms13", "mp1",  "mp5",  "mp6",  "mp7",
    "mp8",  "mp9",  "mp10", "mp11", "mp12", "mp13", "mp14", "mp15", "mp16", "mp17", "mp18", "mp19",
    "mp20", "mp21", "mp22", "mp23", "ms1",  "ms8",  "ms10", "mp4",  "mp3",  "mp2"};

// Gives every pane its fixture text; each pane's line 3 holds "Walkmark".
void plantFixture(TForm3 &viewer)
{
    for (TMemo *pane : viewer.findChildren<TMemo *>()) {
        const QString key = pane->objectName();
        QStringList lines;
        for (int line = 1; line <= fixtureLines; ++line)
            lines.append(key + u": строка "_s + QString::number(line));
        lines[2] += u" Walkmark"_s;
        for (const PlantedLine &planted : plantedLines) {
            if (key == QLatin1StringView(planted.pane))
                lines[planted.line - 1] = QString::fromUtf8(planted.text);
        }
        pane->setLines(lines);
    }
}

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
        plantFixture(m_w->viewer);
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
            << spots("- mf1:120 mf2:40 mf2:130 mf7:90 mf1:120");
        QTest::addRow("from no article, backward")
            << QString() << u"gmaccesslevel"_s << int(Qt::Key_Return)
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << spots("- mf7:90 mf2:130 mf2:40 mf1:120 mf7:90");
        QTest::addRow("typing in an article")
            << u"mf2"_s << u"GMACCESSLEVEL"_s << int(Qt::Key_Enter) << Qt::KeyboardModifiers()
            << spots("mf2:40 mf2:130 mf7:90 mf1:120 mf2:40");
        QTest::addRow("server page and the articles without a label")
            << QString() << u"tower"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers()
            << spots("- ms4:17 ms2:10 mp5:30 mp5:60 mp5:140 ms1:34 ms4:17");
        QTest::addRow("F3 and Shift+F3")
            << u"mp5"_s << u"Tower"_s << int(Qt::Key_F3) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << spots("mp5:30 ms2:10 ms4:17 ms1:34 mp5:140 mp5:60");
        QStringList everyArticle{u"-"_s};
        for (const char *pane : menuOrder)
            everyArticle.append(QString::fromLatin1(pane) + u":3"_s);
        everyArticle.append(u"mf1:3"_s);
        QTest::addRow("every article in the menu's order")
            << QString() << u"walkmark"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers() << everyArticle;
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
        // In mf6 "ещё" once, and "еще" or "ещё" in three other articles.
        QTest::addRow("е for ё") << u"ЕЩЕ"_s << u"1 из 1 · ещё в 3 статьях"_s;
        QTest::addRow("ё as written") << u"ещё"_s << u"1 из 1 · ещё в 3 статьях"_s;
        QTest::addRow("not here") << u"GMAccessLevel"_s << u"Здесь нет · есть в 3 статьях"_s;
        QTest::addRow("only here") << u"l2npc (У"_s << u"1 из 1"_s;
        QTest::addRow("every article") << u"строка"_s << u"1 из 159 · ещё в 45 статьях"_s;
        QTest::addRow("nowhere") << u"щщщ"_s << u"Не найдено"_s;
        QTest::addRow("very long") << QString(10000, u'я') << u"Не найдено"_s;
        QTest::addRow("control characters") << u"строка\x01\x1b"_s << u"Не найдено"_s;
        QTest::addRow("lone surrogate") << QString(QChar(0xD800)) + u"строка"_s << u"Не найдено"_s;
        QTest::addRow("only spaces") << u"   "_s << u"Здесь нет · есть в 2 статьях"_s;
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
        QCOMPARE(selectedSpot(m_w->viewer), u"mf2:39"_s);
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
        cursor.setPosition(2000);
        cursor.setPosition(2012, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        editor->verticalScrollBar()->setValue(60);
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
        QCOMPARE(selectedSpot(viewer), u"mf7:90"_s);
        QPlainTextEdit *editor = viewer.mf7->editor();
        QCOMPARE(editor->geometry(), viewer.mf7->rect());
        QVERIFY(editor->extraSelections().isEmpty());
        QCOMPARE(viewer.size(), QSize(680, 445));
    }

    // The first Esc closes the bar, the next one the window; Ctrl+F in the menu brings the window
    // back as it was, with the bar open, and Esc in the article closes the bar again.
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

        // From the article too, the bar goes first.
        QTest::keyClick(viewer.ms11->editor(), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QVERIFY(viewer.isVisible());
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
