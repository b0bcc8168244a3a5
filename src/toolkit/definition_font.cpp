#include "definition_font.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace {

constexpr auto designFaceFile = "ms_sans_serif.ttf";
constexpr auto closeFaceFile = "tahoma.ttf";
constexpr auto closeFamily = "Tahoma";
#if defined(Q_OS_WIN)
// Windows has both faces installed, and a bold of the close face that is drawn heavier.
constexpr auto boldFamily = closeFamily;
#else
// Debian's fonts-wine ships the face with the reference metrics, and a scalable regular face close
// to it for the other sizes, but fontconfig does not list them.
constexpr auto wineFonts = TOBRELIN_DESIGN_FONT_DIR "/";
// The bold that comes with that face is drawn no heavier than its regular. DejaVu Sans Condensed
// Bold (fonts-dejavu-extra) is clearly heavier and keeps the definitions' widths: "приходите к
// Нам!" takes 149 of its 150 pixels at 16 px, where DejaVu Sans Bold takes 166.
constexpr auto boldFamily = "DejaVu Sans Condensed";
#endif
// The face holds a single bitmap strike: 8 points, 11 px characters in a 13 px cell.
constexpr int designFaceCharHeight = 11;
// On a screen of more than one device pixel per unit that strike can only be drawn enlarged, small
// characters far apart. There 8-point text takes Roboto (fonts-roboto-unhinted), of all scalable
// faces with Cyrillic measured the closest in width to the bitmap face over the windows' 8-point
// captions: 1.7 pixels off on average, where Tahoma is 2.3 and DejaVu Sans Condensed 2.9 off.
// Narrowed to 95 percent it draws no caption wider than the bitmap face lays it out.
constexpr auto denseScreenFamily = "Roboto";
constexpr int denseScreenStretch = 95;

bool g_designFaceLoaded = false;
// Settled at start by the densest screen there is then. A window that moves to a screen of another
// ratio keeps its faces, and since labels are laid out in the bitmap face's metrics either way, its
// sizes; only a denser screen added later shows the bitmap face enlarged, until the next start.
bool g_denseScreen = false;
const char *g_regularFamily = DefinitionFont::fallbackFamily;
const char *g_boldFamily = DefinitionFont::fallbackFamily;

// The application object releases the faces when it goes, but not when the process ends without
// it: the toolkit ends the process at once when it loses the X server.
void releaseFontsAtExit()
{
    if (QCoreApplication::instance())
        QFontDatabase::removeAllApplicationFonts();
}

bool addFont([[maybe_unused]] const char *file, const char *family)
{
#if defined(Q_OS_WIN)
    return QFontDatabase::hasFamily(QLatin1String(family));
#else
    const QString path = QString::fromLatin1(wineFonts) + QString::fromLatin1(file);
    if (!QFile::exists(path))
        return false;
    const int id = QFontDatabase::addApplicationFont(path);
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(family));
#endif
}

constexpr auto designedFontProperty = "designedFont";

// Watches the window and its controls. A font set that still needs resolving is replaced by the
// resolved one before anything else sees it; the nested change then goes through as usual.
class FontResolver : public QObject
{
public:
    explicit FontResolver(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType() && watched == parent())
                child->installEventFilter(this);
        } else if (event->type() == QEvent::FontChange) {
            auto *widget = static_cast<QWidget *>(watched);
            if (!m_resolving && widget->testAttribute(Qt::WA_SetFont)) {
                const QFont resolved = DefinitionFont::resolve(widget->font());
                if (resolved != widget->font()) {
                    if (widget == parent())
                        widget->setProperty(designedFontProperty, widget->font());
                    m_resolving = true;
                    widget->setFont(resolved);
                    m_resolving = false;
                    return true;
                }
            }
        }
        return false;
    }

private:
    bool m_resolving = false;
};

} // namespace

namespace DefinitionFont {

bool loadDesignFace()
{
    if (g_designFaceLoaded)
        return true;
    g_designFaceLoaded = addFont(designFaceFile, designFamily);
    if (addFont(closeFaceFile, closeFamily))
        g_regularFamily = closeFamily;
    // Looked up by name: listing every family first would cost more than the rest of the start.
    if (!QFontDatabase::styles(QString::fromLatin1(boldFamily)).isEmpty())
        g_boldFamily = boldFamily;
    g_denseScreen = g_designFaceLoaded && qGuiApp->devicePixelRatio() > 1
                    && QFontDatabase::hasFamily(QLatin1String(denseScreenFamily));
    static bool releaseRegistered = false;
    if (!releaseRegistered) {
        // Exit handlers run in the reverse order of their registration, the toolkit's own included:
        // measuring a text first makes its font caches outlive the release.
        QFontMetrics(QFont(QString::fromLatin1(designFamily))).height();
        releaseRegistered = std::atexit(releaseFontsAtExit) == 0;
    }
    return g_designFaceLoaded;
}

bool designFaceLoaded()
{
    return g_designFaceLoaded;
}

int pixelHeight(int pointSize)
{
    return static_cast<int>(std::lround(pointSize * 96.0 / 72.0 - 0.01));
}

QFont resolve(const QFont &designed)
{
    const int pixels = designed.pixelSize() > 0 ? designed.pixelSize() : pixelHeight(designed.pointSize());
    // A font resolved before may come back, as the stand-in for the bitmap face among them.
    const bool designFace = (designed.family() == QLatin1String(designFamily)
                             || (g_denseScreen && designed.family() == QLatin1String(denseScreenFamily)))
                            && g_designFaceLoaded && pixels == designFaceCharHeight && !designed.bold()
                            && !designed.italic();
    QFont font(designed);
    const char *family = designFace ? designFamily : designed.bold() ? g_boldFamily : g_regularFamily;
    if (designFace && g_denseScreen)
        family = denseScreenFamily;
    font.setStretch(family == denseScreenFamily ? denseScreenStretch : QFont::AnyStretch);
    font.setFamilies({QString::fromLatin1(family)});
    font.setPixelSize(pixels);
    return font;
}

QFont layoutFont(const QFont &resolved)
{
    if (!g_denseScreen || resolved.family() != QLatin1String(denseScreenFamily))
        return resolved;
    QFont font(resolved);
    font.setFamilies({QString::fromLatin1(designFamily)});
    font.setStretch(QFont::AnyStretch);
    return font;
}

void resolveAsSet(QWidget *window)
{
    new FontResolver(window);
}

QFont designedFont(const QWidget *window)
{
    const QVariant designed = window->property(designedFontProperty);
    return designed.isValid() ? designed.value<QFont>() : window->font();
}

} // namespace DefinitionFont
