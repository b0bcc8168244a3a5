#include "fact_check.h"

#include "sql_names.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

enum class Kind { Key, KeyInFile, File, Command, Table, Column, Npc, NewNpc };

struct Fact
{
    int line = 0; // counted from 0
    Kind kind = Kind::Key;
    QString name; // the key, file, command, table, or the name an NPC is given
    QString detail; // the file a key is put in, the column of a table
    int id = 0; // an NPC's
};

QString factText(const Fact &f)
{
    switch (f.kind) {
    case Kind::Key:
    case Kind::File:
        return f.name;
    case Kind::KeyInFile:
        return u"%1 in %2"_s.arg(f.name, f.detail);
    case Kind::Command:
        return u"//"_s + f.name;
    case Kind::Table:
        return u"table "_s + f.name;
    case Kind::Column:
        return f.name + QLatin1Char('.') + f.detail;
    case Kind::Npc:
        return f.name.isEmpty() ? u"NPC %1"_s.arg(f.id) : u"NPC %1 (%2)"_s.arg(f.id).arg(f.name);
    case Kind::NewNpc:
        return u"new NPC %1"_s.arg(f.id);
    }
    return {};
}

enum class Verdict { Holds, Fails, Unknown };

struct Judgement
{
    Verdict verdict = Verdict::Holds;
    QString why; // what the snapshot holds instead, where the fact fails
};

QStringList filesWith(const Snapshot &s, const QString &key)
{
    QStringList files;
    for (auto it = s.keysByFile.cbegin(); it != s.keysByFile.cend(); ++it)
        if (it->contains(key))
            files << it.key();
    files.sort();
    return files;
}

// A key of the snapshot that the name was most likely meant to be: the same but for case, or a
// longer one that begins with it (AltOlyStart, AltOlyStartTime).
QString meantKey(const Snapshot &s, const QString &name)
{
    QStringList keys(s.keysRead.cbegin(), s.keysRead.cend());
    for (const QSet<QString> &file : s.keysByFile)
        keys << QStringList(file.cbegin(), file.cend());
    keys.sort();
    for (const QString &key : std::as_const(keys))
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    for (const QString &key : std::as_const(keys))
        if (key.startsWith(name))
            return key;
    return {};
}

QString noSuchKey(const Snapshot &s, const QString &key)
{
    const QString meant = meantKey(s, key);
    if (meant.isEmpty())
        return u"no such key"_s;
    const QStringList files = filesWith(s, meant);
    return u"no such key (%1 is%2)"_s.arg(meant,
                                          files.isEmpty() ? QString() : u" in "_s + files.join(u", "_s));
}

// Administrators' rights per command are a file of keys the code looks up by the command's name.
bool readByName(const QString &file)
{
    return file == u"command-privileges.properties";
}

Judgement judge(const Fact &f, const Snapshot &s)
{
    switch (f.kind) {
    case Kind::Key: {
        if (s.keysRead.contains(f.name))
            return {};
        const QStringList files = filesWith(s, f.name);
        if (!files.isEmpty())
            return {Verdict::Fails, u"%1 ships it, the code never reads it"_s.arg(files.join(u", "_s))};
        return {Verdict::Fails, noSuchKey(s, f.name)};
    }
    case Kind::KeyInFile: {
        if (s.keysByFile.value(f.detail).contains(f.name)) {
            if (s.keysRead.contains(f.name) || readByName(f.detail))
                return {};
            return {Verdict::Fails, u"%1 ships it, the code never reads it"_s.arg(f.detail)};
        }
        const QStringList files = filesWith(s, f.name);
        if (!files.isEmpty())
            return {Verdict::Fails, files.join(u", "_s)};
        if (s.keysRead.contains(f.name))
            return {}; // read, but shipped in no file: which one the code reads it from is not known
        return {Verdict::Fails, noSuchKey(s, f.name)};
    }
    case Kind::File:
        if (s.keysByFile.contains(f.name))
            return {};
        return {Verdict::Fails, u"no such file"_s};
    case Kind::Command:
        if (s.adminCommands.contains(f.name))
            return {};
        return {Verdict::Fails, u"no admin_%1"_s.arg(f.name)};
    case Kind::Table:
        if (s.columns.contains(f.name))
            return {};
        return {Verdict::Fails, u"no table %1"_s.arg(f.name)};
    case Kind::Column:
        if (!s.columns.contains(f.name))
            return {Verdict::Unknown, {}};
        if (s.columns.value(f.name).contains(f.detail.toLower()))
            return {};
        return {Verdict::Fails, u"%1 has no column %2"_s.arg(f.name, f.detail)};
    case Kind::Npc: {
        if (!s.hasNpcs)
            return {Verdict::Unknown, {}};
        const QString real = s.npcs.value(f.id);
        if (!real.isEmpty() && (f.name.isEmpty() || real.compare(f.name, Qt::CaseInsensitive) == 0))
            return {};
        QStringList named;
        if (!f.name.isEmpty())
            for (auto it = s.npcs.cbegin(); it != s.npcs.cend(); ++it)
                if (it.value().compare(f.name, Qt::CaseInsensitive) == 0)
                    named << QString::number(it.key());
        named.sort();
        const QString hint = named.isEmpty() ? QString() : u" (%1 is %2)"_s.arg(f.name, named.join(u", "_s));
        if (!real.isEmpty())
            return {Verdict::Fails, u"NPC %1 is %2%3"_s.arg(f.id).arg(real, hint)};
        return {Verdict::Fails, u"no NPC %1%2"_s.arg(f.id).arg(hint)};
    }
    case Kind::NewNpc:
        if (!s.hasNpcs)
            return {Verdict::Unknown, {}};
        if (!s.npcs.contains(f.id))
            return {};
        return {Verdict::Fails, u"%1 is already %2"_s.arg(f.id).arg(s.npcs.value(f.id))};
    }
    return {};
}

// Words that are keys of some snapshot but mean something else in an article's prose.
bool isPlainWord(const QString &word)
{
    static const QSet<QString> words{u"Assert"_s, u"Compaction"_s, u"Debug"_s,  u"Default"_s, u"Developer"_s,
                                     u"False"_s,  u"True"_s,       u"Period"_s, u"Price"_s,   u"Stack"_s};
    return words.contains(word);
}

class Recogniser
{
public:
    Recogniser(const QStringList &lines, const L2jReference &reference)
        : m_lines(lines)
    {
        for (const Snapshot &s : reference.snapshots) {
            for (const QString &name : s.npcs)
                m_npcNames.insert(name.toLower());
            for (const QSet<QString> &file : s.keysByFile)
                for (const QString &key : file)
                    addKey(key);
            for (const QString &key : s.keysRead)
                addKey(key);
        }
    }

    QList<Fact> facts()
    {
        readOwnKeys();
        for (int i = 0; i < m_lines.size(); ++i) {
            fileNames(i);
            commands(i);
            if (!blockKey(i))
                proseKeys(i);
            npcs(i);
        }
        sql();
        QList<Fact> result;
        for (const Fact &f : std::as_const(m_facts))
            if (!(f.kind == Kind::Npc && m_newNpcs.contains(f.id)))
                result << f;
        return result;
    }

private:
    void addKey(const QString &key)
    {
        if (key.startsWith(u"admin_"_s) || isPlainWord(key) || !key.at(0).isUpper())
            return;
        m_keys.insert(key);
        m_foldedKeys.insert(key.toLower(), key);
    }

    // Keys that the article's own code reads: the article brings them in.
    void readOwnKeys()
    {
        static const QRegularExpression getProperty(u"getProperty\\(\"([A-Za-z0-9_]+)\""_s);
        for (const QString &line : m_lines) {
            auto it = getProperty.globalMatch(line);
            while (it.hasNext())
                m_ownKeys.insert(it.next().captured(1));
        }
    }

    static QList<QRegularExpressionMatch> propertiesFiles(const QString &line)
    {
        static const QRegularExpression file(u"\\b([A-Za-z0-9_-]+\\.properties)\\b"_s);
        QList<QRegularExpressionMatch> names;
        auto it = file.globalMatch(line);
        while (it.hasNext())
            names << it.next();
        return names;
    }

    void fileNames(int i)
    {
        for (const QRegularExpressionMatch &m : propertiesFiles(m_lines.at(i)))
            m_facts << Fact{i, Kind::File, m.captured(1), {}, 0};
    }

    void commands(int i)
    {
        static const QRegularExpression command(u"(?<![:/\\w])//([A-Za-z][A-Za-z0-9_]*)"_s);
        auto it = command.globalMatch(m_lines.at(i));
        while (it.hasNext())
            m_facts << Fact{i, Kind::Command, it.next().captured(1), {}, 0};
    }

    // A key, in the .properties file the article puts it in where it names one.
    void key(int i, const QString &name, const QString &file)
    {
        if (m_ownKeys.contains(name))
            return;
        if (file.isEmpty())
            m_facts << Fact{i, Kind::Key, name, {}, 0};
        else
            m_facts << Fact{i, Kind::KeyInFile, name, file, 0};
    }

    static bool isCamelCase(const QString &word)
    {
        static const QRegularExpression camel(u"^[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]*)+$"_s);
        return camel.match(word).hasMatch();
    }

    static int humps(const QString &word)
    {
        int count = 0;
        for (QChar c : word)
            count += c.isUpper();
        return count;
    }

    // A line of a block of settings ("Key = value"); its file is the last .properties file that the
    // line above the block names. A block under an [ini section], or under another kind of file, is
    // not the server's.
    bool blockKey(int i)
    {
        static const QRegularExpression setting(u"^\\s*([A-Za-z][A-Za-z0-9_.-]*)\\s*=(?!=)"_s);
        static const QRegularExpression comment(u"^\\s*[#;]|^\\[.+\\]$"_s);
        static const QRegularExpression otherFile(
            u"\\.(?:ini|php|conf|cfg|xml|txt|bat|sh|htm|html|py|java)\\b"_s);
        static const QRegularExpression lowerCase(u"[a-z]"_s);
        const QRegularExpressionMatch m = setting.match(m_lines.at(i));
        if (!m.hasMatch())
            return false;
        int header = i - 1;
        bool section = false;
        while (header >= 0
               && (setting.match(m_lines.at(header)).hasMatch()
                   || comment.match(m_lines.at(header)).hasMatch())) {
            section = section || m_lines.at(header).startsWith(QLatin1Char('['));
            --header;
        }
        if (header >= 1 && m_lines.at(header).isEmpty() && m_lines.at(header - 1).endsWith(QLatin1Char(':')))
            --header;
        const QString above = header >= 0 ? m_lines.at(header) : QString();
        const QList<QRegularExpressionMatch> files = propertiesFiles(above);
        if (section || (files.isEmpty() && otherFile.match(above).hasMatch()))
            return true;
        const QString name = m.captured(1);
        const bool known = m_keys.contains(name) || m_foldedKeys.contains(name.toLower());
        const bool looksLikeKey =
            name.at(0).isUpper() && !name.contains(QLatin1Char('.')) && !name.contains(QLatin1Char('-'))
            && (known || isCamelCase(name) || (!files.isEmpty() && name.contains(lowerCase)));
        if (looksLikeKey)
            key(i, name, files.isEmpty() ? QString() : files.last().captured(1));
        return true;
    }

    // Keys named in prose: a key of some snapshot; a word spelt like one but for its case, or the
    // beginning of a longer one; a CamelCase word called a parameter, or named beside a .properties
    // file.
    void proseKeys(int i)
    {
        static const QRegularExpression word(
            u"(?<![\\w.$>\"'/\\\\:\\[-])([A-Za-z][A-Za-z0-9_]*)(?![\\w(\\\\/]|\\.\\w)"_s);
        static const QRegularExpression called(u"(?<![а-яА-Я])(?:[Пп]араметр|[Кк]люч)[а-я]* $"_s);
        const QString &line = m_lines.at(i);
        const QList<QRegularExpressionMatch> files = propertiesFiles(line);
        auto it = word.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(1);
            if (!name.at(0).isUpper() || isPlainWord(name))
                continue;
            // A key that is one plain word (Login, Password) counts where the line speaks of settings.
            const bool settings = !files.isEmpty() || line.contains(u"конфиг"_s);
            const QString folded = m_foldedKeys.value(name.toLower());
            bool claimed = (m_keys.contains(name) && (humps(name) > 1 || settings))
                           || (!m_keys.contains(name) && !folded.isEmpty() && humps(folded) > 1);
            if (!claimed && isCamelCase(name) && name.size() >= 6) {
                if (humps(name) >= 3)
                    for (const QString &k : std::as_const(m_keys))
                        claimed = claimed || k.startsWith(name);
                claimed = claimed || !files.isEmpty()
                          || called.match(QStringView(line).first(m.capturedStart())).hasMatch();
            }
            if (claimed)
                key(i, name, nearest(files, m.capturedStart()));
        }
    }

    // The file named nearest to a key in prose: "смотрите в server.properties (GMAccessLevel)",
    // "AutoCreateAccounts = True в loginserver.properties".
    static QString nearest(const QList<QRegularExpressionMatch> &files, qsizetype at)
    {
        QString file;
        qsizetype distance = -1;
        for (const QRegularExpressionMatch &m : files) {
            const qsizetype d = std::abs(m.capturedStart() - at);
            if (distance < 0 || d < distance) {
                distance = d;
                file = m.captured(1);
            }
        }
        return file;
    }

    void npc(int i, int id, const QString &name = {}) { m_facts << Fact{i, Kind::Npc, name, {}, id}; }

    // NPC identifiers in the forms an administrator meets them: //spawn 30001, "NPC 50009",
    // "(NPC 50031-50035)", "NPC-менеджер (ID 50007)", a dialog file 30080.htm, and an NPC's name
    // after its number, "30001 (Lector".
    void npcs(int i)
    {
        static const QRegularExpression spawn(u"//spawn (\\d+)"_s);
        static const QRegularExpression called(
            u"(?:\\bNPC|НПЦ)(?:-[а-я]+)? \\(?(?:ID )?(\\d{4,6})(?:-(\\d{4,6}))?(?!\\d)"_s);
        static const QRegularExpression dialog(u"(?<![\\w.])(\\d{4,6})(?:-\\d+)?\\.htm\\b"_s);
        static const QRegularExpression named(u"(?<![\\w.])(\\d{4,6}) \\(([A-Z][A-Za-z' ]+)[,)]"_s);
        const QString &line = m_lines.at(i);
        for (const QRegularExpression *form : {&spawn, &called, &dialog}) {
            auto it = form->globalMatch(line);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                npc(i, m.captured(1).toInt());
                if (m.hasCaptured(2) && m.lastCapturedIndex() >= 2)
                    npc(i, m.captured(2).toInt());
            }
        }
        auto it = named.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(2).trimmed();
            if (m_npcNames.contains(name.toLower()))
                m_namedNpcs << Fact{i, Kind::Npc, name, {}, m.captured(1).toInt()};
        }
    }

    void sql()
    {
        const SqlNames found = sqlNames(m_lines);
        for (const SqlName &n : found.names)
            m_facts << Fact{n.line, n.column.isEmpty() ? Kind::Table : Kind::Column, n.table, n.column, 0};
        for (const SqlNpc &n : found.npcs) {
            if (n.defines) {
                m_newNpcs.insert(n.id);
                m_facts << Fact{n.line, Kind::NewNpc, {}, {}, n.id};
            } else {
                npc(n.line, n.id);
            }
        }
        for (const Fact &f : std::as_const(m_namedNpcs))
            m_facts << f;
    }

    const QStringList &m_lines;
    QSet<QString> m_keys;
    QHash<QString, QString> m_foldedKeys;
    QSet<QString> m_ownKeys;
    QSet<QString> m_npcNames;
    QSet<int> m_newNpcs;
    QList<Fact> m_namedNpcs;
    QList<Fact> m_facts;
};

// The chronicles that the paragraph around a line names.
QList<const Chronicle *> namedChronicles(const QStringList &lines, int i, const L2jReference &reference)
{
    int first = i;
    int last = i;
    while (first > 0 && !lines.at(first - 1).trimmed().isEmpty())
        --first;
    while (last + 1 < lines.size() && !lines.at(last + 1).trimmed().isEmpty())
        ++last;
    const QString paragraph = lines.mid(first, last - first + 1).join(QLatin1Char('\n'));
    QList<const Chronicle *> named;
    for (const Chronicle &c : reference.chronicles)
        if (c.naming.match(paragraph).hasMatch())
            named << &c;
    return named;
}

} // namespace

QList<FactProblem> factProblems(const QStringList &lines, const QStringList &chronicles,
                                const L2jReference &reference)
{
    QStringList range;
    for (const QString &name : chronicles)
        if (const Chronicle *c = reference.chronicle(name))
            for (const QString &s : c->snapshots)
                if (!range.contains(s))
                    range << s;

    QList<FactProblem> problems;
    for (const Fact &f : Recogniser(lines, reference).facts()) {
        QHash<QString, Judgement> judged;
        for (const Snapshot &s : reference.snapshots)
            judged.insert(s.name, judge(f, s));
        bool known = false;
        bool holdsInRange = true;
        for (const QString &s : std::as_const(range)) {
            known = known || judged.value(s).verdict != Verdict::Unknown;
            holdsInRange = holdsInRange && judged.value(s).verdict != Verdict::Fails;
        }
        if (known && holdsInRange)
            continue;
        bool qualified = false;
        for (const Chronicle *c : namedChronicles(lines, f.line, reference)) {
            bool holds = true;
            for (const QString &s : c->snapshots)
                holds = holds && judged.value(s).verdict == Verdict::Holds;
            qualified = qualified || holds;
        }
        if (qualified || (!known && f.kind == Kind::Column))
            continue;

        QMap<QString, QStringList> failing; // what the snapshots say -> which of the range say it
        QStringList holding;
        for (const Snapshot &s : reference.snapshots) {
            const Judgement &j = judged[s.name];
            if (j.verdict == Verdict::Fails && range.contains(s.name))
                failing[j.why] << s.name;
            else if (j.verdict == Verdict::Holds && !range.contains(s.name))
                holding << s.name;
        }
        QStringList says;
        for (auto it = failing.cbegin(); it != failing.cend(); ++it)
            says << u"%1: %2"_s.arg(it.value().join(QLatin1Char(',')), it.key());
        if (!known)
            says << (range.isEmpty()
                         ? u"the article is written for no chronicle of the reference"_s
                         : u"the reference has nothing on it for %1"_s.arg(range.join(QLatin1Char(','))));
        if (!holding.isEmpty())
            says << u"holds in %1"_s.arg(holding.join(QLatin1Char(',')));
        problems << FactProblem{f.line + 1, factText(f), says.join(u"; "_s)};
    }
    return problems;
}
