#include "definition_font.h"
#include "stray_warnings.h"
#include "tmemo.h"
#include "tobrelin_test_main.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Forty numbered lines; every fifth is long enough to wrap several times in the box.
QStringList fixtureLines()
{
    QStringList lines;
    for (int i = 0; i < 40; ++i) {
        QString line = u"Строка %1"_s.arg(i);
        if (i % 5 == 2) {
            for (int word = 0; word < 30; ++word)
                line += u" слово%1"_s.arg(word);
        }
        lines.append(line);
    }
    return lines;
}

struct Harness
{
    Harness()
    {
        memo.setGeometry(0, 0, 300, 120);
        memo.setColor(QColor(192, 192, 192));
        memo.setFont(font(8));
        memo.setLines(fixtureLines());
        memo.show();
    }

    // The block's lines, laid out now if they have not been drawn yet.
    QTextLayout *layoutOf(const QTextBlock &block)
    {
        memo.editor()->document()->documentLayout()->blockBoundingRect(block);
        return block.layout();
    }

    static QFont font(int points)
    {
        return DefinitionFont::resolve(QFont(QString::fromLatin1(DefinitionFont::designFamily), points));
    }

    // Whether a character's place is on the first line the viewport shows, which may begin a pixel
    // above it.
    static bool onTopLine(const QRect &place)
    {
        return place.center().y() >= 0 && place.center().y() < place.height();
    }

    // Where the character at the position is drawn in the box's viewport.
    QRect placeOf(int position)
    {
        QTextCursor cursor(memo.editor()->document());
        cursor.setPosition(position);
        return memo.editor()->cursorRect(cursor);
    }

    TMemo memo;
};

double relativeLuminance(QRgb colour)
{
    auto linear = [](int level) {
        const double v = level / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

void wheel(QWidget *widget, int angle, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(20, 20);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class MemoTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }

    // From the outside in: dark grey, black at the top and left; white, light grey at the bottom
    // and right; inside the box's own size.
    void sunkenEdge_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        const QColor darkGrey(128, 128, 128), black(0, 0, 0), white(255, 255, 255), lightGrey(223, 223, 223);
        QTest::addRow("top, outer") << QPoint(100, 0) << darkGrey;
        QTest::addRow("top, inner") << QPoint(100, 1) << black;
        QTest::addRow("left, outer") << QPoint(0, 60) << darkGrey;
        QTest::addRow("left, inner") << QPoint(1, 60) << black;
        QTest::addRow("bottom, outer") << QPoint(100, 119) << white;
        QTest::addRow("bottom, inner") << QPoint(100, 118) << lightGrey;
        QTest::addRow("right, outer") << QPoint(299, 60) << white;
        QTest::addRow("right, inner") << QPoint(298, 60) << lightGrey;
        QTest::addRow("inside the edge") << QPoint(2, 116) << QColor(192, 192, 192);
    }

    void sunkenEdge()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        Harness h;
        h.memo.setLines({QString()});
        const QImage look = h.memo.grab().toImage();
        QCOMPARE(look.size(), QSize(300, 120));
        QCOMPARE(look.pixelColor(pixel), colour);
    }

    void scrollBarThumbStandsOut_data()
    {
        QTest::addColumn<QColor>("desktopBackground");
        QTest::addColumn<QColor>("desktopText");
        QTest::addRow("light desktop") << QColor(239, 239, 239) << QColor(0, 0, 0);
        QTest::addRow("dark desktop") << QColor(40, 40, 40) << QColor(230, 230, 230);
    }

    // Along the middle of the scroll bar, between its arrows, the thumb's edge meets the track
    // with a contrast that a reader sees at a glance, whatever the desktop's colours.
    void scrollBarThumbStandsOut()
    {
        QFETCH(QColor, desktopBackground);
        QFETCH(QColor, desktopText);
        const QPalette before = QApplication::palette();
        QPalette desktop;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            desktop.setColor(role, desktopBackground);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            desktop.setColor(role, desktopText);
        QApplication::setPalette(desktop);
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });

        Harness h;
        QScrollBar *bar = h.memo.editor()->verticalScrollBar();
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
        const QImage look = bar->grab().toImage();
        const int x = look.width() / 2;
        // The arrow buttons at the ends are as tall as the bar is wide.
        double strongest = 1;
        for (int y = look.width() + 1; y < look.height() - look.width() - 1; ++y)
            strongest = qMax(strongest, contrastRatio(look.pixel(x, y), look.pixel(x, y + 1)));
        QVERIFY2(strongest >= 3, qPrintable(u"strongest contrast %1"_s.arg(strongest)));
    }

    void zoomGestures_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("resets");
        QTest::addRow("Ctrl+plus") << u"plus"_s << QList<int>{1} << 0;
        QTest::addRow("Ctrl+= without Shift") << u"equal"_s << QList<int>{1} << 0;
        QTest::addRow("Ctrl+minus") << u"minus"_s << QList<int>{-1} << 0;
        QTest::addRow("Ctrl+0") << u"zero"_s << QList<int>{} << 1;
        QTest::addRow("Ctrl+wheel forward") << u"wheel 120"_s << QList<int>{1} << 0;
        QTest::addRow("Ctrl+wheel back two notches") << u"wheel -240"_s << QList<int>{-2} << 0;
        QTest::addRow("half notches add up") << u"wheel 60, wheel 60"_s << QList<int>{1} << 0;
        QTest::addRow("half a notch is not yet a step") << u"wheel 60"_s << QList<int>{} << 0;
        QTest::addRow("plus without Ctrl") << u"plain plus"_s << QList<int>{} << 0;
    }

    void zoomGestures()
    {
        QFETCH(QString, gesture);
        QFETCH(QList<int>, steps);
        QFETCH(int, resets);
        Harness h;
        QSignalSpy zoom(&h.memo, &TMemo::zoomRequested);
        QSignalSpy reset(&h.memo, &TMemo::zoomResetRequested);
        for (const QString &part : gesture.split(u", "_s)) {
            if (part.startsWith(u"wheel"))
                wheel(h.memo.editor()->viewport(), part.section(u' ', 1).toInt(), Qt::ControlModifier);
            else if (part == u"plus")
                QTest::keyClick(h.memo.editor(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
            else if (part == u"equal")
                QTest::keyClick(h.memo.editor(), Qt::Key_Equal, Qt::ControlModifier);
            else if (part == u"minus")
                QTest::keyClick(h.memo.editor(), Qt::Key_Minus, Qt::ControlModifier);
            else if (part == u"zero")
                QTest::keyClick(h.memo.editor(), Qt::Key_0, Qt::ControlModifier);
            else
                QTest::keyClick(h.memo.editor(), Qt::Key_Plus);
        }
        QList<int> requested;
        for (const QList<QVariant> &call : zoom)
            requested.append(call.first().toInt());
        QCOMPARE(requested, steps);
        QCOMPARE(reset.count(), resets);
        QCOMPARE(h.memo.text(), fixtureLines().join(u"\r\n"_s) + u"\r\n"_s);
    }

    // A lines file's lines, each ended with CR LF, whether the pane is still light or its box is
    // made.
    void linesFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("last line ended") << "a\nb\n"_ba << u"a\r\nb\r\n"_s;
        QTest::newRow("last line not ended") << "a\nb"_ba << u"a\r\nb\r\n"_s;
        QTest::newRow("empty last line") << "a\n\n"_ba << u"a\r\n\r\n"_s;
        QTest::newRow("empty lines between") << "a\n\n\nb\n"_ba << u"a\r\n\r\n\r\nb\r\n"_s;
        QTest::newRow("empty file") << ""_ba << u"\r\n"_s;
        QTest::newRow("UTF-8") << "Строка\nещё\n"_ba << u"Строка\r\nещё\r\n"_s;
    }

    void linesFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QFile lines(dir.filePath(u"lines.txt"_s));
        QVERIFY(lines.open(QIODevice::WriteOnly));
        lines.write(file);
        lines.close();
        TMemo memo;
        memo.setLinesFile(lines.fileName());
        QCOMPARE(memo.text(), text);
        QVERIFY(!memo.hasEditor());
        memo.editor();
        QCOMPARE(memo.text(), text);
    }

    void unreadableLinesFileLeavesThePaneEmpty()
    {
        TMemo memo;
        memo.setLinesFile(u"/nonexistent/lines.txt"_s);
        QTest::ignoreMessage(QtWarningMsg, "Text /nonexistent/lines.txt cannot be read");
        QCOMPARE(memo.editor()->toPlainText(), QString());
    }

    void wheelWithoutCtrlScrolls()
    {
        Harness h;
        QSignalSpy zoom(&h.memo, &TMemo::zoomRequested);
        wheel(h.memo.editor()->viewport(), -120, Qt::NoModifier);
        QVERIFY(h.memo.editor()->verticalScrollBar()->value() > 0);
        QCOMPARE(zoom.count(), 0);
    }

    // The character that begins the top line is still on the top line in the other font.
    void fontChangeKeepsTheTopLine_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("lineInBlock");
        QTest::addColumn<int>("points");
        QTest::addRow("short line, larger") << 10 << 0 << 14;
        QTest::addRow("wrapped line's start, larger") << 12 << 0 << 14;
        QTest::addRow("inside a wrapped line, larger") << 12 << 3 << 16;
        QTest::addRow("inside a wrapped line, smaller") << 17 << 3 << 8;
    }

    void fontChangeKeepsTheTopLine()
    {
        QFETCH(int, block);
        QFETCH(int, lineInBlock);
        QFETCH(int, points);
        Harness h;
        if (points == 8)
            h.memo.setTextFont(Harness::font(16));
        const QTextBlock top = h.memo.editor()->document()->findBlockByNumber(block);
        QVERIFY(h.layoutOf(top)->lineCount() > lineInBlock);
        h.memo.editor()->verticalScrollBar()->setValue(top.firstLineNumber() + lineInBlock);
        const int first = top.position() + top.layout()->lineAt(lineInBlock).textStart();
        QVERIFY(Harness::onTopLine(h.placeOf(first)));

        h.memo.setTextFont(Harness::font(points));
        QCOMPARE(h.memo.font().pixelSize(), DefinitionFont::pixelHeight(points));
        QCOMPARE(h.memo.size(), QSize(300, 120));
        const QRect place = h.placeOf(first);
        QVERIFY2(Harness::onTopLine(place), qPrintable(QString::number(place.top())));
    }
};

TOBRELIN_TEST_MAIN(MemoTest)
#include "memo_test.moc"
