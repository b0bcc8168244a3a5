#include "shell_open.h"
#include "stray_warnings.h"
#include "tobrelin_test_main.h"

using namespace Qt::StringLiterals;

class ShellOpenTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnStrayWarnings(); }

    void onlyWebAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("address");
        QTest::addRow("forum section") << u"http://forum.l2v.example:81/forumdisplay.php?f=130"_s
                                       << u"http://forum.l2v.example:81/forumdisplay.php?f=130"_s;
        QTest::addRow("secure") << u"HTTPS://l2v.example/"_s << u"https://l2v.example/"_s;
        QTest::addRow("bare host") << u"l2v.example"_s << u"http://l2v.example"_s;
        QTest::addRow("bare host with port and path")
            << u"forum.l2v.example:81/x.php?f=6"_s << u"http://forum.l2v.example:81/x.php?f=6"_s;
        QTest::addRow("blanks around") << u" \thttp://l2v.example \r\n"_s << u"http://l2v.example"_s;
        QTest::addRow("local file") << u"file:///etc/passwd"_s << QString();
        QTest::addRow("absolute path") << u"/usr/bin/xterm"_s << QString();
        QTest::addRow("windows program") << u"C:\\Windows\\system32\\calc.exe"_s << QString();
        QTest::addRow("program name") << u"calc.exe"_s << QString();
        QTest::addRow("script") << u"javascript:alert(1)"_s << QString();
        QTest::addRow("mail") << u"mailto:admin@l2v.example"_s << QString();
        QTest::addRow("other scheme") << u"ftp://l2v.example/"_s << QString();
        QTest::addRow("scheme without host") << u"http://"_s << QString();
        QTest::addRow("user name disguising the host") << u"http://l2v.example@evil.example/"_s << QString();
        QTest::addRow("user name and port disguising the host")
            << u"http://l2v.example:81@evil.example/"_s << QString();
        QTest::addRow("user and password") << u"https://admin:secret@l2v.example/"_s << QString();
        QTest::addRow("empty user name") << u"http://@evil.example/"_s << QString();
        QTest::addRow("bare host with a user name") << u"l2v.example@evil.example"_s << QString();
        QTest::addRow("at sign in the path")
            << u"http://l2v.example/member.php?u=a@b"_s << u"http://l2v.example/member.php?u=a@b"_s;
        QTest::addRow("localhost") << u"http://localhost:8080/"_s << QString();
        QTest::addRow("localhost with the root dot") << u"http://LOCALHOST./"_s << QString();
        QTest::addRow("name under localhost") << u"http://admin.localhost/"_s << QString();
        QTest::addRow("loopback address") << u"http://127.0.0.1:7777/"_s << QString();
        QTest::addRow("other loopback address") << u"http://127.45.6.7/"_s << QString();
        QTest::addRow("loopback in short form") << u"http://127.1/"_s << QString();
        QTest::addRow("loopback as one number") << u"http://2130706433/"_s << QString();
        QTest::addRow("loopback in hexadecimal") << u"http://0x7f.0.0.1/"_s << QString();
        QTest::addRow("any address") << u"http://0.0.0.0:81/"_s << QString();
        QTest::addRow("IPv6 loopback") << u"http://[::1]/"_s << QString();
        QTest::addRow("IPv6 loopback in full") << u"http://[0:0:0:0:0:0:0:1]/"_s << QString();
        QTest::addRow("IPv4 loopback in IPv6") << u"http://[::ffff:127.0.0.1]/"_s << QString();
        QTest::addRow("public address") << u"http://198.51.100.7:81/"_s << u"http://198.51.100.7:81/"_s;
        QTest::addRow("host merely starting with localhost")
            << u"http://localhost.l2v.example/"_s << u"http://localhost.l2v.example/"_s;
        QTest::addRow("words") << u"Уязвимости Lineage2"_s << QString();
        QTest::addRow("single word") << u"localhost"_s << QString();
        QTest::addRow("empty") << QString() << QString();
    }

    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, target);
        QFETCH(QString, address);
        const QUrl url = ShellOpen::webAddress(target);
        QCOMPARE(url.isValid() ? url.toString() : QString(), address);
    }
};

TOBRELIN_TEST_MAIN(ShellOpenTest)
#include "shell_open_test.moc"
