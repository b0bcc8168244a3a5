#include "session_bus_probe.h"

#include <QList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A value of a bus address with its "%xx" escapes resolved, or nothing when an escape is broken.
std::optional<QByteArray> unescaped(const QByteArray &value)
{
    QByteArray result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) != '%') {
            result.append(value.at(i));
            continue;
        }
        const QByteArray digits = value.mid(i + 1, 2);
        if (digits.size() != 2 || !std::all_of(digits.begin(), digits.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            }))
            return std::nullopt;
        result.append(QByteArray::fromHex(digits));
        i += 2;
    }
    return result;
}

} // namespace

std::optional<SessionBusProbe::Socket> SessionBusProbe::firstLocalSocket(const QByteArray &addresses)
{
    const QByteArray entry = addresses.split(';').constFirst();
    constexpr QByteArrayView unixTransport = "unix:";
    if (!entry.startsWith(unixTransport))
        return std::nullopt;

    std::optional<Socket> socket;
    for (const QByteArray &pair : entry.mid(unixTransport.size()).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals <= 0)
            return std::nullopt;
        const QByteArray key = pair.left(equals);
        if (key != "path" && key != "abstract")
            continue; // a guid, or another key a client does not need
        const std::optional<QByteArray> value = unescaped(pair.mid(equals + 1));
        if (socket || !value || value->isEmpty())
            return std::nullopt;
        socket = Socket{*value, key == "abstract"};
    }
    return socket;
}

SessionBusProbe::SessionBusProbe(const Socket &socket)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and is not terminated.
    const std::size_t offset = socket.abstract ? 1 : 0;
    if (static_cast<std::size_t>(socket.name.size()) + offset >= sizeof address.sun_path) {
        m_outcome = Outcome::Unreachable;
        return;
    }
    std::memcpy(address.sun_path + offset, socket.name.constData(),
                static_cast<std::size_t>(socket.name.size()));
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset
                               + static_cast<std::size_t>(socket.name.size()) + (socket.abstract ? 0 : 1));

    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        m_outcome = Outcome::Unreachable;
        return;
    }
    if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        // A full queue of connections not taken: the bus is not taking any.
        m_outcome = errno == EAGAIN ? Outcome::Silent : Outcome::Unreachable;
        return;
    }
    // The opening of the authentication: the zero byte, then a request for the mechanisms, which a
    // bus answers with the list of those it takes.
    static constexpr char opening[] = "\0AUTH\r\n";
    if (::send(m_fd, opening, sizeof opening - 1, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof opening - 1))
        m_outcome = Outcome::Unreachable;
}

SessionBusProbe::~SessionBusProbe()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

SessionBusProbe::Outcome SessionBusProbe::outcome(std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    while (!m_outcome) {
        const auto left = ceil<milliseconds>(deadline - steady_clock::now());
        pollfd answer{m_fd, POLLIN, 0};
        const int ready = ::poll(&answer, 1, static_cast<int>(std::max<milliseconds::rep>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            m_outcome = Outcome::Silent;
            break;
        }
        char byte = 0;
        const ssize_t received = ::recv(m_fd, &byte, 1, MSG_DONTWAIT);
        if (received < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A bus that hangs up fails its clients at once, which is all that matters here.
        m_outcome = received > 0 ? Outcome::Answered : Outcome::Unreachable;
    }
    return *m_outcome;
}
