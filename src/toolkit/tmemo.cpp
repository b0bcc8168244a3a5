#include "tmemo.h"

#include "fixed_colours.h"
#include "memo_editor.h"

#include <QFile>

namespace {

QString joinedLines(const QStringList &lines)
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
    return text;
}

// The lines of a UTF-8 file, each followed by CR LF; empty if the file cannot be read. The file's
// lines end in LF, the last one optionally. Replaced in one piece rather than split into lines and
// joined again: the largest article has some two thousand lines.
QString textOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Text %s cannot be read", qPrintable(path));
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    text += QLatin1String("\r\n");
    return text;
}

} // namespace

TMemo::TMemo(QWidget *parent)
    : QWidget(parent)
{
    // The box takes the focus; the pane only hands it on.
    setFocusPolicy(Qt::NoFocus);
}

void TMemo::setLinesFile(const QString &resourcePath)
{
    m_linesFile = resourcePath;
    m_lines.clear();
    if (m_editor)
        m_editor->setPlainText(textOfFile(resourcePath));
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

void TMemo::setTitle(const QString &title)
{
    m_title = title;
    if (m_editor)
        m_editor->setAccessibleName(title);
}

void TMemo::setLines(const QStringList &lines)
{
    m_linesFile.clear();
    if (m_editor)
        m_editor->setPlainText(joinedLines(lines));
    else
        m_lines = lines;
}

QString TMemo::sourceText() const
{
    return m_linesFile.isEmpty() ? joinedLines(m_lines) : textOfFile(m_linesFile);
}

QString TMemo::text() const
{
    if (!m_editor)
        return sourceText();
    QString plain = m_editor->toPlainText();
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

void TMemo::setTextFont(const QFont &font)
{
    if (font == this->font())
        return;
    // A light pane's box takes the font when it is made.
    const int top = m_editor ? m_editor->topLinePosition() : 0;
    setFont(font);
    if (m_editor)
        m_editor->showLineAtTop(top);
}

void TMemo::setBottomInset(int pixels)
{
    m_bottomInset = pixels;
    if (m_editor)
        m_editor->setGeometry(editorRect());
}

QRect TMemo::editorRect() const
{
    return rect().adjusted(0, 0, 0, -m_bottomInset);
}

QPlainTextEdit *TMemo::editor()
{
    if (!m_editor) {
        auto *editor = new MemoEditor(this);
        // Sized before it is filled, so the text is laid out once, at the pane's width.
        editor->setGeometry(editorRect());
        editor->setPlainText(sourceText());
        // Named as it is made rather than with the pane: naming a control tells the accessibility
        // bridge, which is not to be woken before the first window shows.
        editor->setAccessibleName(m_title);
        m_lines.clear();
        setFocusProxy(editor);
        connect(editor, &MemoEditor::zoomRequested, this, &TMemo::zoomRequested);
        connect(editor, &MemoEditor::zoomResetRequested, this, &TMemo::zoomResetRequested);
        editor->show();
        m_editor = editor;
    }
    return m_editor;
}

void TMemo::showEvent(QShowEvent *event)
{
    editor();
    QWidget::showEvent(event);
}

void TMemo::resizeEvent(QResizeEvent *event)
{
    if (m_editor)
        m_editor->setGeometry(editorRect());
    QWidget::resizeEvent(event);
}
