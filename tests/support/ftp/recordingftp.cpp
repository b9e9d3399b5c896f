#include "ftp/recordingftp.h"

#include <curl/curl.h>

namespace testsupport {

namespace {

class RecordingClient : public kv::FtpClient
{
public:
    explicit RecordingClient(RecordingFtp &server) : mServer(server) {}

    bool connectTo(const kv::FtpServer &server) override
    {
        mServer.calls.append(QStringLiteral("connect %1:%2 %3").arg(server.host).arg(server.port).arg(server.tls ? "tls" : "plain"));
        return succeed();
    }

    bool changeDir(const QString &folder) override
    {
        mServer.calls.append(QStringLiteral("cd ") + folder);
        mFolder = folder;
        return succeed();
    }

    std::optional<qint64> fileSize(const QString &name) override
    {
        mServer.calls.append(QStringLiteral("size ") + name);
        const QByteArray *bytes = file(name);
        return bytes ? std::optional<qint64>(bytes->size()) : std::nullopt;
    }

    std::optional<QByteArray> readHead(const QString &name, int count) override
    {
        mServer.calls.append(QStringLiteral("head %1 %2").arg(name).arg(count));
        const QByteArray *bytes = file(name);
        return bytes ? std::optional<QByteArray>(bytes->left(count)) : std::nullopt;
    }

    bool download(const QString &name, const ChunkHandler &onChunk) override
    {
        mServer.calls.append(QStringLiteral("get ") + name);
        const QByteArray *bytes = file(name);
        if (!bytes)
            return false;
        for (qsizetype at = 0; at < bytes->size(); at += mServer.chunkSize) {
            if (!onChunk(QByteArrayView(*bytes).sliced(at, std::min<qsizetype>(mServer.chunkSize, bytes->size() - at))))
                return fail(CURLE_WRITE_ERROR);
            if (mServer.afterChunk)
                mServer.afterChunk(std::min<qsizetype>(at + mServer.chunkSize, bytes->size()));
        }
        return succeed();
    }

    void disconnect() override { mServer.calls.append(QStringLiteral("disconnect")); }
    int lastError() const override { return mError; }
    QString lastErrorText() const override { return mError ? QString::fromUtf8(curl_easy_strerror(CURLcode(mError))) : QString(); }

private:
    const QByteArray *file(const QString &name)
    {
        const auto found = mServer.files.constFind(mFolder + name);
        if (found == mServer.files.cend()) {
            fail(CURLE_REMOTE_FILE_NOT_FOUND);
            return nullptr;
        }
        succeed();
        return &*found;
    }

    bool succeed()
    {
        mError = 0;
        return true;
    }

    bool fail(int code)
    {
        mError = code;
        return false;
    }

    RecordingFtp &mServer;
    QString mFolder;
    int mError = 0;
};

} // namespace

RecordingFtp::RecordingFtp()
    : mScope([this] { return std::make_unique<RecordingClient>(*this); })
{
}

} // namespace testsupport
