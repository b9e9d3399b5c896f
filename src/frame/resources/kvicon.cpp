#include "frame/resources/kvicon.h"

#include "frame/resources/pictures.h"

KvIcon::KvIcon(const QString &resourceName)
    : mIcon(frame::Pictures::icon(resourceName))
{
}

QSize KvIcon::size() const
{
    QSize largest;
    for (const QSize &size : mIcon.availableSizes()) {
        if (size.width() * size.height() > largest.width() * largest.height())
            largest = size;
    }
    return largest;
}
