#include "stray_warnings.h"
#include "tobrelin_test_main.h"
#include "window_probes.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// A dark desktop scheme: light text on dark backgrounds.
QPalette darkScheme()
{
    QPalette dark;
    const QColor light(230, 230, 230), background(40, 40, 40);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, light);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, background);
    return dark;
}

int grey(const QImage &image, QPoint at)
{
    return qGray(image.pixel(at));
}

} // namespace

// The windows draw their text over pictures and silver panes of their own, which stay light under
// any desktop scheme, so their text must stay dark too.
class DarkDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setPalette(darkScheme()); }
    void init()
    {
        failOnStrayWarnings();
        m_w = std::make_unique<ProgramWindows>();
    }
    void cleanup() { m_w.reset(); }

    void paneTextIsDarkOnSilver()
    {
        click(m_w->menu.Image3);
        click(m_w->menu.fl1, QPoint(3, 3));
        TMemo *pane = m_w->viewer.mf1;
        const QImage look = pane->editor()->viewport()->grab().toImage();
        int dark = 0, light = 0;
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x) {
                dark += grey(look, {x, y}) < 64;
                light += grey(look, {x, y}) > 208;
            }
        }
        QCOMPARE(look.pixelColor(look.width() - 2, look.height() - 2), QColor(192, 192, 192));
        QVERIFY2(dark > 2000 && light == 0, qPrintable(u"dark %1, light %2"_s.arg(dark).arg(light)));
    }

    // The ink of a control is where the window looks different with and without it.
    void textOverPicturesIsDark_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addRow("topic label") << u"menu"_s << u"fl1"_s;
        QTest::addRow("credits") << u"menu"_s << u"Label1"_s;
        QTest::addRow("about line") << u"about"_s << u"Label2"_s;
        QTest::addRow("about bold line") << u"about"_s << u"Label20"_s;
        QTest::addRow("small print") << u"about"_s << u"Label18"_s;
        QTest::addRow("Close") << u"about"_s << u"TransparentButton1"_s;
    }

    void textOverPicturesIsDark()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        TForm *form = window == u"menu" ? static_cast<TForm *>(&m_w->menu) : &m_w->about;
        click(m_w->menu.Image3);
        auto *widget = form->findChild<QWidget *>(control);
        const QRect box = widget->geometry();
        const QImage with = form->grab(box).toImage();
        widget->hide();
        const QImage without = form->grab(box).toImage();
        widget->show();
        int inked = 0, lighter = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                ++inked;
                lighter += grey(with, {x, y}) > grey(without, {x, y});
            }
        }
        QVERIFY2(inked > 20 && lighter == 0, qPrintable(u"%1 inked, %2 lighter"_s.arg(inked).arg(lighter)));
    }

private:
    std::unique_ptr<ProgramWindows> m_w;
};

TOBRELIN_TEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
