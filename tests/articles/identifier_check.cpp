#include "identifier_check.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

enum class Kind { Item, Skill };

// How a name given beside the identifier must agree with the table.
enum class NameRule { None, Equal, Within };

struct Form
{
    QString what;
    QRegularExpression pattern; // group 1 the identifier, group 2 the name where the form has one
    Kind kind;
    NameRule nameRule;
};

// The forms that put an identifier in a fixed place. A multisell's <item id="…"> numbers the entry
// rather than naming an item, so it is not one of them.
const QList<Form> &fixedForms()
{
    static const QList<Form> forms{
        {u"//create_item"_s, QRegularExpression(u"//create_item (\\d+)"_s), Kind::Item, NameRule::None},
        {u"item_id = in SQL"_s, QRegularExpression(u"\\bitem_?[iI]d\\s*=\\s*(\\d+)"_s), Kind::Item,
         NameRule::None},
        {u"<ingredient id> or <production id>"_s,
         QRegularExpression(u"<(?:ingredient|production) id=\"(\\d+)\""_s), Kind::Item, NameRule::None},
        {u"recipeId"_s, QRegularExpression(u"recipeId=\"(\\d+)\""_s), Kind::Item, NameRule::None},
        {u"<skill id name>"_s, QRegularExpression(u"<skill id=\"(\\d+)\"[^>]*\\bname=\"([^\"]+)\""_s),
         Kind::Skill, NameRule::Equal},
        {u"getInfo(id, level)"_s, QRegularExpression(u"getInfo\\((\\d+),\\s*\\d+\\)"_s), Kind::Skill,
         NameRule::None},
        {u"id: level,  # name"_s, QRegularExpression(u"^\\s*(\\d+): \\d+,\\s*# (.+)$"_s), Kind::Skill,
         NameRule::Within},
        {u"_Buff id\">name<"_s, QRegularExpression(u"_Buff (\\d+)\">([^<]+)<"_s), Kind::Skill,
         NameRule::Within},
        {u"скилл N"_s, QRegularExpression(u"скилл[а-яё]* (\\d+)"_s), Kind::Skill, NameRule::None},
        {u"предмет с id N"_s, QRegularExpression(u"предмет[а-яё]* с id (\\d+)"_s), Kind::Item,
         NameRule::None},
    };
    return forms;
}

// An identifier beside a Latin name in prose or a comment: "Formal Wear (ID 6408)", "Power Strike,
// id 3", "1890 - Mithril Alloy", "1068 это Might", and in a list of pairs "# 1835 Soulshot: No Grade,
// 736 Scroll of Escape". The number counts as an identifier only when the words beside it are a name
// of the tables, so that "Bartz (ID 1)" or "7777 TCP" are left alone; a bare number before a word
// ("29 Soulshot …" in a numbered list, "40 hex-символов") is no pair.
const QRegularExpression nameThenId(u"(?: \\(|, )(?:ID|id) (\\d+)\\b"_s);
const QRegularExpression idThenName(u"(?:\\b(\\d+)(?: - | это )|(?:# |, )(\\d+) )(?=[A-Z])"_s);

bool inName(QChar c)
{
    return (c.unicode() < 0x80 && c.isLetterOrNumber()) || QStringView(u" ':*-").contains(c);
}

QStringList nameWords(const QString &line, qsizetype from, qsizetype to)
{
    return line.mid(from, to - from).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString trimmedName(QStringList words)
{
    QString name = words.join(QLatin1Char(' '));
    while (!name.isEmpty() && QStringView(u" ':-").contains(name.back()))
        name.chop(1);
    return name;
}

// Tables whose INSERT brings an item of its own into the game rather than mentioning one.
const QSet<QString> itemDefinitionTables{u"weapon"_s, u"armor"_s, u"etcitem"_s};

const QRegularExpression insertHead(u"^\\s*INSERT INTO\\s+`?(\\w+)`?\\s*\\(([^)]*)\\)\\s*VALUES\\s*"_s,
                                    QRegularExpression::CaseInsensitiveOption);

struct Row
{
    int line = 0;
    QStringList values;
};

// The rows of values from `from` on, each with the line it starts on, up to the closing semicolon.
QList<Row> valueRows(const QString &statement, qsizetype from, int firstLine)
{
    QList<Row> rows;
    Row row;
    QString value;
    int depth = 0;
    bool quoted = false;
    for (qsizetype p = from; p < statement.size(); ++p) {
        const QChar c = statement.at(p);
        if (quoted || c == QLatin1Char('\'')) {
            quoted = quoted ? c != QLatin1Char('\'') : true;
            value += c;
        } else if (c == QLatin1Char('(') && depth++ == 0) {
            row = {firstLine + int(statement.left(p).count(QLatin1Char('\n'))), {}};
            value.clear();
        } else if (c == QLatin1Char(')') && --depth == 0) {
            row.values << value.trimmed();
            rows << row;
        } else if (c == QLatin1Char(',') && depth == 1) {
            row.values << value.trimmed();
            value.clear();
        } else if (c == QLatin1Char(';') && depth == 0) {
            break;
        } else {
            value += c;
        }
    }
    return rows;
}

struct Mention
{
    int line = 0; // counted from 1
    int id = 0;
    Kind kind = Kind::Item;
    QString what;
};

class Checker
{
public:
    Checker(const QStringList &lines, const ReferenceTables &tables)
        : m_lines(lines)
        , m_tables(tables)
    {
        for (const auto *table : {&tables.items, &tables.skills})
            for (const QString &name : *table)
                m_knownNames.insert(name.toCaseFolded());
    }

    QStringList problems()
    {
        readInserts();
        for (int i = 0; i < m_lines.size(); ++i) {
            readFixedForms(i);
            readNamedForms(i);
        }
        for (const Mention &m : std::as_const(m_mentions)) {
            const QHash<int, QString> &table =
                m_tables.*(m.kind == Kind::Item ? &ReferenceTables::items : &ReferenceTables::skills);
            if (!table.contains(m.id) && !(m.kind == Kind::Item && m_newItems.contains(m.id)))
                report(m.line,
                       u"%1 %2 is not in the C4 %1 table (%3)"_s.arg(kindName(m.kind)).arg(m.id).arg(m.what));
        }
        return m_problems;
    }

private:
    static QString kindName(Kind kind) { return kind == Kind::Item ? u"item"_s : u"skill"_s; }

    void report(int line, const QString &text) { m_problems << u"line %1: %2"_s.arg(line).arg(text); }

    void readInserts()
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            if (!m_lines.at(i).trimmed().startsWith(u"INSERT INTO"_s, Qt::CaseInsensitive))
                continue;
            QStringList statement{m_lines.at(i)};
            for (int j = i + 1; j < m_lines.size() && !statement.last().trimmed().endsWith(QLatin1Char(';'));
                 ++j) {
                const QString next = m_lines.at(j).trimmed();
                if (next.isEmpty() || next.startsWith(u"INSERT"_s) || next == u"GO")
                    break;
                statement << m_lines.at(j);
            }
            readInsert(statement.join(QLatin1Char('\n')), i + 1);
        }
    }

    // The item_id or itemId column of an INSERT: an item mentioned, or one the article brings in.
    void readInsert(const QString &statement, int firstLine)
    {
        const QRegularExpressionMatch head = insertHead.match(statement);
        if (!head.hasMatch())
            return;
        QStringList columns;
        for (const QString &column : head.captured(2).split(QLatin1Char(',')))
            columns << column.trimmed().remove(QLatin1Char('`')).toLower();
        const qsizetype idColumn = std::max(columns.indexOf(u"item_id"_s), columns.indexOf(u"itemid"_s));
        if (idColumn < 0)
            return;
        const bool defines = itemDefinitionTables.contains(head.captured(1).toLower());
        for (const Row &row : valueRows(statement, head.capturedEnd(), firstLine)) {
            bool isNumber = false;
            const int id = row.values.value(idColumn).toInt(&isNumber);
            if (!isNumber)
                continue;
            if (!defines) {
                m_mentions << Mention{row.line, id, Kind::Item, u"item_id of INSERT"_s};
            } else if (m_tables.items.contains(id)) {
                report(row.line,
                       u"the new item %1 takes the id of \"%2\""_s.arg(id).arg(m_tables.items.value(id)));
            } else {
                m_newItems.insert(id);
            }
        }
    }

    void readFixedForms(int i)
    {
        for (const Form &form : fixedForms()) {
            auto matches = form.pattern.globalMatch(m_lines.at(i));
            while (matches.hasNext()) {
                const QRegularExpressionMatch m = matches.next();
                const int id = m.captured(1).toInt();
                m_mentions << Mention{i + 1, id, form.kind, form.what};
                const QString name = m.captured(2).trimmed();
                const QHash<int, QString> &table = form.kind == Kind::Item ? m_tables.items : m_tables.skills;
                if (form.nameRule == NameRule::None || !table.contains(id))
                    continue;
                const QString real = table.value(id);
                const bool agrees = form.nameRule == NameRule::Equal
                                        ? real.compare(name, Qt::CaseInsensitive) == 0
                                        : real.contains(name, Qt::CaseInsensitive);
                if (!agrees)
                    report(i + 1, u"%1 %2 is \"%3\", not \"%4\" (%5)"_s.arg(kindName(form.kind))
                                      .arg(id)
                                      .arg(real, name, form.what));
            }
        }
    }

    void readNamedForms(int i)
    {
        const QString &line = m_lines.at(i);
        auto before = nameThenId.globalMatch(line);
        while (before.hasNext()) {
            const QRegularExpressionMatch m = before.next();
            qsizetype start = m.capturedStart();
            while (start > 0 && inName(line.at(start - 1)))
                --start;
            const QStringList words = nameWords(line, start, m.capturedStart());
            for (qsizetype k = 0; k < words.size(); ++k)
                if (checkNamed(i, m.captured(1).toInt(), trimmedName(words.mid(k))))
                    break;
        }
        auto after = idThenName.globalMatch(line);
        while (after.hasNext()) {
            const QRegularExpressionMatch m = after.next();
            qsizetype end = m.capturedEnd();
            while (end < line.size() && inName(line.at(end)))
                ++end;
            const QStringList words = nameWords(line, m.capturedEnd(), end);
            const int id = (m.hasCaptured(1) ? m.captured(1) : m.captured(2)).toInt();
            for (qsizetype k = words.size(); k > 0; --k)
                if (checkNamed(i, id, trimmedName(words.first(k))))
                    break;
        }
    }

    // Returns whether `name` is a name of the tables; if so, it must be the name of `id`.
    bool checkNamed(int i, int id, const QString &name)
    {
        if (!m_knownNames.contains(name.toCaseFolded()))
            return false;
        if (m_tables.items.value(id).compare(name, Qt::CaseInsensitive) != 0
            && m_tables.skills.value(id).compare(name, Qt::CaseInsensitive) != 0) {
            QStringList real;
            if (m_tables.items.contains(id))
                real << u"item %1 is \"%2\""_s.arg(id).arg(m_tables.items.value(id));
            if (m_tables.skills.contains(id))
                real << u"skill %1 is \"%2\""_s.arg(id).arg(m_tables.skills.value(id));
            if (real.isEmpty())
                real << u"%1 is in neither table"_s.arg(id);
            report(i + 1, u"\"%1\" is given as %2, but %3"_s.arg(name).arg(id).arg(real.join(u", "_s)));
        }
        return true;
    }

    const QStringList &m_lines;
    const ReferenceTables &m_tables;
    QSet<QString> m_knownNames;
    QSet<int> m_newItems;
    QList<Mention> m_mentions;
    QStringList m_problems;
};

} // namespace

QStringList identifierProblems(const QStringList &lines, const ReferenceTables &tables)
{
    return Checker(lines, tables).problems();
}
