// Runs on a screen of more than one device pixel per unit (at 2 and at 1.5): 8-point text takes a
// scalable face instead of the enlarged bitmap strike, every label keeps the size it has on a plain
// screen, and none cuts off any of its caption.

#include "definition_font.h"
#include "stray_warnings.h"
#include "tobrelin_test_main.h"
#include "window_probes.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

struct DefinedLabel
{
    const char *window;
    const char *name;
    int width;
};

// The 8-point labels of the menu and the about window, 13 pixels high, with the widths their
// captions take in the bitmap face. Three captions name other things than those the menu was first
// laid out for; their widths are those of the captions as they are: "Pellmark C5 ServerPack" 115,
// "Сервер Gorvel'a L2J C5" 115, "Вэб обвязка by Ujvar" 106.
const DefinedLabel definedLabels[] = {
    {"menu", "fl1", 59},       {"menu", "fl2", 131},      {"menu", "fl3", 62},      {"menu", "fl4", 102},
    {"menu", "fl5", 131},      {"menu", "fl6", 133},      {"menu", "fl7", 123},     {"menu", "kl1", 126},
    {"menu", "kl2", 118},      {"menu", "kl3", 109},      {"menu", "sl3", 100},     {"menu", "sl2", 124},
    {"menu", "sl1", 115},      {"menu", "sl4", 122},      {"menu", "sl5", 85},      {"menu", "sl6", 116},
    {"menu", "sl7", 115},      {"menu", "sl8", 101},      {"menu", "sl9", 102},     {"menu", "sl10", 103},
    {"menu", "pl1", 102},      {"menu", "pl2", 43},       {"menu", "pl3", 50},      {"menu", "pl4", 82},
    {"menu", "pl5", 82},       {"menu", "pl6", 56},       {"menu", "pl7", 91},      {"menu", "pl8", 106},
    {"menu", "pl9", 101},      {"menu", "pl10", 112},     {"menu", "pl11", 117},    {"menu", "pl12", 135},
    {"menu", "pl13", 133},     {"menu", "pl14", 115},     {"menu", "pl15", 95},     {"menu", "pl16", 97},
    {"menu", "pl17", 75},      {"menu", "pl18", 101},     {"menu", "pl19", 104},    {"menu", "pl20", 36},
    {"menu", "Grlink1", 110},  {"menu", "Grlink5", 113},  {"menu", "Grlink8", 116}, {"menu", "Grlink7", 139},
    {"menu", "Grlink3", 155},  {"menu", "Grlink4", 158},  {"menu", "Grlink6", 154}, {"menu", "Label1", 129},
    {"about", "Label18", 356}, {"about", "Label19", 512},
};

QWidget *windowNamed(ProgramWindows &w, const QString &name)
{
    if (name == "menu"_L1)
        return &w.menu;
    if (name == "viewer"_L1)
        return &w.viewer;
    return &w.about;
}

// A white picture at the screen's density, with room around what is drawn on it.
QImage canvas(QSize size)
{
    const qreal ratio = qApp->devicePixelRatio();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// The device pixels of the picture that carry ink.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 224)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class ScaledTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(qApp->devicePixelRatio() > 1);
        QVERIFY2(DefinitionFont::designFaceLoaded(),
                 "the face with the reference metrics (fonts-wine) is missing");
    }

    void init() { failOnStrayWarnings(); }

    void facesByTextSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addRow("topic label") << u"menu"_s << u"fl1"_s << u"Roboto"_s;
        QTest::addRow("forum link") << u"menu"_s << u"Grlink1"_s << u"Roboto"_s;
        QTest::addRow("credits") << u"menu"_s << u"Label1"_s << u"Roboto"_s;
        QTest::addRow("article pane") << u"viewer"_s << u"mf1"_s << u"Roboto"_s;
        QTest::addRow("about, small print") << u"about"_s << u"Label19"_s << u"Roboto"_s;
        QTest::addRow("about, Close") << u"about"_s << u"TransparentButton1"_s << u"Roboto"_s;
        // Text of other sizes is drawn in scalable faces already.
        QTest::addRow("about, 13 px") << u"about"_s << u"Label2"_s << u"Tahoma"_s;
        QTest::addRow("about, 16 px bold") << u"about"_s << u"Label1"_s << u"DejaVu Sans Condensed"_s;
        QTest::addRow("Exit, 13 px bold")
            << u"menu"_s << u"TransparentButton1"_s << u"DejaVu Sans Condensed"_s;
    }

    void facesByTextSize()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, family);
        ProgramWindows w;
        auto *widget = windowNamed(w, window)->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(QFontInfo(widget->font()).family(), family);
    }

    void labelsKeepTheirSizeAndShowTheirWholeCaption_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        for (const DefinedLabel &label : definedLabels)
            QTest::addRow("%s", label.name)
                << QString::fromLatin1(label.window) << QString::fromLatin1(label.name) << label.width;
    }

    // A label draws within its bounds; had the caption been wider or taller than the label, what it
    // shows would be narrower or lower than the caption drawn freely in the same font.
    void labelsKeepTheirSizeAndShowTheirWholeCaption()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, width);
        ProgramWindows w;
        // Labels take their size as their window shows.
        static_cast<TForm *>(windowNamed(w, window))->showForm();
        auto *label = windowNamed(w, window)->findChild<TLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->size(), QSize(width, 13));

        QImage free = canvas(QSize(width + 80, 40));
        QPainter painter(&free);
        painter.setFont(label->font());
        painter.setPen(label->TextColor());
        painter.drawText(QPointF(20, 20), label->text());
        painter.end();
        QImage shown = canvas(QSize(width + 80, 40));
        label->render(&shown, QPoint(20, 10), QRegion(), QWidget::DrawChildren);

        const QRect caption = inkBounds(free);
        const QRect drawn = inkBounds(shown);
        const QString sizes = u"caption %1 × %2, shown %3 × %4 device pixels"_s.arg(caption.width())
                                  .arg(caption.height())
                                  .arg(drawn.width())
                                  .arg(drawn.height());
        QVERIFY2(qAbs(drawn.width() - caption.width()) <= 1, qPrintable(sizes));
        QVERIFY2(qAbs(drawn.height() - caption.height()) <= 1, qPrintable(sizes));
    }

    // A font that was resolved once may be resolved again, as a control takes it over.
    void resolvingAgainChangesNothing_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addRow("8") << 8 << false;
        QTest::addRow("8 bold") << 8 << true;
        QTest::addRow("10") << 10 << false;
        QTest::addRow("12 bold") << 12 << true;
    }

    void resolvingAgainChangesNothing()
    {
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFont designed(QString::fromLatin1(DefinitionFont::designFamily), points);
        designed.setBold(bold);
        const QFont once = DefinitionFont::resolve(designed);
        QCOMPARE(DefinitionFont::resolve(once), once);
    }
};

TOBRELIN_TEST_MAIN(ScaledTextTest)
#include "scaled_text_test.moc"
