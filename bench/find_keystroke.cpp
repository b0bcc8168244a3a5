// What one keystroke in the find bar costs: the query is looked for in all 46 articles and every
// article's matches are counted, as the bar does before it shows its result. Prints the median, the
// 95th percentile and the worst time for each query length from 1 to 20 characters, and over all.
// Run it by hand on a quiet machine: bench/find_keystroke (from the build folder).
#include "collection_search.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int rounds = 100;
constexpr int longestQuery = 20;

// Typed a character at a time; among them the most frequent letter, runs of blanks, Latin names,
// Cyrillic words and a phrase that matches nowhere.
const QString phrases[] = {
    u"установка сервера на windows"_s, u"GMAccessLevel=100 в файле"_s, u"INSERT INTO custom_npc VALUES"_s,
    u"ееееееееееееееееееееее"_s,       u"                        "_s,  u"ЁЛКИ-ПАЛКИ, НИЧЕГО НЕ НАЙДЕНО"_s,
};

double percentile(std::vector<double> samples, double share)
{
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, std::size_t(share * double(samples.size())))];
}

} // namespace

int main()
{
    CollectionSearch search;
    const QDir articles(QStringLiteral(TOBRELIN_ARTICLES_DIR));
    for (const QString &name : articles.entryList({u"*.txt"_s}, QDir::Files)) {
        QFile file(articles.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        search.addArticle(name.chopped(4), QString::fromUtf8(file.readAll()));
    }
    std::printf("%d articles\n", search.articleCount());

    std::map<int, std::vector<double>> byLength;
    std::vector<double> all;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &phrase : phrases) {
            for (int length = 1; length <= longestQuery; ++length) {
                clock.start();
                search.setQuery(QStringView(phrase).left(length));
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                byLength[length].push_back(ms);
                all.push_back(ms);
            }
        }
    }
    std::printf("length  median ms  p95 ms  worst ms\n");
    for (const auto &[length, samples] : byLength) {
        std::printf("%6d  %9.3f  %6.3f  %8.3f\n", length, percentile(samples, 0.5), percentile(samples, 0.95),
                    *std::max_element(samples.begin(), samples.end()));
    }
    std::printf("   all  %9.3f  %6.3f  %8.3f\n", percentile(all, 0.5), percentile(all, 0.95),
                *std::max_element(all.begin(), all.end()));
    return 0;
}
