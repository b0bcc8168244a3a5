#include "host_startup.h"
#include "session_bus_probe.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Socket = SessionBusProbe::Socket;
using Outcome = SessionBusProbe::Outcome;

Q_DECLARE_METATYPE(std::optional<Socket>)

namespace {

// A bus stand-in: a listening socket on a path, which accepts connections only when told to.
class BusStandIn
{
public:
    explicit BusStandIn(const QByteArray &path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_fd, 4) != 0)
            qFatal("the bus stand-in cannot listen");
    }
    ~BusStandIn()
    {
        if (m_client >= 0)
            ::close(m_client);
        ::close(m_fd);
    }
    // Takes the waiting connection and reads what the client said first.
    QByteArray acceptAndRead()
    {
        m_client = ::accept(m_fd, nullptr, nullptr);
        char buffer[64];
        const ssize_t read = ::recv(m_client, buffer, sizeof buffer, 0);
        return QByteArray(buffer, read > 0 ? read : 0);
    }
    void answer(const QByteArray &line)
    {
        QCOMPARE(::send(m_client, line.constData(), line.size(), 0), line.size());
    }
    void hangUp()
    {
        ::close(m_client);
        m_client = -1;
    }

private:
    int m_fd = -1;
    int m_client = -1;
};

dev_t deviceOf(int fd)
{
    struct stat status
    { };
    return ::fstat(fd, &status) == 0 ? status.st_rdev : 0;
}

} // namespace

class HostStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void platformsNeedingAnX11Display_data()
    {
        QTest::addColumn<QByteArray>("platforms");
        QTest::addColumn<bool>("needed");
        QTest::addRow("the build's default") << QByteArray() << true;
        QTest::addRow("X11") << QByteArray("xcb") << true;
        QTest::addRow("X11 in capitals") << QByteArray("XCB") << true;
        QTest::addRow("X11 with options") << QByteArray("xcb:nograb") << true;
        QTest::addRow("no screen") << QByteArray("offscreen") << false;
        QTest::addRow("Wayland first") << QByteArray("wayland;xcb") << false;
        QTest::addRow("X11 first, then another") << QByteArray("xcb;offscreen") << false;
        QTest::addRow("empty entries around X11") << QByteArray(";xcb;") << true;
    }
    void platformsNeedingAnX11Display()
    {
        QFETCH(QByteArray, platforms);
        QFETCH(bool, needed);
        QCOMPARE(HostStartup::needsX11Display(platforms), needed);
    }

    void busAddressesNameTheirSocket_data()
    {
        QTest::addColumn<QByteArray>("addresses");
        QTest::addColumn<std::optional<Socket>>("socket");
        QTest::addRow("path") << QByteArray("unix:path=/run/user/1000/bus")
                              << std::optional(Socket{"/run/user/1000/bus", false});
        QTest::addRow("path and guid")
            << QByteArray("unix:path=/tmp/b,guid=0123456789abcdef") << std::optional(Socket{"/tmp/b", false});
        QTest::addRow("guid first") << QByteArray("unix:guid=0123,path=/tmp/b")
                                    << std::optional(Socket{"/tmp/b", false});
        QTest::addRow("abstract") << QByteArray("unix:abstract=/tmp/dbus-Xy12,guid=77")
                                  << std::optional(Socket{"/tmp/dbus-Xy12", true});
        QTest::addRow("escaped") << QByteArray("unix:path=/tmp/my%20bus%2cx")
                                 << std::optional(Socket{"/tmp/my bus,x", false});
        QTest::addRow("first of a list")
            << QByteArray("unix:path=/a;unix:path=/b") << std::optional(Socket{"/a", false});
        QTest::addRow("TCP first") << QByteArray("tcp:host=localhost,port=1;unix:path=/b")
                                   << std::optional<Socket>();
        QTest::addRow("autolaunched") << QByteArray("autolaunch:") << std::optional<Socket>();
        QTest::addRow("none") << QByteArray() << std::optional<Socket>();
        QTest::addRow("unix without a socket") << QByteArray("unix:guid=12") << std::optional<Socket>();
        QTest::addRow("path and abstract")
            << QByteArray("unix:path=/a,abstract=b") << std::optional<Socket>();
        QTest::addRow("empty path") << QByteArray("unix:path=") << std::optional<Socket>();
        QTest::addRow("broken escape") << QByteArray("unix:path=/tmp/b%2") << std::optional<Socket>();
        QTest::addRow("escape that is no number")
            << QByteArray("unix:path=/tmp/b%+1") << std::optional<Socket>();
        QTest::addRow("pair without value") << QByteArray("unix:path") << std::optional<Socket>();
    }
    void busAddressesNameTheirSocket()
    {
        QFETCH(QByteArray, addresses);
        QFETCH(std::optional<Socket>, socket);
        QVERIFY(SessionBusProbe::firstLocalSocket(addresses) == socket);
    }

    // A bus that answers its first line is alive, one that never does is silent by the deadline
    // and not later, and a socket where nothing listens, or that hangs up, fails a client at once.
    void probeTellsWhetherTheBusAnswers()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("bus")));

        QCOMPARE(SessionBusProbe({path, false}).outcome(std::chrono::steady_clock::now() + 5s),
                 Outcome::Unreachable);

        BusStandIn bus(path);
        {
            SessionBusProbe probe({path, false});
            QCOMPARE(bus.acceptAndRead(), QByteArray("\0AUTH\r\n", 7));
            bus.answer("REJECTED EXTERNAL\r\n");
            QCOMPARE(probe.outcome(std::chrono::steady_clock::now() + 5s), Outcome::Answered);
        }
        {
            SessionBusProbe probe({path, false});
            bus.acceptAndRead();
            const auto asked = std::chrono::steady_clock::now();
            QCOMPARE(probe.outcome(asked + 50ms), Outcome::Silent);
            const auto waited = std::chrono::steady_clock::now() - asked;
            QVERIFY(waited >= 50ms);
            QVERIFY2(waited < 2s, "the probe waits past its deadline");
        }
        {
            SessionBusProbe probe({path, false});
            bus.acceptAndRead();
            bus.hangUp();
            QCOMPARE(probe.outcome(std::chrono::steady_clock::now() + 5s), Outcome::Unreachable);
        }
    }

    void closedStandardStreamsLeadToTheNullDevice_data()
    {
        QTest::addColumn<QList<int>>("closed");
        QTest::addRow("standard input") << QList<int>{0};
        QTest::addRow("standard error") << QList<int>{2};
        QTest::addRow("output and error") << QList<int>{1, 2};
        QTest::addRow("all three") << QList<int>{0, 1, 2};
    }
    void closedStandardStreamsLeadToTheNullDevice()
    {
        QFETCH(QList<int>, closed);
        QList<int> saved;
        for (int fd : closed) {
            saved.append(::fcntl(fd, F_DUPFD_CLOEXEC, 10)); // kept clear of 0 to 2
            ::close(fd);
        }
        HostStartup::openClosedStandardStreams();
        QList<dev_t> devices;
        for (int fd : closed)
            devices.append(::fcntl(fd, F_GETFD) != -1 ? deviceOf(fd) : 0);
        for (qsizetype i = 0; i < closed.size(); ++i) {
            ::dup2(saved.at(i), closed.at(i));
            ::close(saved.at(i));
        }

        const int null = ::open("/dev/null", O_RDONLY);
        const dev_t nullDevice = deviceOf(null);
        ::close(null);
        for (dev_t device : devices)
            QCOMPARE(device, nullDevice);
    }
};

QTEST_GUILESS_MAIN(HostStartupTest)
#include "host_startup_test.moc"
