// Find takes whatever the reader types or pastes. The bytes give two articles, one read as UTF-8 and
// one as raw UTF-16 units (unpaired surrogates included), and two queries; after each search every
// count, offset and match must agree with the texts.
#include "collection_search.h"
#include "folded_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

QString rawUnits(const std::uint8_t *data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

// The query with its line breaks as the articles have them, folded.
QString foldedNeedle(QString query)
{
    query.replace(u"\r\n"_s, u"\n"_s);
    query.replace(u'\r', u'\n');
    return foldedForFind(query);
}

void searchAndCheck(const QList<QString> &articles, const QString &query)
{
    CollectionSearch search;
    for (const QString &article : articles)
        search.addArticle(u"a"_s, article);
    search.setQuery(query);
    const QString needle = foldedNeedle(query);
    check(search.queryLength() == needle.size());
    int holding = 0;
    for (int i = 0; i < search.articleCount(); ++i) {
        const QString folded = foldedForFind(articles[i]);
        check(folded.size() == articles[i].size());
        const QList<qsizetype> starts = search.matchesIn(i);
        check(starts.size() == search.matchCount(i));
        qsizetype free = 0;
        for (qsizetype start : starts) {
            check(start >= free && start + needle.size() <= folded.size());
            check(QStringView(folded).sliced(start, needle.size()) == needle);
            free = start + needle.size();
        }
        holding += starts.isEmpty() ? 0 : 1;
    }
    check(holding == search.articlesWithMatches());
    const int next = search.nextArticleWithMatch(-1, CollectionSearch::Direction::Forward);
    check((next < 0) == (holding == 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Before the first unit separator the article, after it the query.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype separator = text.indexOf(u'\x1f');
    const QString article = separator < 0 ? text : text.first(separator);
    const QString query = separator < 0 ? text.right(8) : text.sliced(separator + 1);
    const QString raw = rawUnits(data, size);
    searchAndCheck({article, raw}, query);
    searchAndCheck({article, raw}, raw.left(16));
    return 0;
}
