#include "frame/welcome/wsdtalogo.h"

#include "settings/workfolderpicture.h"
#include "platform/winpath/winpath.h"

#include <QPainter>

namespace {

QPixmap logoFile()
{
    const winpath::Environment &environment = winpath::Environment::instance();
    const std::optional<QString> host = environment.tryResolve(environment.absolute(QStringLiteral("kor.bmp")));
    return host ? pictureFile(*host) : QPixmap();
}

} // namespace

WSDTALOGO::WSDTALOGO(QWidget *owner)
    : MyDataWindow(owner, QStringLiteral("wsdtaLogo"))
    , mLogo(logoFile())
{
}

void WSDTALOGO::EXPOSE(QPainter &painter)
{
    if (mLogo.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), mLogo);
}

void WSDTALOGO::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    EXPOSE(painter);
}
