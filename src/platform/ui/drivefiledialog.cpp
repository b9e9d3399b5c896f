#include "platform/ui/drivefiledialog.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QUrl>

namespace kv {

namespace {

QString startFolder(const QString &folder)
{
    winpath::Environment &env = winpath::Environment::instance();
    for (const QString &candidate : {folder, env.currentDir()}) {
        if (candidate.isEmpty())
            continue;
        const std::optional<QString> host = env.tryResolve(candidate);
        if (host && QFileInfo(*host).isDir())
            return *host;
    }
    return {};
}

QList<QChar> mappedDrives()
{
    QList<QChar> drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!winpath::Environment::instance().hostFolderOf(QChar(letter)).isEmpty())
            drives << QChar(letter);
    }
    return drives;
}

QString outsideDrivesText(const QString &hostPath)
{
    QStringList names;
    for (const QChar letter : mappedDrives())
        names << QString(letter) + u':';
    const QString where = names.size() == 1 ? QStringLiteral("auf Laufwerk ") + names.first()
                                            : QStringLiteral("auf einem der Laufwerke ") + names.join(QStringLiteral(", "));
    return QStringLiteral("%1\r\nliegt auf keinem Laufwerk des Programms.\r\nBitte wählen Sie einen Ort %2.")
        .arg(hostPath, where);
}

} // namespace

DriveFileDialog::DriveFileDialog(QWidget *owner, const QString &title, const QString &folder)
    : QFileDialog(owner, title)
{
    // The desktop's own dialog may hand back paths outside the drives (document
    // portals); Qt's dialog keeps the choice on the host file system we map.
    setOption(QFileDialog::DontUseNativeDialog);
    resize(720, 460);
    // Long plan names get the room; the date column takes what is left.
    if (auto *details = findChild<QTreeView *>()) {
        details->header()->resizeSection(0, 320);
        details->header()->setStretchLastSection(true);
    }
    QList<QUrl> roots;
    for (const QChar letter : mappedDrives())
        roots << QUrl::fromLocalFile(winpath::Environment::instance().hostFolderOf(letter));
    setSidebarUrls(roots);
    const QString host = startFolder(folder);
    if (!host.isEmpty())
        setDirectory(host);
}

QStringList DriveFileDialog::selectedWindowsPaths() const
{
    QStringList paths;
    for (const QString &host : selectedFiles())
        paths << winpath::Environment::instance().toWindows(host);
    return paths;
}

void DriveFileDialog::accept()
{
    const QStringList hosts = selectedFiles();
    // A folder or a mask typed into the name field makes the dialog move or filter.
    const bool navigates = fileMode() != QFileDialog::Directory && hosts.size() == 1
        && (QFileInfo(hosts.first()).isDir() || hosts.first().contains(u'*') || hosts.first().contains(u'?'));
    if (!navigates) {
        for (const QString &host : hosts) {
            if (!winpath::Environment::instance().toWindows(host).isEmpty())
                continue;
            ui().messages->show({.owner = this,
                                 .text = outsideDrivesText(host),
                                 .caption = windowTitle(),
                                 .icon = MessageIcon::Warning});
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace kv
