#include "shell_open.h"

#include "shell_open_host.h"

#include <QRegularExpression>

namespace ShellOpen {

namespace {

// Endings of programs and scripts that a bare name must not be mistaken for a host with.
bool endsLikeAProgram(const QString &host)
{
    static const QRegularExpression program(QStringLiteral("\\.(exe|bat|cmd|scr|msi|lnk|pif|vbs|ps1|sh)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return program.match(host).hasMatch();
}

// "http://l2v.example@evil.example/" reads as our site but goes to evil.example: everything before
// the "@" is a user name. None of our addresses carries one, so an address with an "@" in its
// authority, even an empty user name, is a disguise.
bool hasUserInformation(const QUrl &url)
{
    return !url.userInfo().isEmpty() || url.authority().contains(QLatin1Char('@'));
}

// Every address the program hands out names a public host. One that names the user's own machine
// can only reach a local service, such as the web console of the game server the user runs, with
// the browser's stored session: refuse it. QUrl has already turned the short and numeric forms of
// an IPv4 address (127.1, 2130706433, 0x7f.0.0.1) into dotted decimal.
bool isThisMachine(const QString &host)
{
    static const QRegularExpression loopback(QStringLiteral("^(localhost\\.?|.*\\.localhost\\.?" // names
                                                            "|127(\\.\\d+){3}|0\\.0\\.0\\.0" // IPv4
                                                            "|::1?|::ffff:127\\..*)$"), // IPv6
                                             QRegularExpression::CaseInsensitiveOption);
    return loopback.match(host).hasMatch();
}

} // namespace

QUrl webAddress(const QString &target)
{
    const QString text = target.trimmed();
    static const QRegularExpression scheme(QStringLiteral("^https?://"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bareHost(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*"
                       "\\.[A-Za-z]{2,}(:[0-9]{1,5})?([/?#]\\S*)?$"));

    QUrl url;
    if (scheme.match(text).hasMatch())
        url = QUrl(text, QUrl::StrictMode);
    else if (bareHost.match(text).hasMatch())
        url = QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || endsLikeAProgram(url.host()) || hasUserInformation(url)
        || isThisMachine(url.host()))
        return QUrl();
    return url;
}

bool open(const QString &target)
{
    const QUrl url = webAddress(target);
    return url.isValid() && openWebAddress(url);
}

} // namespace ShellOpen
