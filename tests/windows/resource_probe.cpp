// A Windows program that only carries the resources; it says whether its manifest can be found.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const HRSRC manifest = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    const HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    return manifest && icon ? 0 : 1;
}
