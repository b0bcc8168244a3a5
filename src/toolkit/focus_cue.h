#pragma once

class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

// The keyboard focus of the static controls. A window shows where its focus is only once the
// keyboard has been used in it (TForm), so a mouse user sees nothing of it.
namespace FocusCue {

// Whether the control has the focus and its window shows it.
bool shownOn(const QWidget *control);

// A dotted frame along the inside of the rectangle, light and dark in turn, so that it shows on
// any picture or colour beneath.
void draw(QPainter &painter, const QRect &frame);

// Enter, Return and Space do to a focused control what a click does.
bool isActivationKey(const QKeyEvent *event);

} // namespace FocusCue
