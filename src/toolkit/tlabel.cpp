#include "tlabel.h"

#include "definition_font.h"
#include "fixed_colours.h"
#include "focus_cue.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setTextColor(FixedColours::windowText);
}

QColor TLabel::TextColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToCaption();
}

void TLabel::fitToCaption()
{
    // A label waits for its window to show, as Qt's layouts do.
    if (!m_autoSize || (!window()->isVisible() && !isWindow()))
        return;
    // A definition hands the caption and the font over more than once, and showing polishes the
    // label again: measure only what changed.
    const QString caption = text();
    const QFont current = font();
    if (!m_fit.measured || caption != m_fit.caption || current != m_fit.font) {
        const QFont laidOut = DefinitionFont::layoutFont(current);
        const QFontMetrics metrics(laidOut);
        m_fit.size = QSize(metrics.horizontalAdvance(caption), metrics.height());
        // A face standing in for the bitmap face draws a taller line than the label laid out in
        // the bitmap face's metrics: its descenders, not the room above its accents, have to stay
        // inside.
        m_fit.tallerLine = laidOut != current && QFontMetrics(current).height() > m_fit.size.height();
        m_fit.caption = caption;
        m_fit.font = current;
        m_fit.measured = true;
    }
    resize(m_fit.size);
    setAlignment(Qt::AlignLeft | (m_fit.tallerLine ? Qt::AlignBottom : Qt::AlignTop));
}

bool TLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    // The caption and the font arrive from the definition after construction; a label whose window
    // was not shown then is measured as it shows.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::DynamicPropertyChange
        || event->type() == QEvent::Polish || event->type() == QEvent::Show)
        fitToCaption();
    return handled;
}

void TLabel::click()
{
    emit clicked();
}

bool TLabel::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TLabel::clicked));
}

void TLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (FocusCue::shownOn(this)) {
        QPainter painter(this);
        FocusCue::draw(painter, rect());
    }
}

void TLabel::keyPressEvent(QKeyEvent *event)
{
    if (FocusCue::isActivationKey(event))
        click();
    else
        QLabel::keyPressEvent(event);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(this, event))
        click();
}
