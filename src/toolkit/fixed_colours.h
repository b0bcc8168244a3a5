#pragma once

#include <QColor>

// The desktop's text colour suits the desktop's backgrounds. The windows draw their text over
// backgrounds of their own (pictures, silver panes) that stay light under any colour scheme, so text
// that the definitions leave in the system's window-text colour is drawn in this fixed dark colour.
namespace FixedColours {
inline const QColor windowText{0, 0, 0};
} // namespace FixedColours
