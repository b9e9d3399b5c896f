#pragma once

#include "platform/ftp/ftpclient.h"

#include <curl/curl.h>

#include <exception>

namespace kv {

// The FTP client on libcurl: one handle, so one control connection, from
// connectTo to disconnect. No proxy, passive mode, binary transfers; the
// account comes from the netrc file, which libcurl reads itself and which must
// not be readable by group or others. A dead server cannot hold the caller
// for long: 10 s to connect, 30 s for a reply, a transfer below 1 byte/s for
// 30 s ends. libcurl's verbose output stays off.
class CurlFtpClient : public FtpClient
{
public:
    CurlFtpClient();
    ~CurlFtpClient() override;
    CurlFtpClient(const CurlFtpClient &) = delete;
    CurlFtpClient &operator=(const CurlFtpClient &) = delete;

    bool connectTo(const FtpServer &server) override;
    bool changeDir(const QString &folder) override;
    std::optional<qint64> fileSize(const QString &name) override;
    std::optional<QByteArray> readHead(const QString &name, int count) override;
    bool download(const QString &name, const ChunkHandler &onChunk) override;
    void disconnect() override;
    int lastError() const override { return mError; }
    QString lastErrorText() const override { return mErrorText; }

    // libcurl's text for one of its error codes; empty for a code it does not know.
    static QString errorText(qint64 code);

private:
    // One request on the connection: the folder or file at path, its body
    // passed to onChunk unless there is none (nobody), limited to a byte range.
    bool perform(const QString &path, bool nobody, const ChunkHandler &onChunk = {}, const char *range = nullptr);
    bool fail(CURLcode code, const QString &text);
    static size_t receive(char *data, size_t size, size_t count, void *client);

    CURL *mCurl = nullptr;
    QString mServerUrl; // "ftp://host:port", never with an account
    QString mFolder;    // the current folder, "" or ending with "/"
    int mError = 0;
    QString mErrorText;
    char mErrorBuffer[CURL_ERROR_SIZE] = {};
    const ChunkHandler *mOnChunk = nullptr;
    std::exception_ptr mChunkError;
};

} // namespace kv
