#include "split_commands.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

enum class Kind { Console, Sql, GmCommand, Link };

struct CommandStart
{
    QString text;
    Kind kind;
};

// How the commands of the articles begin.
const QList<CommandStart> &commandStarts()
{
    static const QList<CommandStart> starts{
        {u"mysql "_s, Kind::Console},      {u"mysqldump "_s, Kind::Console},
        {u"mysqladmin "_s, Kind::Console}, {u"java "_s, Kind::Console},
        {u"javac "_s, Kind::Console},      {u"osql "_s, Kind::Console},
        {u"l2encdec "_s, Kind::Console},   {u"native2ascii "_s, Kind::Console},
        {u"netsh "_s, Kind::Console},      {u"odbcconf "_s, Kind::Console},
        {u"netstat "_s, Kind::Console},    {u"telnet "_s, Kind::Console},
        {u"svn "_s, Kind::Console},        {u"chmod "_s, Kind::Console},
        {u"ping "_s, Kind::Console},       {u"cd "_s, Kind::Console},
        {u"sc "_s, Kind::Console},         {u"INSERT "_s, Kind::Sql},
        {u"UPDATE "_s, Kind::Sql},         {u"DELETE "_s, Kind::Sql},
        {u"SELECT "_s, Kind::Sql},         {u"CREATE "_s, Kind::Sql},
        {u"ALTER "_s, Kind::Sql},          {u"GRANT "_s, Kind::Sql},
        {u"REPLACE "_s, Kind::Sql},        {u"//"_s, Kind::GmCommand},
        {u"<a action=\""_s, Kind::Link},
    };
    return starts;
}

// Where a start counts. Console commands, GM commands and links also stand inside prose
// ("Восстановление: mysql -u root -p l2jdb < file.sql"), after a blank, a colon or a bracket. An
// SQL keyword begins a statement only at the start of a line or after a colon, since the same words
// appear inside statements and listings. A GM command is two slashes and a letter, unlike a web
// address or a code comment.
bool startsCommand(const QString &line, qsizetype pos, const CommandStart &start)
{
    const QStringView before = QStringView(line).first(pos);
    if (start.kind == Kind::Sql)
        return before.trimmed().isEmpty() || before.endsWith(u": ");
    if (start.kind == Kind::GmCommand) {
        const qsizetype next = pos + start.text.size();
        if (next >= line.size() || line.at(next).unicode() >= 0x80 || !line.at(next).isLetter())
            return false;
    }
    return before.isEmpty() || QStringView(u" \t:(").contains(before.back());
}

bool oddCount(QStringView text, QChar quote)
{
    return text.count(quote) % 2 == 1;
}

// A console command goes on when its line ends in a redirection, a pipe or a continuation sign, or
// leaves a double quote open. Quotes are counted over the whole line, for a command may stand inside
// a quoted message ("Unable to find a javac compiler").
bool consoleCut(QStringView line, qsizetype pos)
{
    const QStringView end = line.mid(pos).trimmed();
    for (const QStringView sign : {u"<", u">", u"|", u"^", u"\\", u"&&"})
        if (end.endsWith(sign))
            return true;
    return oddCount(line, QLatin1Char('"'));
}

// A statement laid out over several lines goes on in a line that is indented, opens a new row of
// values or a new clause; anything else after it is prose.
bool carriesOn(const QString &line)
{
    static const QRegularExpression clause(
        u"^(?:VALUES|SET|WHERE|FROM|SELECT|AND|OR|ORDER|GROUP|LIMIT|ON|LEFT|INNER|JOIN|WITH|MOVE)\\b"_s);
    return line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))
           || line.startsWith(QLatin1Char('(')) || clause.match(line).hasMatch();
}

// An SQL statement may span lines, for every SQL client reads on to the semicolon, but not by a break
// inside a quoted value, nor by a break after a comma, an opening bracket or an equals sign that no
// indented or new-clause line takes up: that is a wrapped line, not a laid-out statement.
bool sqlCut(const QStringList &lines, int first, qsizetype pos)
{
    // An UPDATE … SET or a DELETE FROM is whole without its WHERE: copied without the next line, it
    // changes every row of the table.
    static const QRegularExpression everyRow(
        u"^(?:UPDATE\\s+\\S+\\s+SET\\b(?!.*\\bWHERE\\b)[^;]*|DELETE FROM\\s+\\S+)$"_s);
    if (everyRow.match(lines.at(first).mid(pos).trimmed()).hasMatch() && first + 1 < lines.size()
        && lines.at(first + 1).trimmed().startsWith(u"WHERE "_s))
        return true;
    for (int i = first; i < lines.size(); ++i) {
        const QString text = (i == first ? lines.at(i).mid(pos) : lines.at(i)).trimmed();
        if (oddCount(text, QLatin1Char('\'')))
            return true;
        if (text.endsWith(QLatin1Char(';')))
            return false;
        const bool open = text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char('('))
                          || text.endsWith(QLatin1Char('='));
        if (i + 1 == lines.size() || !carriesOn(lines.at(i + 1)))
            return open;
    }
    return false;
}

int leadingNumber(const QString &line)
{
    static const QRegularExpression number(u"^(\\d+) "_s);
    const QRegularExpressionMatch m = number.match(line);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A GM command that ends its line has lost its argument when the next line begins with a number,
// unless the two lines are items of a numbered list ("69 …", "70 …").
bool gmCommandCut(const QStringList &lines, int i, qsizetype pos)
{
    static const QRegularExpression commandAtEnd(u"^//\\w+\\s*$"_s);
    if (!commandAtEnd.match(QStringView(lines.at(i)).mid(pos)).hasMatch() || i + 1 == lines.size())
        return false;
    const QString &next = lines.at(i + 1);
    const int item = leadingNumber(lines.at(i));
    return !next.isEmpty() && next.at(0).isDigit() && !(item >= 0 && leadingNumber(next) == item + 1);
}

bool cutAt(const QStringList &lines, int i, qsizetype pos, Kind kind)
{
    switch (kind) {
    case Kind::Console:
        return consoleCut(lines.at(i), pos);
    case Kind::Sql:
        return sqlCut(lines, i, pos);
    case Kind::GmCommand:
        return gmCommandCut(lines, i, pos);
    case Kind::Link:
        return oddCount(lines.at(i), QLatin1Char('"'));
    }
    return false;
}

} // namespace

QList<int> splitCommandLines(const QStringList &lines)
{
    QList<int> cut;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        bool found = false;
        for (const CommandStart &start : commandStarts()) {
            for (qsizetype pos = line.indexOf(start.text); pos >= 0 && !found;
                 pos = line.indexOf(start.text, pos + 1))
                found = startsCommand(line, pos, start) && cutAt(lines, i, pos, start.kind);
        }
        if (found)
            cut << i;
    }
    return cut;
}
