#include "id_list_checks.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

// "line 12 (4800–4988=Raid Boss - Level)": the entry as it reads, its ids in runs.
QString where(const ListEntry &entry)
{
    QStringList runs;
    for (qsizetype i = 0; i < entry.ids.size(); ++i) {
        qsizetype last = i;
        while (last + 1 < entry.ids.size() && entry.ids.at(last + 1) == entry.ids.at(last) + 1)
            ++last;
        runs << (last == i ? QString::number(entry.ids.at(i))
                           : u"%1\u2013%2"_s.arg(entry.ids.at(i)).arg(entry.ids.at(last)));
        i = last;
    }
    return u"line %1 (%2=%3)"_s.arg(entry.firstLine + 1).arg(runs.join(u", "_s), entry.name);
}

bool allows(const QStringList &allowed, const QString &value)
{
    return allowed.isEmpty() || allowed.contains(value);
}

// The classes a heading or a levels line names: class names joined by commas, or a tier's name.
// Empty when the text names something else.
QSet<int> namedClasses(QString text, const SkillTrees &trees, const QHash<QString, QSet<int>> &tiers)
{
    if (text.endsWith(u':'))
        text.chop(1);
    if (tiers.contains(text))
        return tiers.value(text);
    static const QRegularExpression unnamed(u"^класс (\\d+)$"_s);
    QSet<int> classes;
    for (const QString &name : text.split(u", "_s)) {
        const QRegularExpressionMatch m = unnamed.match(name);
        const int id = m.hasMatch() ? m.captured(1).toInt() : trees.classes.key(name, -1);
        if (id < 0)
            return {};
        classes.insert(id);
    }
    return classes;
}

QString classNames(const QSet<int> &classes, const SkillTrees &trees)
{
    QList<int> ids(classes.begin(), classes.end());
    std::sort(ids.begin(), ids.end());
    QStringList names;
    for (int id : ids)
        names << trees.classes.value(id, u"класс %1"_s.arg(id));
    return names.join(u", "_s);
}

} // namespace

QStringList itemHeadingFaults(const QList<ListEntry> &entries, const QHash<int, ItemKind> &kinds,
                              const QHash<QString, HeadingPromise> &headings)
{
    QStringList faults;
    for (const ListEntry &entry : entries) {
        if (!headings.contains(entry.heading)) {
            faults << where(entry)
                          + u" stands under \"%1\", a heading the table does not know"_s.arg(entry.heading);
            continue;
        }
        const HeadingPromise promise = headings.value(entry.heading);
        for (int id : entry.ids) {
            const ItemKind item = kinds.value(id);
            if ((!promise.kind.isEmpty() && item.kind != promise.kind) || item.grade != promise.grade
                || !allows(promise.types, item.type) || !allows(promise.parts, item.part))
                faults << where(entry)
                              + u" is %1, grade %2, %3 %4 – not what \"%5\" promises"_s.arg(
                                  item.kind, item.grade, item.type, item.part, entry.heading);
        }
    }
    return faults;
}

QStringList repeatedNameFaults(const QList<ListEntry> &entries, const QHash<int, QString> &names,
                               const SkillTrees &trees)
{
    QStringList faults;
    QHash<int, qsizetype> entryOf;
    for (qsizetype i = 0; i < entries.size(); ++i)
        for (int id : entries.at(i).ids)
            entryOf.insert(id, i);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ListEntry &entry = entries.at(i);
        if (i > 0 && entries.at(i - 1).section == entry.section && entries.at(i - 1).name == entry.name)
            faults << where(entry) + u" repeats the name of the entry above it"_s;
        for (int id : entry.ids)
            for (int next : {id - 1, id + 1})
                if (names.value(next) == names.value(id) && entryOf.value(next, i) != i
                    && !(trees.bySkill.contains(id) && trees.bySkill.contains(next)))
                    faults << where(entry) + u" shares its name with %1, listed apart"_s.arg(next);
    }
    return faults;
}

QStringList classGroupFaults(const QList<ListEntry> &entries, const SkillTrees &trees,
                             const QHash<QString, QSet<int>> &tiers)
{
    static const QRegularExpression levelsLine(
        u"^(?:(.+), )?(\\d+) ур\\.: (\\d+)(?:\u2013(\\d+)|((?:, \\d+)*))$"_s);
    QStringList faults;
    int lastClassSkill = -1;
    int firstItemOrMonsterSkill = INT_MAX;
    for (const ListEntry &entry : entries) {
        const bool learned = std::any_of(entry.ids.begin(), entry.ids.end(),
                                         [&](int id) { return trees.bySkill.contains(id); });
        if (!learned) {
            if (!entry.detail.isEmpty())
                faults << where(entry) + u" tells levels, but no class learns it"_s;
            if (entry.ids.first() >= 2001)
                firstItemOrMonsterSkill = std::min(firstItemOrMonsterSkill, entry.firstLine);
            continue;
        }
        lastClassSkill = std::max(lastClassSkill, entry.firstLine);
        if (entry.ids.size() != 1) {
            faults << where(entry) + u" gives skills of the class trees together"_s;
            continue;
        }
        const QList<TreeRow> rows = trees.bySkill.value(entry.ids.first());
        const int top = std::max_element(rows.begin(), rows.end(), [](const TreeRow &a, const TreeRow &b) {
                            return a.level < b.level;
                        })->level;
        QSet<int> owners;
        QSet<int> learnedAt;
        for (const TreeRow &row : rows) {
            if (row.level == top)
                owners.insert(row.classId);
            learnedAt.insert(row.minLevel);
        }
        const QRegularExpressionMatch m = levelsLine.match(entry.detail);
        if (!m.hasMatch()) {
            faults << where(entry) + u" lacks the line of its levels beneath it"_s;
            continue;
        }
        const QSet<int> named = m.captured(1).isEmpty() ? namedClasses(entry.heading, trees, tiers)
                                                        : namedClasses(m.captured(1), trees, tiers);
        if (named != owners)
            faults << where(entry)
                          + u" is given to \"%1\", but its last level is learned by %2"_s.arg(
                              m.captured(1).isEmpty() ? entry.heading : m.captured(1),
                              classNames(owners, trees));
        if (m.captured(2).toInt() != top)
            faults << where(entry) + u" has %1 levels, not %2"_s.arg(top).arg(m.captured(2));
        QSet<int> told{m.captured(3).toInt()};
        if (!m.captured(4).isEmpty()) {
            const auto [low, high] = std::minmax_element(learnedAt.begin(), learnedAt.end());
            if (m.captured(3).toInt() != *low || m.captured(4).toInt() != *high)
                faults << where(entry) + u" is learned from %1 to %2"_s.arg(*low).arg(*high);
        } else {
            for (const QString &level : m.captured(5).split(u", "_s, Qt::SkipEmptyParts))
                told.insert(level.toInt());
            if (told != learnedAt)
                faults << where(entry) + u" names other character levels than the trees"_s;
        }
    }
    if (lastClassSkill > firstItemOrMonsterSkill)
        faults << u"line %1: a skill of the class trees after skills of items and monsters"_s.arg(
            lastClassSkill + 1);
    return faults;
}
