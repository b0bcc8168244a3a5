#include "id_list_entries.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// "4072–4073, 4075" into every id it names.
QList<int> spannedIds(const QString &span)
{
    QList<int> ids;
    for (const QString &part : span.split(u", "_s)) {
        const QStringList ends = part.split(u'\u2013');
        for (int id = ends.first().toInt(); id <= ends.last().toInt(); ++id)
            ids << id;
    }
    return ids;
}

} // namespace

QList<ListEntry> listEntries(const QStringList &lines, IdList list)
{
    static const QRegularExpression item(u"^(\\d+) - (\\S.*)$"_s);
    static const QRegularExpression skill(u"^(\\d+(?:\u2013\\d+)?(?:, \\d+(?:\u2013\\d+)?)*)=(\\S.*)$"_s);
    static const QRegularExpression goesOn(u"^\\d+(?:\u2013\\d+)?(?:, \\d+(?:\u2013\\d+)?)*,$"_s);
    QList<ListEntry> entries;
    QStringList heading;
    bool inHeading = false;
    int section = 0;
    for (int i = 0; i < int(lines.size()); ++i) {
        const QString &line = lines.at(i);
        if (list == IdList::Skills && line.startsWith(u"  "_s) && !entries.isEmpty()
            && entries.last().lastLine == i - 1) {
            entries.last().detail = line.trimmed();
            entries.last().lastLine = i;
            continue;
        }
        int last = i;
        QString span;
        while (list == IdList::Skills && last + 1 < lines.size() && goesOn.match(lines.at(last)).hasMatch())
            span += lines.at(last++) + u' ';
        const QRegularExpressionMatch m = (list == IdList::Items ? item : skill).match(lines.at(last));
        if (m.hasMatch()) {
            entries.append(
                {i, last, spannedIds(span + m.captured(1)), m.captured(2), {}, heading.join(u' '), section});
            inHeading = false;
            i = last;
            continue;
        }
        if (line.isEmpty()) {
            ++section;
            inHeading = false;
            continue;
        }
        if (!inHeading) {
            heading.clear();
            ++section;
        }
        heading << line;
        inHeading = true;
    }
    return entries;
}
