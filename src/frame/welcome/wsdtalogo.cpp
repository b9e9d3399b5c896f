#include "frame/welcome/wsdtalogo.h"

#include "frame/kv/debug.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

#include <QPainter>

namespace {

QPixmap logoFile()
{
    winpath::Environment &environment = winpath::Environment::instance();
    const QString path = environment.absolute(QStringLiteral("kor.bmp"));
    try {
        if (environment.isFile(path))
            return QPixmap(winpath::resolve(path));
    } catch (const kv::Error &error) {
        qCDebug(kv::lcKv).noquote() << error.toString();
    }
    return {};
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
