#pragma once

#include <QStringList>
#include <QWidget>

class MemoEditor;
class QPlainTextEdit;

// An article pane: a read-only, multi-line text box (MemoEditor) that fills the pane. Its text is
// a list of lines, each followed by CR LF, the last one included. The lines can come from a UTF-8
// file in the program's resources (LinesFile). Ctrl with the wheel or with plus, minus or 0 in the
// box asks for larger, smaller or defined text; what size that is the window decides (setTextFont).
//
// A window holds many panes and shows one at a time, so a pane stays light until it is first shown
// or its text box is first asked for (editor()): only then is the box made and filled. Before that
// it keeps where its text comes from and nothing more; its name, place, colour and font are its
// own from the start, and the box takes them on.
//
// Title names what the pane holds; a screen reader names the text box by it.
class TMemo : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMemo)
    Q_PROPERTY(QString LinesFile READ LinesFile WRITE setLinesFile)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)

public:
    explicit TMemo(QWidget *parent = nullptr);

    QString LinesFile() const { return m_linesFile; }
    void setLinesFile(const QString &resourcePath);
    QColor Color() const;
    // A background of its own; the text on it is then dark, whatever the desktop's colours.
    void setColor(const QColor &color);
    QString Title() const { return m_title; }
    void setTitle(const QString &title);

    void setLines(const QStringList &lines);
    // The text with CR LF line breaks, as the box holds it.
    QString text() const;

    // Draws the text in another font; the line that was first visible stays at the top.
    void setTextFont(const QFont &font);

    // Keeps a strip of so many pixels free along the pane's bottom edge, for a bar that the window
    // lays over it: the box, its scroll bar included, ends above the strip. 0 gives the box the
    // whole pane again.
    void setBottomInset(int pixels);

    // The text box, made and filled now if the pane has not been shown yet.
    QPlainTextEdit *editor();
    bool hasEditor() const { return m_editor; }

signals:
    // Larger (positive) or smaller (negative) text by so many steps.
    void zoomRequested(int steps);
    // The text at its defined size.
    void zoomResetRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The text as the box is to hold it, from the file or the lines given.
    QString sourceText() const;
    QRect editorRect() const;

    QString m_linesFile;
    QString m_title;
    QStringList m_lines; // lines given directly, until the box takes them
    MemoEditor *m_editor = nullptr;
    int m_bottomInset = 0;
};
