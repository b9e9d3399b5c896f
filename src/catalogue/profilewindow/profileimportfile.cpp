#include "catalogue/profilewindow/profileimportfile.h"

#include "catalogue/profilewindow/profiletables.h"

#include "gui/exporttarget.h"

#include "tables/server/filetools.h"
#include "tables/server/myserver.h"

#include "xbase/memofile.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/filesize.h"
#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"
#include "platform/zip/zipfolder.h"
#include "platform/zip/zipreader.h"

#include <memory>

namespace catalogue {

namespace {

ProfileImport fail(QString *why, const QString &reason, ProfileImport outcome = ProfileImport::Failed)
{
    if (why)
        *why = reason;
    return outcome;
}

ProfileImport outcomeOf(bool copied)
{
    return copied ? ProfileImport::Imported : ProfileImport::Failed;
}

// Copies a plain table, read where it is, to target. No index file beside
// it is read (the NTX driver has no production index): the copy goes in
// record order and writes none.
bool copyPlainTable(const QString &table, const QString &target, QString *why)
{
    const std::unique_ptr<MyServer> source = openTableToCopy(table, QStringLiteral("DBFNTX"), why);
    return source && copyProfileTable(*source, target, why);
}

// The table entry of an archive of two entries: the later one whose name contains ".DBF".
QString tableEntry(const QList<kv::ZipEntry> &entries)
{
    QString table;
    for (const kv::ZipEntry &entry : entries) {
        if (kv::upper(entry.name).contains(u".DBF"))
            table = entry.name;
    }
    return table;
}

ProfileImport copyArchivedTable(kv::ZipReader &archive, const QString &file, const QString &target,
                                const QString &privateParent, QString *why)
{
    if (!archive.isReadable())
        return fail(why, archive.error());
    const QList<kv::ZipEntry> &entries = archive.entries();
    if (entries.size() != 2)
        return fail(why, QStringLiteral("Das Archiv %1 enthält %2 Dateien statt der Tabelle und ihrer Memodatei.")
                             .arg(file)
                             .arg(entries.size()));
    const QString table = tableEntry(entries);
    if (table.isEmpty())
        return fail(why, QStringLiteral("Das Archiv %1 enthält keine Tabelle (.DBF).").arg(file));
    const std::unique_ptr<kv::ZipFolder> folder =
        archive.extract({entries.at(0).name, entries.at(1).name}, privateParent);
    if (!folder)
        return fail(why, archive.error(),
                    archive.failure() == kv::ZipFailure::Bounds ? ProfileImport::Refused : ProfileImport::Failed);
    return outcomeOf(copyPlainTable(folder->filePath(table), target, why));
}

// A table without its memo file beside it: read from a copy beside an empty one.
ProfileImport copyTableWithoutMemo(const QString &file, const QString &target, const QString &privateParent,
                                   QString *why)
{
    const std::optional<qint64> size = winpath::fileSize(file);
    if (!size)
        return fail(why, QStringLiteral("Die Datei %1 lässt sich nicht lesen.").arg(file));
    const qint64 bound = kv::ZipBounds().entryBytes;
    if (*size > bound)
        return fail(why,
                    QStringLiteral("Die Datei %1 ist %2 MB groß; mehr als %3 MB nimmt der Import nicht an.")
                        .arg(file)
                        .arg(*size >> 20)
                        .arg(bound >> 20),
                    ProfileImport::Refused);
    const std::optional<qint64> free = winpath::freeSpace(winpath::withTrailingBackslash(privateParent));
    if (free && *free < *size)
        return fail(why,
                    QStringLiteral("Zum Lesen der Datei %1 braucht es %2 MB, im Ordner %3 sind aber nur %4 MB frei.")
                        .arg(file)
                        .arg(*size >> 20)
                        .arg(privateParent)
                        .arg(*free >> 20),
                    ProfileImport::Refused);
    const kv::ZipFolder folder(privateParent);
    if (!folder.isValid())
        return fail(why, QStringLiteral("Im Ordner %1 lässt sich kein Ordner zum Lesen anlegen.").arg(privateParent));
    const QString copy = folder.filePath(winpath::fileName(file));
    const QByteArray emptyMemo = xbase::MemoFile::emptyFile(xbase::MemoFormat::Fpt);
    if (!tables::copyFile(file, copy) || !tables::writeFile(frame::memoFileBeside(copy), emptyMemo))
        return fail(why, QStringLiteral("Die Datei %1 lässt sich nicht lesen.").arg(file));
    return outcomeOf(copyPlainTable(copy, target, why));
}

} // namespace

ProfileImport importProfileTable(const QString &file, const QString &target, const QString &privateParent,
                                 QString *why)
{
    if (winpath::Environment::instance().isFile(frame::memoFileBeside(file)))
        return outcomeOf(copyPlainTable(file, target, why));
    kv::ZipReader archive(file);
    if (archive.isArchive())
        return copyArchivedTable(archive, file, target, privateParent, why);
    return copyTableWithoutMemo(file, target, privateParent, why);
}

} // namespace catalogue
