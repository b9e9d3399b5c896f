#include "settings/workfolderpicture.h"

#include "settings/globals.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap workFolderPicture(const QString &fileName)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(globals().gcDBKPath + fileName);
    return host ? pictureFile(*host) : QPixmap();
}

QPixmap pictureFile(const QString &hostPath)
{
    const QFileInfo file(hostPath);
    if (!file.isFile())
        return QPixmap();
    QImageReader reader(hostPath, file.suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
