#include "settings/version.h"

#include "gui/debug.h"
#include "settings/folders.h"
#include "settings/globals.h"

#include "platform/error/error.h"
#include "platform/text/codepage.h"
#include "platform/winpath/winpath.h"

#include <QFile>

namespace {

QString readVersionFile(const QString &windowsPath)
{
    QString host;
    try {
        host = winpath::resolve(windowsPath);
    } catch (const kv::Error &error) {
        qCDebug(kv::lcKv).noquote() << error.toString();
        return {};
    }
    QFile file(host);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(kv::lcKv).noquote() << "no version file" << windowsPath;
        return {};
    }
    // A line end after the text belongs to the file, not to the version.
    return kv::decode(file.read(50)).trimmed();
}

} // namespace

QString GETVER()
{
    const QString sys = frame::siblingFolder(winpath::withTrailingBackslash(globals().workFolder), QStringLiteral("SYS"));
    return readVersionFile(sys + QStringLiteral("VERSION.DAT"));
}

QString GETVERSION()
{
    return readVersionFile(globals().gcSYSPath + QStringLiteral("VERSION.DAT"));
}
