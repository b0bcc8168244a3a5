#pragma once

#include "id_list_entries.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What the item table says of one item: Weapon, Armor or EtcItem, its grade (none, D … S), its
// weapon, armour or etc type and its body part.
struct ItemKind
{
    QString kind;
    QString grade;
    QString type;
    QString part;
};

// What a heading of the item list promises of the items beneath it; an empty kind or list allows
// any.
struct HeadingPromise
{
    QString kind;
    QString grade;
    QStringList types;
    QStringList parts;
};

// One row of a skill tree: the class learns this level of the skill at this character level.
struct TreeRow
{
    int classId = 0;
    int level = 0;
    int minLevel = 0;
};

struct SkillTrees
{
    QHash<int, QString> classes;
    QHash<int, QList<TreeRow>> bySkill;
};

// Each function returns one text per fault, naming the line (counted from 1).

// Every item entry stands under a heading of the table, and the item is what the heading promises.
QStringList itemHeadingFaults(const QList<ListEntry> &entries, const QHash<int, ItemKind> &kinds,
                              const QHash<QString, HeadingPromise> &headings);

// A name that several ids share stands once, with all of them: never on two entries in a row, and
// never apart from the id next to it, unless both are skills of the class trees, which stand each
// with its own classes and levels (the masteries of fighters and of mages).
QStringList repeatedNameFaults(const QList<ListEntry> &entries, const QHash<int, QString> &names,
                               const SkillTrees &trees);

// A skill of the class trees stands under the classes that learn its last level (a heading of class
// names, or a group named in tiers), with its true number of levels and the character levels they
// are learned at beneath it; every such skill comes before the first skill of items and monsters
// (2001 and up). A skill no class learns carries no levels.
QStringList classGroupFaults(const QList<ListEntry> &entries, const SkillTrees &trees,
                             const QHash<QString, QSet<int>> &tiers);
