#pragma once

class QString;
class QWidget;

// A short note beside a link whose page could not be opened, in the look of a tooltip: it says so
// and shows the address, which the reader can then type into a browser (the link's "Copy" gives its
// caption, not its address). It goes after a few seconds, or at the next click.
namespace LinkFailureTip {

constexpr int showMs = 6000;

// Shows the note at the mouse pointer, which is on the link or on the picture that clicked it.
void show(QWidget *link, const QString &address);

} // namespace LinkFailureTip
