#include "updatefixture.h"

#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "settings/registrykeys.h"

#include "ftp/loopbackftpserver.h"

#include <QDir>
#include <QDirIterator>

UpdateTest::UpdateTest()
{
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    globals().gcSYSPath = QStringLiteral("C:\\ZONARA\\SYS\\");
    setLocalVersion("5 311201");
}

UpdateTest::~UpdateTest()
{
    globals().gcDBKPath.clear();
    globals().gcSYSPath.clear();
}

void UpdateTest::setLocalVersion(const QByteArray &text) const
{
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), text);
}

void UpdateTest::setMachine(const QString &name, const QString &value) const
{
    RegistryWrite(QStringLiteral("LM"), frame::kProductKey, name, value);
}

void UpdateTest::useServer(const testsupport::LoopbackFtpServer &server) const
{
    setMachine(QStringLiteral("FTPIP"), server.address());
    setMachine(QStringLiteral("UpdateCaFile"), server.certificateFile());
}

QString UpdateTest::netrc() const
{
    return QDir(prefix.path()).filePath(QStringLiteral("update.netrc"));
}

QStringList UpdateTest::boxes() const
{
    QStringList texts;
    for (const kv::MessageRequest &request : ui.messages())
        texts.append(request.caption + QStringLiteral(": ") + request.text);
    return texts;
}

QStringList UpdateTest::zonaraFiles() const
{
    const QDir root(prefix.host(QStringLiteral("C:\\ZONARA\\")));
    QStringList files;
    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.append(root.relativeFilePath(path) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString()));
    }
    files.sort();
    return files;
}
