#include "platform/ftp/ftplibrary.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>

namespace kv::ftplibrary {

namespace {

Q_LOGGING_CATEGORY(lcFtpLibrary, "korvanel.ftp")

using CreateFunction = FtpClient *(*)();
using ErrorTextFunction = QString (*)(qint64);

// libcurl's code for a client that cannot be set up (CURLE_FAILED_INIT).
constexpr int kFailedInit = 2;

struct Entries
{
    CreateFunction create = nullptr;
    ErrorTextFunction errorText = nullptr;
};

// Loads the library once; its entry points, or none when it does not load.
const Entries &entries()
{
    static const Entries loaded = [] {
        Entries found;
        QLibrary module(QStringLiteral(KORVANEL_FTPCLIENT_MODULE));
        if (!module.load()) {
            qCDebug(lcFtpLibrary).noquote() << module.errorString();
            return found;
        }
        found.create = reinterpret_cast<CreateFunction>(module.resolve("korvanelCreateFtpClient"));
        found.errorText = reinterpret_cast<ErrorTextFunction>(module.resolve("korvanelFtpErrorText"));
        if (!found.create || !found.errorText)
            found = {};
        return found;
    }();
    return loaded;
}

// Stands in when the library does not load: every operation fails, and says so.
class UnavailableFtpClient : public FtpClient
{
public:
    bool connectTo(const FtpServer &) override { return fail(); }
    bool changeDir(const QString &) override { return fail(); }
    std::optional<qint64> fileSize(const QString &) override { return fail(), std::nullopt; }
    std::optional<QByteArray> readHead(const QString &, int) override { return fail(), std::nullopt; }
    bool download(const QString &, const ChunkHandler &) override { return fail(); }
    void disconnect() override {}
    int lastError() const override { return mError; }
    QString lastErrorText() const override { return mError ? QStringLiteral("Failed initialization") : QString(); }

private:
    bool fail()
    {
        mError = kFailedInit;
        return false;
    }
    int mError = 0;
};

} // namespace

std::unique_ptr<FtpClient> create()
{
    if (const CreateFunction make = entries().create)
        return std::unique_ptr<FtpClient>(make());
    return std::make_unique<UnavailableFtpClient>();
}

QString errorText(qint64 code)
{
    const ErrorTextFunction text = entries().errorText;
    return text ? text(code) : QString();
}

} // namespace kv::ftplibrary
