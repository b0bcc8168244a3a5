#include "collection_search.h"
#include "folded_text.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Direction = CollectionSearch::Direction;

namespace {

// A small collection whose matches are easy to count by eye.
CollectionSearch fixture()
{
    CollectionSearch search;
    search.addArticle(u"one"_s, u"Ёлка в лесу.\nЕЛКА у дома, елка в поле."_s);
    search.addArticle(u"two"_s, u"GMAccessLevel=100\ngmaccesslevel ниже 100"_s);
    search.addArticle(u"three"_s, u"ааааа\n\nпервая строка\nвторая строка"_s);
    search.addArticle(u"four"_s, u"ничего"_s);
    return search;
}

QList<int> countsOf(const CollectionSearch &search)
{
    QList<int> counts;
    for (int i = 0; i < search.articleCount(); ++i)
        counts.append(search.matchCount(i));
    return counts;
}

} // namespace

class CollectionSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::addRow("latin") << u"GMAccessLevel"_s << u"gmaccesslevel"_s;
        QTest::addRow("cyrillic") << u"ПрИвЕт"_s << u"привет"_s;
        QTest::addRow("yo small and capital") << u"ёЁ"_s << u"ее"_s;
        QTest::addRow("signs stay") << u"№ – © … “”"_s << u"№ – © … “”"_s;
        QTest::addRow("pair beyond the basic plane")
            << u"\U0001D400\U00010400"_s << u"\U0001D400\U00010400"_s;
        QTest::addRow("lone high surrogate")
            << QString(QChar(0xD800)) + u"A"_s << QString(QChar(0xD800)) + u"a"_s;
        QTest::addRow("lone low surrogate") << u"A"_s + QChar(0xDC00) << u"a"_s + QChar(0xDC00);
        // Its lower case takes two units, which would shift every offset after it.
        QTest::addRow("dotted capital I stays") << u"İ"_s << u"İ"_s;
        QTest::addRow("control characters") << u"\x01\t\r\n"_s << u"\x01\t\r\n"_s;
    }

    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldedForFind(text), folded);
    }

    void countsEveryArticle_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("articles");
        QTest::addRow("е finds ё and Ё") << u"елка"_s << QList<int>{3, 0, 0, 0} << 1;
        QTest::addRow("ё finds е") << u"ЁЛКА"_s << QList<int>{3, 0, 0, 0} << 1;
        QTest::addRow("case") << u"GMACCESSLEVEL"_s << QList<int>{0, 2, 0, 0} << 1;
        QTest::addRow("no overlaps") << u"аа"_s << QList<int>{0, 0, 2, 0} << 1;
        QTest::addRow("several articles") << u"в"_s << QList<int>{2, 0, 2, 0} << 2;
        QTest::addRow("across a line break") << u"лесу.\nелка"_s << QList<int>{1, 0, 0, 0} << 1;
        QTest::addRow("CR LF is a line break") << u"лесу.\r\nелка"_s << QList<int>{1, 0, 0, 0} << 1;
        QTest::addRow("lone CR is a line break") << u"лесу.\rелка"_s << QList<int>{1, 0, 0, 0} << 1;
        QTest::addRow("empty line") << u"\n\n"_s << QList<int>{0, 0, 1, 0} << 1;
        QTest::addRow("a pattern is text") << u"л.*а"_s << QList<int>{0, 0, 0, 0} << 0;
        QTest::addRow("longer than every article") << QString(100, u'а') << QList<int>{0, 0, 0, 0} << 0;
        QTest::addRow("nothing") << QString() << QList<int>{0, 0, 0, 0} << 0;
    }

    void countsEveryArticle()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, counts);
        QFETCH(int, articles);
        CollectionSearch search = fixture();
        search.setQuery(query);
        QCOMPARE(countsOf(search), counts);
        QCOMPARE(search.articlesWithMatches(), articles);
        QCOMPARE(search.hasQuery(), !query.isEmpty());
    }

    // Offsets count one unit per line break, as the panes' documents do.
    void matchOffsets()
    {
        CollectionSearch search = fixture();
        search.setQuery(u"ЕлКа"_s);
        QCOMPARE(search.matchesIn(0), (QList<qsizetype>{0, 13, 26}));
        QCOMPARE(search.queryLength(), 4);
        search.setQuery(u"строка"_s);
        QCOMPARE(search.matchesIn(2), (QList<qsizetype>{14, 28}));
        QCOMPARE(search.matchesIn(3), QList<qsizetype>());
    }

    // An article added after the query counts at once.
    void articleAddedLater()
    {
        CollectionSearch search = fixture();
        search.setQuery(u"ничего"_s);
        search.addArticle(u"five"_s, u"Ничего, ничего"_s);
        QCOMPARE(countsOf(search), (QList<int>{0, 0, 0, 1, 2}));
        QCOMPARE(search.articlesWithMatches(), 2);
        QCOMPARE(search.indexOf(u"five"), 4);
        QCOMPARE(search.indexOf(u"six"), -1);
    }

    void nextArticleWithMatch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("next");
        // "в" is in the first and the third article.
        QTest::addRow("forward") << u"в"_s << 0 << true << 2;
        QTest::addRow("forward round the end") << u"в"_s << 2 << true << 0;
        QTest::addRow("forward from one without") << u"в"_s << 3 << true << 0;
        QTest::addRow("forward from none") << u"в"_s << -1 << true << 0;
        QTest::addRow("backward") << u"в"_s << 2 << false << 0;
        QTest::addRow("backward round the start") << u"в"_s << 0 << false << 2;
        QTest::addRow("backward from none") << u"в"_s << -1 << false << 2;
        QTest::addRow("only itself") << u"елка"_s << 0 << true << 0;
        QTest::addRow("only another") << u"gmaccess"_s << 0 << false << 1;
        QTest::addRow("nowhere") << u"дерево"_s << 1 << true << -1;
        QTest::addRow("nothing asked") << QString() << -1 << true << -1;
    }

    void nextArticleWithMatch()
    {
        QFETCH(QString, query);
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(int, next);
        CollectionSearch search = fixture();
        search.setQuery(query);
        QCOMPARE(search.nextArticleWithMatch(from, forward ? Direction::Forward : Direction::Backward), next);
    }

    void emptyCollection()
    {
        CollectionSearch search;
        search.setQuery(u"а"_s);
        QCOMPARE(search.articlesWithMatches(), 0);
        QCOMPARE(search.nextArticleWithMatch(-1, Direction::Forward), -1);
    }
};

QTEST_APPLESS_MAIN(CollectionSearchTest)
#include "collection_search_test.moc"
