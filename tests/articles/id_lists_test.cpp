#include "article_files.h"
#include "id_list_checks.h"
#include "id_list_entries.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The rows of a tab-separated table of tools/reference or tests/articles, "#" lines left out.
QList<QStringList> tableRows(const QString &path)
{
    QFile file(QStringLiteral(TOBRELIN_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s is missing", qPrintable(path));
    QList<QStringList> rows;
    for (const QString &row : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!row.startsWith(u'#'))
            rows << row.split(u'\t');
    return rows;
}

QHash<int, ItemKind> itemKinds()
{
    QHash<int, ItemKind> kinds;
    for (const QStringList &row : tableRows(u"tools/reference/c4-item-kinds.tsv"_s))
        kinds.insert(row.at(0).toInt(), {row.at(1), row.at(2), row.at(3), row.at(4)});
    return kinds;
}

QStringList listOf(const QString &text)
{
    return text.split(u',', Qt::SkipEmptyParts);
}

// tests/articles/item_list_headings.tsv: heading, kind, grade, types, body parts.
QHash<QString, HeadingPromise> itemHeadings()
{
    QHash<QString, HeadingPromise> headings;
    for (const QStringList &row : tableRows(u"tests/articles/item_list_headings.tsv"_s))
        headings.insert(row.at(0), {row.at(1), row.at(2), listOf(row.at(3)), listOf(row.at(4))});
    return headings;
}

SkillTrees skillTrees()
{
    SkillTrees trees;
    trees.classes = referenceTable(u"c4-classes.tsv"_s);
    for (const QStringList &row : tableRows(u"tools/reference/c4-skill-trees.tsv"_s))
        trees.bySkill[row.at(1).toInt()].append({row.at(0).toInt(), row.at(2).toInt(), row.at(3).toInt()});
    return trees;
}

// The groups of classes the skill list names by their place in the class tree.
const QHash<QString, QSet<int>> &tiers()
{
    static const QHash<QString, QSet<int>> tiers{
        {u"Все начальные классы"_s, {0, 10, 18, 25, 31, 38, 44, 49, 53}},
        {u"Все классы первой профессии"_s,
         {1, 4, 7, 11, 15, 19, 22, 26, 29, 32, 35, 39, 42, 45, 47, 50, 54, 56}},
        {u"Все классы второй профессии"_s, {2,  3,  5,  6,  8,  9,  12, 13, 14, 16, 17, 20, 21, 23, 24, 27,
                                            28, 30, 33, 34, 36, 37, 40, 41, 43, 46, 48, 51, 52, 55, 57}},
        {u"Все классы третьей профессии"_s,
         {88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103,
          104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118}},
    };
    return tiers;
}

QList<int> flaggedLines(const QStringList &faults)
{
    static const QRegularExpression lineNumber(u"^line (\\d+)"_s);
    QList<int> lines;
    for (const QString &fault : faults)
        lines << lineNumber.match(fault).captured(1).toInt();
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(IdList)

// The two identifier lists are what administrators type into //create_item and //add_skill, so each
// entry must name exactly what the reference datapack gives that identifier, stand where its heading
// says, and tell the truth about who learns a skill.
class IdListsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheEntriesOfBothLists_data()
    {
        QTest::addColumn<IdList>("list");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("entries"); // first line: ids=name | detail | heading
        QTest::addRow("items under headings")
            << IdList::Items << QStringList{u"Оружие D – мечи:"_s,
                                            u"69 - Bastard Sword"_s,
                                            u""_s,
                                            u"Зелья:"_s,
                                            u"1060 - Lesser Healing Potion"_s,
                                            u"Как выдать: //create_item 57"_s}
            << QStringList{u"1: 69=Bastard Sword |  | Оружие D – мечи:"_s,
                           u"4: 1060=Lesser Healing Potion |  | Зелья:"_s};
        QTest::addRow("a skill, its levels and a wrapped heading")
            << IdList::Skills
            << QStringList{u"Human Fighter, Elven Fighter,"_s, u"Orc Fighter:"_s, u"3=Power Strike"_s,
                           u"  9 ур.: 5, 10, 15"_s, u"194=Lucky"_s}
            << QStringList{
                   u"2: 3=Power Strike | 9 ур.: 5, 10, 15 | Human Fighter, Elven Fighter, Orc Fighter:"_s,
                   u"4: 194=Lucky |  | Human Fighter, Elven Fighter, Orc Fighter:"_s};
        QTest::addRow("runs of ids, on one line and over two")
            << IdList::Skills
            << QStringList{u"Шок:"_s, u"4800\u20134802=Raid Boss - Level"_s, u"4072\u20134073, 4075,"_s,
                           u"4106=Shock"_s}
            << QStringList{u"1: 4800,4801,4802=Raid Boss - Level |  | Шок:"_s,
                           u"2: 4072,4073,4075,4106=Shock |  | Шок:"_s};
    }

    void readsTheEntriesOfBothLists()
    {
        QFETCH(IdList, list);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, entries);
        QStringList read;
        for (const ListEntry &entry : listEntries(lines, list)) {
            QStringList ids;
            for (int id : entry.ids)
                ids << QString::number(id);
            read << u"%1: %2=%3 | %4 | %5"_s.arg(entry.firstLine)
                        .arg(ids.join(u','), entry.name, entry.detail, entry.heading);
        }
        QCOMPARE(read, entries);
    }

    void everyEntryNamesWhatTheTableSays_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<IdList>("list");
        QTest::addColumn<QString>("table");
        QTest::addRow("items") << u"mp5"_s << IdList::Items << u"c4-items.tsv"_s;
        QTest::addRow("skills") << u"mp6"_s << IdList::Skills << u"c4-skills.tsv"_s;
    }

    // Also catches a line that looks like an entry but is not read as one, so that no entry escapes
    // the other checks.
    void everyEntryNamesWhatTheTableSays()
    {
        QFETCH(QString, key);
        QFETCH(IdList, list);
        QFETCH(QString, table);
        static const QRegularExpression lookalike(u"^\\d+\\s*[-=\u2013,]"_s);
        const QHash<int, QString> names = referenceTable(table);
        const QStringList lines = articleLines(key);
        const QList<ListEntry> entries = listEntries(lines, list);
        QVERIFY2(!entries.isEmpty(), "no entry found");

        QStringList faults;
        QSet<int> read;
        for (const ListEntry &entry : entries) {
            for (int line = entry.firstLine; line <= entry.lastLine; ++line)
                read.insert(line);
            for (int id : entry.ids) {
                const QString where =
                    u"%1 line %2: %3"_s.arg(key).arg(entry.firstLine + 1).arg(lines.at(entry.firstLine));
                if (!names.contains(id))
                    faults << where + u" – %1 has no id %2"_s.arg(table).arg(id);
                else if (names.value(id) != entry.name)
                    faults << where + u" – %1 names %2 \"%3\""_s.arg(table).arg(id).arg(names.value(id));
            }
        }
        for (int i = 0; i < lines.size(); ++i)
            if (!read.contains(i) && lookalike.match(lines.at(i)).hasMatch())
                faults << u"%1 line %2: %3 – not written as an entry of this list"_s.arg(key).arg(i + 1).arg(
                    lines.at(i));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void flagsItemsUnderTheWrongHeading_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("flagged");
        QTest::addRow("right grade and kind") << QStringList{u"Оружие C – мечи:"_s, u"74 - Katana"_s,
                                                             u"Броня C – роба:"_s, u"439 - Karmian Tunic"_s}
                                              << QList<int>{};
        QTest::addRow("a D sword among C swords")
            << QStringList{u"Оружие C – мечи:"_s, u"74 - Katana"_s, u"69 - Bastard Sword"_s} << QList<int>{3};
        QTest::addRow("a sword among daggers")
            << QStringList{u"Оружие C – кинжалы:"_s, u"74 - Katana"_s} << QList<int>{2};
        QTest::addRow("a helmet among robes")
            << QStringList{u"Броня C – роба:"_s, u"439 - Karmian Tunic"_s, u"2414 - Full Plate Helmet"_s}
            << QList<int>{3};
        QTest::addRow("a heading the table does not know")
            << QStringList{u"Оружие C – лучшее:"_s, u"74 - Katana"_s} << QList<int>{2};
    }

    void flagsItemsUnderTheWrongHeading()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, flagged);
        const QStringList faults =
            itemHeadingFaults(listEntries(lines, IdList::Items), itemKinds(), itemHeadings());
        QVERIFY2(flaggedLines(faults) == flagged, qPrintable(faults.join(u'\n')));
    }

    void flagsANameGivenTwice_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("flagged");
        QTest::addRow("a run given once")
            << QStringList{u"4800\u20134988=Raid Boss - Level"_s} << QList<int>{};
        QTest::addRow("the same name on two lines in a row")
            << QStringList{u"Шок:"_s, u"4072=Shock"_s, u"4073=Shock"_s} << QList<int>{2, 3, 3};
        QTest::addRow("a run cut in two under two headings")
            << QStringList{u"Боссы:"_s, u"4800\u20134900=Raid Boss - Level"_s, u"Прочие:"_s,
                           u"4901\u20134988=Raid Boss - Level"_s}
            << QList<int>{2, 4};
        QTest::addRow("one name, ids apart") << QStringList{u"4072\u20134073, 4075=Shock"_s} << QList<int>{};
        QTest::addRow("masteries of two classes")
            << QStringList{u"Все начальные классы:"_s, u"231=Heavy Armor Mastery"_s, u"Prophet:"_s,
                           u"232=Heavy Armor Mastery"_s}
            << QList<int>{};
    }

    void flagsANameGivenTwice()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, flagged);
        const QStringList faults = repeatedNameFaults(listEntries(lines, IdList::Skills),
                                                      referenceTable(u"c4-skills.tsv"_s), skillTrees());
        QVERIFY2(flaggedLines(faults) == flagged, qPrintable(faults.join(u'\n')));
    }

    void flagsSkillsGivenToTheWrongClasses_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("flagged");
        // Might: Human Mage learns level 1 at 7, Cleric level 2 at 20, Prophet level 3 at 40, and so
        // do the elven and dark elven lines up to Elven Elder and Shillien Elder.
        const QString buffers = u"Prophet, Elven Elder, Shillien Elder:"_s;
        QTest::addRow("true classes and levels") << QStringList{buffers,
                                                                u"1068=Might"_s,
                                                                u"  3 ур.: 7, 20, 40"_s,
                                                                u"1=Triple Slash"_s,
                                                                u"  Gladiator, 37 ур.: 40\u201374"_s,
                                                                u"Все начальные классы:"_s,
                                                                u"194=Lucky"_s,
                                                                u"  1 ур.: 1"_s,
                                                                u"Предметы:"_s,
                                                                u"2001=Red potion"_s}
                                                 << QList<int>{};
        QTest::addRow("one buffer left out")
            << QStringList{u"Prophet, Elven Elder:"_s, u"1068=Might"_s, u"  3 ур.: 7, 20, 40"_s}
            << QList<int>{2};
        QTest::addRow("the class of a lower level")
            << QStringList{u"Cleric:"_s, u"1068=Might"_s, u"  3 ур.: 7, 20, 40"_s} << QList<int>{2};
        QTest::addRow("levels wrong") << QStringList{buffers,
                                                     u"1068=Might"_s,
                                                     u"  2 ур.: 7, 20, 40"_s,
                                                     u"1040=Shield"_s,
                                                     u"  3 ур.: 7, 20, 44"_s,
                                                     u"1086=Haste"_s,
                                                     u"  2 ур.: 40\u201352"_s}
                                      << QList<int>{2, 4, 6, 6};
        QTest::addRow("no levels beneath") << QStringList{buffers, u"1068=Might"_s} << QList<int>{2};
        QTest::addRow("levels for a skill no class learns")
            << QStringList{u"Noblesse:"_s, u"1323=Blessing of Noblesse"_s, u"  1 ур.: 75"_s} << QList<int>{2};
        QTest::addRow("a monster skill before a class skill")
            << QStringList{u"Боссы:"_s, u"4701=Cure of Queen"_s, buffers, u"1068=Might"_s,
                           u"  3 ур.: 7, 20, 40"_s}
            << QList<int>{4};
    }

    void flagsSkillsGivenToTheWrongClasses()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, flagged);
        const QStringList faults =
            classGroupFaults(listEntries(lines, IdList::Skills), skillTrees(), tiers());
        QVERIFY2(flaggedLines(faults) == flagged, qPrintable(faults.join(u'\n')));
    }

    void itemListStandsUnderItsHeadings()
    {
        const QStringList faults = itemHeadingFaults(listEntries(articleLines(u"mp5"_s), IdList::Items),
                                                     itemKinds(), itemHeadings());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void skillListGivesEachNameOnce()
    {
        const QStringList faults = repeatedNameFaults(listEntries(articleLines(u"mp6"_s), IdList::Skills),
                                                      referenceTable(u"c4-skills.tsv"_s), skillTrees());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void skillListGroupsSkillsByTheClassesThatLearnThem()
    {
        const QStringList faults =
            classGroupFaults(listEntries(articleLines(u"mp6"_s), IdList::Skills), skillTrees(), tiers());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(IdListsTest)
#include "id_lists_test.moc"
