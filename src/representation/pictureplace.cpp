/*
 * Holds at most one of a picture or a fill: each show call clears the other. paintEvent draws the
 * picture if there is one, else the fill, else nothing.
 */
#include "representation/pictureplace.h"

#include <QPainter>

namespace representation {

PicturePlace::PicturePlace(QWidget *parent)
    : QWidget(parent)
{
}

void PicturePlace::showPicture(const QPixmap &picture)
{
    mPicture = picture;
    mFill = QBrush();
    update();
}

void PicturePlace::showFill(const QBrush &fill)
{
    mPicture = QPixmap();
    mFill = fill;
    update();
}

void PicturePlace::clear()
{
    mPicture = QPixmap();
    mFill = QBrush();
    update();
}

void PicturePlace::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (!mPicture.isNull()) {
        // The picture is stretched to the whole rectangle and smoothed when scaled.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), mPicture);
    } else if (mFill.style() != Qt::NoBrush) {
        painter.fillRect(rect(), mFill);
    }
}

} // namespace representation
