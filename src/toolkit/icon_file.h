#pragma once

#include <QByteArrayView>
#include <QIcon>
#include <QList>
#include <QString>

// The 32-bit pictures of an icon file (.ico: a directory of entries, each a bitmap with an alpha
// channel of its own and then a transparency mask), one picture for each size. Entries of fewer
// colours are for displays that cannot show the 32-bit ones and are passed over; so are damaged
// ones. Without any readable 32-bit picture the icon is empty.
QIcon decodeIconFile(QByteArrayView file);

// The same for an icon file in the program's resources, read where it lies when it is stored
// uncompressed. On a dense screen (a device pixel ratio above 1) the pictures of its "@2x" file
// come too, as with Qt's own reader. An empty icon comes with a warning.
QIcon loadIconFile(const QString &resourcePath, qreal devicePixelRatio = 1);

// The same pictures as an X window manager takes a window's icon (the _NET_WM_ICON property): for
// each picture its width, its height, then its pixels as 0xAARRGGBB with straight alpha, rows from
// the top. Empty where the icon above would be empty.
QList<quint32> x11IconProperty(QByteArrayView file);
QList<quint32> loadX11IconProperty(const QString &resourcePath, qreal devicePixelRatio = 1);
