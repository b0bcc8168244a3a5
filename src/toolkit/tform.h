#pragma once

#include "window_style.h"

#include <QColor>
#include <QWidget>

// Base of every window. A subclass builds its controls from its window definition and then calls
// createWindow(), which prepares the creation parameters of an ordinary top-level window, lets the
// subclass change them in CreateParams(), and realises the result on the host window.
//
// The definition carries the window's place and behaviour as properties: Left and Top (outer corner
// on the screen), the client size, Color, and AutoSize (the window fits its visible controls).
//
// Keyboard: Tab and Shift+Tab go round the visible controls of TabStops, the definition's list of
// control names in tab order; those controls take the focus from the keyboard only, whatever their
// focus policy, so that a click moves no focus and a label keeps drawing its text as a plain label.
// The up and down arrows move among the stops that the definition gives the same Column; Esc closes any
// window but the main one. Where the focus is shows only once a key has moved or used it, and hides again at
// the next mouse press in the window, so a mouse user sees nothing of it (FocusCue).
class TForm : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(QStringList TabStops READ TabStops WRITE setTabStops)

public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    // The first form created is the main window: closing it ends the program.
    static TForm *mainForm();
    bool isMainForm() const { return mainForm() == this; }

    int Left() const { return m_params.position.x(); }
    void setLeft(int left) { m_params.position.setX(left); }
    int Top() const { return m_params.position.y(); }
    void setTop(int top) { m_params.position.setY(top); }
    QColor Color() const { return m_color; }
    void setColor(const QColor &color);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    QStringList TabStops() const { return m_tabStops; }
    void setTabStops(const QStringList &names) { m_tabStops = names; }

    // The caption from the definition. It shows in the title bar, where there is one.
    QString caption() const { return m_caption; }

    quint32 style() const { return m_params.style; }
    WindowDecorations decorations() const { return WindowDecorations::fromStyle(m_params.style); }

    // Makes the window visible if it is hidden, and brings it to the front in any case, restored
    // from the minimised state. The form counts as visible at once; the window appears on the
    // screen when the input event that showed it has been handled, so that whatever the same
    // handler changes (the viewer's pane, and with it its size) is in place when it is mapped.
    void showForm();

    // Whether the window shows where its keyboard focus is.
    bool showsFocus() const { return m_showsFocus; }

protected:
    // Creation hook: may change the prepared parameters before the window is realised.
    virtual void CreateParams(WindowParams &params);

    // Call once the controls exist: converts the definition's fonts, runs CreateParams and places
    // the window.
    void createWindow();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setShowsFocus(bool shows);
    // Notes the keyboard and the mouse at work on a control of the window; true when the event
    // moved the focus within a column and is done with.
    bool watchInput(QEvent *event);
    bool moveWithinColumn(int step);
    // The controls of TabStops that can take the focus now, in tab order.
    QList<QWidget *> reachableStops() const;
    void watchNativeWindow();
    void prepareNativeWindow();
    void bringToFront();
    // Once, before the first mapping, or for a window without a title bar after its first drawing:
    // on X11 the pictures go to the window manager as they are stored, which Qt's own path would
    // convert and copy first.
    void offerProgramIcon();
    void decodePicturesWhileMapped();
    // Where the window's outer corner goes as it is mapped: its place, kept inside the available
    // area of its screen (ScreenPlacement).
    QPoint placeOnScreen();

    WindowParams m_params;
    QString m_caption;
    QStringList m_tabStops;
    QColor m_color;
    bool m_autoSize = false;
    bool m_bringToFrontPending = false;
    bool m_iconOffered = false;
    bool m_iconAfterFirstDrawing = false;
    bool m_nativeWindowWatched = false;
    bool m_showsFocus = false;
    QPoint m_place; // outer corner at which the window is mapped when shown again
};
