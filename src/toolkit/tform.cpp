#include "tform.h"

#include "content_fitter.h"
#include "definition_font.h"
#include "tapplication.h"
#include "timage.h"
#include "tlabel.h"
#include "x11_window_hints.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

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
}

void TForm::prepareNativeWindow()
{
    if (!decorations().titleBar)
        X11WindowHints::setBorderOnly(this);
    if (!isMainForm())
        X11WindowHints::setSkipTaskbar(this);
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
        windowHandle()->setFramePosition(m_place);
        show();
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    if (mapping)
        decodePicturesWhileMapped();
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
    // Queued: the window draws itself in answer to this very event.
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_iconAfterFirstDrawing)
        QMetaObject::invokeMethod(this, &TForm::offerProgramIcon, Qt::QueuedConnection);
    // Qt answers an accepted close of a window by destroying its native window, so the next show
    // would create another one. Another form than the main one is only hidden instead.
    if (watched == windowHandle() && event->type() == QEvent::Close && !isMainForm()) {
        QCloseEvent close;
        QCoreApplication::sendEvent(this, &close);
        if (close.isAccepted()) {
            m_place = pos();
            hide();
        }
        event->setAccepted(close.isAccepted());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
