#include "article_files.h"
#include "split_commands.h"

#include <QTest>

using namespace Qt::StringLiterals;

class CommandLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsACutCommandFromAWholeOne_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("cut");

        QTest::addRow("redirection cut")
            << QStringList{u"Откатиться: mysql -u root -p l2jdb <"_s, u"backup.sql"_s} << QList<int>{0};
        QTest::addRow("redirection whole")
            << QStringList{u"Откатиться: mysql -u root -p l2jdb < backup.sql"_s, u"backup.sql - ваш файл"_s}
            << QList<int>{};
        QTest::addRow("pipe and quotes inside a line")
            << QStringList{u"netstat -an | find \"2106\" должно показать LISTENING."_s} << QList<int>{};
        QTest::addRow("quote left open")
            << QStringList{u"osql -S . -U sa -Q \"CREATE DATABASE"_s, u"lin2db\""_s} << QList<int>{0};
        QTest::addRow("column list wrapped")
            << QStringList{u"INSERT INTO spawnlist (location, count, npc_templateid,"_s,
                           u"locx, locy, locz) VALUES ('a', 1, 50050, 1, 2, 3);"_s}
            << QList<int>{0};
        QTest::addRow("column list laid out")
            << QStringList{u"INSERT INTO spawnlist (location, count, npc_templateid,"_s,
                           u"\tlocx, locy, locz)"_s, u"VALUES ('a', 1, 50050, 1, 2, 3);"_s}
            << QList<int>{};
        QTest::addRow("rows of values")
            << QStringList{u"INSERT INTO merchant_buylists (item_id, price, shop_id, `order`) VALUES"_s,
                           u"(1835, 10, 5005001, 1),"_s, u"(736, 300, 5005001, 2);"_s}
            << QList<int>{};
        QTest::addRow("clause on the next line")
            << QStringList{u"INSERT INTO teleport (id, loc_x, loc_y, loc_z)"_s, u"VALUES (9001, 1, 2, 3);"_s,
                           u"UPDATE lin2db.dbo.server"_s, u"SET ip = '10.0.0.1'"_s, u"WHERE id = 1"_s}
            << QList<int>{};
        QTest::addRow("WHERE apart from its UPDATE")
            << QStringList{u"UPDATE characters SET accesslevel = 100"_s, u"WHERE char_name = 'Nick';"_s}
            << QList<int>{0};
        QTest::addRow("WHERE apart from its DELETE")
            << QStringList{u"DELETE FROM spawnlist"_s, u"WHERE npc_templateid = 40001;"_s} << QList<int>{0};
        QTest::addRow("quoted value cut")
            << QStringList{u"UPDATE npc SET title = 'GM"_s, u"Shop' WHERE id = 50000;"_s} << QList<int>{0};
        QTest::addRow("statement after a colon, then prose")
            << QStringList{u"проверь: SELECT * FROM teleport WHERE id = 9001; должен вернуть"_s, u"пусто."_s}
            << QList<int>{};
        QTest::addRow("link cut") << QStringList{u"<a action=\"bypass -h npc_%objectId%_Buy"_s,
                                                 u"5005001\">Купить</a>"_s}
                                  << QList<int>{0};
        QTest::addRow("GM command cut")
            << QStringList{u"и пишем //create_item"_s, u"57, если всё верно"_s} << QList<int>{0};
        QTest::addRow("GM command closing an item of a numbered list")
            << QStringList{u"69 анонсы правятся через //announce_menu"_s, u"70 защита от флуда"_s}
            << QList<int>{};
        QTest::addRow("command inside a quoted message")
            << QStringList{u"\"Unable to find a javac compiler\" - ant запущен под JRE."_s} << QList<int>{};
        QTest::addRow("GM command at the end of a sentence")
            << QStringList{u"Координаты берём через //loc"_s, u"и записываем."_s} << QList<int>{};
        QTest::addRow("not commands") << QStringList{u"DbPassword ="_s, u"http://files.example/a.rar"_s,
                                                     u"// code comment,"_s, u"1 - ok"_s}
                                      << QList<int>{};
    }

    void tellsACutCommandFromAWholeOne()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, cut);
        QCOMPARE(splitCommandLines(lines), cut);
    }

    void articleKeepsEachCommandOnOneLine_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : articleKeys())
            QTest::addRow("%s", qPrintable(key)) << key;
    }

    void articleKeepsEachCommandOnOneLine()
    {
        QFETCH(QString, key);
        const QStringList lines = articleLines(key);
        QStringList cut;
        for (int i : splitCommandLines(lines))
            cut << u"%1:%2: %3 / %4"_s.arg(key).arg(i + 1).arg(lines.at(i), lines.value(i + 1));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"\n"_s)));
    }
};

QTEST_GUILESS_MAIN(CommandLinesTest)
#include "command_lines_test.moc"
