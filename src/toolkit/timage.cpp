#include "timage.h"

#include "jpeg_decoder.h"
#include "scaled_resource.h"

#include <QFile>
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

void TImage::paintEvent(QPaintEvent *)
{
    const QImage &picture = image();
    if (picture.isNull())
        return;
    QPainter painter(this);
    // Between whole ratios the doubled picture is drawn smaller, which wants filtering.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), picture);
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
