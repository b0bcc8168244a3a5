#include "timage.h"

#include "focus_cue.h"
#include "jpeg_decoder.h"
#include "scaled_resource.h"

#include <QFile>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString &resourcePath)
{
    m_picture = resourcePath;
    m_image = QImage();
    m_decoded = false;
    update();
}

const QImage &TImage::image()
{
    const ScaledResource::Choice file = ScaledResource::forRatio(m_picture, devicePixelRatio());
    if (!m_picture.isEmpty() && (!m_decoded || file.ratio != m_decodedRatio)) {
        m_decoded = true;
        m_decodedRatio = file.ratio;
        m_image = QImage();
        QFile source(file.path);
        if (source.open(QIODevice::ReadOnly)) {
            // Mapped rather than copied: a picture in the resources is read where it lies.
            const uchar *mapped = source.map(0, source.size());
            m_image = mapped ? JpegDecoder::decode(QByteArrayView(mapped, source.size()))
                             : JpegDecoder::decode(source.readAll());
            m_image.setDevicePixelRatio(file.ratio);
        } else {
            qWarning("Picture %s cannot be read", qPrintable(file.path));
        }
    }
    return m_image;
}

bool TImage::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::clicked));
}

void TImage::paintEvent(QPaintEvent *)
{
    const QImage &picture = image();
    QPainter painter(this);
    // Between whole ratios the doubled picture is drawn smaller, which wants filtering.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture.isNull())
        painter.drawImage(QPoint(0, 0), picture);
    if (FocusCue::shownOn(this))
        FocusCue::draw(painter, rect());
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    if (FocusCue::isActivationKey(event))
        click();
    else
        QWidget::keyPressEvent(event);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(this, event))
        emit clicked();
}
