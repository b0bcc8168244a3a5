#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One entry of an identifier list: "57 - Adena" in the item list; "1068=Might",
// "4800–4988=Raid Boss - Level" or ids that go on over several lines up to "=Shock" in the skill
// list, there with the indented line beneath a skill that tells its levels.
struct ListEntry
{
    int firstLine = 0; // the lines (counted from 0) the entry takes
    int lastLine = 0;
    QList<int> ids;
    QString name;
    QString detail; // the indented line beneath the entry, trimmed
    QString heading; // the text lines above the entry's section, joined by blanks
    int section = 0; // a heading or a blank line starts a new section
};

enum class IdList { Items, Skills };

QList<ListEntry> listEntries(const QStringList &lines, IdList list);
