#include "shell_open_host.h"

#include <windows.h>

#include <shellapi.h>

namespace ShellOpen {

bool openWebAddress(const QUrl &url)
{
    const QByteArray address = url.toString(QUrl::FullyEncoded).toLatin1();
    // The shell's result is a number above 32 on success, an error code otherwise.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(GetDesktopWindow(), "open", address.constData(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

void watchDesktopOpener()
{
}

} // namespace ShellOpen
