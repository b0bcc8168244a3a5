#pragma once

#include <QPlainTextEdit>

// The text box inside a TMemo: read-only, multi-line, word wrap, a vertical scroll bar only. The
// reader can place the caret, scroll, select and copy; typing, pasting, cutting and deleting change
// nothing. A tab advances to the next stop every eight average character widths of its font. A
// sunken two-pixel edge runs inside its size. Ctrl with the wheel or with plus, minus or 0 asks for
// larger, smaller or defined text.
class MemoEditor : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MemoEditor)

public:
    explicit MemoEditor(QWidget *parent = nullptr);

    // Where in the text the first visible line begins; and scrolling that place to the top.
    int topLinePosition() const;
    void showLineAtTop(int position);

signals:
    // Larger (positive) or smaller (negative) text by so many steps.
    void zoomRequested(int steps);
    // The text at its defined size.
    void zoomResetRequested();

protected:
    // What is copied or dragged out of the box is its plain text only, so that a command or a
    // statement arrives exactly as shown, whatever format the receiving program prefers.
    QMimeData *createMimeDataFromSelection() const override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void updateTabStops();
    void paintSunkenEdge();

    int m_wheelTurn = 0; // wheel angle not yet taken as a zoom step
};
