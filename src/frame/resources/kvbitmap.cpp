#include "frame/resources/kvbitmap.h"

#include "frame/resources/pictures.h"

KvBitmap::KvBitmap(const QString &resourceName)
    : mPixmap(frame::Pictures::bitmap(resourceName))
{
}
