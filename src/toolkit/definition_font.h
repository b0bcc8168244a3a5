#pragma once

#include <QFont>

class QWidget;

// The window definitions ask for "MS Sans Serif" in points, laid out at 96 dots per inch. This maps
// such a font to what the host can draw at the same pixel height: the bitmap face of that name for
// regular 8-point text when it could be loaded, or on a screen of more than one device pixel per
// unit a scalable face of close widths in its place; otherwise a scalable sans-serif face with
// Cyrillic glyphs whose widths stay close to the definitions' layout: for regular text the one of
// close metrics that comes with the bitmap face, for bold text DejaVu Sans Condensed Bold, where
// either is missing DejaVu Sans. On Windows the faces are the installed ones, found by name, and
// Tahoma's own bold stands for bold text. Every choice of face is made here.
namespace DefinitionFont {

inline constexpr auto designFamily = "MS Sans Serif";
#if defined(Q_OS_WIN)
inline constexpr auto fallbackFamily = "Tahoma";
#else
inline constexpr auto fallbackFamily = "DejaVu Sans";
#endif

// Makes the bitmap face and the regular face of close metrics known to the application if the host
// has them, and settles the bold face and, by the screens' device pixel ratio, whether 8-point text
// takes the bitmap face. Returns whether the bitmap face could be loaded.
bool loadDesignFace();
bool designFaceLoaded();

// Character height in pixels of a point size at 96 dots per inch (8 pt is 11 px, 10 is 13, 12 is 16).
int pixelHeight(int pointSize);

QFont resolve(const QFont &designed);

// The font that lays out text drawn in a resolved font: the bitmap face where a scalable face
// stands in for it, so that a control sized to its caption keeps the size of the definitions.
QFont layoutFont(const QFont &resolved);

// From now on resolves the window's font, and that of each control added to it that sets a font of
// its own, as soon as it is set: a definition sets them one control at a time, and a control that
// measures its text at once then never measures with a font the host cannot draw.
void resolveAsSet(QWidget *window);
// The window's font as its definition gave it, before it was resolved.
QFont designedFont(const QWidget *window);

} // namespace DefinitionFont
