#pragma once

#include <QList>
#include <QString>

#include <vector>

// Literal text found in every article of a collection at once, the case and ё/е aside. Each
// article is folded once when it is added; a query then only counts and lists matches, so a
// keystroke costs one pass over the folded texts. Matches do not overlap: the next one begins
// where the last one ends. Offsets are in the article's text as given, one unit per line break.
class CollectionSearch
{
public:
    enum class Direction { Forward, Backward };

    void addArticle(const QString &key, QStringView text);

    int articleCount() const { return int(m_articles.size()); }
    QString key(int article) const { return m_articles[std::size_t(article)].key; }
    // The article's index, or -1 if the collection has no such key.
    int indexOf(QStringView key) const;

    // Looks for the query in every article. Line breaks in the query, whatever their kind, match
    // the articles' line breaks; nothing else in it has a meaning of its own.
    void setQuery(QStringView query);
    bool hasQuery() const { return !m_needle.isEmpty(); }
    qsizetype queryLength() const { return m_needle.size(); }

    int matchCount(int article) const { return m_counts[std::size_t(article)]; }
    // How many articles hold at least one match.
    int articlesWithMatches() const { return m_articlesWithMatches; }
    // Where each match of the article begins, in order.
    QList<qsizetype> matchesIn(int article) const;

    // The first article after `from` in the collection's order (or before it, going backward) that
    // holds a match, going round past the end; `from` itself comes last. `from` may be -1 for
    // none, which starts at the first article (or the last, going backward). -1 if nothing matches.
    int nextArticleWithMatch(int from, Direction direction) const;

private:
    struct Article
    {
        QString key;
        QString folded;
    };

    std::vector<Article> m_articles;
    std::vector<int> m_counts;
    QString m_needle;
    int m_articlesWithMatches = 0;
};
