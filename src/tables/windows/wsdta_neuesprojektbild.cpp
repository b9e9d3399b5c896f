#include "tables/windows/wsdta_neuesprojektbild.h"

#include "frame/settings/globals.h"

#include "platform/winpath/winpath.h"

#include <QPainter>

namespace {

QPixmap workFolderPicture(const QString &fileName)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(globals().gcDBKPath + fileName);
    return host ? QPixmap(*host) : QPixmap();
}

} // namespace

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
    painter.drawPixmap(rect(), mPicture);
}
