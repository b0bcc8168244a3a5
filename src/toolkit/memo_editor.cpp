#include "memo_editor.h"

#include "classic_scroll_bar.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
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

MemoEditor::MemoEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    giveClassicLook(verticalScrollBar());
    // Reserves the two pixels of the edge, which paintSunkenEdge() draws.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setUndoRedoEnabled(false);
    updateTabStops();
}

// The scroll bar counts lines, wrapped ones included, through the whole text.
int MemoEditor::topLinePosition() const
{
    const QTextBlock block = firstVisibleBlock();
    const int lineInBlock = verticalScrollBar()->value() - block.firstLineNumber();
    const QTextLayout *layout = block.layout();
    if (lineInBlock > 0 && layout && lineInBlock < layout->lineCount())
        return block.position() + layout->lineAt(lineInBlock).textStart();
    return block.position();
}

void MemoEditor::showLineAtTop(int position)
{
    const QTextBlock block = document()->findBlock(position);
    // Lines are laid out when needed; this one's are needed now.
    document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    verticalScrollBar()->setValue(block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
}

QMimeData *MemoEditor::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

bool MemoEditor::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint)
        paintSunkenEdge();
    return handled;
}

void MemoEditor::paintSunkenEdge()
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

void MemoEditor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateTabStops();
}

void MemoEditor::keyPressEvent(QKeyEvent *event)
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

void MemoEditor::wheelEvent(QWheelEvent *event)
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

void MemoEditor::updateTabStops()
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetricsF metrics(font());
    setTabStopDistance(8 * metrics.horizontalAdvance(alphabet) / qreal(alphabet.size()));
}
