#include "l2j_reference.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The rows of a tab-separated table, without its comment lines.
QList<QStringList> rows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s is missing", qPrintable(path));
    QList<QStringList> result;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#')))
            result << line.split(QLatin1Char('\t'));
    return result;
}

QList<QStringList> referenceRows(const QString &fileName)
{
    return rows(QStringLiteral(TOBRELIN_SOURCE_DIR "/tools/reference/l2j/") + fileName);
}

} // namespace

const Snapshot *L2jReference::snapshot(const QString &name) const
{
    for (const Snapshot &s : snapshots)
        if (s.name == name)
            return &s;
    return nullptr;
}

const Chronicle *L2jReference::chronicle(const QString &name) const
{
    for (const Chronicle &c : chronicles)
        if (c.name == name)
            return &c;
    return nullptr;
}

L2jReference loadL2jReference()
{
    L2jReference reference;
    QHash<QString, QString> datapacks; // snapshot -> datapack
    for (const QStringList &row :
         rows(QStringLiteral(TOBRELIN_SOURCE_DIR "/tests/articles/chronicles.tsv"))) {
        Chronicle chronicle{
            row.value(0), row.value(1).split(QLatin1Char(',')),
            QRegularExpression(row.value(3), QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::UseUnicodePropertiesOption)};
        for (const QString &name : std::as_const(chronicle.snapshots)) {
            if (!datapacks.contains(name)) {
                Snapshot snapshot;
                snapshot.name = name;
                reference.snapshots << snapshot;
            }
            datapacks.insert(name, row.value(2));
        }
        reference.chronicles << chronicle;
    }
    QHash<QString, Snapshot *> byName;
    QMultiHash<QString, Snapshot *> byDatapack;
    for (Snapshot &s : reference.snapshots) {
        byName.insert(s.name, &s);
        byDatapack.insert(datapacks.value(s.name), &s);
        s.hasNpcs = datapacks.value(s.name) != u"-";
    }
    for (const QStringList &row : referenceRows(u"config-keys.tsv"_s))
        if (Snapshot *s = byName.value(row.value(0)))
            s->keysByFile[row.value(1)].insert(row.value(2));
    for (const QStringList &row : referenceRows(u"config-keys-read.tsv"_s))
        if (Snapshot *s = byName.value(row.value(0)))
            s->keysRead.insert(row.value(1));
    for (const QStringList &row : referenceRows(u"admin-commands.tsv"_s))
        if (Snapshot *s = byName.value(row.value(0)))
            s->adminCommands.insert(row.value(1).mid(6));
    // A table's columns are those its CREATE TABLE scripts give, in the core and in the datapack,
    // and those the code's own statements use with it.
    for (const QString &fileName : {u"sql-columns.tsv"_s, u"sql-words-in-code.tsv"_s})
        for (const QStringList &row : referenceRows(fileName)) {
            QList<Snapshot *> targets = byDatapack.values(row.value(0));
            if (Snapshot *s = byName.value(row.value(0)))
                targets << s;
            for (Snapshot *s : std::as_const(targets))
                s->columns[row.value(1)].insert(row.value(2).toLower());
        }
    for (const QStringList &row : referenceRows(u"npcs.tsv"_s))
        for (Snapshot *s : byDatapack.values(row.value(0)))
            s->npcs.insert(row.value(1).toInt(), row.value(2));
    return reference;
}
