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

// Erases the index files of the mask in listing order, each named in the
// status bar; the files that stay (held open, or not erasable).
QStringList eraseIndexFiles(QStatusBar *statusBar, const QString &workFolder, const QString &mask)
{
    QStringList left;
    for (const winpath::DirEntry &entry : MyDir(workFolder + mask)) {
        statusBar->showMessage(QStringLiteral("Lösche Indexdatei ") + entry.name);
        const QString file = workFolder + entry.name;
        if (heldOpen(file)) {
            qCDebug(kv::lcKv).noquote() << "reorganisation: held open, left for the next start:" << file;
            left.append(file);
        } else if (!tables::eraseFile(file)) {
            qCDebug(kv::lcKv).noquote() << "reorganisation: could not erase" << file;
            left.append(file);
        }
    }
    return left;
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
    QStringList left = eraseIndexFiles(statusBar(), workFolder, QStringLiteral("*.NTX"));
    left += eraseIndexFiles(statusBar(), workFolder, QStringLiteral("*.CDX"));
    kv::recover([] { CHKPROJEKTDB(); });
    kv::ui().beeps->beep(kv::BeepKind::Simple);
    const bool listed = tables::writeIndexReorganisation(workFolder);
    if (!listed)
        qCDebug(kv::lcKv).noquote() << "reorganisation: REORG.TXT not written in" << workFolder;
    statusBar()->clearMessage();
    // The files that stay are erased at the next start from REORG.TXT; without
    // it they stay for good, and the user must hear that.
    if (listed || left.isEmpty())
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Reorganisation abgeschlossen, das Programm wird beendet!"),
                                 .caption = kCaption,
                                 .icon = kv::MessageIcon::Information});
    else
        kv::ui().messages->show(
            {.owner = this,
             .text = QStringLiteral("Die Reorganisation ist unvollständig!\r\nDiese Indexdateien sind noch geöffnet oder "
                                    "ließen sich nicht löschen, und die Datei %1REORG.TXT, die sie beim nächsten Start "
                                    "löschen ließe, konnte ich nicht schreiben:\r\n\r\n%2\r\n\r\nDas Programm wird "
                                    "beendet. Bitte wiederholen Sie danach die Reorganisation.")
                         .arg(workFolder, left.join(QStringLiteral("\r\n"))),
             .caption = kCaption,
             .icon = kv::MessageIcon::Warning});
    LOHNEABFRAGE(true);
    FILEEXIT();
}
