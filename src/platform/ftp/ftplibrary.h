#pragma once

#include "platform/ftp/ftpclient.h"

#include <QString>

#include <memory>

// The FTP client on libcurl lives in a library of its own, loaded at the first
// FTP use: libcurl and what it pulls in (TLS, Kerberos, LDAP, SSH) cost a start
// that may never reach the update server.
namespace kv::ftplibrary {

// A new libcurl client; when the library does not load, a client whose every
// operation fails with libcurl's "Failed initialization".
std::unique_ptr<FtpClient> create();

// libcurl's text for one of its error codes; empty for a code it does not
// know or when the library does not load.
QString errorText(qint64 code);

} // namespace kv::ftplibrary
