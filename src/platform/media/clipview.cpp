#include "platform/media/clipview.h"

#include <QPainter>

namespace media {

ClipView::ClipView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClipView::setPicture(const QImage &picture)
{
    if (picture.isNull())
        return;
    mPicture = picture;
    update();
}

void ClipView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (mPicture.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), mPicture);
}

} // namespace media
