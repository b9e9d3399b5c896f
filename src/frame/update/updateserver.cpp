#include "frame/update/updateserver.h"

#include "gui/debug.h"
#include "gui/registryaccess.h"
#include "settings/registrykeys.h"
#include "platform/winpath/prefix.h"

#include <QDir>
#include <QUrl>

namespace frame {

namespace {

QString machineValue(const char *name)
{
    return RegistryReadString(QStringLiteral("LM"), kProductKey, QString::fromLatin1(name));
}

} // namespace

QString editionFolder(const QString &ftpDir, const QString &edition)
{
    if (edition == u"7700q")
        return ftpDir + QStringLiteral("korva7700q/");
    if (edition == u"5")
        return ftpDir + QStringLiteral("korva5/");
    return ftpDir;
}

QString updateFolder(const QString &edition)
{
    return editionFolder(machineValue("FTPDir"), edition);
}

QString updateServerAddress()
{
    const QString address = machineValue("FTPIP");
    return address.isEmpty() ? machineValue("UpdateServer") : address;
}

std::optional<kv::FtpServer> updateServer()
{
    const QString address = updateServerAddress();
    if (address.isEmpty())
        return std::nullopt;
    // Only a host and a port: the address cannot bring an account, a path or
    // another scheme into the request.
    const QUrl url(QStringLiteral("ftp://") + address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || !url.path().isEmpty()
        || url.hasQuery() || url.hasFragment()) {
        debug(QStringLiteral("Online-Update: ungültige Serveradresse ") + address);
        return std::nullopt;
    }
    kv::FtpServer server;
    server.host = url.host();
    server.port = url.port(21);
    server.tls = machineValue("UpdateFtps") != u"0";
    server.netrcFile = QDir(kv::Prefix::path()).filePath(QStringLiteral("update.netrc"));
    server.caFile = machineValue("UpdateCaFile");
    return server;
}

} // namespace frame
