#pragma once

#include <QList>
#include <QStringList>

// The lines (counted from 0) on which a command begins that a line break has cut: its rest stands
// on the next line, so whoever copies the one line runs half a command.
QList<int> splitCommandLines(const QStringList &lines);
