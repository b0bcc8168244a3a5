#include "shell_open.h"
#include "shell_open_host.h"

#include "link_failure_tip.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace ShellOpen {

bool openWebAddress(const QUrl &url)
{
    // The desktop's default handler for the address: the user's browser.
    return QDesktopServices::openUrl(url);
}

namespace {

const QStringList webSchemes{QStringLiteral("http"), QStringLiteral("https")};

// Takes the web addresses Qt would hand to xdg-open without waiting, and hands them over itself.
class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void install()
    {
        for (const QString &scheme : webSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }

public slots:
    void open(const QUrl &url)
    {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty()) {
            // Qt also knows browsers by name and by $BROWSER: let it look, and tell if it finds none.
            for (const QString &scheme : webSchemes)
                QDesktopServices::unsetUrlHandler(scheme);
            const bool handedOver = QDesktopServices::openUrl(url);
            install();
            if (!handedOver)
                tellNotOpened(url);
            return;
        }
        // The opener's own messages go where the program's go. It ends as soon as the browser has
        // the address; one still running when the program ends is stopped then, the browser not.
        auto *process = new QProcess(this);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setInputChannelMode(QProcess::ForwardedInputChannel);
        connect(process, &QProcess::finished, this, [process, url](int status, QProcess::ExitStatus how) {
            if (how != QProcess::NormalExit || status != 0)
                tellNotOpened(url);
            process->deleteLater();
        });
        connect(process, &QProcess::errorOccurred, this, [process, url](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            tellNotOpened(url);
            process->deleteLater();
        });
        process->start(opener, {url.toString(QUrl::FullyEncoded)});
    }

private:
    static void tellNotOpened(const QUrl &url)
    {
        LinkFailureTip::show(QApplication::widgetAt(QCursor::pos()), url.toString());
    }
};

} // namespace

void watchDesktopOpener()
{
    auto *opener = new DesktopOpener(qApp);
    opener->install();
}

} // namespace ShellOpen

#include "shell_open_desktop.moc"
