#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kv {

// Where an FTP server is and how the client logs in.
struct FtpServer
{
    QString host;      // name or address
    int port = 21;
    bool tls = true;   // TLS on the control and data connections, the server's
                       // certificate and name verified; false: plain FTP, which
                       // sends the password unencrypted
    QString netrcFile; // host path of the netrc file with the account and password
    QString caFile;    // host path of the certificates to trust; empty: the system's

    friend bool operator==(const FtpServer &, const FtpServer &) = default;
};

// An FTP client on one control connection, in passive mode with binary
// transfers. Paths use FTP syntax ("pub/korva5/") relative to the login
// folder. Each operation records its outcome: the error code and text of a
// failed one, none after one that succeeded.
class FtpClient
{
public:
    // Receives the bytes of a download as they arrive; false stops the transfer.
    using ChunkHandler = std::function<bool(QByteArrayView chunk)>;

    virtual ~FtpClient() = default;

    // Connects and logs in with the account of the netrc file.
    virtual bool connectTo(const FtpServer &server) = 0;

    // Makes a folder current; the current one stays when that fails.
    virtual bool changeDir(const QString &folder) = 0;

    // The size in bytes of a file in the current folder; none when it is not there.
    virtual std::optional<qint64> fileSize(const QString &name) = 0;

    // At most the first count bytes of a file in the current folder; none when
    // it cannot be read.
    virtual std::optional<QByteArray> readHead(const QString &name, int count) = 0;

    // Downloads a file of the current folder chunk by chunk; true when it
    // arrived to its end.
    virtual bool download(const QString &name, const ChunkHandler &onChunk) = 0;

    // Ends the connection; nothing happens without one.
    virtual void disconnect() = 0;

    // The error of the last operation (a libcurl code); 0 after a success.
    virtual int lastError() const = 0;

    // Its text; empty after a success. It never holds the account or password.
    virtual QString lastErrorText() const = 0;
};

// Makes clients: libcurl's (see ftplibrary.h), unless an FtpClientScope installs another maker.
using FtpClientMaker = std::function<std::unique_ptr<FtpClient>()>;

// A new client of the kind in force.
std::unique_ptr<FtpClient> newFtpClient();

// Installs a client maker for the lifetime of the scope (tests).
class FtpClientScope
{
public:
    explicit FtpClientScope(FtpClientMaker maker);
    ~FtpClientScope();
    FtpClientScope(const FtpClientScope &) = delete;
    FtpClientScope &operator=(const FtpClientScope &) = delete;

private:
    FtpClientMaker mPrevious;
};

} // namespace kv
