/*
 * Keeps a parsed renderer only when the file exists and parses as valid, so a null renderer marks
 * an unusable picture. The free functions build a throwaway picture for each call.
 */
#include "gui/svgpicture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace frame {

SvgPicture::SvgPicture(const QString &path)
{
    if (!QFile::exists(path))
        return;
    // A renderer that does not parse is dropped, which leaves mRenderer null.
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (renderer->isValid())
        mRenderer = std::move(renderer);
}

SvgPicture::~SvgPicture() = default;

QSize SvgPicture::size() const
{
    return mRenderer ? mRenderer->defaultSize() : QSize();
}

QImage SvgPicture::render(QSize size) const
{
    if (!mRenderer || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent, so areas the picture does not cover stay clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    mRenderer->render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QImage renderSvg(const QString &path, QSize size)
{
    // A size with zero width or height returns before the file is read.
    if (size.isEmpty())
        return {};
    return SvgPicture(path).render(size);
}

QSize svgSize(const QString &path)
{
    return SvgPicture(path).size();
}

} // namespace frame
