#include "client_file_steps.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// How far from a 413 step the patched engine.dll may be named: the same numbered step of an
// article, which may hold the commands, what to change in between and the warning after them.
constexpr int nearby = 10;

QString commandFault(const QString &flag, QStringList arguments)
{
    static const QRegularExpression version(u"^\\d+$"_s);
    if (!arguments.isEmpty() && arguments.last().endsWith(QLatin1Char('.')))
        arguments.last().chop(1);
    if (flag == u"-d")
        return arguments.size() == 2 ? QString() : u"-d takes the file and the decrypted file"_s;
    if (flag == u"-e")
        return arguments.size() == 3 && version.match(arguments.first()).hasMatch()
                   ? QString()
                   : u"-e takes the version, the decrypted file and the file"_s;
    return u"%1 is not one of -d and -e"_s.arg(flag);
}

bool namesPatchedEngine(const QString &line)
{
    return line.contains(u"engine.dll"_s) && line.contains(u"пропатч"_s, Qt::CaseInsensitive);
}

} // namespace

QList<ClientFileFault> clientFileFaults(const QStringList &lines)
{
    static const QRegularExpression command(u"\\bl2encdec(?:\\.exe)? +(-[A-Za-z]\\S*)(.*)$"_s);
    static const QRegularExpression version413(u"\\b413\\b"_s);
    QList<ClientFileFault> faults;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QRegularExpressionMatch m = command.match(line);
        if (m.hasMatch()) {
            const QString fault =
                commandFault(m.captured(1), m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts));
            if (!fault.isEmpty())
                faults << ClientFileFault{i, fault};
        }
        if (!line.contains(u"l2encdec"_s) || !version413.match(line).hasMatch())
            continue;
        bool warned = false;
        for (int j = std::max(0, i - nearby); j <= std::min(int(lines.size()) - 1, i + nearby); ++j)
            warned = warned || namesPatchedEngine(lines.at(j));
        if (!warned)
            faults << ClientFileFault{
                i, u"a file encrypted back as 413 without the patched engine.dll that reads it"_s};
    }
    return faults;
}
