#include "platform/ftp/curlftpclient.h"

#include <QFile>
#include <QUrl>

namespace kv {

namespace {

// The netrc file holds a password: refused when missing or readable by others.
QString netrcProblem(const QString &path)
{
    if (!QFile::exists(path))
        return QStringLiteral("netrc file not found: ") + path;
    if (QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return QStringLiteral("netrc file readable by group or others, not used: ") + path;
    return {};
}

} // namespace

CurlFtpClient::CurlFtpClient() = default;

CurlFtpClient::~CurlFtpClient()
{
    disconnect();
}

QString CurlFtpClient::errorText(qint64 code)
{
    if (code <= 0 || code >= CURL_LAST)
        return {};
    const char *text = curl_easy_strerror(static_cast<CURLcode>(code));
    // Codes libcurl no longer uses have no text of their own.
    if (qstrcmp(text, curl_easy_strerror(CURL_LAST)) == 0)
        return {};
    return QString::fromUtf8(text);
}

bool CurlFtpClient::fail(CURLcode code, const QString &text)
{
    mError = code;
    mErrorText = text;
    return false;
}

bool CurlFtpClient::connectTo(const FtpServer &server)
{
    disconnect();
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(server.host, QUrl::StrictMode);
    url.setPort(server.port);
    if (!url.isValid() || url.host().isEmpty() || server.port <= 0 || server.port > 65535)
        return fail(CURLE_URL_MALFORMAT, errorText(CURLE_URL_MALFORMAT));
    if (const QString problem = netrcProblem(server.netrcFile); !problem.isEmpty())
        return fail(CURLE_LOGIN_DENIED, problem);

    mCurl = curl_easy_init();
    if (!mCurl)
        return fail(CURLE_FAILED_INIT, errorText(CURLE_FAILED_INIT));
    mServerUrl = url.toString(QUrl::FullyEncoded);
    mFolder.clear();

    const QByteArray netrc = QFile::encodeName(server.netrcFile);
    const QByteArray caFile = QFile::encodeName(server.caFile);
    curl_easy_setopt(mCurl, CURLOPT_ERRORBUFFER, mErrorBuffer);
    curl_easy_setopt(mCurl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(mCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(mCurl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(mCurl, CURLOPT_PROXY, "");
    curl_easy_setopt(mCurl, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_REQUIRED));
    curl_easy_setopt(mCurl, CURLOPT_NETRC_FILE, netrc.constData());
    curl_easy_setopt(mCurl, CURLOPT_USE_SSL, static_cast<long>(server.tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(mCurl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(mCurl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(mCurl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(mCurl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(mCurl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(mCurl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(mCurl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
    curl_easy_setopt(mCurl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(mCurl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(mCurl, CURLOPT_WRITEFUNCTION, &CurlFtpClient::receive);
    curl_easy_setopt(mCurl, CURLOPT_WRITEDATA, this);

    // Logging in is a request for the login folder without a transfer.
    if (!perform(QString(), true)) {
        disconnect();
        return false;
    }
    return true;
}

bool CurlFtpClient::changeDir(const QString &folder)
{
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    if (!perform(path, true))
        return false;
    mFolder = path;
    return true;
}

std::optional<qint64> CurlFtpClient::fileSize(const QString &name)
{
    if (!perform(mFolder + name, true))
        return std::nullopt;
    curl_off_t size = -1;
    curl_easy_getinfo(mCurl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (size < 0) {
        fail(CURLE_FTP_COULDNT_RETR_FILE, QStringLiteral("the server gave no size for ") + name);
        return std::nullopt;
    }
    return qint64(size);
}

std::optional<QByteArray> CurlFtpClient::readHead(const QString &name, int count)
{
    const std::optional<qint64> size = fileSize(name);
    if (!size)
        return std::nullopt;
    // A range that ends before the end of the file makes libcurl abort the
    // transfer and drop the control connection: a file that short is read whole.
    const QByteArray range = *size > count ? "0-" + QByteArray::number(count - 1) : QByteArray();
    QByteArray head;
    const ChunkHandler keep = [&head, count](QByteArrayView chunk) {
        head += chunk.first(std::min<qsizetype>(chunk.size(), count - head.size()));
        return true;
    };
    if (!perform(mFolder + name, false, keep, range.isEmpty() ? nullptr : range.constData()))
        return std::nullopt;
    return head;
}

bool CurlFtpClient::download(const QString &name, const ChunkHandler &onChunk)
{
    return perform(mFolder + name, false, onChunk);
}

void CurlFtpClient::disconnect()
{
    if (mCurl)
        curl_easy_cleanup(mCurl);
    mCurl = nullptr;
}

bool CurlFtpClient::perform(const QString &path, bool nobody, const ChunkHandler &onChunk, const char *range)
{
    if (!mCurl)
        return fail(CURLE_FAILED_INIT, QStringLiteral("not connected"));
    QUrl url(mServerUrl);
    url.setPath(u'/' + path, QUrl::DecodedMode);
    const QByteArray encoded = url.toEncoded();
    curl_easy_setopt(mCurl, CURLOPT_URL, encoded.constData());
    curl_easy_setopt(mCurl, CURLOPT_NOBODY, nobody ? 1L : 0L);
    curl_easy_setopt(mCurl, CURLOPT_RANGE, range);

    mErrorBuffer[0] = '\0';
    mOnChunk = onChunk ? &onChunk : nullptr;
    mChunkError = nullptr;
    const CURLcode code = curl_easy_perform(mCurl);
    mOnChunk = nullptr;
    if (mChunkError)
        std::rethrow_exception(std::exchange(mChunkError, nullptr));
    if (code == CURLE_OK) {
        mError = 0;
        mErrorText.clear();
        return true;
    }
    return fail(code, mErrorBuffer[0] ? QString::fromUtf8(mErrorBuffer) : errorText(code));
}

size_t CurlFtpClient::receive(char *data, size_t size, size_t count, void *client)
{
    auto *self = static_cast<CurlFtpClient *>(client);
    const size_t bytes = size * count;
    if (!self->mOnChunk)
        return bytes;
    // Nothing may unwind through libcurl's frames: an error waits until it returns.
    try {
        return (*self->mOnChunk)(QByteArrayView(data, qsizetype(bytes))) ? bytes : CURL_WRITEFUNC_ERROR;
    } catch (...) {
        self->mChunkError = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

} // namespace kv
