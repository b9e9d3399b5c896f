#include "ftp/loopbackftpserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace testsupport {

namespace {

// Debian's interpreter, which has pyftpdlib and OpenSSL from scripts/setup,
// whatever python3 comes first on the PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

} // namespace

LoopbackFtpServer::LoopbackFtpServer(const QString &netrcFile, Options options)
{
    if (!mDir.isValid() || !QDir(mDir.path()).mkdir(QStringLiteral("root")))
        throw std::runtime_error("temporary folder for the FTP server");
    QStringList arguments{QStringLiteral(KORVANEL_FTP_FIXTURE), QStringLiteral("--root"), mDir.filePath(QStringLiteral("root")),
                          QStringLiteral("--netrc"), netrcFile, QStringLiteral("--log"), logFile()};
    if (options.tls)
        arguments << QStringLiteral("--cert") << certificateFile();
    else
        arguments << QStringLiteral("--plain");
    if (options.cutAfter > 0)
        arguments << QStringLiteral("--cut-after") << QString::number(options.cutAfter);
    if (!options.refused.isEmpty())
        arguments << QStringLiteral("--refuse") << options.refused;

    mProcess.setProgram(kPython);
    mProcess.setArguments(arguments);
    mProcess.setProcessChannelMode(QProcess::SeparateChannels);
    mProcess.start();
    // The server prints its port once it listens; these waits end as soon as it does.
    while (mPort == 0 && mProcess.waitForReadyRead(20000)) {
        while (mProcess.canReadLine()) {
            const QList<QByteArray> words = mProcess.readLine().trimmed().split(' ');
            if (words.size() == 2 && words[0] == "PORT")
                mPort = words[1].toInt();
        }
    }
    if (mPort == 0)
        throw std::runtime_error("FTP server did not start: " + mProcess.readAllStandardError().toStdString());
}

LoopbackFtpServer::~LoopbackFtpServer()
{
    mProcess.kill();
    mProcess.waitForFinished();
}

QString LoopbackFtpServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(mPort);
}

QString LoopbackFtpServer::logFile() const
{
    return mDir.filePath(QStringLiteral("server.log"));
}

int LoopbackFtpServer::sessions() const
{
    // The server logs a session before it greets the client, so whatever the
    // client has done is in the log by now.
    QFile log(logFile());
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("FTP session opened")) : 0;
}

QString LoopbackFtpServer::certificateFile() const
{
    return mDir.filePath(QStringLiteral("server.pem"));
}

void LoopbackFtpServer::writeFile(const QString &path, const QByteArray &bytes) const
{
    const QString host = mDir.filePath(QStringLiteral("root/") + path);
    QDir().mkpath(QFileInfo(host).path());
    QFile file(host);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + host.toStdString());
}

} // namespace testsupport
