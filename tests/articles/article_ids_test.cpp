#include "article_files.h"
#include "identifier_check.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The lines on which identifierProblems() reports something, once per problem.
QList<int> flaggedLines(const QStringList &problems)
{
    static const QRegularExpression lineNumber(u"^line (\\d+):"_s);
    QList<int> lines;
    for (const QString &problem : problems)
        lines << lineNumber.match(problem).captured(1).toInt();
    return lines;
}

// The entries of the two identifier lists have a suite of their own; their usage notes are checked
// here like any other article.
const QRegularExpression listEntry(u"^(?:\\d+ - \\S|\\d+(?:\u2013\\d+)?(?:, \\d+(?:\u2013\\d+)?)*=\\S)"_s);

} // namespace

class ArticleIdsTest : public QObject
{
    Q_OBJECT

private slots:
    void flagsWhatDisagreesWithTheTables_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("flagged");
        const QString buylist = u"INSERT INTO merchant_buylists (item_id, price, shop_id, `order`) VALUES"_s;
        const QString droplist = u"INSERT INTO droplist (mobId, itemId, min, max, category, chance) VALUES"_s;

        QTest::addRow("GM command") << QStringList{u"//create_item 57"_s, u"//create_item 99999"_s}
                                    << QList<int>{2};
        QTest::addRow("SQL condition")
            << QStringList{u"UPDATE etcitem SET price = 20 WHERE item_id = 4242;"_s} << QList<int>{1};
        QTest::addRow("in Russian prose") << QStringList{u"скилл 1068 ищем в 1000-1099.xml, скилл 4242 нет"_s,
                                                         u"Адена - это предмет с id 4242."_s}
                                          << QList<int>{1, 2};
        QTest::addRow("multisell") << QStringList{u"<item id=\"2\">"_s,
                                                  u"<ingredient id=\"57\" count=\"9\"/>"_s,
                                                  u"<production id=\"4242\" count=\"1\"/>"_s}
                                   << QList<int>{3};
        QTest::addRow("skill definition") << QStringList{u"<skill id=\"1068\" levels=\"3\" name=\"Might\">"_s,
                                                         u"<skill id=\"1068\" levels=\"3\" name=\"Haste\">"_s}
                                          << QList<int>{2};
        QTest::addRow("buffer table")
            << QStringList{u"  275: 1,  # Fury"_s, u"  1068: 3,  # Haste"_s, u"  4242: 1,  # Rage"_s}
            << QList<int>{2, 3};
        QTest::addRow("buff link")
            << QStringList{u"<a action=\"bypass -h npc_%objectId%_Buff 275\">Fury</a>"_s,
                           u"<a action=\"bypass -h npc_%objectId%_Buff 1086\">Might</a>"_s}
            << QList<int>{2};
        QTest::addRow("name, then its id")
            << QStringList{u"в Formal Wear (ID 6408), Power Strike, id 3"_s, u"бафф Might (id 1086):"_s}
            << QList<int>{2};
        QTest::addRow("id, then its name")
            << QStringList{u"# 1835 Soulshot: No Grade, 57 Adena"_s, u"1068 это Might, 3 - Haste."_s}
            << QList<int>{2};
        QTest::addRow("numbers that are not identifiers")
            << QStringList{u"В клиенте будут Bartz (ID 1) и Sieghardt (ID 2)"_s, u"2106 TCP - логин"_s,
                           u"29 Soulshot и Spiritshot работают"_s, u"sha1() даёт 40 hex-символов"_s}
            << QList<int>{};
        QTest::addRow("rows of a buylist")
            << QStringList{buylist, u"(1835, 10, 1, 1),"_s, u"(4242, 15, 1, 2);"_s} << QList<int>{3};
        QTest::addRow("droplist column")
            << QStringList{droplist, u"\t(22196, 57, 1, 3, 0, 700000), (22196, 4242, 1, 3, -1, 300000);"_s}
            << QList<int>{2};
        QTest::addRow("an item the article brings in")
            << QStringList{u"INSERT INTO weapon (item_id, name, bodypart)"_s,
                           u"VALUES (9950, 'Bloody Fang (a, b)', 'lrhand');"_s, u"//create_item 9950"_s}
            << QList<int>{};
        QTest::addRow("a new item on a taken id")
            << QStringList{u"INSERT INTO etcitem (item_id, name) VALUES (57, 'Gold');"_s} << QList<int>{1};
    }

    void flagsWhatDisagreesWithTheTables()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, flagged);
        const ReferenceTables tables{
            {{1, u"Short Sword"_s},
             {57, u"Adena"_s},
             {1835, u"Soulshot: No Grade"_s},
             {6408, u"Formal Wear"_s}},
            {{3, u"Power Strike"_s}, {275, u"Dance of Fury"_s}, {1068, u"Might"_s}, {1086, u"Haste"_s}}};
        const QStringList problems = identifierProblems(lines, tables);
        QVERIFY2(flaggedLines(problems) == flagged, qPrintable(problems.join(u"\n"_s)));
    }

    void articleAgreesWithTheTables_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : articleKeys())
            QTest::addRow("%s", qPrintable(key)) << key;
    }

    void articleAgreesWithTheTables()
    {
        QFETCH(QString, key);
        static const ReferenceTables tables{referenceTable(u"c4-items.tsv"_s),
                                            referenceTable(u"c4-skills.tsv"_s)};
        QStringList lines = articleLines(key);
        for (QString &line : lines)
            if (listEntry.match(line).hasMatch())
                line.clear();
        const QStringList problems = identifierProblems(lines, tables);
        QVERIFY2(problems.isEmpty(), qPrintable(key + u":\n"_s + problems.join(u"\n"_s)));
    }
};

QTEST_GUILESS_MAIN(ArticleIdsTest)
#include "article_ids_test.moc"
