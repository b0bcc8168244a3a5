#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// A table, or a column of a table, that an SQL statement of an article reads or writes.
struct SqlName
{
    int line = 0; // counted from 0
    QString table;
    QString column; // empty where the statement names the table only
};

// An NPC identifier that a statement gives in a column that holds one. `defines` marks an NPC the
// article brings in itself (the id of a row it inserts into npc).
struct SqlNpc
{
    int line = 0;
    int id = 0;
    bool defines = false;
};

struct SqlNames
{
    QList<SqlName> names;
    QList<SqlNpc> npcs;
};

// Reads the SQL statements of an article, as an administrator would copy them: at the start of a
// line, after a colon in prose, or inside the double quotes of a script, up to the semicolon or the
// closing quote. Tables the article creates itself are left out, and a table it copies from another
// (CREATE TABLE … SELECT) stands for that other.
SqlNames sqlNames(const QStringList &lines);
