#pragma once

// What a screen reader learns of the toolkit's own windows and controls: a window is named by its
// caption and lists its controls in tab order first; a picture that can be clicked is a
// button named by its Caption, a label that can be clicked and every hyperlink label are links named
// by their text, and all of them can be clicked through the accessibility action "Press". A label
// without a click is static text, a picture without one a graphic; Qt's own controls keep Qt's
// description.
namespace AccessibleControls {

// Registers the descriptions with Qt; registering wakes nothing.
void install();

} // namespace AccessibleControls
