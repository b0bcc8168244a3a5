#include "stray_warnings.h"
#include "tobrelin_test_main.h"
#include "window_probes.h"

#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

struct LabelledTopic
{
    const char *label;
    const char *pane;
};

// The forty topics the menu reaches, page by page from the top; a pane's number need not be its
// topic's.
constexpr LabelledTopic labelledTopics[] = {
    {"fl1", "mf1"},   {"fl2", "mf2"},   {"fl3", "mf3"},   {"fl4", "mf4"},   {"fl5", "mf5"},
    {"fl6", "mf6"},   {"fl7", "mf7"},   {"kl1", "mk1"},   {"kl2", "mk2"},   {"kl3", "mk3"},
    {"sl3", "ms4"},   {"sl2", "ms3"},   {"sl1", "ms2"},   {"sl4", "ms5"},   {"sl5", "ms6"},
    {"sl6", "ms7"},   {"sl7", "ms9"},   {"sl8", "ms11"},  {"sl9", "ms12"},  {"sl10", "ms13"},
    {"pl1", "mp1"},   {"pl2", "mp5"},   {"pl3", "mp6"},   {"pl4", "mp7"},   {"pl5", "mp8"},
    {"pl6", "mp9"},   {"pl7", "mp10"},  {"pl8", "mp11"},  {"pl9", "mp12"},  {"pl10", "mp13"},
    {"pl11", "mp14"}, {"pl12", "mp15"}, {"pl13", "mp16"}, {"pl14", "mp17"}, {"pl15", "mp18"},
    {"pl16", "mp19"}, {"pl17", "mp20"}, {"pl18", "mp21"}, {"pl19", "mp22"}, {"pl20", "mp23"},
};

// The image button that shows a label's page: FAQ, client, server, then the two pages of
// miscellany with ten topics each.
QString pageImageOf(const QString &label)
{
    if (label.startsWith(u"fl"))
        return u"Image3"_s;
    if (label.startsWith(u"kl"))
        return u"Image2"_s;
    if (label.startsWith(u"sl"))
        return u"Image5"_s;
    return QStringView(label).mid(2).toInt() <= 10 ? u"Image6"_s : u"Image4"_s;
}

void openTopic(ProgramWindows &w, const QString &label)
{
    click(w.menu.findChild<TImage *>(pageImageOf(label)));
    auto *control = w.menu.findChild<TLabel *>(label);
    QVERIFY2(control && control->isVisible(), qPrintable(label));
    click(control, QPoint(3, 3));
}

// The article file's lines, each followed by CR LF.
QString articleText(const QString &key)
{
    QFile file(u":/articles/"_s + key + u".txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    QString text;
    for (const QString &line : lines)
        text += line + u"\r\n"_s;
    return text;
}

} // namespace

// The suite runs twice: with the panes as the program makes them, each light until it is first
// shown or its text box is asked for, and with every pane filled at start. A light pane has to
// behave exactly like a filled one.
class ViewerTest : public QObject
{
    Q_OBJECT

public:
    explicit ViewerTest(bool fillAtStart)
        : m_fillAtStart(fillAtStart)
    {
    }

private slots:
    void initTestCase() { qInfo(m_fillAtStart ? "every pane filled at start" : "panes light until shown"); }

    // Every test starts from the windows as the program creates them.
    void init()
    {
        failOnStrayWarnings();
        m_w = std::make_unique<ProgramWindows>();
        if (m_fillAtStart) {
            for (TMemo *pane : m_w->viewer.findChildren<TMemo *>())
                pane->editor();
        }
    }
    void cleanup() { m_w.reset(); }

    void panesAreLightUntilShown()
    {
        if (m_fillAtStart)
            QSKIP("every pane is filled at start");
        for (const TMemo *pane : m_w->viewer.findChildren<TMemo *>())
            QVERIFY2(!pane->hasEditor(), qPrintable(pane->objectName()));
        openTopic(*m_w, u"sl8"_s);
        QCOMPARE(visiblePanes(m_w->viewer), QStringList{u"ms11"_s});
        QStringList filled;
        for (const TMemo *pane : m_w->viewer.findChildren<TMemo *>()) {
            if (pane->hasEditor())
                filled.append(pane->objectName());
        }
        QCOMPARE(filled, QStringList{u"ms11"_s});
        QVERIFY(m_w->viewer.ms11->editor()->isVisible());
    }

    void panesAsDefined()
    {
        const TForm3 &viewer = m_w->viewer;
        QCOMPARE(viewer.caption(), u"Tobrelin v4.0"_s);
        QVERIFY(viewer.decorations().titleBar);
        QCOMPARE(viewer.pos(), QPoint(194, 182));
        const QList<TMemo *> panes = viewer.findChildren<TMemo *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(panes.size(), 46);
        QCOMPARE(panes.first()->objectName(), u"mf1"_s);
        QCOMPARE(panes.at(1)->objectName(), u"ms7"_s);
        QCOMPARE(panes.last()->objectName(), u"mf7"_s);
        for (TMemo *pane : panes) {
            const bool last = pane->objectName() == u"mf7";
            QCOMPARE(pane->geometry(), QRect(0, 0, last ? 680 : 670, last ? 445 : 440));
            QCOMPARE(pane->editor()->geometry(), pane->rect());
            QVERIFY(pane->editor()->isReadOnly());
            QCOMPARE(pane->editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(pane->editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(pane->Color(), QColor(192, 192, 192));
            QCOMPARE(pane->editor()->palette().color(QPalette::Base), QColor(192, 192, 192));
        }
    }

    void everyPaneHoldsItsWholeArticle()
    {
        for (const TMemo *pane : m_w->viewer.findChildren<TMemo *>()) {
            const QString expected = articleText(pane->objectName());
            QVERIFY(expected.size() > 100);
            QVERIFY2(pane->text() == expected, qPrintable(pane->objectName()));
        }
        const QPlainTextEdit *ids = m_w->viewer.mp5->editor();
        QCOMPARE(m_w->viewer.mp5->text().size(), 48540);
        QCOMPARE(ids->document()->blockCount(), 1902); // 1,901 lines and the empty one after them
        QVERIFY(!ids->document()->lastBlock().previous().text().isEmpty());
    }

    void labelsOpenTheirOwnPane_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("pane");
        for (const LabelledTopic &topic : labelledTopics)
            QTest::addRow("%s", topic.label)
                << QString::fromLatin1(topic.label) << QString::fromLatin1(topic.pane);
    }

    void labelsOpenTheirOwnPane()
    {
        QFETCH(QString, label);
        QFETCH(QString, pane);
        openTopic(*m_w, label);
        QVERIFY(m_w->viewer.isVisible());
        QCOMPARE(visiblePanes(m_w->viewer), QStringList{pane});
        const QSize client = pane == u"mf7" ? QSize(680, 445) : QSize(670, 440);
        QCOMPARE(m_w->viewer.size(), client);
        QVERIFY(QTest::qWaitForWindowActive(&m_w->viewer));
    }

    void fortyLabelsInTurnShowFortyPanes()
    {
        QSet<QString> shown;
        for (const LabelledTopic &topic : labelledTopics) {
            openTopic(*m_w, QString::fromLatin1(topic.label));
            const QStringList visible = visiblePanes(m_w->viewer);
            QCOMPARE(visible.size(), 1);
            shown.insert(visible.first());
        }
        QCOMPARE(shown.size(), 40);
        for (const auto key : {"ms1", "ms8", "ms10", "mp2", "mp3", "mp4"})
            QVERIFY(!shown.contains(QString::fromLatin1(key)));
    }

    void unlabelledCommandsOpenTheirPanes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pane");
        QTest::addRow("s21") << u"s21"_s << u"Banished Build Pack"_s << u"ms1"_s;
        QTest::addRow("s22") << u"s22"_s << u"Korrin Serverpack"_s << u"ms8"_s;
        QTest::addRow("s23") << u"s23"_s << u"Server Brannoc L2J C5"_s << u"ms10"_s;
        QTest::addRow("p99") << u"p99"_s << u"Eclipse,SVN,Source,Build"_s << u"mp4"_s;
        QTest::addRow("p999") << u"p999"_s << u"Addon server l2c4j от Gorvel"_s << u"mp3"_s;
        QTest::addRow("p9999") << u"p9999"_s << u"Два сервера на одном"_s << u"mp2"_s;
    }

    void unlabelledCommandsOpenTheirPanes()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, pane);
        auto *button = m_w->menu.findChild<QPushButton *>(command);
        QCOMPARE(button->text(), caption);
        QVERIFY(button->isHidden());
        button->click();
        QCOMPARE(visiblePanes(m_w->viewer), QStringList{pane});
    }

    void commandsKeepTheirOwnCaptions()
    {
        QCOMPARE(m_w->menu.s1->text(), u"Pellmark  C5 ServerPack"_s);
        QCOMPARE(m_w->menu.p10->text(), u"Динозавры из Interlude в c5"_s);
        QCOMPARE(m_w->menu.p13->text(), u"НПЦ баффер для С сервера"_s);
        QCOMPARE(m_w->menu.f1->text(), m_w->menu.fl1->text());
    }

    void firstViewStartsAtTheBeginning()
    {
        openTopic(*m_w, u"pl2"_s);
        QCOMPARE(m_w->viewer.mp5->editor()->verticalScrollBar()->value(), 0);
        QCOMPARE(m_w->viewer.mp5->editor()->textCursor().position(), 0);
    }

    void paneKeepsScrollAndSelectionAcrossSwitchingAndClosing()
    {
        openTopic(*m_w, u"pl3"_s);
        QPlainTextEdit *ids = m_w->viewer.mp6->editor();
        ids->verticalScrollBar()->setValue(ids->verticalScrollBar()->maximum() / 2);
        QTextCursor selection(ids->document());
        selection.setPosition(1000);
        selection.setPosition(1040, QTextCursor::KeepAnchor);
        ids->setTextCursor(selection);
        const int scrolled = ids->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        openTopic(*m_w, u"fl1"_s);
        QVERIFY(m_w->viewer.close());
        QVERIFY(m_w->viewer.isHidden());
        QVERIFY(m_w->menu.isVisible());
        openTopic(*m_w, u"pl3"_s);
        QCOMPARE(visiblePanes(m_w->viewer), QStringList{u"mp6"_s});
        QCOMPARE(ids->verticalScrollBar()->value(), scrolled);
        QCOMPARE(ids->textCursor().selectionStart(), 1000);
        QCOMPARE(ids->textCursor().selectionEnd(), 1040);
    }

    void viewerComesBackWhereTheUserMovedIt()
    {
        openTopic(*m_w, u"fl2"_s);
        m_w->viewer.move(50, 60);
        m_w->viewer.close();
        openTopic(*m_w, u"kl1"_s);
        QCOMPARE(m_w->viewer.pos(), QPoint(50, 60));
        QCOMPARE(visiblePanes(m_w->viewer), QStringList{u"mk1"_s});
    }

    void readOnlyRefusesEditsButCopies()
    {
        openTopic(*m_w, u"fl1"_s);
        TMemo *pane = m_w->viewer.mf1;
        QPlainTextEdit *box = pane->editor();
        const QString before = pane->text();
        QGuiApplication::clipboard()->setText(u"вставка"_s);
        pane->setFocus();
        QCOMPARE(m_w->viewer.focusWidget(), box);
        QTest::keyClicks(box, u"abc"_s);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_Backspace);
        box->paste();
        QTextCursor selection(box->document());
        selection.setPosition(0);
        selection.setPosition(13, QTextCursor::KeepAnchor);
        box->setTextCursor(selection);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(pane->text(), before);
        box->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Faq по Mysql:"_s);
    }

    void copyOffersPlainTextOnly_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("article");
        QTest::addRow("tabs and the longest line") << u"fl7"_s << u"mf7"_s;
        QTest::addRow("SQL and scripts") << u"pl16"_s << u"mp19"_s;
        QTest::addRow("commands among prose") << u"fl1"_s << u"mf1"_s;
    }

    // A program that prefers a richer format than plain text would get re-wrapped lines: the
    // clipboard offers the article's text only, line for line as the file has it.
    void copyOffersPlainTextOnly()
    {
        QFETCH(QString, label);
        QFETCH(QString, article);
        QFile file(QStringLiteral(TOBRELIN_RESOURCES_DIR "/articles/") + article + u".txt"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString lines = QString::fromUtf8(file.readAll());

        openTopic(*m_w, label);
        QPlainTextEdit *box = m_w->viewer.pane(QLatin1StringView(article.toLatin1()))->editor();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);

        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->formats(), QStringList{u"text/plain"_s});
        QCOMPARE(copied->text(), lines);
    }

    void sizeFollowsThePaneShown()
    {
        openTopic(*m_w, u"fl7"_s);
        QCOMPARE(m_w->viewer.size(), QSize(680, 445));
        openTopic(*m_w, u"sl3"_s);
        QCOMPARE(m_w->viewer.size(), QSize(670, 440));
        m_w->viewer.resize(900, 800);
        QCOMPARE(m_w->viewer.size(), QSize(670, 440));
        openTopic(*m_w, u"fl7"_s);
        QCOMPARE(m_w->viewer.size(), QSize(680, 445));
    }

    void choosingAPageLeavesTheViewerAlone()
    {
        openTopic(*m_w, u"sl1"_s);
        QCOMPARE(visiblePanes(m_w->viewer), QStringList{u"ms2"_s});
        const QPoint place = m_w->viewer.pos();
        click(m_w->menu.Image4);
        click(m_w->menu.Image2);
        QVERIFY(m_w->viewer.isVisible());
        QCOMPARE(visiblePanes(m_w->viewer), QStringList{u"ms2"_s});
        QCOMPARE(m_w->viewer.pos(), place);
    }

    void tabsAdvanceToStopsOfEightAverageWidths()
    {
        const QPlainTextEdit *pane = m_w->viewer.mf7->editor();
        QVERIFY(pane->tabStopDistance() > 8 * 4);
        QVERIFY(pane->tabStopDistance() < 8 * 9);
    }

private:
    const bool m_fillAtStart;
    std::unique_ptr<ProgramWindows> m_w;
};

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    ViewerTest light(false);
    ViewerTest filled(true);
    QTEST_SET_MAIN_SOURCE_PATH
    const int lightFailures = QTest::qExec(&light, argc, argv);
    return lightFailures + QTest::qExec(&filled, argc, argv);
}
#include "viewer_test.moc"
