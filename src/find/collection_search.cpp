#include "collection_search.h"

#include "folded_text.h"

namespace {

// The query with CR LF and lone CR read as the articles' one-unit line break.
QString withPlainLineBreaks(QStringView query)
{
    QString plain = query.toString();
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plain;
}

int countIn(QStringView haystack, QStringView needle)
{
    if (needle.isEmpty() || needle.size() > haystack.size())
        return 0;
    int count = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.size()))
        ++count;
    return count;
}

} // namespace

void CollectionSearch::addArticle(const QString &key, QStringView text)
{
    m_articles.push_back({key, foldedForFind(text)});
    m_counts.push_back(countIn(m_articles.back().folded, m_needle));
    if (m_counts.back() > 0)
        ++m_articlesWithMatches;
}

int CollectionSearch::indexOf(QStringView key) const
{
    for (std::size_t i = 0; i < m_articles.size(); ++i) {
        if (m_articles[i].key == key)
            return int(i);
    }
    return -1;
}

void CollectionSearch::setQuery(QStringView query)
{
    m_needle = foldedForFind(withPlainLineBreaks(query));
    m_articlesWithMatches = 0;
    for (std::size_t i = 0; i < m_articles.size(); ++i) {
        m_counts[i] = countIn(m_articles[i].folded, m_needle);
        if (m_counts[i] > 0)
            ++m_articlesWithMatches;
    }
}

QList<qsizetype> CollectionSearch::matchesIn(int article) const
{
    QList<qsizetype> starts;
    if (m_needle.isEmpty())
        return starts;
    const QStringView haystack = m_articles[std::size_t(article)].folded;
    starts.reserve(matchCount(article));
    for (qsizetype at = haystack.indexOf(m_needle); at >= 0;
         at = haystack.indexOf(m_needle, at + m_needle.size()))
        starts.append(at);
    return starts;
}

int CollectionSearch::nextArticleWithMatch(int from, Direction direction) const
{
    const int count = articleCount();
    if (count == 0)
        return -1;
    const int step = direction == Direction::Forward ? 1 : -1;
    // With no article to start from, the walk starts just outside the collection.
    int at = from >= 0 ? from : (direction == Direction::Forward ? -1 : count);
    for (int i = 0; i < count; ++i) {
        at = ((at + step) % count + count) % count;
        if (m_counts[std::size_t(at)] > 0)
            return at;
    }
    return -1;
}
