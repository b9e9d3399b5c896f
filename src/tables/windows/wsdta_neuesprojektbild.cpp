/*
 * Draws the work folder's picture stretched over the whole window with smooth scaling, and draws
 * nothing while the picture is null.
 */
#include "tables/windows/wsdta_neuesprojektbild.h"

#include "settings/workfolderpicture.h"

#include <QPainter>

WSDTA_NEUESPROJEKTBILD::WSDTA_NEUESPROJEKTBILD(QWidget *owner)
    : MyDataWindow(owner, QStringLiteral("WSDTA_NEUESPROJEKTBILD"))
    , mPicture(workFolderPicture(QStringLiteral("ProjNeu.BMP")))
{
}

void WSDTA_NEUESPROJEKTBILD::paintEvent(QPaintEvent *)
{
    if (mPicture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // rect() is the whole window, so the picture fills it without keeping its own aspect ratio.
    painter.drawPixmap(rect(), mPicture);
}
