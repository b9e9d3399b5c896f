#pragma once

#include "platform/ftp/ftpclient.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>

namespace testsupport {

// An FTP server in memory, installed as the client maker for the lifetime of
// the object: its clients serve the files below, pass downloads on in chunks,
// and record every call.
class RecordingFtp
{
public:
    RecordingFtp();

    // The files by path from the login folder ("korva5/version.dat").
    QHash<QString, QByteArray> files;

    // The size of the chunks a download passes on.
    int chunkSize = 1000;

    // Called after every chunk a download passed on, with the bytes so far.
    std::function<void(qint64 received)> afterChunk;

    // The calls in order: "connect 127.0.0.1:21 tls", "cd korva5/",
    // "head version.dat 100", "size sp010102.exe", "get sp010102.exe", "disconnect".
    QStringList calls;

private:
    kv::FtpClientScope mScope;
};

} // namespace testsupport
