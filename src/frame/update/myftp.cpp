#include "frame/update/myftp.h"

#include "frame/update/downloadblocks.h"
#include "frame/update/interneterrortext.h"
#include "frame/update/wdlgmyftp.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QProgressBar>
#include <QSaveFile>

namespace {

// Whether the server refused to open the file for reading, before a byte came.
bool refusedToOpen(int error, qint64 received)
{
    return received == 0
           && (error == CURLE_REMOTE_FILE_NOT_FOUND || error == CURLE_FTP_COULDNT_RETR_FILE
               || error == CURLE_REMOTE_ACCESS_DENIED);
}

} // namespace

MYFTP::MYFTP()
    : mClient(kv::newFtpClient())
{
}

QString MYFTP::lastErrorText() const
{
    return mDownloadError.isEmpty() ? mClient->lastErrorText() : mDownloadError;
}

bool MYFTP::GETLOWLEVEL(const QString &remoteName, qint64 size, const QString &localName)
{
    mDownloadError.clear();
    // A file of its own per process, so that two workstations fetching the same
    // pack never write into one file; removed unless committed.
    QSaveFile file(winpath::resolve(localName));
    if (!file.open(QIODevice::WriteOnly)) {
        mDownloadError = file.errorString();
        return false;
    }
    if (!transfer(remoteName, size, file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        mDownloadError = file.errorString();
        return false;
    }
    return true;
}

bool MYFTP::transfer(const QString &remoteName, qint64 size, QIODevice &file)
{
    WDLGMYFTP dialog;
    QProgressBar *bar = dialog.FTPBAR();
    bar->setRange(1, frame::downloadProgressMaximum(size));
    bar->setValue(1);
    dialog.FTPSTATUS(frame::downloadStartStatus(remoteName, size));
    dialog.Show();

    qint64 total = 0;
    const auto takeBlock = [&](const QByteArray &block) {
        if (file.write(block) != block.size())
            return false;
        total += block.size();
        bar->setValue(bar->value() + 1);
        dialog.FTPSTATUS(frame::downloadStatus(remoteName, total, size));
        QCoreApplication::processEvents();
        return true;
    };
    frame::DownloadBlocks blocks;
    const bool arrived = mClient->download(remoteName, [&](QByteArrayView chunk) {
        for (const QByteArray &block : blocks.add(chunk)) {
            if (!takeBlock(block))
                return false;
        }
        return true;
    });
    int error = 0; // libcurl's code of what went wrong
    if (!arrived)
        error = mClient->lastError();
    else if (!takeBlock(blocks.finish()))
        error = CURLE_WRITE_ERROR;
    else if (total != size)
        error = CURLE_PARTIAL_FILE; // a transfer that ended early is no service pack
    const bool complete = arrived && error == 0;
    if (!complete) {
        if (arrived)
            mDownloadError = INTERNETERRORTEXT(error);
        // A pack the server would not open was never read: that failure only
        // makes the download false, and the caller's box gives the reason.
        if (!refusedToOpen(error, total))
            kv::ui().messages->show({.text = INTERNETERRORTEXT(error), .caption = QStringLiteral("Fehler")});
    }
    dialog.EndDialog(0);
    return complete;
}
