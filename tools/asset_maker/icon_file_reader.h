#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Reads an uncompressed icon or cursor file as the asset maker writes it, for comparing files.
struct IconFileEntry
{
    QByteArray directoryEntry; // the 16 bytes of the directory
    QByteArray bitmapHeader; // the 40 bytes of the bitmap header
    QImage picture; // ARGB32, transparent where the mask says so
};

struct IconFileContents
{
    int type = 0; // 1 icon, 2 cursor
    QList<IconFileEntry> entries;
    QString problem; // empty when the file could be read
};

IconFileContents readIconFile(const QByteArray &file);
