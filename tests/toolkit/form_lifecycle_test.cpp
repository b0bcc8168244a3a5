#include "input_loop.h"
#include "stray_warnings.h"
#include "tform.h"
#include "tobrelin_test_main.h"

#include <QTimer>
#include <QWindow>

namespace {

class PlainForm : public TForm
{
public:
    PlainForm(QPoint place, QSize client)
    {
        setLeft(place.x());
        setTop(place.y());
        resize(client);
        createWindow();
    }
};

// A form without a title bar, as the skinned windows are.
class TitleLessForm : public TForm
{
public:
    TitleLessForm()
    {
        setLeft(196);
        setTop(152);
        resize(690, 450);
        createWindow();
    }

protected:
    void CreateParams(WindowParams &params) override
    {
        params.style = WindowStyle::Popup | WindowStyle::ThickFrame;
    }
};

// A form that fits a control of its own.
class FittingForm : public TForm
{
public:
    FittingForm()
    {
        setLeft(194);
        setTop(182);
        resize(680, 445);
        setAutoSize(true);
        control = new QWidget(this);
        control->setGeometry(0, 0, 680, 445);
        createWindow();
    }
    QWidget *control;
};

} // namespace

class FormLifecycleTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }

    void firstFormIsTheMainWindow()
    {
        PlainForm menu({196, 152}, {690, 450});
        PlainForm viewer({194, 182}, {680, 445});
        QVERIFY(menu.isMainForm());
        QVERIFY(!viewer.isMainForm());
        QVERIFY(menu.isHidden());
        QVERIFY(viewer.isHidden());
    }

    void showMakesVisibleAndActivates()
    {
        PlainForm menu({196, 152}, {690, 450});
        PlainForm viewer({194, 182}, {680, 445});
        menu.showForm();
        viewer.showForm();
        QVERIFY(viewer.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        viewer.showForm();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QCOMPARE(viewer.pos(), QPoint(194, 182));
    }

    void closingAnotherWindowOnlyHidesIt()
    {
        PlainForm menu({196, 152}, {690, 450});
        PlainForm about({244, 194}, {590, 392});
        menu.showForm();
        about.showForm();
        about.move(300, 250);
        QVERIFY(about.close());
        QVERIFY(about.isHidden());
        QVERIFY(menu.isVisible());
        about.showForm();
        QCOMPARE(about.pos(), QPoint(300, 250));
    }

    void showBringsAMinimisedWindowBack()
    {
        PlainForm menu({196, 152}, {690, 450});
        PlainForm viewer({194, 182}, {680, 445});
        menu.showForm();
        viewer.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.setWindowState(Qt::WindowMinimized);
        QVERIFY(viewer.isMinimized());
        viewer.showForm();
        QTRY_VERIFY(!viewer.isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
    }

    // The windows shown after the first one carry the program's icon as well.
    void shownWindowsCarryTheProgramIcon()
    {
        const QList<QSize> sizes = TApplication::programIcon().availableSizes();
        QVERIFY(!sizes.isEmpty());
        PlainForm menu({196, 152}, {690, 450});
        PlainForm viewer({194, 182}, {680, 445});
        menu.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        viewer.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(menu.windowHandle()->icon().availableSizes(), sizes);
        QCOMPARE(viewer.windowHandle()->icon().availableSizes(), sizes);
    }

    // Such a window shows its icon nowhere in itself; it still offers it, once it has drawn itself.
    void windowWithoutTitleBarCarriesTheProgramIcon()
    {
        TitleLessForm menu;
        QVERIFY(!menu.decorations().titleBar);
        menu.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTRY_COMPARE(menu.windowHandle()->icon().availableSizes(),
                     TApplication::programIcon().availableSizes());
    }

    // Closing only hides: showing again maps the same native window.
    void closedWindowKeepsItsNativeWindow()
    {
        PlainForm menu({196, 152}, {690, 450});
        PlainForm about({244, 194}, {590, 392});
        menu.showForm();
        about.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const WId native = about.winId();
        const QWindow *handle = about.windowHandle();
        QVERIFY(about.close());
        QVERIFY(about.isHidden());
        about.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowHandle(), handle);
        QCOMPARE(about.winId(), native);
    }

    // What the handler that shows a form changes next is in place when the window appears.
    void windowAppearsOnceAtItsFinalSize()
    {
        PlainForm menu({196, 152}, {690, 450});
        FittingForm viewer;
        menu.showForm();
        QList<QSize> appeared;
        for (int round = 0; round < 2; ++round) {
            viewer.showForm();
            // The native window exists once the form shows, and is mapped after this handler.
            if (round == 0) {
                connect(viewer.windowHandle(), &QWindow::visibleChanged, &viewer, [&](bool visible) {
                    if (visible)
                        appeared.append(viewer.windowHandle()->size());
                });
            }
            QVERIFY(viewer.isVisible());
            viewer.control->resize(670 + round, 440);
            QTRY_COMPARE(appeared.size(), round + 1);
            viewer.close();
        }
        QCOMPARE(appeared, (QList<QSize>{{670, 440}, {671, 440}}));
    }

    void closingTheMainWindowEndsTheLoopWithStatusZero()
    {
        PlainForm menu({196, 152}, {690, 450});
        PlainForm viewer({194, 182}, {680, 445});
        menu.showForm();
        viewer.showForm();
        QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
        QCOMPARE(runInputLoop(), 0);
        QVERIFY(menu.isHidden());
    }
};

TOBRELIN_TEST_MAIN(FormLifecycleTest)
#include "form_lifecycle_test.moc"
