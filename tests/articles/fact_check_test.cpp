#include "article_files.h"
#include "fact_check.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A row of one of the tables of tests/articles: tab-separated fields, comment lines left out.
QList<QStringList> tableRows(const QString &fileName)
{
    QFile file(QStringLiteral(TOBRELIN_SOURCE_DIR "/tests/articles/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("tests/articles/%s is missing", qPrintable(fileName));
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#')))
            rows << line.split(QLatin1Char('\t'));
    return rows;
}

// The facts an article may state although the reference does not bear them out: those of a custom
// pack, of the off-server or of other programs (fact_allowances.tsv, each with its reason).
struct Excused
{
    QString key;
    QString fact;
};

QList<Excused> excusedFacts()
{
    QList<Excused> excused;
    for (const QStringList &row : tableRows(u"fact_allowances.tsv"_s))
        excused << Excused{row.value(0), row.value(1)};
    return excused;
}

QHash<QString, QStringList> declaredChronicles()
{
    QHash<QString, QStringList> declared;
    for (const QStringList &row : tableRows(u"article_chronicles.tsv"_s)) {
        QStringList chronicles = row.value(1).split(QLatin1Char(','));
        chronicles.removeAll(u"-"_s);
        declared.insert(row.value(0), chronicles);
    }
    return declared;
}

const L2jReference &reference()
{
    static const L2jReference loaded = loadL2jReference();
    return loaded;
}

// The addresses of the forum sections that the menu window links to: an article may point to them.
QSet<QString> menuAddresses()
{
    QFile file(QStringLiteral(TOBRELIN_RESOURCES_DIR "/forms/TForm2.ui"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("TForm2.ui is missing");
    static const QRegularExpression address(u"<string[^>]*>(https?://[^<]+)</string>"_s);
    QSet<QString> addresses;
    auto it = address.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        addresses.insert(it.next().captured(1));
    return addresses;
}

// An address on a host reserved for examples leads nowhere, unless it is one of the menu's own.
QList<FactProblem> deadAddresses(const QStringList &lines)
{
    static const QSet<QString> menu = menuAddresses();
    static const QRegularExpression address(u"\\b(?:https?|svn|ftp)://([^/\\s:]+)[^\\s]*"_s);
    QList<FactProblem> dead;
    for (int i = 0; i < lines.size(); ++i) {
        auto it = address.globalMatch(lines.at(i));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1).endsWith(u".example"_s) && !menu.contains(m.captured(0)))
                dead << FactProblem{i + 1, m.captured(0),
                                    u"leads nowhere: say what the thing is and where it is shipped"_s};
        }
    }
    return dead;
}

// What the check finds in an article: the server facts its chronicles do not bear out, and the
// addresses that lead nowhere.
const QList<FactProblem> &articleProblems(const QString &key)
{
    static const QHash<QString, QStringList> declared = declaredChronicles();
    static QHash<QString, QList<FactProblem>> found;
    if (!found.contains(key)) {
        const QStringList lines = articleLines(key);
        found.insert(key, factProblems(lines, declared.value(key), reference()) + deadAddresses(lines));
    }
    return found[key];
}

// The snapshots of a small server: c4; early and late c5; il, whose NPCs the reference lacks.
L2jReference fixture()
{
    const auto chronicle = [](const QString &name, const QStringList &snapshots, const QString &naming) {
        return Chronicle{name, snapshots,
                         QRegularExpression(naming, QRegularExpression::CaseInsensitiveOption
                                                        | QRegularExpression::UseUnicodePropertiesOption)};
    };
    Snapshot c4;
    c4.name = u"c4"_s;
    c4.keysByFile = {{u"server.properties"_s, {u"URL"_s, u"Login"_s}},
                     {u"GMAccess.properties"_s, {u"GMAccessLevel"_s}},
                     {u"altsettings.properties"_s, {u"AltOlyStartTime"_s}},
                     {u"siege.properties"_s, {u"CountDownLength"_s}},
                     {u"options.properties"_s, {u"GeoData"_s}},
                     {u"other.properties"_s, {u"EnchantSafeMax"_s}}};
    c4.keysRead = {u"URL"_s, u"Login"_s, u"GMAccessLevel"_s, u"AltOlyStartTime"_s, u"GeoData"_s};
    c4.adminCommands = {u"admin"_s, u"spawn"_s, u"reload"_s};
    c4.columns = {{u"weapon"_s, {u"item_id"_s, u"durability"_s}},
                  {u"npc"_s, {u"id"_s, u"name"_s, u"type"_s}},
                  {u"spawnlist"_s, {u"npc_templateid"_s, u"locx"_s}},
                  {u"characters"_s, {u"obj_id"_s, u"char_name"_s, u"clanid"_s, u"online"_s}},
                  {u"clan_data"_s, {u"clan_id"_s, u"clan_name"_s}}};
    c4.npcs = {{7001, u"Lector"_s}};
    c4.hasNpcs = true;
    Snapshot c5a = c4;
    c5a.name = u"c5a"_s;
    c5a.npcs = {{30001, u"Lector"_s}};
    Snapshot c5b = c5a;
    c5b.name = u"c5b"_s;
    c5b.columns[u"weapon"_s].insert(u"dropable"_s);
    Snapshot il = c5b;
    il.name = u"il"_s;
    il.keysByFile[u"l2jmods.properties"_s] = {u"AllowWedding"_s};
    il.keysRead.insert(u"AllowWedding"_s);
    il.columns[u"weapon"_s].insert(u"duration"_s);
    il.npcs.clear();
    il.hasNpcs = false;
    return {{c4, c5a, c5b, il},
            {chronicle(u"c4"_s, {u"c4"_s}, u"\\b[CС]4\\b"_s),
             chronicle(u"c5"_s, {u"c5a"_s, u"c5b"_s}, u"\\b[CС]5\\b"_s),
             chronicle(u"c5late"_s, {u"c5b"_s}, u"поздних ревизи[а-я]+ [CС]5"_s),
             chronicle(u"il"_s, {u"il"_s}, u"\\bInterlude\\b"_s)}};
}

QStringList problemTexts(const QList<FactProblem> &problems)
{
    QStringList texts;
    for (const FactProblem &p : problems)
        texts << u"%1 %2"_s.arg(p.line).arg(p.fact);
    return texts;
}

} // namespace

class FactCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatTheServerDoesNotBearOut_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("chronicles");
        QTest::addColumn<QStringList>("problems");
        const QStringList c4{u"c4"_s};
        const QStringList c5{u"c5"_s};

        QTest::addRow("key in the wrong file")
            << QStringList{u"Админский уровень смотрите в server.properties (GMAccessLevel, обычно 100)."_s,
                           u"Логин базы - Login в server.properties."_s}
            << c4 << QStringList{u"1 GMAccessLevel in server.properties"_s};
        QTest::addRow("key under the line that names its file")
            << QStringList{u"Олимпиада (altsettings.properties):"_s,
                           u"AltOlyStart = 18"_s,
                           u"AltOlyStartTime = 18"_s,
                           u""_s,
                           u"Доступ к базе, server.properties:"_s,
                           u""_s,
                           u"URL=jdbc:mysql://localhost/l2jdb"_s}
            << c4 << QStringList{u"2 AltOlyStart in altsettings.properties"_s};
        QTest::addRow("a key misspelt in prose")
            << QStringList{u"Не начинается - проверьте AltOlyStart."_s, u"Параметр Geodata оставьте 0."_s}
            << c4 << QStringList{u"1 AltOlyStart"_s, u"2 Geodata"_s};
        QTest::addRow("a key the code never reads")
            << QStringList{u"siege.properties:"_s, u"CountDownLength = 10"_s} << c4
            << QStringList{u"2 CountDownLength in siege.properties"_s};
        QTest::addRow("keys the article's own code reads")
            << QStringList{u"В конец other.properties:"_s, u"StarterAdena = 50000"_s,
                           u"  ADENA = getProperty(\"StarterAdena\", \"0\");"_s}
            << c4 << QStringList{};
        QTest::addRow("settings of other files")
            << QStringList{u"[URL]"_s,          u"ServerAddr=127.0.0.1"_s, u""_s,
                           u"Файл base.ini:"_s, u"Host = localhost"_s,     u"$db_host = \"localhost\";"_s}
            << c4 << QStringList{};
        QTest::addRow("a file of another chronicle")
            << QStringList{u"Свадьба включается в l2jmods.properties."_s, u""_s,
                           u"В Interlude это l2jmods.properties."_s}
            << c5 << QStringList{u"1 l2jmods.properties"_s};
        QTest::addRow("a player's command given as an admin command")
            << QStringList{u"Пишем //loc, затем //spawn 7001 и //reload multisell."_s} << c4
            << QStringList{u"1 //loc"_s};
        QTest::addRow("a column of a later chronicle")
            << QStringList{u"INSERT INTO weapon (item_id, duration) VALUES (9950, -1);"_s} << c5
            << QStringList{u"1 weapon.duration"_s};
        QTest::addRow("the later chronicle named in the paragraph")
            << QStringList{u"Для Interlude:"_s,
                           u"INSERT INTO weapon (item_id, duration) VALUES (9950, -1);"_s}
            << c5 << QStringList{};
        QTest::addRow("a column of late C5, named as such or not")
            << QStringList{u"В поздних ревизиях C5:"_s,
                           u"UPDATE weapon SET dropable = 'false' WHERE item_id = 1;"_s, u""_s, u"В C5:"_s,
                           u"UPDATE weapon SET dropable = 'false' WHERE item_id = 1;"_s}
            << c5 << QStringList{u"5 weapon.dropable"_s};
        QTest::addRow("aliases and joins")
            << QStringList{u"SELECT c.char_name, d.clan_nam FROM characters c"_s,
                           u"  LEFT JOIN clan_data d ON d.clan_id = c.clanid;"_s}
            << c4 << QStringList{u"1 clan_data.clan_nam"_s};
        QTest::addRow("statements in a script and after a colon")
            << QStringList{u"$r = mysql_query(\"SELECT COUNT(*) FROM characters WHERE onlin=1\");"_s,
                           u"Проверка: SELECT locx FROM spawnlist WHERE npc_templateid = 7001; должна вернуть строку."_s}
            << c4 << QStringList{u"1 characters.onlin"_s};
        QTest::addRow("a table the server does not have")
            << QStringList{u"DELETE FROM custom_npc WHERE id = 1;"_s} << c4
            << QStringList{u"1 table custom_npc"_s};
        QTest::addRow("tables the article makes")
            << QStringList{u"CREATE TABLE site_news (id INT, title TEXT);"_s,
                           u"INSERT INTO site_news (title) VALUES ('a');"_s,
                           u"CREATE TEMPORARY TABLE tmp_npc SELECT * FROM npc WHERE id = 7001;"_s,
                           u"UPDATE tmp_npc SET id = 50000, nam = 'GM Shop';"_s}
            << c4 << QStringList{u"4 npc.nam"_s};
        QTest::addRow("prose that begins like a statement")
            << QStringList{u"UPDATE command denied to user 'site'@'localhost' for table 'accounts'"_s} << c4
            << QStringList{};
        QTest::addRow("NPCs of another numbering")
            << QStringList{u"//spawn 30001"_s,
                           u""_s,
                           u"Берем 30001 (Lector, Talking Island)."_s,
                           u""_s,
                           u"В C5 это 30001 (Lector, Talking Island)."_s,
                           u""_s,
                           u"Диалог в data\\html\\merchant\\7001.htm."_s}
            << c4 << QStringList{u"1 NPC 30001"_s, u"3 NPC 30001 (Lector)"_s};
        QTest::addRow("NPCs the article brings in")
            << QStringList{u"INSERT INTO npc (id, name) VALUES (50000, 'GM Shop');"_s, u"//spawn 50000"_s,
                           u"INSERT INTO spawnlist (npc_templateid, locx) VALUES (50000, 1);"_s,
                           u"INSERT INTO npc (id, name) VALUES (7001, 'Shop');"_s}
            << c4 << QStringList{u"4 new NPC 7001"_s};
        QTest::addRow("an NPC of a chronicle without its datapack")
            << QStringList{u"//spawn 30001"_s} << QStringList{u"il"_s} << QStringList{u"1 NPC 30001"_s};
        QTest::addRow("an article written for no chronicle")
            << QStringList{u"Заходим и пишем //admin."_s} << QStringList{} << QStringList{u"1 //admin"_s};
    }

    void findsWhatTheServerDoesNotBearOut()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, chronicles);
        QFETCH(QStringList, problems);
        const QList<FactProblem> found = factProblems(lines, chronicles, fixture());
        const QStringList texts = problemTexts(found);
        QVERIFY2(texts == problems, qPrintable(texts.join(u"\n"_s)));
    }

    void saysWhatTheReferenceHolds_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("chronicles");
        QTest::addColumn<QString>("says");

        QTest::addRow("the file the key is in")
            << u"Смотрите в server.properties (GMAccessLevel, обычно 100)."_s << QStringList{u"c4"_s, u"c5"_s}
            << u"c4,c5a,c5b: GMAccess.properties"_s;
        QTest::addRow("the key that was meant")
            << u"Проверьте AltOlyStart."_s << QStringList{u"c4"_s}
            << u"c4: no such key (AltOlyStartTime is in altsettings.properties)"_s;
        QTest::addRow("no such command")
            << u"Пишем //loc."_s << QStringList{u"c4"_s, u"c5"_s} << u"c4,c5a,c5b: no admin_loc"_s;
        QTest::addRow("where the column is")
            << u"INSERT INTO weapon (item_id, duration) VALUES (9950, -1);"_s << QStringList{u"c5"_s}
            << u"c5a,c5b: weapon has no column duration; holds in il"_s;
        QTest::addRow("the NPC's number in the chronicle")
            << u"Берем 30001 (Lector, Talking Island)."_s << QStringList{u"c4"_s}
            << u"c4: no NPC 30001 (Lector is 7001); holds in c5a,c5b"_s;
        QTest::addRow("a chronicle the reference has no NPCs for")
            << u"//spawn 30001"_s << QStringList{u"il"_s}
            << u"the reference has nothing on it for il; holds in c5a,c5b"_s;
    }

    void saysWhatTheReferenceHolds()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, chronicles);
        QFETCH(QString, says);
        const QList<FactProblem> found = factProblems({line}, chronicles, fixture());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().reference, says);
    }

    void articleStatesOnlyWhatItsChroniclesHold_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : articleKeys())
            QTest::addRow("%s", qPrintable(key)) << key;
    }

    // Each failure reads "article:line fact — what the reference says". An address on a host kept
    // for examples fails too, unless the menu links to it.
    void articleStatesOnlyWhatItsChroniclesHold()
    {
        QFETCH(QString, key);
        static const QHash<QString, QStringList> declared = declaredChronicles();
        static const QList<Excused> excused = excusedFacts();
        QVERIFY2(declared.contains(key), qPrintable(key + u" is missing from article_chronicles.tsv"_s));
        QStringList failures;
        for (const FactProblem &p : articleProblems(key)) {
            const bool isExcused = std::any_of(excused.cbegin(), excused.cend(), [&](const Excused &e) {
                return e.key == key && e.fact == p.fact;
            });
            if (!isExcused)
                failures << u"%1:%2 %3 — %4"_s.arg(key).arg(p.line).arg(p.fact, p.reference);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"\n"_s)));
    }

    // An excuse that no longer matches a fact the check finds has outlived its fact.
    void everyExcuseStillHasItsFact()
    {
        QStringList stale;
        for (const Excused &e : excusedFacts()) {
            const QList<FactProblem> &problems = articleProblems(e.key);
            if (std::none_of(problems.cbegin(), problems.cend(),
                             [&](const FactProblem &p) { return p.fact == e.fact; }))
                stale << u"fact_allowances.tsv: %1 %2"_s.arg(e.key, e.fact);
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u"\n"_s)));
    }

    void everyArticleDeclaresItsChronicles()
    {
        const QStringList keys = articleKeys();
        QStringList wrong;
        QSet<QString> seen;
        for (const QStringList &row : tableRows(u"article_chronicles.tsv"_s)) {
            const QString &key = row.value(0);
            if (!keys.contains(key) || seen.contains(key))
                wrong << u"%1 is no article, or stands twice"_s.arg(key);
            seen.insert(key);
            for (const QString &name : row.value(1).split(QLatin1Char(',')))
                if (name != u"-" && !reference().chronicle(name))
                    wrong << u"%1: no chronicle %2"_s.arg(key, name);
            if (row.value(2).isEmpty())
                wrong << u"%1: say what it is written for"_s.arg(key);
        }
        for (const QString &key : keys)
            if (!seen.contains(key))
                wrong << u"%1 is not declared"_s.arg(key);
        for (const QStringList &row : tableRows(u"fact_allowances.tsv"_s))
            if (row.size() != 3 || row.value(2).isEmpty())
                wrong << u"fact_allowances.tsv: give %1 %2 its reason"_s.arg(row.value(0), row.value(1));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"\n"_s)));
    }
};

QTEST_GUILESS_MAIN(FactCheckTest)
#include "fact_check_test.moc"
