// Prints each visible top-level window as Windows has it, one a line:
// "<title>|<outer left> <outer top>|<client width> x <client height>|<style bits in hex>".
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
    RECT outer;
    RECT client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    std::printf("%s|%ld %ld|%ld x %ld|%08lx\n", utf8, outer.left, outer.top, client.right, client.bottom,
                static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)));
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(printWindow, 0);
    return 0;
}
