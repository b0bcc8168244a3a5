#include "article_files.h"
#include "client_file_steps.h"

#include <QTest>

using namespace Qt::StringLiterals;

class ClientFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void findsEachWayOfTellingL2encdecOtherThanTheOne_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("faults");

        const QString patched = u"Его читает только клиент с пропатченным engine.dll."_s;
        QTest::addRow("decrypt into a named file")
            << QStringList{u"Расшифровать: l2encdec -d l2.ini l2dec.ini"_s} << QList<int>{};
        QTest::addRow("decrypt as .exe")
            << QStringList{u"l2encdec.exe -d l2.ini dec-l2.ini"_s} << QList<int>{};
        QTest::addRow("encrypt a texture back as 121")
            << QStringList{u"l2encdec -e 121 C:\\font\\work\\L2Font-e.utx C:\\font\\L2Font-e.utx"_s}
            << QList<int>{};
        QTest::addRow("command closing a sentence")
            << QStringList{u"Второй вариант: l2encdec -e 111 dec-a.dat a.dat."_s} << QList<int>{};
        QTest::addRow("the tool named, no command")
            << QStringList{u"1)Качаем l2encdec. Кладём l2encdec.exe в папку C:\\patch."_s} << QList<int>{};
        QTest::addRow("a dash in prose")
            << QStringList{u"- l2encdec - расшифровка и шифровка файлов клиента;"_s} << QList<int>{};
        QTest::addRow("-s to decrypt") << QStringList{u"l2encdec -s l2.ini"_s} << QList<int>{0};
        QTest::addRow("-h to encrypt")
            << QStringList{u"l2encdec -h 413 dec-l2.ini l2.ini"_s, patched} << QList<int>{0};
        QTest::addRow("decrypt with no file to write")
            << QStringList{u"l2encdec -d l2.ini"_s} << QList<int>{0};
        QTest::addRow("encrypt with no version")
            << QStringList{u"l2encdec -e dec-l2.ini l2.ini"_s} << QList<int>{0};
        QTest::addRow("413 with the patched engine.dll after it")
            << QStringList{u"l2encdec -e 413 dec-l2.ini l2.ini"_s, patched} << QList<int>{};
        QTest::addRow("413 with the patched engine.dll before it")
            << QStringList{patched, u""_s, u"l2encdec -e 413 dec-l2.ini l2.ini"_s} << QList<int>{};
        QTest::addRow("413 for a clean client")
            << QStringList{u"Ставим чистый C4, в system:"_s, u"l2encdec -e 413 dec-l2.ini l2.ini"_s}
            << QList<int>{1};
        QTest::addRow("413 in prose")
            << QStringList{u"Поменяйте ServerAddr (l2encdec, затем обратно с 413)."_s} << QList<int>{0};
        QStringList farAway{u"l2encdec -e 413 dec-l2.ini l2.ini"_s};
        for (int i = 0; i < 12; ++i)
            farAway << u"Другой пункт."_s;
        farAway << patched;
        QTest::addRow("the patched engine.dll in another step") << farAway << QList<int>{0};
        QTest::addRow("a clean client and engine.dll not patched")
            << QStringList{u"l2encdec -e 413 dec-l2.ini l2.ini"_s, u"engine.dll не трогаем."_s}
            << QList<int>{0};
    }

    void findsEachWayOfTellingL2encdecOtherThanTheOne()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, faults);
        QList<int> found;
        for (const ClientFileFault &f : clientFileFaults(lines))
            found << f.line;
        QCOMPARE(found, faults);
    }

    void articleTellsTheClientFilesOneWay_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : articleKeys())
            QTest::addRow("%s", qPrintable(key)) << key;
    }

    void articleTellsTheClientFilesOneWay()
    {
        QFETCH(QString, key);
        const QStringList lines = articleLines(key);
        QStringList faults;
        for (const ClientFileFault &f : clientFileFaults(lines))
            faults << u"%1:%2: %3 (%4)"_s.arg(key).arg(f.line + 1).arg(f.what, lines.at(f.line));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }
};

QTEST_GUILESS_MAIN(ClientFilesTest)
#include "client_files_test.moc"
