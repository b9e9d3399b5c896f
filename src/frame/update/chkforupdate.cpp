#include "frame/update/chkforupdate.h"

#include "frame/update/myftp.h"
#include "frame/update/updateserver.h"
#include "frame/update/versiontext.h"

#include "gui/debug.h"
#include "settings/globals.h"
#include "settings/version.h"

#include "platform/text/codepage.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QScopedValueRollback>

namespace {

bool gRunning = false;

const QString kPackCaption = QStringLiteral("Zonara Korvanel 5 Servicepack");

// The remote version text: the first 100 bytes of "version.dat", trailing
// blanks removed; none when the file is not there or cannot be read.
std::optional<QString> remoteVersionText(kv::FtpClient &client)
{
    const std::optional<QByteArray> head = client.readHead(QStringLiteral("version.dat"), 100);
    if (!head)
        return std::nullopt;
    QString text = kv::decode(*head);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool userWantsPack(const QString &build, qint64 size)
{
    const QString text = QStringLiteral("Ich habe das Servicepack ") + build + QStringLiteral("\r\nzum Download gefunden!\r\n")
                         + QStringLiteral("Soll ich das Servicepack (") + QString::number(size)
                         + QStringLiteral(" Bytes) jetzt herunterladen?");
    return kv::ui().messages->show({.text = text, .caption = kPackCaption, .icon = kv::MessageIcon::Question,
                                    .buttons = kv::MessageButtons::YesNo})
           == kv::MessageAnswer::Yes;
}

// The folder "SP" + build beside the work folder, made for the download; the
// work folder itself when it cannot be made (it exists already, too).
QString downloadFolder(const QString &build)
{
    const QString workFolder = globals().gcDBKPath;
    const QString folder = QString(workFolder).replace(QStringLiteral("DBK"), QStringLiteral("SP") + build);
    return QDir().mkdir(winpath::resolve(folder)) ? folder : workFolder;
}

void fetchPack(MYFTP &ftp, const QString &build, const QString &packName, qint64 size)
{
    const QString folder = downloadFolder(build);
    const QString localName = folder + packName;
    const bool fetched = winpath::folderOf(winpath::normalize(localName)) == folder
                         && ftp.GETLOWLEVEL(packName, size, localName);
    const QString text = fetched ? QStringLiteral("Nach Beenden von Zonara Korvanel 5\r\nkönnen Sie das Servicepack ")
                                       + build + QStringLiteral(" durch Start der Datei \r\n\r\n") + localName
                                       + QStringLiteral("\r\n\r\ninstallieren.")
                                 : QStringLiteral("Ich konnte das Servicepack ") + build
                                       + QStringLiteral("\r\nnicht speichern!\r\n(Fehler: ") + ftp.lastErrorText()
                                       + u')';
    kv::ui().messages->show({.text = text, .caption = kPackCaption, .icon = kv::MessageIcon::Information});
}

// Looks for a newer pack of the local edition in the current server folder
// and offers it; true when one was offered.
bool offerNewerPack(MYFTP &ftp, const frame::VersionText &local, const QString &serverFolder)
{
    kv::FtpClient &client = ftp.client();
    client.changeDir(serverFolder);
    const std::optional<QString> remoteText = remoteVersionText(client);
    const std::optional<frame::VersionText> remote = remoteText ? frame::splitVersion(*remoteText) : std::nullopt;
    // Only a build of six digits names a file and a folder.
    if (!remote || !frame::isPackBuild(remote->build) || remote->edition != local.edition
        || !frame::isEarlierBuild(frame::buildDate(local.build), frame::buildDate(remote->build)))
        return false;
    const QString packName = QStringLiteral("sp") + remote->build + QStringLiteral(".exe");
    // A pack in the work folder counts as fetched already.
    if (winpath::Environment::instance().isFile(globals().gcDBKPath + packName))
        return false;
    const std::optional<qint64> size = client.fileSize(packName);
    if (!size)
        return false;
    if (userWantsPack(remote->build, *size))
        fetchPack(ftp, remote->build, packName, *size);
    return true;
}

} // namespace

bool CHKFORUPDATE()
{
    if (gRunning)
        return false;
    const QScopedValueRollback running(gRunning, true);

    const std::optional<frame::VersionText> local = frame::splitVersion(GETVERSION());
    if (!local) {
        debug(QStringLiteral("Online-Update: keine lokale Version"));
        return false;
    }
    const std::optional<kv::FtpServer> server = frame::updateServer();
    if (!server)
        return false;
    const QString serverFolder = frame::updateFolder(local->edition);

    MYFTP ftp;
    if (!ftp.client().connectTo(*server)) {
        debug(QStringLiteral("Online-Update: keine Verbindung: ") + ftp.client().lastErrorText());
        return false;
    }
    const bool offered = offerNewerPack(ftp, *local, serverFolder);
    ftp.client().disconnect();
    return offered;
}

namespace frame {

bool updateCheckRunning()
{
    return gRunning;
}

} // namespace frame
