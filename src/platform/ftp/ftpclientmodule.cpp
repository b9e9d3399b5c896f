// The library the program loads at its first FTP use (see ftplibrary.h): the
// client on libcurl.

#include "platform/ftp/curlftpclient.h"

extern "C" {

// A new client, owned by the caller.
Q_DECL_EXPORT kv::FtpClient *korvanelCreateFtpClient()
{
    return new kv::CurlFtpClient;
}

// libcurl's text for one of its error codes.
Q_DECL_EXPORT QString korvanelFtpErrorText(qint64 code)
{
    return kv::CurlFtpClient::errorText(code);
}

} // extern "C"
