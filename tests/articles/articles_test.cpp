#include "article_files.h"
#include "id_list_entries.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

// One row of article_shapes.tsv: what an article must look like.
struct Shape
{
    QString key;
    QString firstLine;
    QString match; // exact, prefix, or after_address (a web address line, then the first line)
    int lines = 0;
    int characters = 0;
    int longestLine = 0;
    int blankLines = 0;
    int tabs = 0;
};

} // namespace

Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(IdList)

namespace {

QList<Shape> shapes()
{
    QFile file(QStringLiteral(TOBRELIN_SOURCE_DIR "/tests/articles/article_shapes.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("article_shapes.tsv is missing");
    QList<Shape> result;
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &row : rows.mid(1)) {
        const QStringList f = row.split(QLatin1Char('\t'));
        result.append(
            {f[1], f[2], f[3], f[4].toInt(), f[5].toInt(), f[6].toInt(), f[7].toInt(), f[8].toInt()});
    }
    return result;
}

bool inRepertoire(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\t' || (u >= 0x20 && u < 0x7F))
        return true;
    if ((u >= 0x410 && u <= 0x44F) || u == 0x401 || u == 0x451)
        return true;
    return QStringView(u"\u2013\u00A9\u201C\u201D\u2116\u2026").contains(c);
}

QByteArray convert(const char *to, const char *from, const QByteArray &input)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray in = input;
    QByteArray out(input.size() * 4 + 16, '\0');
    char *inPtr = in.data();
    char *outPtr = out.data();
    size_t inLeft = size_t(in.size());
    size_t outLeft = size_t(out.size());
    const size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (converted == size_t(-1) || inLeft != 0)
        return {};
    out.resize(out.size() - qsizetype(outLeft));
    return out;
}

// Everything that keeps an article from its shape, each difference as "have/want (±off)", so that
// a writer sees the whole distance at once: articles_test articleHasItsShape:<key>
QStringList shapeDistance(const Shape &shape)
{
    const QByteArray bytes = articleBytes(shape.key);
    if (bytes.isEmpty())
        return {u"the article file is missing"_s};
    QStringList distance;
    if (!bytes.endsWith('\n'))
        distance << u"the last line lacks its line break"_s;
    if (bytes.contains('\r'))
        distance << u"lines are stored with LF alone"_s;

    const QStringList lines = articleLines(shape.key);
    int characters = 0;
    int longest = 0;
    int blank = 0;
    int tabs = 0;
    for (const QString &line : lines) {
        characters += int(line.size());
        longest = std::max(longest, int(line.size()));
        blank += line.isEmpty();
        tabs += int(line.count(QLatin1Char('\t')));
    }
    const auto compare = [&](const QString &what, int have, int want) {
        if (have != want)
            distance << u"%1 %2/%3 (%4)"_s.arg(what).arg(have).arg(want).arg(
                QString::asprintf("%+d", have - want));
    };
    compare(u"lines"_s, int(lines.size()), shape.lines);
    compare(u"characters"_s, characters, shape.characters);
    compare(u"longest line"_s, longest, shape.longestLine);
    compare(u"blank lines"_s, blank, shape.blankLines);
    compare(u"tabs"_s, tabs, shape.tabs);

    const QString &first = lines.first();
    if (shape.match == u"exact" && first != shape.firstLine) {
        distance << u"the first line must be \"%1\""_s.arg(shape.firstLine);
    } else if (shape.match == u"prefix"
               && !(first.startsWith(shape.firstLine) && first.size() > shape.firstLine.size())) {
        distance << u"the first line must begin with \"%1\" and go on"_s.arg(shape.firstLine);
    } else if (shape.match == u"after_address") {
        static const QRegularExpression address(u"^https?://\\S+$"_s);
        if (!address.match(first).hasMatch() || lines.value(1) != shape.firstLine)
            distance << u"the first line must be a web address, the second \"%1\""_s.arg(shape.firstLine);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.isEmpty() && line.trimmed().isEmpty())
            distance << u"line %1 holds nothing but blanks"_s.arg(i + 1);
        for (QChar c : line)
            if (!inRepertoire(c))
                distance << u"U+%1 in line %2"_s.arg(int(c.unicode()), 4, 16, QLatin1Char('0')).arg(i + 1);
    }
    return distance;
}

} // namespace

class ArticlesTest : public QObject
{
    Q_OBJECT

private slots:
    void articleHasItsShape_data()
    {
        QTest::addColumn<Shape>("shape");
        for (const Shape &shape : shapes())
            QTest::addRow("%s", qPrintable(shape.key)) << shape;
    }

    void articleHasItsShape()
    {
        QFETCH(Shape, shape);
        const QStringList distance = shapeDistance(shape);
        QVERIFY2(distance.isEmpty(), qPrintable(shape.key + u": "_s + distance.join(u"; "_s)));
    }

    void survivesARoundTripThroughWindows1251()
    {
        for (const Shape &shape : shapes()) {
            const QByteArray utf8 = articleBytes(shape.key);
            const QByteArray cp1251 = convert("CP1251", "UTF-8", utf8);
            QVERIFY2(!cp1251.isEmpty(), qPrintable(shape.key));
            QCOMPARE(convert("UTF-8", "CP1251", cp1251), utf8);
        }
    }

    void collectionTotals()
    {
        int lines = 0;
        int characters = 0;
        int blank = 0;
        int tabs = 0;
        QSet<QString> withTabs;
        for (const Shape &shape : shapes()) {
            for (const QString &line : articleLines(shape.key)) {
                ++lines;
                characters += int(line.size());
                blank += line.isEmpty();
                if (line.contains(QLatin1Char('\t'))) {
                    tabs += int(line.count(QLatin1Char('\t')));
                    withTabs.insert(shape.key);
                }
            }
        }
        QCOMPARE(lines, 8677);
        QCOMPARE(characters, 285787);
        QCOMPARE(blank, 732);
        QCOMPARE(tabs, 45);
        const QSet<QString> tabbed{u"mf7"_s, u"mp1"_s, u"mp13"_s, u"mp15"_s, u"mp19"_s, u"mp20"_s, u"ms12"_s};
        QCOMPARE(withTabs, tabbed);
    }

    // Padding shows as the same paragraph written twice. Listings may repeat what real code
    // repeats, but a long line of prose never stands twice in the collection.
    void noParagraphStandsTwice()
    {
        QHash<QString, QString> seen;
        for (const Shape &shape : shapes()) {
            for (const QString &line : articleLines(shape.key)) {
                if (line.size() < 100)
                    continue;
                QVERIFY2(!seen.contains(line),
                         qPrintable(shape.key + u" and "_s + seen.value(line) + u": "_s + line));
                seen.insert(line, shape.key);
            }
        }
    }

    void referenceListsAreOrderedAndUnique_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<IdList>("list");
        QTest::addRow("items") << u"mp5"_s << IdList::Items;
        QTest::addRow("skills") << u"mp6"_s << IdList::Skills;
    }

    // One identifier (or one run of them) and its name per entry, identifiers rising within each
    // section and never listed twice. Names may repeat: the game gives one name to several
    // identifiers (id_lists_test checks every name against the reference tables).
    void referenceListsAreOrderedAndUnique()
    {
        QFETCH(QString, key);
        QFETCH(IdList, list);
        const QRegularExpression generated(u"(Предмет|Item|Skill|Умение) \\d+$"_s);
        int section = -1;
        int previous = -1;
        QSet<int> ids;
        for (const ListEntry &entry : listEntries(articleLines(key), list)) {
            const QString where = u"%1 line %2: %3"_s.arg(key).arg(entry.firstLine + 1).arg(entry.name);
            if (entry.section != section)
                previous = -1;
            section = entry.section;
            QVERIFY2(entry.ids.first() > previous, qPrintable(where));
            previous = entry.ids.first();
            QVERIFY2(!generated.match(entry.name).hasMatch(), qPrintable(where));
            for (int id : entry.ids) {
                QVERIFY2(!ids.contains(id), qPrintable(u"listed twice: "_s + where));
                ids.insert(id);
            }
        }
        QVERIFY2(ids.size() > 1600, qPrintable(QString::number(ids.size())));
    }
};

QTEST_GUILESS_MAIN(ArticlesTest)
#include "articles_test.moc"
