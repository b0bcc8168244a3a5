#pragma once

class QScrollBar;

// Gives a scroll bar the classic look of the light panes it belongs to: a silver thumb with a raised
// edge and arrows on a dotted light track, in fixed colours, so that the thumb stands out against
// its track under any desktop scheme or style.
void giveClassicLook(QScrollBar *bar);
