// The data reorganisation: the index files go, the next start rebuilds them.

#include "frame/myshellwindow.h"

#include "frame/kv/debug.h"
#include "frame/kv/mydir.h"
#include "frame/settings/globals.h"
#include "tables/chkprojektdb.h"
#include "tables/server/filetools.h"
#include "tables/server/reorglist.h"

#include "platform/error/recover.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"
#include "xbase/tablefile.h"

#include <QStatusBar>

namespace {

const QString kCaption = QStringLiteral("Datenreorganisation");

// Whether a table of this program holds the index file open: the table of its
// name in its folder is open. Such a file stays; the table goes on writing
// into it, and the next start erases it from REORG.TXT.
bool heldOpen(const QString &indexFile)
{
    const QString table = indexFile.left(indexFile.lastIndexOf(u'.')) + QStringLiteral(".DBF");
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(table);
    return host && xbase::TableFile::isOpen(*host);
}

// Erases the index files of the mask in listing order, each named in the status bar.
void eraseIndexFiles(QStatusBar *statusBar, const QString &workFolder, const QString &mask)
{
    for (const winpath::DirEntry &entry : MyDir(workFolder + mask)) {
        statusBar->showMessage(QStringLiteral("Lösche Indexdatei ") + entry.name);
        const QString file = workFolder + entry.name;
        if (heldOpen(file))
            qCDebug(kv::lcKv).noquote() << "reorganisation: held open, left for the next start:" << file;
        else if (!tables::eraseFile(file))
            qCDebug(kv::lcKv).noquote() << "reorganisation: could not erase" << file;
    }
}

} // namespace

void MYSHELLWINDOW::EXTRASREORGANISATION()
{
    const kv::MessageAnswer answer =
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Das Programm muß nach der Reorganisation neu gestartet werden!\r\n"
                                                        "Wollen Sie die Reorganisation jetzt durchführen?"),
                                 .caption = kCaption,
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::YesNo,
                                 .defaultButton = kv::MessageAnswer::No});
    if (answer != kv::MessageAnswer::Yes)
        return;
    const QString workFolder = globals().gcDBKPath;
    eraseIndexFiles(statusBar(), workFolder, QStringLiteral("*.NTX"));
    eraseIndexFiles(statusBar(), workFolder, QStringLiteral("*.CDX"));
    kv::recover([] { CHKPROJEKTDB(); });
    kv::ui().beeps->beep(kv::BeepKind::Simple);
    if (!tables::writeIndexReorganisation(workFolder))
        qCDebug(kv::lcKv).noquote() << "reorganisation: REORG.TXT not written in" << workFolder;
    statusBar()->clearMessage();
    kv::ui().messages->show({.owner = this,
                             .text = QStringLiteral("Reorganisation abgeschlossen, das Programm wird beendet!"),
                             .caption = kCaption,
                             .icon = kv::MessageIcon::Information});
    LOHNEABFRAGE(true);
    FILEEXIT();
}
