#include "address_recorder.h"
#include "stray_warnings.h"
#include "tobrelin_test_main.h"
#include "window_probes.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QAccessibleInterface *described(QWidget *window, const QString &name)
{
    auto *control = window->findChild<QWidget *>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

void press(QAccessibleInterface *control)
{
    QAccessibleActionInterface *actions = control->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

// What a screen reader hears of the windows: each control that the mouse works, named and with its
// role, and each article pane named by its topic.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }
    void menuControlsNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        const struct
        {
            const char *control;
            QAccessible::Role role;
            const char *name;
        } table[] = {
            {"Image3", QAccessible::Button, "FAQ"},
            {"Image2", QAccessible::Button, "CLIENT"},
            {"Image5", QAccessible::Button, "SERVER"},
            {"Image6", QAccessible::Button, "OTHER 1"},
            {"Image4", QAccessible::Button, "OTHER 2"},
            {"Image7", QAccessible::Button, "ABOUT"},
            {"Image8", QAccessible::Button, "l2v.example"},
            {"TransparentButton1", QAccessible::Button, "Exit"},
            {"Grlink1", QAccessible::Link, "Уязвимости Lineage2"},
            {"Grlink3", QAccessible::Link, "Уязвимости World Of Warcraft "},
            {"Grlink6", QAccessible::Link, "Уязвимости Warcraft [RG] [FT]"},
            {"fl1", QAccessible::Link, "FAQ MySQL"},
            {"sl1", QAccessible::Link, "Pellmark C5 ServerPack"},
            {"pl14", QAccessible::Link, "l2.ini дешиф\\шифровка"},
            {"pl20", QAccessible::Link, "Форум"},
            {"Label1", QAccessible::StaticText, "© Varg и Kest, l2v.example"},
        };
        for (const auto &row : table)
            QTest::addRow("%s", row.control)
                << QString::fromLatin1(row.control) << row.role << QString::fromUtf8(row.name);
    }

    void menuControlsNamed()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        ProgramWindows w;
        QAccessibleInterface *described = ::described(&w.menu, control);
        QVERIFY(described);
        QCOMPARE(described->role(), role);
        QCOMPARE(described->text(QAccessible::Name), name);
    }

    void windowsNamedWithTheirControlsInReadingOrder()
    {
        ProgramWindows w;
        w.menu.Image4->click();
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(&w.menu);
        QCOMPARE(menu->role(), QAccessible::Window);
        QCOMPARE(menu->text(QAccessible::Name), u"Tobrelin v4.0"_s);
        QStringList shown;
        for (int index = 0; index < menu->childCount(); ++index) {
            QAccessibleInterface *control = menu->child(index);
            QCOMPARE(menu->indexOfChild(control), index);
            QCOMPARE(control->parent(), menu);
            if (!control->state().invisible && control->role() != QAccessible::Graphic)
                shown.append(control->text(QAccessible::Name));
        }
        const QStringList readingOrder{u"Уязвимости Lineage2"_s,
                                       u"Уязвимости Ragnarok"_s,
                                       u"Уязвимости MU Online"_s,
                                       u"Уязвимости Counter - Strike"_s,
                                       u"Уязвимости World Of Warcraft "_s,
                                       u"Уязвимости Rising Force Online"_s,
                                       u"Уязвимости Warcraft [RG] [FT]"_s,
                                       u"FAQ"_s,
                                       u"CLIENT"_s,
                                       u"SERVER"_s,
                                       u"OTHER 1"_s,
                                       u"OTHER 2"_s,
                                       u"ABOUT"_s,
                                       u"Exit"_s,
                                       u"Как изменить предмет"_s,
                                       u"Мануал по созданию шопа"_s,
                                       u"НПЦ баффер для сервера"_s,
                                       u"l2.ini дешиф\\шифровка"_s,
                                       u"Сайт для леньтяев"_s,
                                       u"Скрипты для сайта"_s,
                                       u"Создание дуал"_s,
                                       u"Создание магазина"_s,
                                       u"Создание телепорта"_s,
                                       u"Форум"_s,
                                       u"l2v.example"_s,
                                       u"© Varg и Kest, l2v.example"_s};
        QCOMPARE(shown, readingOrder);
        QCOMPARE(QAccessible::queryAccessibleInterface(&w.about)->text(QAccessible::Name),
                 u"About Tobrelin"_s);
    }

    void aboutControlsNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addRow("banner") << u"Image2"_s << QAccessible::Button << u"l2v.example"_s;
        QTest::addRow("portal's name") << u"Grlink1"_s << QAccessible::Link << u"l2v.example"_s;
        QTest::addRow("Close") << u"TransparentButton1"_s << QAccessible::Button << u"Close"_s;
        QTest::addRow("a line of text") << u"Label12"_s << QAccessible::StaticText << u"и"_s;
        QTest::addRow("background") << u"Image1"_s << QAccessible::Graphic << QString();
    }

    void aboutControlsNamed()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        ProgramWindows w;
        QAccessibleInterface *described = ::described(&w.about, control);
        QVERIFY(described);
        QCOMPARE(described->role(), role);
        QCOMPARE(described->text(QAccessible::Name), name);
    }

    void theBackgroundIsNoButton()
    {
        ProgramWindows w;
        QVERIFY(described(&w.menu, u"Image1"_s)->role() != QAccessible::Button);
    }

    void pressingWorksAsAClick()
    {
        ProgramWindows w;
        AddressRecorder browser;
        press(described(&w.menu, u"Image5"_s));
        QCOMPARE(visibleTopicLabels(w.menu).size(), 10);
        press(described(&w.menu, u"sl3"_s));
        QCOMPARE(visiblePanes(w.viewer), QStringList{u"ms4"_s});
        press(described(&w.menu, u"Grlink5"_s));
        press(described(&w.menu, u"Image8"_s));
        QCOMPARE(browser.opened, (QList<QUrl>{QUrl(u"http://forum.l2v.example:81/forumdisplay.php?f=9"_s),
                                              QUrl(u"http://l2v.example"_s)}));
        press(described(&w.menu, u"Image7"_s));
        QVERIFY(w.about.isVisible());
    }

    void panesAreReadOnlyTextNamedByTheirTopic_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("name");
        QTest::addRow("first topic") << u"mf1"_s << u"FAQ MySQL"_s;
        QTest::addRow("the label's caption, not the command's") << u"ms2"_s << u"Pellmark C5 ServerPack"_s;
        QTest::addRow("the largest") << u"mp5"_s << u"ID всего"_s;
        QTest::addRow("the last created") << u"mf7"_s << u"Установка С4 l2j севера"_s;
        QTest::addRow("opened by a command alone") << u"ms1"_s << u"Banished Build Pack"_s;
        QTest::addRow("another without a label") << u"mp2"_s << u"Два сервера на одном"_s;
    }

    void panesAreReadOnlyTextNamedByTheirTopic()
    {
        QFETCH(QString, pane);
        QFETCH(QString, name);
        ProgramWindows w;
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(
            w.viewer.pane(QLatin1StringView(pane.toLatin1()))->editor());
        QVERIFY(text);
        QCOMPARE(text->role(), QAccessible::EditableText);
        QVERIFY(text->state().readOnly);
        QCOMPARE(text->text(QAccessible::Name), name);
        QVERIFY(text->textInterface());
    }
};

TOBRELIN_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
