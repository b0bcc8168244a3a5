#include "find_result_text.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const FindResultTexts russian{u"Не найдено"_s,
                              u"%1 из %2"_s,
                              u"%1 · ещё в %2 %3"_s,
                              u"Здесь нет · есть в %1 %2"_s,
                              {u"статье"_s, u"статьях"_s, u"статьях"_s}};

} // namespace

class FindResultTextTest : public QObject
{
    Q_OBJECT

private slots:
    void countForm_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("form");
        const QList<std::pair<int, int>> table{{0, 2},  {1, 0},   {2, 1},   {3, 1},   {4, 1},  {5, 2},
                                               {10, 2}, {11, 2},  {12, 2},  {13, 2},  {14, 2}, {15, 2},
                                               {20, 2}, {21, 0},  {22, 1},  {24, 1},  {25, 2}, {44, 1},
                                               {45, 2}, {101, 0}, {111, 2}, {112, 2}, {122, 1}};
        for (const auto &[n, form] : table)
            QTest::addRow("%d", n) << n << form;
    }

    void countForm()
    {
        QFETCH(int, n);
        QFETCH(int, form);
        QCOMPARE(russianCountForm(n), form);
    }

    void resultLine_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("here");
        QTest::addColumn<int>("elsewhere");
        QTest::addColumn<QString>("line");
        QTest::addRow("only here") << 3 << 12 << 0 << u"3 из 12"_s;
        QTest::addRow("one other") << 3 << 12 << 1 << u"3 из 12 · ещё в 1 статье"_s;
        QTest::addRow("a few others") << 1 << 1 << 3 << u"1 из 1 · ещё в 3 статьях"_s;
        QTest::addRow("many others") << 3 << 12 << 5 << u"3 из 12 · ещё в 5 статьях"_s;
        QTest::addRow("eleven others") << 2 << 4 << 11 << u"2 из 4 · ещё в 11 статьях"_s;
        QTest::addRow("twenty-one others") << 2 << 4 << 21 << u"2 из 4 · ещё в 21 статье"_s;
        QTest::addRow("elsewhere only, one") << 0 << 0 << 1 << u"Здесь нет · есть в 1 статье"_s;
        QTest::addRow("elsewhere only, many") << 0 << 0 << 45 << u"Здесь нет · есть в 45 статьях"_s;
        QTest::addRow("nowhere") << 0 << 0 << 0 << u"Не найдено"_s;
    }

    void resultLine()
    {
        QFETCH(int, current);
        QFETCH(int, here);
        QFETCH(int, elsewhere);
        QFETCH(QString, line);
        QCOMPARE(findResultText(russian, current, here, elsewhere), line);
    }
};

QTEST_APPLESS_MAIN(FindResultTextTest)
#include "find_result_text_test.moc"
