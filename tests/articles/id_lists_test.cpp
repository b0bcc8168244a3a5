#include "article_files.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// The two identifier lists are what administrators type into //create_item and //add_skill,
// so each entry must name exactly what the reference datapack gives that identifier.
class IdListsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryNamesWhatTheTableSays_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("lookalike");
        QTest::addRow("items") << u"mp5"_s << u"c4-items.tsv"_s << u"^(\\d+) - (.+)$"_s << u"^\\d+ *[-=]"_s;
        // The skill list's required first line carries a stray prefix before its entry.
        QTest::addRow("skills") << u"mp6"_s << u"c4-skills.tsv"_s
                                << u"^(?:конецформыначалоформы)?(\\d+)=(.+)$"_s
                                << u"^(?:конецформыначалоформы)?\\d+ *[-=]"_s;
    }

    void everyEntryNamesWhatTheTableSays()
    {
        QFETCH(QString, key);
        QFETCH(QString, table);
        QFETCH(QString, entry);
        QFETCH(QString, lookalike);
        const QHash<int, QString> names = referenceTable(table);
        const QRegularExpression entryPattern(entry);
        const QRegularExpression lookalikePattern(lookalike);
        const QStringList lines = articleLines(key);
        QVERIFY2(!lines.isEmpty(), "the article is missing");

        QStringList faults;
        int entries = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            const QString where = u"%1 line %2: %3"_s.arg(key).arg(i + 1).arg(line);
            const QRegularExpressionMatch m = entryPattern.match(line);
            if (!m.hasMatch()) {
                if (lookalikePattern.match(line).hasMatch())
                    faults << where + u" – not written as an entry of this list"_s;
                continue;
            }
            ++entries;
            const int id = m.captured(1).toInt();
            if (!names.contains(id))
                faults << where + u" – %1 has no id %2"_s.arg(table).arg(id);
            else if (names.value(id) != m.captured(2))
                faults << where + u" – %1 names %2 \"%3\""_s.arg(table).arg(id).arg(names.value(id));
        }
        QVERIFY2(entries > 0, "no entry found");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(IdListsTest)
#include "id_lists_test.moc"
