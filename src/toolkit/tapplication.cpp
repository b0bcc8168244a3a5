#include "tapplication.h"

#include "accessible_controls.h"
#include "cursor_file.h"
#include "definition_font.h"
#include "icon_file.h"

#include <QHash>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace {

class ToolkitStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return TApplication::toolTipWakeUpMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    AccessibleControls::install();
    setStyle(new ToolkitStyle);
    setQuitOnLastWindowClosed(false);
    DefinitionFont::loadDesignFace();
}

void TApplication::loadUsersStandardTexts()
{
    if (m_usersStandardTextsPending)
        loadStandardTexts(QLocale::system());
}

bool TApplication::loadStandardTexts(const QLocale &locale)
{
    m_usersStandardTextsPending = false;
    removeTranslator(&m_standardTexts);
#if defined(Q_OS_WIN)
    const QString directory = QStringLiteral(":/qt-translations");
#else
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (!m_standardTexts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), directory))
        return false;
    installTranslator(&m_standardTexts);
    return true;
}

QString TApplication::titleFromExecutable(const QString &path)
{
    // Either separator: the rule is the same for a Windows path.
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString name = path.mid(separator + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString TApplication::title()
{
    return titleFromExecutable(QCoreApplication::applicationFilePath());
}

namespace {
constexpr auto programIconFile = ":/icons/MAINICON.ico";
}

// Not the application's default icon: Qt hands that to the window system, twice, with every native
// window as it makes it. A form offers its icon itself, once (see TForm::offerProgramIcon).
QIcon TApplication::programIcon()
{
    auto *app = qobject_cast<TApplication *>(QCoreApplication::instance());
    if (!app)
        return {};
    if (app->m_programIcon.isNull())
        app->m_programIcon = loadIconFile(QString::fromLatin1(programIconFile), app->devicePixelRatio());
    return app->m_programIcon;
}

QList<quint32> TApplication::programIconProperty()
{
    auto *app = qobject_cast<TApplication *>(QCoreApplication::instance());
    if (!app)
        return {};
    if (app->m_programIconProperty.isEmpty())
        app->m_programIconProperty =
            loadX11IconProperty(QString::fromLatin1(programIconFile), app->devicePixelRatio());
    return app->m_programIconProperty;
}

QCursor TApplication::resourceCursor(const QString &name)
{
    static QHash<QString, QCursor> loaded;
    auto found = loaded.constFind(name);
    if (found == loaded.constEnd())
        found = loaded.insert(
            name, loadCursorFile(QStringLiteral(":/cursors/%1.cur").arg(name), qApp->devicePixelRatio()));
    return *found;
}

void TApplication::setErrorReporter(ErrorReporter reporter)
{
    m_reporter = std::move(reporter);
}

void TApplication::report(const QString &message)
{
    if (m_reporter) {
        m_reporter(message);
        return;
    }
    loadUsersStandardTexts();
    QMessageBox box(QMessageBox::Critical, title(), message, QMessageBox::Ok, activeWindow());
    box.setWindowIcon(programIcon());
    box.exec();
}

bool TApplication::showToolTip(QObject *receiver, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget || widget->toolTip().isEmpty())
        return false;
    // A tip shows once each time the pointer comes onto its control: moving on it, after the tip
    // went away, does not bring it back.
    if (widget == m_toolTipShownOn)
        return true;
    m_toolTipShownOn = widget;
    const auto *help = static_cast<QHelpEvent *>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, toolTipShowMs);
    return true;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        if (event->type() == QEvent::ToolTip && showToolTip(receiver, event))
            return true;
        if (event->type() == QEvent::Leave && receiver == m_toolTipShownOn)
            m_toolTipShownOn = nullptr;
        const bool handled = QApplication::notify(receiver, event);
        // Nothing shows Qt's own texts before the user acts: they are read once the first window
        // is on the screen, not before it.
        if (event->type() == QEvent::Expose && m_usersStandardTextsPending)
            QMetaObject::invokeMethod(this, &TApplication::loadUsersStandardTexts, Qt::QueuedConnection);
        return handled;
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(tr("An unexpected error occurred."));
    }
    return false;
}
