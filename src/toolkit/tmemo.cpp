#include "tmemo.h"

#include "fixed_colours.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

namespace {

// The classic sunken edge, from the outside in: dark grey and black at the top and left, white and
// light grey at the bottom and right. Fixed, as the pane's own background is.
const QColor outerShadow(128, 128, 128);
const QColor innerShadow(0, 0, 0);
const QColor outerLight(255, 255, 255);
const QColor innerLight(223, 223, 223);

} // namespace

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Reserves the two pixels of the edge, which paintSunkenEdge() draws.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setUndoRedoEnabled(false);
    updateTabStops();
}

QStringList TMemo::readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Text %s cannot be read", qPrintable(path));
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void TMemo::setLinesFile(const QString &resourcePath)
{
    m_linesFile = resourcePath;
    setLines(readLines(resourcePath));
}

QColor TMemo::Color() const
{
    return palette().color(QPalette::Base);
}

void TMemo::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Text, FixedColours::windowText);
    setPalette(pal);
}

void TMemo::setLines(const QStringList &lines)
{
    QString text;
    qsizetype length = 0;
    for (const QString &line : lines)
        length += line.size() + 2;
    text.reserve(length);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    setPlainText(text);
}

QString TMemo::text() const
{
    QString plain = toPlainText();
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

void TMemo::setTextFont(const QFont &font)
{
    if (font == this->font())
        return;
    const int top = topLinePosition();
    setFont(font);
    showLineAtTop(top);
}

// The scroll bar counts lines, wrapped ones included, through the whole text.
int TMemo::topLinePosition() const
{
    const QTextBlock block = firstVisibleBlock();
    const int lineInBlock = verticalScrollBar()->value() - block.firstLineNumber();
    const QTextLayout *layout = block.layout();
    if (lineInBlock > 0 && layout && lineInBlock < layout->lineCount())
        return block.position() + layout->lineAt(lineInBlock).textStart();
    return block.position();
}

void TMemo::showLineAtTop(int position)
{
    const QTextBlock block = document()->findBlock(position);
    // Lines are laid out when needed; this one's are needed now.
    document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    verticalScrollBar()->setValue(block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
}

bool TMemo::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint)
        paintSunkenEdge();
    return handled;
}

void TMemo::paintSunkenEdge()
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const auto edge = [&painter](const QRect &box, const QColor &shadow, const QColor &light) {
        painter.setPen(shadow);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(light);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    edge(outer, outerShadow, outerLight);
    edge(inner, innerShadow, innerLight);
}

void TMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateTabStops();
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            emit zoomRequested(1);
            return;
        case Qt::Key_Minus:
            emit zoomRequested(-1);
            return;
        case Qt::Key_0:
            emit zoomResetRequested();
            return;
        default:
            break;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    m_wheelTurn += event->angleDelta().y();
    const int steps = m_wheelTurn / QWheelEvent::DefaultDeltasPerStep;
    m_wheelTurn -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        emit zoomRequested(steps);
    event->accept();
}

// A tab advances to the next stop every eight average character widths.
void TMemo::updateTabStops()
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetricsF metrics(font());
    setTabStopDistance(8 * metrics.horizontalAdvance(alphabet) / qreal(alphabet.size()));
}
