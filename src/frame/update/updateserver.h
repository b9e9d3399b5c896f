#pragma once

#include "platform/ftp/ftpclient.h"

#include <QString>

#include <optional>

namespace frame {

// The server folder of an edition: FTPDir + "korva7700q/" for "7700q",
// FTPDir + "korva5/" for "5", FTPDir itself for any other edition.
QString editionFolder(const QString &ftpDir, const QString &edition);

// The server folder of an edition with the installation's FTPDir.
QString updateFolder(const QString &edition);

// The address of the update server as the installation sets it: FTPIP, or
// UpdateServer when FTPIP is empty; empty when neither is set.
QString updateServerAddress();

// The update server as the installation sets it under HKEY_LOCAL_MACHINE
// "SOFTWARE\Meridal\Zonara\Korvanel5": the address "host" or "host:port" from
// FTPIP, or from UpdateServer when FTPIP is empty; TLS unless UpdateFtps is "0";
// the certificates of UpdateCaFile (a host path); the account and password in
// the owner-only file "update.netrc" of the prefix. None when no address is
// set, or when it is no plain host with an optional port.
std::optional<kv::FtpServer> updateServer();

} // namespace frame
