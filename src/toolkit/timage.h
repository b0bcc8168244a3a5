#pragma once

#include "click_gesture.h"

#include <QImage>
#include <QWidget>

// A picture control: shows a JPEG from the program's resources at its own size from the control's
// top-left corner. On a screen with more than one pixel per unit it shows the picture's "@2x" file
// where there is one, at the same size. The picture is decoded when it is first drawn, or before
// when its window asks for it, and again only if the window moves to a screen of another kind. A
// click on it, or Enter or Space while it has the focus, emits clicked(). Caption is what the picture
// says in words, for those who do not see it.
class TImage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TImage)
    Q_PROPERTY(QString Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TImage(QWidget *parent = nullptr);

    QString Picture() const { return m_picture; }
    void setPicture(const QString &resourcePath);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    void click() { emit clicked(); }
    // Whether a click does anything: something listens to it.
    bool isClickable() const;

    // The decoded picture for the control's screen; decodes it now if it has not been drawn there.
    // Its device pixel ratio tells which file it came from.
    const QImage &image();
    bool isDecoded() const { return m_decoded; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_picture;
    QString m_caption;
    QImage m_image;
    bool m_decoded = false;
    int m_decodedRatio = 1;
    ClickGesture m_click;
};
