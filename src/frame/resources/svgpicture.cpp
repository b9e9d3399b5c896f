#include "frame/resources/svgpicture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace frame {

QImage renderSvg(const QString &path, QSize size)
{
    if (!QFile::exists(path) || size.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QSize svgSize(const QString &path)
{
    if (!QFile::exists(path))
        return {};
    const QSvgRenderer renderer(path);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

} // namespace frame
