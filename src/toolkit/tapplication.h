#pragma once

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTranslator>

#include <functional>

// The application object: program-wide resources (icon, cursors, fonts), tooltips, the title the
// task bar shows, Qt's own texts in the user's language, and an input loop that survives an error
// in any event handler.
class TApplication : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TApplication)

public:
    using ErrorReporter = std::function<void(const QString &message)>;

    TApplication(int &argc, char **argv);

    // The program's title: the executable's file name without directory and without everything
    // from the first dot on, each letter after the first in lower case.
    static QString titleFromExecutable(const QString &path);
    static QString title();

    // The program's icon, in the sizes the resources hold for the screens, read when first asked
    // for. Each window gets it once, around its first mapping.
    static QIcon programIcon();
    // The same pictures as an X window manager takes them (see x11IconProperty).
    static QList<quint32> programIconProperty();

    // A cursor from the program's resources (":/cursors/<name>.cur"), sized for the screens.
    static QCursor resourceCursor(const QString &name);

    // How an error caught in the input loop is shown; by default a standard error message box.
    void setErrorReporter(ErrorReporter reporter);

    // Puts Qt's own texts (the text boxes' context menu, the standard buttons) in the language of
    // the locale, in place of those of an earlier call. Unless called before, the user's locale
    // takes effect once the first window has been drawn.
    // Returns whether Qt has texts in that language; without them it speaks English.
    bool loadStandardTexts(const QLocale &locale);

    bool notify(QObject *receiver, QEvent *event) override;

    static constexpr int toolTipWakeUpMs = 500;
    static constexpr int toolTipShowMs = 2500;

private:
    bool showToolTip(QObject *receiver, QEvent *event);
    void report(const QString &message);
    void loadUsersStandardTexts();

    QIcon m_programIcon;
    QList<quint32> m_programIconProperty;
    ErrorReporter m_reporter;
    QTranslator m_standardTexts;
    bool m_usersStandardTextsPending = true;
    // The control whose tip has shown since the pointer came onto it.
    QPointer<QWidget> m_toolTipShownOn;
};
