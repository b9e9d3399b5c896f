#include "tables/server/reorglist.h"

#include "tables/server/filetools.h"
#include "tables/server/tableclaim.h"

#include "platform/winpath/winpath.h"

namespace tables {

bool writeIndexReorganisation(const QString &workFolder)
{
    return writeFile(workFolder + QStringLiteral("REORG.TXT"), QByteArrayLiteral("DBK\\*.NTX\r\nDBK\\*.CDX\r\n"));
}

QString tableOfFile(const QString &path)
{
    return winpath::withoutExtension(path) + QStringLiteral(".DBF");
}

ReorganisedFile eraseReorganisedFile(const QString &path)
{
    const TableClaim claim(tableOfFile(path));
    switch (claim.state()) {
    case TableClaim::State::OpenHere:
        return ReorganisedFile::OpenHere;
    case TableClaim::State::OpenElsewhere:
        return ReorganisedFile::OpenElsewhere;
    case TableClaim::State::Granted:
    case TableClaim::State::NoTable:
        break;
    }
    if (!eraseFile(path))
        return ReorganisedFile::NotErased;
    // The journal a writer of an index file left goes with it, under the same
    // claim: the file built anew must never take the old file's pages.
    const QString journal = path + QStringLiteral(".jnl");
    if (isRegularFile(journal))
        eraseFile(journal);
    return ReorganisedFile::Erased;
}

QString reorganisationNote(const QString &path, ReorganisedFile outcome)
{
    switch (outcome) {
    case ReorganisedFile::Erased:
        return QStringLiteral("Reorganisation: Datei %1 gelöscht").arg(path);
    case ReorganisedFile::OpenElsewhere:
        return QStringLiteral("Reorganisation: Tabelle %1 ist an einem anderen Arbeitsplatz geöffnet; die Datei %2 "
                              "bleibt bis zum nächsten Start")
            .arg(tableOfFile(path), path);
    case ReorganisedFile::OpenHere:
        return QStringLiteral("Reorganisation: Tabelle %1 ist in diesem Programm geöffnet; die Datei %2 bleibt")
            .arg(tableOfFile(path), path);
    case ReorganisedFile::NotErased:
        break;
    }
    return {};
}

} // namespace tables
