#include "address_recorder.h"
#include "mouse_gestures.h"
#include "stray_warnings.h"
#include "tgrlink.h"
#include "timage.h"
#include "tlabel.h"
#include "tobrelin_test_main.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;

class StaticControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        failOnStrayWarnings();
        m_recorder.opened.clear();
    }

    void clickIsPressAndReleaseOnTheControl_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::addRow("click") << u"click"_s << 1;
        QTest::addRow("double-click counts once") << u"double"_s << 1;
        QTest::addRow("released elsewhere") << u"away"_s << 0;
        QTest::addRow("right button") << u"right"_s << 0;
    }

    void clickIsPressAndReleaseOnTheControl()
    {
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        QWidget window;
        window.resize(300, 100);
        auto *label = new TLabel(&window);
        label->setText(u"FAQ MySQL"_s);
        auto *image = new TImage(&window);
        image->setGeometry(100, 0, 83, 15);
        window.show();
        for (QWidget *control : {static_cast<QWidget *>(label), static_cast<QWidget *>(image)}) {
            QSignalSpy spy(control, SIGNAL(clicked()));
            performGesture(control, gesture, QPoint(3, 3));
            QCOMPARE(spy.count(), clicks);
        }
    }

    void labelFollowsTheFontThatArrivesAfterItsCaption()
    {
        // A definition sets the caption first and the font afterwards.
        TLabel label;
        label.setText(u"Уязвимости Lineage2"_s);
        QFont font = label.font();
        font.setPixelSize(11);
        label.setFont(font);
        const QSize small = label.size();
        QVERIFY(small.width() > 50);
        font.setPixelSize(16);
        label.setFont(font);
        QVERIFY(label.width() > small.width());
        QVERIFY(label.height() > small.height());

        // Without AutoSize the label keeps the size it is given.
        label.setAutoSize(false);
        label.resize(300, 40);
        font.setPixelSize(11);
        label.setFont(font);
        QCOMPARE(label.size(), QSize(300, 40));
    }

    // A label in a window that is not shown yet takes the size of its caption as the window shows.
    void labelInAWindowFitsAsTheWindowShows()
    {
        QWidget window;
        window.resize(300, 100);
        auto *label = new TLabel(&window);
        label->setText(u"FAQ MySQL"_s);
        window.show();
        const QFontMetrics caption(label->font());
        QCOMPARE(label->size(), QSize(caption.horizontalAdvance(label->text()), caption.height()));
    }

    void linkOpensAddressOrCaption_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened");
        const QString forum = u"http://forum.l2v.example:81/forumdisplay.php?f=6"_s;
        QTest::addRow("address") << forum << u"Уязвимости Lineage2"_s << forum << forum;
        QTest::addRow("address with blanks is handed over untrimmed")
            << u"  "_s + forum + u" "_s << u"x"_s << u"  "_s + forum + u" "_s << forum;
        QTest::addRow("blank address falls back to the caption")
            << u"   "_s << u"l2v.example"_s << u"l2v.example"_s << u"http://l2v.example"_s;
        QTest::addRow("control characters count as blank")
            << u"\t\r\n\x01"_s << u"l2v.example"_s << u"l2v.example"_s << u"http://l2v.example"_s;
        QTest::addRow("caption that is no address opens nothing")
            << QString() << u"Уязвимости Lineage2"_s << u"Уязвимости Lineage2"_s << QString();
        QTest::addRow("both blank") << u" "_s << u" \t"_s << QString() << QString();
        QTest::addRow("both empty") << QString() << QString() << QString() << QString();
        QTest::addRow("local file is dropped")
            << u"file:///etc/passwd"_s << u"x"_s << u"file:///etc/passwd"_s << QString();
        QTest::addRow("script is dropped")
            << u"javascript:alert(1)"_s << u"x"_s << u"javascript:alert(1)"_s << QString();
    }

    void linkOpensAddressOrCaption()
    {
        QFETCH(QString, address);
        QFETCH(QString, caption);
        QFETCH(QString, target);
        QFETCH(QString, opened);
        TGrlink link;
        link.setText(caption);
        link.setURL(address);
        link.setAutoSize(false);
        link.resize(100, 13);
        link.show();
        QCOMPARE(link.target(), target);
        QSignalSpy ownClick(&link, &TLabel::clicked);
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(ownClick.count(), 1);
        const QList<QUrl> expected = opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)};
        QCOMPARE(m_recorder.opened, expected);
    }

    void linkDoubleClickOpensOnce()
    {
        TGrlink link;
        link.setText(u"l2v.example"_s);
        link.resize(100, 13);
        link.show();
        doubleClick(&link, QPoint(2, 2));
        QCOMPARE(m_recorder.opened.size(), 1);
    }

    void linkLooksLikeALink()
    {
        TGrlink link;
        QCOMPARE(link.TextColor(), QColor(0, 0, 255));
        QCOMPARE(link.ActiveColor(), QColor(128, 0, 128));
        QVERIFY(link.font().underline());
        // The pointer comes onto the link.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(&link, &enter);
        QCOMPARE(link.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(link.cursor().hotSpot(), QPoint(5, 0));
    }

    void linkIsPurpleWhileTheLeftButtonIsHeld_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QColor>("whileHeld");
        QTest::addRow("left") << Qt::LeftButton << QColor(128, 0, 128);
        QTest::addRow("right") << Qt::RightButton << QColor(0, 0, 255);
        QTest::addRow("middle") << Qt::MiddleButton << QColor(0, 0, 255);
    }

    void linkIsPurpleWhileTheLeftButtonIsHeld()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QColor, whileHeld);
        TGrlink link;
        link.setText(u"l2v.example"_s);
        link.resize(100, 13);
        link.setContextMenuPolicy(Qt::NoContextMenu);
        link.show();
        QTest::mousePress(&link, button, {}, QPoint(2, 2));
        QCOMPARE(link.TextColor(), whileHeld);
        // Released away from the link: the colour returns and nothing opens.
        QTest::mouseRelease(&link, button, {}, QPoint(300, 300));
        QCOMPARE(link.TextColor(), QColor(0, 0, 255));
        QVERIFY(m_recorder.opened.isEmpty());
    }

    void copyPutsTheCaptionOnTheClipboard()
    {
        TGrlink link;
        link.setText(u"Уязвимости Lineage2"_s);
        link.setURL(u"http://forum.l2v.example:81/forumdisplay.php?f=6"_s);
        link.resize(110, 13);
        link.show();
        // The menu runs a loop of its own: from inside it choose the first item, then close whatever
        // popped up, so that the loop ends even when the menu is not what it should be.
        QStringList items;
        QTimer chooser;
        chooser.setSingleShot(true);
        connect(&chooser, &QTimer::timeout, [&items] {
            QWidget *popup = QApplication::activePopupWidget();
            if (auto *menu = qobject_cast<QMenu *>(popup)) {
                for (QAction *action : menu->actions())
                    items.append(action->text());
                if (!items.isEmpty())
                    menu->actions().first()->trigger();
            }
            if (popup)
                popup->close();
        });
        chooser.start(0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), link.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&link, &event);
        QCOMPARE(items, QStringList{u"Copy"_s});
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Уязвимости Lineage2"_s);
        QVERIFY(m_recorder.opened.isEmpty());
    }

    void pictureIsDecodedWhenFirstDrawn()
    {
        TImage image;
        image.setPicture(QStringLiteral(":/pictures/word_faq.jpg"));
        image.resize(83, 15);
        QVERIFY(!image.isDecoded());
        const QImage drawn = image.grab().toImage();
        QVERIFY(image.isDecoded());
        QCOMPARE(image.image().size(), QSize(83, 15));
        QCOMPARE(drawn.pixelColor(40, 7), image.image().pixelColor(40, 7));
    }

    void missingPictureDrawsNothing()
    {
        TImage image;
        image.setPicture(QStringLiteral(":/pictures/none.jpg"));
        QTest::ignoreMessage(QtWarningMsg, "Picture :/pictures/none.jpg cannot be read");
        QVERIFY(image.image().isNull());
    }

private:
    // Every scheme a link could hand over, so that a dropped target would show if it were opened.
    AddressRecorder m_recorder{{u"http"_s, u"https"_s, u"file"_s, u"javascript"_s}};
};

TOBRELIN_TEST_MAIN(StaticControlsTest)
#include "static_controls_test.moc"
