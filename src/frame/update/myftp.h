#pragma once

#include "platform/ftp/ftpclient.h"

#include <QString>

class QIODevice;

#include <memory>

// The update check's FTP client: the platform's client in force, with the
// download that shows its progress (GETLOWLEVEL).
class MYFTP
{
public:
    MYFTP();

    // The client: connect, change folder, sizes, reads, disconnect.
    kv::FtpClient &client() { return *mClient; }

    // Downloads a file of the current server folder to a local file (a
    // Windows-form path), showing the progress dialog: a bar step and a status
    // text per block of 2500 bytes, waiting window messages processed after
    // each. The bytes go to a temporary file beside the local one, which takes
    // its place only when the byte count equals the size; a transfer that
    // fails once reading began shows the "Fehler" box first (one the server
    // refused to open does not). True when the whole file arrived.
    bool GETLOWLEVEL(const QString &remoteName, qint64 size, const QString &localName);

    // Why the last GETLOWLEVEL failed, else the client's last error.
    QString lastErrorText() const;

private:
    bool transfer(const QString &remoteName, qint64 size, QIODevice &file);

    std::unique_ptr<kv::FtpClient> mClient;
    QString mDownloadError;
};
