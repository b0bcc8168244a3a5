#include "ttransparentbutton.h"

#include "fixed_colours.h"
#include "focus_cue.h"

#include <QMouseEvent>
#include <QPainter>

TTransparentButton::TTransparentButton(QWidget *parent)
    : QAbstractButton(parent)
    , m_textColor(FixedColours::windowText)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TTransparentButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void TTransparentButton::enterEvent(QEnterEvent *event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TTransparentButton::leaveEvent(QEvent *event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TTransparentButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (FocusCue::isActivationKey(event) && key != Qt::Key_Space)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

void TTransparentButton::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held the pointer is grabbed and no leave arrives: follow the pointer here.
    if (event->buttons() != Qt::NoButton) {
        const bool over = rect().contains(event->position().toPoint());
        if (over != m_hot) {
            m_hot = over;
            update();
        }
    }
    QAbstractButton::mouseMoveEvent(event);
}

void TTransparentButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect();
    const bool pressed = isDown();
    if (pressed || m_hot) {
        const QColor highlight = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor &topLeft = pressed ? shadow : highlight;
        const QColor &bottomRight = pressed ? highlight : shadow;
        painter.setPen(topLeft);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
    painter.setPen(m_textColor);
    painter.setFont(font());
    painter.drawText(pressed ? rect().translated(1, 1) : rect(), Qt::AlignCenter | Qt::TextSingleLine,
                     text());
    if (FocusCue::shownOn(this))
        FocusCue::draw(painter, frame.adjusted(2, 2, -2, -2));
}
