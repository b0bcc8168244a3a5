#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The item and skill tables of tools/reference, by identifier.
struct ReferenceTables
{
    QHash<int, QString> items;
    QHash<int, QString> skills;
};

// Finds the item and skill identifiers that the lines give in the forms an administrator copies
// (a GM command, an SQL column, a datapack tag, an identifier beside its name) and returns one text
// per identifier that disagrees with the tables, naming its line (counted from 1).
QStringList identifierProblems(const QStringList &lines, const ReferenceTables &tables);
