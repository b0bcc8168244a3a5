#include "sql_names.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

struct Token
{
    enum Type { Word, Identifier, String, Number, Variable, Symbol };
    Type type = Symbol;
    QString text;
    int line = 0;

    bool is(QStringView word) const { return type == Word && text.compare(word, Qt::CaseInsensitive) == 0; }
    bool isSymbol(QChar c) const { return type == Symbol && text == c; }
    bool isName() const { return type == Word || type == Identifier; }
};

// Words that are SQL rather than names of tables or columns.
bool isKeyword(const Token &t)
{
    static const QSet<QString> keywords{
        u"SELECT"_s, u"FROM"_s,     u"WHERE"_s,  u"AND"_s,     u"OR"_s,        u"NOT"_s,       u"NULL"_s,
        u"IS"_s,     u"IN"_s,       u"LIKE"_s,   u"BETWEEN"_s, u"AS"_s,        u"ON"_s,        u"LEFT"_s,
        u"RIGHT"_s,  u"INNER"_s,    u"OUTER"_s,  u"CROSS"_s,   u"JOIN"_s,      u"GROUP"_s,     u"BY"_s,
        u"ORDER"_s,  u"ASC"_s,      u"DESC"_s,   u"LIMIT"_s,   u"DISTINCT"_s,  u"INTO"_s,      u"VALUES"_s,
        u"SET"_s,    u"UPDATE"_s,   u"DELETE"_s, u"INSERT"_s,  u"REPLACE"_s,   u"TEMPORARY"_s, u"TABLE"_s,
        u"CREATE"_s, u"DROP"_s,     u"ALTER"_s,  u"ADD"_s,     u"INDEX"_s,     u"KEY"_s,       u"PRIMARY"_s,
        u"UNIQUE"_s, u"DEFAULT"_s,  u"TRUE"_s,   u"FALSE"_s,   u"HAVING"_s,    u"UNION"_s,     u"ALL"_s,
        u"COLUMN"_s, u"INTERVAL"_s, u"IF"_s,     u"EXISTS"_s,  u"DUPLICATE"_s, u"CASE"_s,      u"WHEN"_s,
        u"THEN"_s,   u"ELSE"_s,     u"END"_s,    u"IGNORE"_s,
    };
    return t.type == Token::Word && keywords.contains(t.text.toUpper());
}

// The columns that hold an NPC identifier, by table.
bool holdsNpc(const QString &table, const QString &column)
{
    static const QSet<QString> columns{u"npc.id"_s,
                                       u"spawnlist.npc_templateid"_s,
                                       u"merchant_shopids.npc_id"_s,
                                       u"droplist.mobid"_s,
                                       u"npcskills.npcid"_s,
                                       u"minions.boss_id"_s,
                                       u"minions.minion_id"_s,
                                       u"raidboss_spawnlist.boss_id"_s};
    return columns.contains(table + QLatin1Char('.') + column.toLower());
}

class Tokenizer
{
public:
    Tokenizer(const QStringList &lines, int line, qsizetype pos, bool inQuotes)
        : m_lines(lines)
        , m_line(line)
        , m_pos(pos)
        , m_inQuotes(inQuotes)
    {
    }

    // The statement's tokens, and where it ends (line and position after its last character).
    QList<Token> statement()
    {
        QList<Token> tokens;
        const int first = m_line;
        while (m_line < m_lines.size() && m_line - first < 16) {
            const QString &text = m_lines.at(m_line);
            while (m_pos < text.size()) {
                const QChar c = text.at(m_pos);
                if (c.isSpace()) {
                    ++m_pos;
                } else if (c == QLatin1Char('"') && m_inQuotes) {
                    ++m_pos;
                    return tokens;
                } else if (c == QLatin1Char(';')) {
                    ++m_pos;
                    return tokens;
                } else {
                    tokens << next(text);
                }
            }
            if (!m_inQuotes && !carriesOn(tokens))
                return tokens;
            ++m_line;
            m_pos = 0;
            if (m_line < m_lines.size() && m_lines.at(m_line).trimmed().isEmpty())
                return tokens;
        }
        return tokens;
    }

    int endLine() const { return m_line; }
    qsizetype endPos() const { return m_pos; }

private:
    // A statement without its semicolon goes on where its line leaves a bracket or a list open,
    // or the next line is indented, opens a row of values or a clause.
    bool carriesOn(const QList<Token> &tokens) const
    {
        static const QRegularExpression clause(
            u"^(?:VALUES|SET|WHERE|FROM|SELECT|AND|OR|ORDER|GROUP|LIMIT|ON|LEFT|INNER|JOIN)\\b"_s);
        if (m_line + 1 >= m_lines.size())
            return false;
        const QString &next = m_lines.at(m_line + 1);
        if (!tokens.isEmpty()
            && (tokens.last().isSymbol(QLatin1Char(',')) || tokens.last().isSymbol(QLatin1Char('('))))
            return true;
        return next.startsWith(QLatin1Char(' ')) || next.startsWith(QLatin1Char('\t'))
               || next.startsWith(QLatin1Char('(')) || clause.match(next).hasMatch();
    }

    Token next(const QString &text)
    {
        const QChar c = text.at(m_pos);
        const qsizetype from = m_pos;
        Token t;
        t.line = m_line;
        if (c == QLatin1Char('\'') || (c == QLatin1Char('"') && !m_inQuotes) || c == QLatin1Char('`')) {
            t.type = c == QLatin1Char('`') ? Token::Identifier : Token::String;
            ++m_pos;
            while (m_pos < text.size() && text.at(m_pos) != c)
                m_pos += text.at(m_pos) == QLatin1Char('\\') ? 2 : 1;
            t.text = text.mid(from + 1, m_pos - from - 1);
            ++m_pos;
        } else if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('@')) {
            ++m_pos;
            while (m_pos < text.size()
                   && (text.at(m_pos).isLetterOrNumber() || text.at(m_pos) == QLatin1Char('_')))
                ++m_pos;
            t.text = text.mid(from, m_pos - from);
            t.type = c.isLetter() || c == QLatin1Char('_') ? Token::Word : Token::Variable;
        } else if (c.isDigit()) {
            while (m_pos < text.size() && (text.at(m_pos).isDigit() || text.at(m_pos) == QLatin1Char('.')))
                ++m_pos;
            t.type = Token::Number;
            t.text = text.mid(from, m_pos - from);
        } else {
            ++m_pos;
            t.type = Token::Symbol;
            t.text = c;
        }
        return t;
    }

    const QStringList &m_lines;
    int m_line;
    qsizetype m_pos;
    bool m_inQuotes;
};

class Parser
{
public:
    explicit Parser(SqlNames &out)
        : m_out(out)
    {
    }

    void parse(const QList<Token> &tokens)
    {
        m_t = tokens;
        m_i = 0;
        // Prose that happens to begin with an SQL word ("SELECT покажет, что…") is no statement.
        const bool prose = std::any_of(m_t.cbegin(), m_t.cend(), [](const Token &t) {
            return t.type == Token::Word && std::any_of(t.text.cbegin(), t.text.cend(), [](QChar c) {
                       return c.unicode() >= 0x80;
                   });
        });
        if (m_t.isEmpty() || prose)
            return;
        const Token &head = m_t.first();
        if (head.is(u"INSERT") || head.is(u"REPLACE"))
            insert();
        else if (head.is(u"UPDATE"))
            update();
        else if (head.is(u"DELETE"))
            remove();
        else if (head.is(u"SELECT"))
            select(m_t.size());
        else if (head.is(u"CREATE"))
            create();
        else if (head.is(u"ALTER"))
            alter();
    }

private:
    const Token &at(qsizetype i) const
    {
        static const Token none;
        return i < m_t.size() ? m_t.at(i) : none;
    }

    // A table as the statement names it: the database before a dot is dropped; MySQL's own
    // database and the tables the article makes itself are no table of the server. The table counts
    // as named once the statement has shown itself to be one (use()).
    QString tableAt(qsizetype &i)
    {
        QString name = at(i).text;
        m_tableLine = at(i).line;
        ++i;
        const bool systems = name.compare(u"mysql"_s, Qt::CaseInsensitive) == 0
                             || name.compare(u"information_schema"_s, Qt::CaseInsensitive) == 0;
        while (at(i).isSymbol(QLatin1Char('.')) && at(i + 1).isName()) {
            name = at(i + 1).text;
            i += 2;
        }
        if (systems)
            name.clear();
        if (name.isEmpty() || m_own.contains(name))
            return {};
        return m_copies.value(name, name);
    }

    void use(const QString &table)
    {
        if (!table.isEmpty())
            m_out.names << SqlName{m_tableLine, table, {}};
    }

    void column(const QString &table, const Token &t)
    {
        if (!table.isEmpty())
            m_out.names << SqlName{t.line, table, t.text};
    }

    void npc(const QString &table, const QString &columnName, const Token &value, bool defines = false)
    {
        if (value.type != Token::Number && value.type != Token::String)
            return;
        bool ok = false;
        const int id = value.text.toInt(&ok);
        if (ok && !table.isEmpty() && holdsNpc(table, columnName))
            m_out.npcs << SqlNpc{value.line, id, defines};
    }

    // INSERT INTO t (columns) VALUES (…), (…) or INSERT INTO t SELECT …
    void insert()
    {
        qsizetype i = 1;
        if (at(i).is(u"INTO"))
            ++i;
        const QString table = tableAt(i);
        if (!at(i).isSymbol(QLatin1Char('(')) && !at(i).is(u"VALUES") && !at(i).is(u"SELECT"))
            return;
        use(table);
        QList<Token> columns;
        if (at(i).isSymbol(QLatin1Char('('))) {
            for (++i; i < m_t.size() && !at(i).isSymbol(QLatin1Char(')')); ++i)
                if (at(i).isName()) {
                    columns << at(i);
                    column(table, at(i));
                }
            ++i;
        }
        if (at(i).is(u"VALUES")) {
            int depth = 0;
            qsizetype field = 0;
            for (++i; i < m_t.size(); ++i) {
                const Token &t = at(i);
                if (t.isSymbol(QLatin1Char('('))) {
                    if (depth++ == 0)
                        field = 0;
                } else if (t.isSymbol(QLatin1Char(')'))) {
                    --depth;
                } else if (t.isSymbol(QLatin1Char(',')) && depth == 1) {
                    ++field;
                } else if (depth == 1 && field < columns.size()) {
                    npc(table, columns.at(field).text, t, table == u"npc");
                }
            }
        } else if (at(i).is(u"SELECT")) {
            // Without a column list, the first value selected is the first column: the id of an NPC.
            if (columns.isEmpty() && table == u"npc" && at(i + 1).type == Token::Number)
                m_out.npcs << SqlNpc{at(i + 1).line, at(i + 1).text.toInt(), true};
            m_i = i;
            select(m_t.size());
        }
    }

    void update()
    {
        qsizetype i = 1;
        const QString table = tableAt(i);
        if (at(i).isName() && !at(i).is(u"SET"))
            ++i;
        if (!at(i).is(u"SET"))
            return;
        use(table);
        m_tables = {{table, table}};
        m_single = table;
        for (++i; i < m_t.size() && !at(i).is(u"WHERE"); ++i) {
            if (at(i).isName() && !isKeyword(at(i)) && at(i + 1).isSymbol(QLatin1Char('='))
                && (at(i - 1).is(u"SET") || at(i - 1).isSymbol(QLatin1Char(',')))) {
                column(table, at(i));
                if (at(i).text.compare(u"id"_s, Qt::CaseInsensitive) == 0)
                    npc(table, at(i).text, at(i + 2), true);
                i += 1;
            } else {
                expression(i);
            }
        }
        for (; i < m_t.size(); ++i)
            expression(i);
    }

    void remove()
    {
        qsizetype i = 1;
        if (!at(i).is(u"FROM"))
            return;
        ++i;
        const QString table = tableAt(i);
        use(table);
        m_tables = {{table, table}};
        m_single = table;
        for (; i < m_t.size(); ++i)
            expression(i);
    }

    void create()
    {
        qsizetype i = 1;
        if (at(i).is(u"TEMPORARY"))
            ++i;
        if (!at(i).is(u"TABLE"))
            return;
        ++i;
        if (at(i).is(u"IF"))
            i += 3;
        const QString name = at(i).text;
        ++i;
        if (at(i).is(u"SELECT")) {
            qsizetype from = i;
            while (from < m_t.size() && !at(from).is(u"FROM"))
                ++from;
            const QString source = at(from + 1).text;
            m_copies.insert(name, m_copies.value(source, source));
            m_i = i;
            select(m_t.size());
        } else {
            m_own.insert(name);
        }
    }

    // ALTER TABLE t ADD INDEX (column): the column must be there already.
    void alter()
    {
        qsizetype i = 1;
        if (!at(i).is(u"TABLE"))
            return;
        ++i;
        const QString table = tableAt(i);
        if (!at(i).is(u"ADD") || !(at(i + 1).is(u"INDEX") || at(i + 1).is(u"KEY")))
            return;
        use(table);
        for (i += 2; i < m_t.size(); ++i)
            if (at(i).isName() && !isKeyword(at(i)))
                column(table, at(i));
    }

    // SELECT … FROM t [alias] [JOIN t2 [alias] ON …] WHERE … from m_i up to `end`.
    void select(qsizetype end)
    {
        m_tables.clear();
        m_single.clear();
        qsizetype i = m_i;
        int depth = 0;
        for (; i < end; ++i) {
            if (at(i).isSymbol(QLatin1Char('(')))
                ++depth;
            else if (at(i).isSymbol(QLatin1Char(')')))
                --depth;
            else if (depth == 0 && (at(i).is(u"FROM") || at(i).is(u"JOIN"))) {
                qsizetype j = i + 1;
                const QString table = tableAt(j);
                use(table);
                QString alias = table;
                if (at(j).is(u"AS"))
                    ++j;
                if (at(j).type == Token::Word && !isKeyword(at(j)))
                    alias = at(j).text;
                m_tables.insert(alias, table);
                m_tables.insert(table, table);
                i = j;
                while (at(i + 1).isSymbol(QLatin1Char(','))) {
                    j = i + 2;
                    const QString more = tableAt(j);
                    use(more);
                    m_tables.insert(more, more);
                    if (at(j).type == Token::Word && !isKeyword(at(j)))
                        m_tables.insert(at(j++).text, more);
                    i = j - 1;
                }
            }
        }
        QSet<QString> tables;
        for (const QString &t : std::as_const(m_tables))
            tables.insert(t);
        m_single = tables.size() == 1 ? *tables.begin() : QString();
        for (i = m_i; i < end; ++i) {
            if (at(i).is(u"AS") && at(i + 1).isName())
                m_aliases.insert(at(i + 1).text);
        }
        for (i = m_i; i < end; ++i) {
            if (at(i).is(u"FROM") || at(i).is(u"JOIN")) {
                ++i;
                if (at(i + 1).isSymbol(QLatin1Char('.')))
                    i += 2;
                if (at(i + 1).is(u"AS"))
                    ++i;
                if (at(i + 1).type == Token::Word && !isKeyword(at(i + 1)))
                    ++i;
                continue;
            }
            expression(i);
        }
        m_aliases.clear();
    }

    // A name inside an expression: alias.column, or a bare column of the statement's one table.
    void expression(qsizetype &i)
    {
        const Token &t = at(i);
        if (!t.isName() || isKeyword(t) || at(i - 1).isSymbol(QLatin1Char('.')) || at(i - 1).is(u"AS"))
            return;
        if (at(i + 1).isSymbol(QLatin1Char('(')))
            return; // a function
        if (at(i + 1).isSymbol(QLatin1Char('.'))) {
            const Token &name = at(i + 2);
            if (name.isName() && m_tables.contains(t.text)) {
                const QString table = m_tables.value(t.text);
                column(table, name);
                idCondition(table, name, i + 3);
            }
            i += 2;
            return;
        }
        if (m_aliases.contains(t.text) || m_single.isEmpty())
            return;
        column(m_single, t);
        idCondition(m_single, t, i + 1);
    }

    // column = number names an NPC where the column holds one.
    void idCondition(const QString &table, const Token &columnName, qsizetype i)
    {
        if (at(i).isSymbol(QLatin1Char('=')))
            npc(table, columnName.text, at(i + 1));
    }

    SqlNames &m_out;
    QList<Token> m_t;
    qsizetype m_i = 0;
    QHash<QString, QString> m_tables; // alias or name -> table
    QString m_single;
    QSet<QString> m_aliases;
    QSet<QString> m_own;
    QHash<QString, QString> m_copies;
    int m_tableLine = 0;
};

} // namespace

SqlNames sqlNames(const QStringList &lines)
{
    static const QRegularExpression start(
        u"(?:^\\s*|(\")|: )(INSERT|UPDATE|SELECT|DELETE|CREATE|ALTER|REPLACE)\\b"_s);
    SqlNames out;
    Parser parser(out);
    int line = 0;
    qsizetype pos = 0;
    while (line < lines.size()) {
        const QRegularExpressionMatch m = start.match(lines.at(line), pos);
        if (!m.hasMatch()) {
            ++line;
            pos = 0;
            continue;
        }
        Tokenizer tokenizer(lines, line, m.capturedStart(2), m.hasCaptured(1));
        parser.parse(tokenizer.statement());
        if (tokenizer.endLine() > line || tokenizer.endPos() > pos) {
            line = tokenizer.endLine();
            pos = tokenizer.endPos();
        } else {
            ++line;
            pos = 0;
        }
    }
    return out;
}
