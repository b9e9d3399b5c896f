#include "frame/settings/workfolderpicture.h"

#include "frame/settings/globals.h"

#include "platform/winpath/winpath.h"

QPixmap workFolderPicture(const QString &fileName)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(globals().gcDBKPath + fileName);
    return host ? QPixmap(*host) : QPixmap();
}
