#include "focus_cue.h"

#include "tform.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

namespace FocusCue {

bool shownOn(const QWidget *control)
{
    const auto *form = qobject_cast<const TForm *>(control->window());
    return control->hasFocus() && form && form->showsFocus();
}

void draw(QPainter &painter, const QRect &frame)
{
    const QRect inside = frame.adjusted(0, 0, -1, -1);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(inside);
    QPen dots(Qt::black, 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(inside);
    painter.restore();
}

bool isActivationKey(const QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && !event->isAutoRepeat()
           && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

} // namespace FocusCue
