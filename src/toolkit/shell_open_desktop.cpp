#include "shell_open_host.h"

#include <QDesktopServices>

namespace ShellOpen {

bool openWebAddress(const QUrl &url)
{
    // The desktop's default handler for the address: the user's browser. Qt starts it and does not
    // wait for it, so only a desktop without any opener is told apart.
    return QDesktopServices::openUrl(url);
}

} // namespace ShellOpen
