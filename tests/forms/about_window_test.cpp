#include "address_recorder.h"
#include "stray_warnings.h"
#include "tobrelin_test_main.h"
#include "window_probes.h"

#include <QAbstractScrollArea>
#include <QClipboard>

using namespace Qt::StringLiterals;

namespace {

struct Control
{
    const char *name;
    QPoint place;
    int pixels; // character height
    bool bold;
    QString text;
};

// The about window's controls from the bottom of the drawing order to the top.
const Control controlsInDrawingOrder[] = {
    {"TransparentButton1", {536, 360}, 11, false, u"Close"_s},
    {"Grlink1", {16, 112}, 13, false, u"l2v.example"_s},
    {"Label1", {32, 8}, 16, true, u"Tobrelin v4.0 (Tobrelin)"_s},
    {"Label2", {16, 32}, 13, false, u"Данная программа представляет собой небольшой справочник"_s},
    {"Label3", {16, 48}, 13, false, u"помощник состоящий из мануалов, гайдов, инструкций и указаний,"_s},
    {"Label4", {16, 64}, 13, false, u"имеющих отношение к «Создания своего сервера Lineage2» ."_s},
    {"Label5", {16, 80}, 13, false, u"Продукт создан на базе информационного ресурса"_s},
    {"Label6", {16, 96}, 13, false, u"по безопасности игровых серверов и их уязвимостей"_s},
    {"Label7", {88, 112}, 13, false, u", по материалам пользователей."_s},
    {"Label8", {16, 128}, 13, false, u"Разработкой и реализацией занимались"_s},
    {"Label9", {16, 144}, 13, false, u"– участники Support Команды портала –"_s},
    {"Label10", {88, 160}, 13, true, u"Varg"_s},
    {"Label11", {144, 160}, 13, true, u"Kest"_s},
    {"Label12", {128, 160}, 13, false, u"и"_s},
    {"Label13", {16, 176}, 13, false, u"по совместительству специалисты"_s},
    {"Label14", {16, 192}, 13, false, u"в сфере обслуживания серверной части игры Lineage2,"_s},
    {"Label16", {16, 208}, 13, false, u"за что им отдельная благодарность."_s},
    {"Label15", {16, 224}, 13, false, u"В данном сборнике приведена лишь малая часть форумного контента,"_s},
    {"Label17",
     {16, 240},
     13,
     false,
     u"желаете узнать больше и дополнить новую версию своими достижениями"_s},
    {"Label18", {120, 304}, 11, false, u"Программа полностью безопасна и не содержит вредоносных кодов."_s},
    {"Label19",
     {40, 312},
     11,
     false,
     u"Гарантия от вирусов только при скачивании у правообладателя из первоисточника – остерегайтесь"_s},
    {"Label20", {192, 256}, 16, true, u"приходите к Нам!"_s},
};

} // namespace

class AboutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }

    void windowAsDefined()
    {
        ProgramWindows w;
        QCOMPARE(w.about.caption(), u"About Tobrelin"_s);
        QCOMPARE(w.about.pos(), QPoint(244, 194));
        QCOMPARE(w.about.size(), QSize(590, 392));
        QCOMPARE(w.about.Color(), QColor(192, 192, 192));
        QVERIFY(!w.about.decorations().titleBar);
        QVERIFY(w.about.decorations().sizingFrame);
        QVERIFY(!w.about.AutoSize());
        QVERIFY(w.about.findChildren<QAbstractScrollArea *>().isEmpty());
    }

    void controlsAsDefined_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        for (const Control &control : controlsInDrawingOrder)
            QTest::addRow("%s", control.name) << QString::fromLatin1(control.name) << control.place
                                              << control.pixels << control.bold << control.text;
    }

    void controlsAsDefined()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        ProgramWindows w;
        auto *control = w.about.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->pos(), place);
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->property("text").toString(), text);
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }

    void laterControlsLieAboveEarlierOnes()
    {
        ProgramWindows w;
        const QObjectList children = w.about.children();
        qsizetype below = -1;
        for (const Control &control : controlsInDrawingOrder) {
            const qsizetype index =
                children.indexOf(w.about.findChild<QWidget *>(QString::fromLatin1(control.name)));
            QVERIFY2(index > below, control.name);
            below = index;
        }
    }

    // Labels take the width of their text as their window shows; the faces stand in for the
    // definitions' one, so the widths may differ a little from the layout, but lines that continue
    // one another must not meet.
    void labelsKeepCloseToTheDefinedWidths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        const std::pair<const char *, int> widths[] = {
            {"Label2", 416},  {"Label3", 439},  {"Label4", 395},  {"Label5", 342},
            {"Label6", 351},  {"Label7", 214},  {"Label8", 271},  {"Label9", 256},
            {"Label13", 230}, {"Label14", 362}, {"Label16", 239}, {"Label15", 463},
            {"Label17", 486}, {"Label20", 150}, {"Label18", 356}, {"Label19", 512}};
        for (const auto &[name, width] : widths)
            QTest::addRow("%s", name) << QString::fromLatin1(name) << width;
    }

    void labelsKeepCloseToTheDefinedWidths()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        ProgramWindows w;
        click(w.menu.Image7);
        const QWidget *label = w.about.findChild<QWidget *>(name);
        QVERIFY2(qAbs(label->width() - width) <= width * 12 / 100,
                 qPrintable(QString::number(label->width())));
    }

    void linesThatContinueDoNotMeet()
    {
        ProgramWindows w;
        click(w.menu.Image7);
        QVERIFY(w.about.Grlink1->geometry().right() < w.about.Label7->x());
        QVERIFY(w.about.Label10->geometry().right() < w.about.Label12->x());
        QVERIFY(w.about.Label12->geometry().right() < w.about.Label11->x());
        QVERIFY(w.about.Label19->geometry().right() < w.about.width());
    }

    void picturesAndColours()
    {
        ProgramWindows w;
        QCOMPARE(w.about.Image1->geometry(), QRect(-64, 0, 690, 455));
        QCOMPARE(w.about.Image2->geometry(), QRect(56, 328, 468, 60));
        QCOMPARE(w.about.Image2->Picture(), w.menu.Image8->Picture());
        QCOMPARE(w.about.Image2->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w.about.Label10->TextColor(), QColor(0, 128, 0));
        QCOMPARE(w.about.Label11->TextColor(), QColor(0, 128, 0));
        QCOMPARE(w.about.Grlink1->TextColor(), QColor(0, 0, 255));
        QVERIFY(w.about.Grlink1->font().underline());
        QVERIFY(w.about.Grlink2->isHidden());
        // The two small lines overlap; neither paints a background that would hide the other.
        QCOMPARE(w.about.Label19->y() - w.about.Label18->y(), 8);
        QVERIFY(!w.about.Label18->autoFillBackground() && !w.about.Label19->autoFillBackground());
    }

    void closeHidesOnlyTheAboutWindow()
    {
        ProgramWindows w;
        click(w.menu.Image5);
        click(w.menu.sl3, QPoint(3, 3));
        click(w.menu.Image7);
        w.about.move(300, 220);
        click(w.about.TransparentButton1);
        QVERIFY(w.about.isHidden());
        QVERIFY(w.menu.isVisible());
        QVERIFY(w.viewer.isVisible());
        QCOMPARE(visiblePanes(w.viewer), QStringList{u"ms4"_s});
        click(w.menu.Image7);
        QVERIFY(w.about.isVisible());
        QCOMPARE(w.about.pos(), QPoint(300, 220));
    }

    void bannerAndNameOpenThePortal()
    {
        ProgramWindows w;
        AddressRecorder browser;
        click(w.menu.Image7);
        click(w.about.Image2);
        click(w.about.Grlink1, QPoint(3, 3));
        QCOMPARE(browser.opened,
                 (QList<QUrl>{QUrl(u"http://l2v.example/"_s), QUrl(u"http://l2v.example"_s)}));
        QVERIFY(w.about.Grlink1->URL().isEmpty());
        w.about.Grlink1->copyCaption();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"l2v.example"_s);
    }

    void resizingMovesNoControl()
    {
        ProgramWindows w;
        w.about.showForm();
        w.about.resize(800, 600);
        QCOMPARE(w.about.size(), QSize(800, 600));
        QCOMPARE(w.about.Image1->pos(), QPoint(-64, 0));
        QCOMPARE(w.about.TransparentButton1->pos(), QPoint(536, 360));
        w.about.resize(300, 200);
        QCOMPARE(w.about.size(), QSize(300, 200));
        QCOMPARE(w.about.TransparentButton1->pos(), QPoint(536, 360));
        // Beyond the background the window's silver shows.
        w.about.resize(700, 500);
        const QImage shot = w.about.grab().toImage();
        QCOMPARE(shot.pixelColor(650, 470), QColor(192, 192, 192));
        QCOMPARE(shot.pixelColor(630, 100), QColor(192, 192, 192));
    }
};

TOBRELIN_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
