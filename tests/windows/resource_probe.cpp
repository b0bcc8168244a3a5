// Reads a program's resources from its file as Windows does and checks what the program carries:
// the manifest that asks for the common controls of version 6 and the screens' own scale, the
// application icon with its 16 pictures, and the version 4.0.0.0. Prints each finding; the exit
// status is the number of failures. Usage: resource_probe <program.exe>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

int g_failures = 0;

void check(bool ok, const char *what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
    if (!ok)
        ++g_failures;
}

std::string resourceText(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    const HRSRC found = FindResourceW(module, name, type);
    if (!found)
        return {};
    const auto *bytes = static_cast<const char *>(LockResource(LoadResource(module, found)));
    return bytes ? std::string(bytes, SizeofResource(module, found)) : std::string();
}

bool contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

// The group of an icon resource: a header of three words, then one entry a picture.
int iconPictures(HMODULE module, LPCWSTR name)
{
    const std::string group = resourceText(module, name, MAKEINTRESOURCEW(14));
    if (group.size() < 6)
        return 0;
    return static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5]) << 8;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::puts("usage: resource_probe <program.exe>");
        return 100;
    }
    const HMODULE module =
        LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    check(module != nullptr, "the program loads as a resource file");
    if (!module)
        return g_failures;

    const std::string manifest = resourceText(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    check(contains(manifest, "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
          "the manifest asks for the common controls of version 6");
    check(contains(manifest,
                   "type=\"win32\" name=\"Tobrelin\" version=\"1.0.0.0\" processorArchitecture=\"*\""),
          "the manifest names the program, version 1.0.0.0, any processor");
    check(contains(manifest, ">PerMonitorV2</dpiAwareness>"),
          "the manifest asks for each screen's own scale");
    check(contains(manifest, "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),
          "the manifest declares Windows 10 and 11");
    check(iconPictures(module, L"MAINICON") == 16, "MAINICON holds 16 pictures");
    FreeLibrary(module);

    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(argv[1], &handle);
    std::vector<char> info(size);
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT fixedSize = 0;
    const bool haveVersion =
        size > 0 && GetFileVersionInfoW(argv[1], 0, size, info.data())
        && VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &fixedSize)
        && fixedSize >= sizeof(VS_FIXEDFILEINFO);
    check(haveVersion && fixed->dwFileVersionMS == MAKELONG(0, 4) && fixed->dwFileVersionLS == 0,
          "the file version is 4.0.0.0");
    check(haveVersion && fixed->dwProductVersionMS == MAKELONG(0, 4) && fixed->dwProductVersionLS == 0,
          "the product version is 4.0.0.0");
    return g_failures;
}
