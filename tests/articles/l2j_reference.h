#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

// What one snapshot of the server code, with its datapack, holds.
struct Snapshot
{
    QString name; // c4, c5a, c5b, il, lisvus
    QHash<QString, QSet<QString>> keysByFile; // .properties file -> the keys it ships
    QSet<QString> keysRead; // the keys the code reads
    QSet<QString> adminCommands; // without their admin_ prefix
    QHash<QString, QSet<QString>> columns; // table -> its columns, in lower case
    QHash<int, QString> npcs;
    bool hasNpcs = false; // the reference holds the NPCs of this snapshot's datapack
};

// A chronicle as the articles declare it and name it in their text.
struct Chronicle
{
    QString name; // as the table of articles gives it: c4, c5, il, lisvus
    QStringList snapshots; // the snapshots that stand for it, oldest first
    QRegularExpression naming;
};

struct L2jReference
{
    QList<Snapshot> snapshots; // oldest first
    QList<Chronicle> chronicles;

    const Snapshot *snapshot(const QString &name) const;
    const Chronicle *chronicle(const QString &name) const;
};

// The tables of tools/reference/l2j and the chronicles of tests/articles/chronicles.tsv.
L2jReference loadL2jReference();
