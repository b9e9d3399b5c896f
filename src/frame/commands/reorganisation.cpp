// The data reorganisation: the index files go, the next start rebuilds them.

#include "frame/myshellwindow.h"

#include "gui/debug.h"
#include "gui/mydir.h"
#include "settings/globals.h"
#include "settings/logging.h"
#include "tables/chkprojektdb.h"
#include "tables/server/reorglist.h"

#include "platform/error/recover.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QStatusBar>

namespace {

const QString kCaption = QStringLiteral("Datenreorganisation");

// The index files that stayed, and the tables of those among them that
// another workstation has open.
struct Remaining
{
    QStringList files;
    QStringList tablesInUseElsewhere;
};

// Erases the index files of the mask in listing order, each named in the
// status bar. A file whose table is open, here or at another workstation,
// stays: a table goes on writing into its index file, and the next start
// erases it from REORG.TXT once nobody has the table open.
void eraseIndexFiles(QStatusBar *statusBar, const QString &workFolder, const QString &mask, Remaining &remaining)
{
    for (const winpath::DirEntry &entry : MyDir(workFolder + mask)) {
        statusBar->showMessage(QStringLiteral("Lösche Indexdatei ") + entry.name);
        const QString file = workFolder + entry.name;
        const tables::ReorganisedFile outcome = tables::eraseReorganisedFile(file);
        const QString note = tables::reorganisationNote(file, outcome);
        if (!note.isEmpty())
            LOGGING(note);
        if (outcome == tables::ReorganisedFile::Erased)
            continue;
        qCDebug(kv::lcKv).noquote() << "reorganisation: left for the next start:" << file;
        remaining.files.append(file);
        const QString table = tables::tableOfFile(file);
        if (outcome == tables::ReorganisedFile::OpenElsewhere && !remaining.tablesInUseElsewhere.contains(table))
            remaining.tablesInUseElsewhere.append(table);
    }
}

// The closing box: the end of the program, and what was not reorganised.
kv::MessageRequest closingMessage(QWidget *owner, const QString &workFolder, bool listed, const Remaining &remaining)
{
    if (!listed && !remaining.files.isEmpty()) {
        // Without REORG.TXT the files that stay would stay for good.
        return {.owner = owner,
                .text = QStringLiteral("Die Reorganisation ist unvollständig!\r\nDiese Indexdateien sind noch geöffnet "
                                       "oder ließen sich nicht löschen, und die Datei %1REORG.TXT, die sie beim nächsten "
                                       "Start löschen ließe, konnte ich nicht schreiben:\r\n\r\n%2\r\n\r\nDas "
                                       "Programm wird beendet. Bitte wiederholen Sie danach die Reorganisation.")
                            .arg(workFolder, remaining.files.join(QStringLiteral("\r\n"))),
                .caption = kCaption,
                .icon = kv::MessageIcon::Warning};
    }
    const QString done = QStringLiteral("Reorganisation abgeschlossen, das Programm wird beendet!");
    if (remaining.tablesInUseElsewhere.isEmpty())
        return {.owner = owner, .text = done, .caption = kCaption, .icon = kv::MessageIcon::Information};
    return {.owner = owner,
            .text = done
                + QStringLiteral("\r\n\r\nDiese Tabellen sind an einem anderen Arbeitsplatz geöffnet, ihre "
                                 "Indexdateien konnte ich nicht reorganisieren:\r\n\r\n%1\r\n\r\nSie werden beim "
                                 "nächsten Start neu aufgebaut, wenn kein anderer Arbeitsplatz sie dann geöffnet hat.")
                      .arg(remaining.tablesInUseElsewhere.join(QStringLiteral("\r\n"))),
            .caption = kCaption,
            .icon = kv::MessageIcon::Warning};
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
    Remaining remaining;
    eraseIndexFiles(statusBar(), workFolder, QStringLiteral("*.NTX"), remaining);
    eraseIndexFiles(statusBar(), workFolder, QStringLiteral("*.CDX"), remaining);
    kv::recover([] { CHKPROJEKTDB(); });
    kv::ui().beeps->beep(kv::BeepKind::Simple);
    const bool listed = tables::writeIndexReorganisation(workFolder);
    if (!listed)
        qCDebug(kv::lcKv).noquote() << "reorganisation: REORG.TXT not written in" << workFolder;
    statusBar()->clearMessage();
    kv::ui().messages->show(closingMessage(this, workFolder, listed, remaining));
    LOHNEABFRAGE(true);
    FILEEXIT();
}
