#include "frame/welcome/wsdtalogo.h"

#include "platform/winpath/winpath.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

QPixmap logoFile()
{
    const winpath::Environment &environment = winpath::Environment::instance();
    const std::optional<QString> host = environment.tryResolve(environment.absolute(QStringLiteral("kor.bmp")));
    if (!host || !QFileInfo(*host).isFile())
        return QPixmap();
    // Read as the bitmap it is named: left to guess, Qt loads every image-format
    // plugin installed to ask about a format it reads itself.
    QImageReader reader(*host, "bmp");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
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
