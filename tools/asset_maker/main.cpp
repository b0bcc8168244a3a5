// Draws the program's pictures, icon and cursor and writes them into its resources folder, or
// checks that the committed files are what it draws. The output depends only on this code and the
// font files; on another processor Qt's drawing may round a few pixels differently, so the check
// allows that unless asked for byte-for-byte equality.

#include "asset_comparison.h"
#include "asset_set.h"
#include "font_shelf.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

// Where the made files go: written into the resources folder, or compared with what is there.
class Output
{
public:
    enum class Mode { Write, Check, CheckExact };

    Output(const QDir &root, Mode mode)
        : m_root(root)
        , m_mode(mode)
    {
    }

    void put(const QString &relativePath, const QByteArray &bytes)
    {
        const QString path = m_root.filePath(relativePath);
        if (m_mode != Mode::Write) {
            QFile existing(path);
            if (!existing.open(QIODevice::ReadOnly)) {
                m_differences.append(relativePath + QStringLiteral(": missing"));
                return;
            }
            const QByteArray committed = existing.readAll();
            const QString difference =
                m_mode == Mode::CheckExact
                    ? (committed == bytes ? QString() : QStringLiteral("the bytes differ"))
                    : AssetComparison::compare(relativePath, committed, bytes);
            if (!difference.isEmpty())
                m_differences.append(relativePath + QStringLiteral(": ") + difference);
            return;
        }
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            throw std::runtime_error(
                QStringLiteral("cannot create the folder for %1").arg(path).toStdString());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw std::runtime_error(
                QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
    }

    const QStringList &differences() const { return m_differences; }

private:
    QDir m_root;
    Mode m_mode;
    QStringList m_differences;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool check = arguments.removeAll(QStringLiteral("--check")) > 0;
    const bool exact = arguments.removeAll(QStringLiteral("--exact")) > 0;
    if (arguments.isEmpty() || arguments.size() > 2) {
        std::fprintf(stderr,
                     "usage: tobrelin-assets [--check [--exact]] RESOURCES_DIR [FONT_DIR]\n"
                     "  draws the pictures, icon and cursor into RESOURCES_DIR; with --check, compares\n"
                     "  them with the files there instead: structure exactly, pixels up to rounding;\n"
                     "  with --exact as well, byte for byte.\n"
                     "  FONT_DIR holds the DejaVu font files (default %s)\n",
                     qPrintable(FontShelf::defaultDirectory()));
        return 2;
    }
    const Output::Mode mode = !check  ? Output::Mode::Write
                              : exact ? Output::Mode::CheckExact
                                      : Output::Mode::Check;
    Output output{QDir(arguments[0]), mode};
    try {
        const FontShelf fonts(arguments.size() == 2 ? arguments[1] : FontShelf::defaultDirectory());
        for (const AssetFile &file : drawAssets(fonts, arguments[0]))
            output.put(file.path, file.bytes);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tobrelin-assets: %s\n", error.what());
        return 1;
    }
    for (const QString &difference : output.differences())
        std::fprintf(stderr, "tobrelin-assets: %s\n", qPrintable(difference));
    return output.differences().isEmpty() ? 0 : 1;
}
