#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A read-only, multi-line text box with word wrap and a vertical scroll bar only. The reader can
// place the caret, scroll, select and copy; typing, pasting, cutting and deleting change nothing.
// Its text is a list of lines, each followed by CR LF, the last one included. The lines can come
// from a UTF-8 file in the program's resources (LinesFile). A sunken two-pixel edge runs inside its
// size. Ctrl with the wheel or with plus, minus or 0 asks for larger, smaller or defined text; what
// size that is the window decides (setTextFont).
class TMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMemo)
    Q_PROPERTY(QString LinesFile READ LinesFile WRITE setLinesFile)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)

public:
    explicit TMemo(QWidget *parent = nullptr);

    QString LinesFile() const { return m_linesFile; }
    void setLinesFile(const QString &resourcePath);
    QColor Color() const;
    // A background of its own; the text on it is then dark, whatever the desktop's colours.
    void setColor(const QColor &color);

    void setLines(const QStringList &lines);
    // The text with CR LF line breaks, as the box holds it.
    QString text() const;

    // Draws the text in another font; the line that was first visible stays at the top.
    void setTextFont(const QFont &font);

    static QStringList readLines(const QString &path);

signals:
    // Larger (positive) or smaller (negative) text by so many steps.
    void zoomRequested(int steps);
    // The text at its defined size.
    void zoomResetRequested();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void updateTabStops();
    void paintSunkenEdge();
    // Where in the text the first visible line begins.
    int topLinePosition() const;
    void showLineAtTop(int position);

    QString m_linesFile;
    int m_wheelTurn = 0; // wheel angle not yet taken as a zoom step
};
