#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

// Asks a session message bus whether it answers, without ever blocking: the question goes out at
// once and the answer is awaited only until a deadline. A bus daemon answers its first line within
// a millisecond; one that accepts connections and then never answers would hold any client that
// waits on it for good.
class SessionBusProbe
{
    Q_DISABLE_COPY_MOVE(SessionBusProbe)

public:
    // The local socket a bus address names: a path, or a name in the abstract namespace.
    struct Socket
    {
        QByteArray name;
        bool abstract = false;
        friend bool operator==(const Socket &, const Socket &) = default;
    };

    // The socket that the first entry of a list of bus addresses ("unix:path=/run/user/1000/bus",
    // entries separated by ";", values escaped with "%xx") names, or nothing when that entry is of
    // another kind (a TCP address, an autolaunched bus) or malformed.
    static std::optional<Socket> firstLocalSocket(const QByteArray &addresses);

    enum class Outcome {
        Answered, // the bus is alive
        Silent, // connected, or queued to connect, and no answer by the deadline
        Unreachable, // nothing listens there: a client fails at once
    };

    // Connects and sends the opening of the authentication, then returns.
    explicit SessionBusProbe(const Socket &socket);
    ~SessionBusProbe();

    // Waits for the bus's first answer until the deadline; a probe answers once.
    Outcome outcome(std::chrono::steady_clock::time_point deadline);

private:
    int m_fd = -1;
    std::optional<Outcome> m_outcome;
};
