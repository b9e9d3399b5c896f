#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A real FTP server on 127.0.0.1 for the lifetime of the object: ftpserver.py
// on pyftpdlib, run with Debian's own python3, serving a temporary folder at a
// free port. It makes a random account and writes it to a netrc file readable
// by its owner only; with TLS it makes a certificate for 127.0.0.1 in the
// temporary folder and requires TLS on the control and data connections. It
// ends by itself after a minute should the test not end it.
class LoopbackFtpServer
{
public:
    struct Options
    {
        bool tls = true;  // false: plain FTP only
        int cutAfter = 0; // when set, every download is dropped after this many bytes
        QString refused;  // when set, a download of a file of this name is refused (550), though it is listed
    };

    // Starts the server and waits until it listens; throws when it does not start.
    LoopbackFtpServer(const QString &netrcFile, Options options);
    explicit LoopbackFtpServer(const QString &netrcFile) : LoopbackFtpServer(netrcFile, Options{}) {}
    ~LoopbackFtpServer();
    LoopbackFtpServer(const LoopbackFtpServer &) = delete;
    LoopbackFtpServer &operator=(const LoopbackFtpServer &) = delete;

    // "127.0.0.1:<port>".
    QString address() const;

    // The host path of the certificate the server made (with TLS).
    QString certificateFile() const;

    // The number of control connections the server has accepted so far.
    int sessions() const;

    // Writes a file below the served folder ("korva5/version.dat"), making folders.
    void writeFile(const QString &path, const QByteArray &bytes) const;

private:
    QString logFile() const;

    QTemporaryDir mDir;
    QProcess mProcess;
    int mPort = 0;
};

} // namespace testsupport
