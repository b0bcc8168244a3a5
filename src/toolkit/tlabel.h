#pragma once

#include "click_gesture.h"

#include <QColor>
#include <QLabel>

// A transparent label: draws only its text, on one line, and is as wide as its caption (AutoSize),
// measured in the face the definitions were laid out in.
// A click on it, or Enter or Space while it has the focus, emits clicked(). Its text is dark unless
// the definition gives it a colour.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLabel)
    Q_PROPERTY(QColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QColor TextColor() const;
    void setTextColor(const QColor &color);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    virtual void click();
    // Whether a click does anything: something listens to it, or the label acts on it itself.
    virtual bool isClickable() const;
    // Sizes the label to its caption when AutoSize is on, once its window shows.
    void fitToCaption();

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Fit
    {
        QString caption;
        QFont font;
        QSize size;
        bool tallerLine = false;
        bool measured = false;
    };

    bool m_autoSize = true;
    Fit m_fit;
    ClickGesture m_click;
};
