#include "tform.h"

#include "content_fitter.h"
#include "definition_font.h"
#include "focus_cue.h"
#include "screen_placement.h"
#include "tapplication.h"
#include "timage.h"
#include "tlabel.h"
#include "win32_window_style.h"
#include "x11_window_hints.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <QtMath>

namespace {
TForm *g_mainForm = nullptr;
}

TForm::TForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    if (!g_mainForm)
        g_mainForm = this;
    DefinitionFont::resolveAsSet(this);
}

TForm::~TForm()
{
    if (g_mainForm == this)
        g_mainForm = nullptr;
}

TForm *TForm::mainForm()
{
    return g_mainForm;
}

void TForm::setColor(const QColor &color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void TForm::CreateParams(WindowParams &)
{
}

void TForm::createWindow()
{
    m_caption = windowTitle();
    m_params.style = WindowStyle::OverlappedWindow;
    m_params.exStyle = 0;
    m_params.clientSize = size();
    CreateParams(m_params);

    // A window without a title bar never shows its caption; the main window stands for the
    // program on the task bar, so its native name is the program's title.
    if (!decorations().titleBar && isMainForm())
        setWindowTitle(TApplication::title());

    resize(m_params.clientSize);
    move(m_params.position);
    m_place = m_params.position;
    // The fitter lives as the window's child.
    if (m_autoSize)
        new ContentFitter(this);

    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

void TForm::setShowsFocus(bool shows)
{
    if (shows == m_showsFocus)
        return;
    m_showsFocus = shows;
    if (QWidget *focused = focusWidget())
        focused->update();
}

bool TForm::watchInput(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        setShowsFocus(false);
        return false;
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
            setShowsFocus(true);
            return moveWithinColumn(-1);
        case Qt::Key_Down:
            setShowsFocus(true);
            return moveWithinColumn(1);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            setShowsFocus(true);
            return false;
        default:
            if (FocusCue::isActivationKey(key) && focusWidget() != this)
                setShowsFocus(true);
            return false;
        }
    }
    default:
        return false;
    }
}

QList<QWidget *> TForm::reachableStops() const
{
    QList<QWidget *> stops;
    for (const QString &name : m_tabStops) {
        auto *control = findChild<QWidget *>(name);
        if (control && control->isVisible() && control->isEnabled())
            stops.append(control);
    }
    return stops;
}

bool TForm::focusNextPrevChild(bool next)
{
    const QList<QWidget *> stops = reachableStops();
    if (stops.isEmpty())
        return QWidget::focusNextPrevChild(next);
    // A stop that is hidden, as a page's topics are when another page is chosen, hands the focus
    // back to the window, so that the next Tab starts again from the first stop.
    QWidget *focused = focusWidget();
    if (focused && focused != this && focused->isHidden()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    // From the window itself, or a control that is no stop, Tab begins at the first stop and
    // Shift+Tab at the last.
    const qsizetype at = stops.indexOf(focused);
    const qsizetype count = stops.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TForm::moveWithinColumn(int step)
{
    QWidget *focused = focusWidget();
    const QVariant column = focused ? focused->property("Column") : QVariant();
    if (!column.isValid())
        return false;
    QList<QWidget *> members = reachableStops();
    members.removeIf([&column](const QWidget *control) { return control->property("Column") != column; });
    const qsizetype at = members.indexOf(focused) + step;
    if (at >= 0 && at < members.size())
        members.at(at)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isMainForm()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::prepareNativeWindow()
{
    Win32WindowStyle::apply(this, m_params.style);
    if (!decorations().titleBar)
        X11WindowHints::setBorderOnly(this);
    if (!isMainForm()) {
        X11WindowHints::setSkipTaskbar(this);
        Win32WindowStyle::keepOffTaskbar(this);
    }
}

void TForm::showForm()
{
    if (isHidden()) {
        watchNativeWindow();
        setAttribute(Qt::WA_DontShowOnScreen);
        show();
    }
    if (!m_bringToFrontPending) {
        m_bringToFrontPending = true;
        QMetaObject::invokeMethod(this, &TForm::bringToFront, Qt::QueuedConnection);
    }
}

void TForm::watchNativeWindow()
{
    // The native window is made as the form first shows, and lives as long as the form: closing
    // another form than the main one only hides it (eventFilter), so it keeps its id and its place.
    if (!m_nativeWindowWatched) {
        winId();
        windowHandle()->installEventFilter(this);
        m_nativeWindowWatched = true;
    }
}

void TForm::bringToFront()
{
    m_bringToFrontPending = false;
    if (isHidden())
        return;
    const bool mapping = testAttribute(Qt::WA_DontShowOnScreen);
    if (mapping) {
        // So far the form was shown to the program only. Map the window once, at its outer corner
        // and at the size it has by now: the native window is told both first, as a withdrawn
        // window still has its old size there, and its place is taken for the client area's.
        hide();
        setAttribute(Qt::WA_DontShowOnScreen, false);
        prepareNativeWindow();
        if (!m_iconOffered && !testAttribute(Qt::WA_SetWindowIcon)) {
            // A window without a title bar shows its icon nowhere in itself: the window manager
            // gets it once the window has drawn itself, so the first drawing does not wait for it.
            if (decorations().titleBar)
                offerProgramIcon();
            else
                m_iconAfterFirstDrawing = true;
        }
        windowHandle()->resize(size());
        // The widget is told the place too: on showing, it gives the native window its own.
        const QPoint place = placeOnScreen();
        move(place);
        windowHandle()->setFramePosition(place);
        show();
        // Qt places a window by the frame it knew before the creation hook changed the style.
        Win32WindowStyle::placeOuterCorner(this, place);
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    if (mapping)
        decodePicturesWhileMapped();
}

QPoint TForm::placeOnScreen()
{
    QScreen *screen = QGuiApplication::screenAt(m_place);
    if (!screen)
        screen = windowHandle()->screen();
    const QRect available = screen->availableGeometry();
    QRect outer(m_place, size());
    // A frame is a few pixels wide, its title bar a few dozen high: where the window fits with
    // room for any frame, the window manager need not be asked for it.
    constexpr QMargins anyFrame(64, 64, 64, 64);
    if (!available.contains(outer.marginsAdded(anyFrame))) {
        const QMargins frame = X11WindowHints::frameExtents(this);
        const qreal ratio = devicePixelRatioF();
        const auto units = [ratio](int pixels) { return qCeil(pixels / ratio); };
        outer.setSize(outer.size().grownBy(
            QMargins(units(frame.left()), units(frame.top()), units(frame.right()), units(frame.bottom()))));
    }
    return ScreenPlacement::placeInside(outer, available);
}

void TForm::offerProgramIcon()
{
    m_iconAfterFirstDrawing = false;
    if (m_iconOffered)
        return;
    if (X11WindowHints::setIcon(this, TApplication::programIconProperty()))
        X11WindowHints::sendRequests();
    else
        setWindowIcon(TApplication::programIcon());
    m_iconOffered = true;
}

void TForm::decodePicturesWhileMapped()
{
    // The window manager frames the window meanwhile; the decoder's working memory is freed
    // before the window's drawing buffer is taken at the first drawing.
    X11WindowHints::sendRequests();
    for (TImage *picture : findChildren<TImage *>()) {
        if (picture->isVisible())
            picture->image();
    }
}

void TForm::showEvent(QShowEvent *event)
{
    // Labels are measured as their window first shows, the hidden ones too: a window that stays
    // hidden loads no fonts for them.
    for (TLabel *label : findChildren<TLabel *>())
        label->fitToCaption();
    QWidget::showEvent(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (isMainForm())
        QCoreApplication::exit(0);
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != windowHandle() && watchInput(event))
        return true;
    // Queued: the window draws itself in answer to this very event.
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_iconAfterFirstDrawing)
        QMetaObject::invokeMethod(this, &TForm::offerProgramIcon, Qt::QueuedConnection);
    // Qt answers an accepted close of a window by destroying its native window, so the next show
    // would create another one. Another form than the main one is only hidden instead.
    if (watched == windowHandle() && event->type() == QEvent::Close && !isMainForm()) {
        QCloseEvent close;
        QCoreApplication::sendEvent(this, &close);
        if (close.isAccepted()) {
            m_place = Win32WindowStyle::outerCorner(this).value_or(pos());
            hide();
        }
        event->setAccepted(close.isAccepted());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
