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

namespace catalogue {

namespace {

// The name of the copy read in its private folder.
const QString kReadCopy = QStringLiteral("PROFIL.DBF");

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

} // namespace

ProfileImportFile::ProfileImportFile(const QString &file, const QString &privateParent)
{
    if (!read(file, privateParent)) {
        mTable.reset();
        mFolder.reset();
    }
}

ProfileImportFile::~ProfileImportFile()
{
    // The copy closes before its folder goes.
    mTable.reset();
}

bool ProfileImportFile::copyTo(const QString &target)
{
    return mTable && copyProfileTable(*mTable, target, &mWhy);
}

bool ProfileImportFile::fail(const QString &reason)
{
    mWhy = reason;
    return false;
}

bool ProfileImportFile::read(const QString &file, const QString &privateParent)
{
    if (winpath::Environment::instance().isFile(frame::memoFileBeside(file)))
        return readTable(file, privateParent);
    kv::ZipReader archive(file);
    if (archive.isArchive())
        return readArchive(archive, file, privateParent);
    return readTableWithoutMemo(file, privateParent);
}

// Reads a plain table whole, in record order, into a copy of its own, which
// stays open. No index file beside it is read (the NTX driver has no
// production index): the copy writes none.
bool ProfileImportFile::readTable(const QString &table, const QString &privateParent)
{
    {
        const std::unique_ptr<MyServer> source = openTableToCopy(table, QStringLiteral("DBFNTX"), &mWhy);
        if (!source)
            return false;
        mFolder = std::make_unique<kv::ZipFolder>(privateParent);
        if (!mFolder->isValid())
            return fail(QStringLiteral("Im Ordner %1 lässt sich kein Ordner zum Lesen anlegen.").arg(privateParent));
        if (!copyProfileTable(*source, mFolder->filePath(kReadCopy), &mWhy))
            return false;
    }
    mTable = openTableToCopy(mFolder->filePath(kReadCopy), QStringLiteral("DBFNTX"), &mWhy);
    return mTable != nullptr;
}

bool ProfileImportFile::readArchive(kv::ZipReader &archive, const QString &file, const QString &privateParent)
{
    if (!archive.isReadable())
        return fail(archive.error());
    const QList<kv::ZipEntry> &entries = archive.entries();
    if (entries.size() != 2)
        return fail(QStringLiteral("Das Archiv %1 enthält %2 Dateien statt der Tabelle und ihrer Memodatei.")
                        .arg(file)
                        .arg(entries.size()));
    const QString table = tableEntry(entries);
    if (table.isEmpty())
        return fail(QStringLiteral("Das Archiv %1 enthält keine Tabelle (.DBF).").arg(file));
    const std::unique_ptr<kv::ZipFolder> extracted =
        archive.extract({entries.at(0).name, entries.at(1).name}, privateParent);
    if (!extracted)
        return fail(archive.error());
    if (readTable(extracted->filePath(table), privateParent))
        return true;
    // The private folder goes with the import: the reason names the entry alone.
    mWhy.replace(extracted->path(), QString(), Qt::CaseInsensitive);
    return false;
}

// A table without its memo file beside it: read from a copy beside an empty one.
bool ProfileImportFile::readTableWithoutMemo(const QString &file, const QString &privateParent)
{
    const std::optional<qint64> size = winpath::fileSize(file);
    if (!size)
        return fail(QStringLiteral("Die Datei %1 lässt sich nicht lesen.").arg(file));
    const qint64 bound = kv::ZipBounds().entryBytes;
    if (*size > bound)
        return fail(QStringLiteral("Die Datei %1 ist %2 MB groß; mehr als %3 MB nimmt der Import nicht an.")
                        .arg(file)
                        .arg(*size >> 20)
                        .arg(bound >> 20));
    const std::optional<qint64> free = winpath::freeSpace(winpath::withTrailingBackslash(privateParent));
    if (free && *free < *size)
        return fail(QStringLiteral("Zum Lesen der Datei %1 braucht es %2 MB, im Ordner %3 sind aber nur %4 MB frei.")
                        .arg(file)
                        .arg(*size >> 20)
                        .arg(privateParent)
                        .arg(*free >> 20));
    const kv::ZipFolder folder(privateParent);
    if (!folder.isValid())
        return fail(QStringLiteral("Im Ordner %1 lässt sich kein Ordner zum Lesen anlegen.").arg(privateParent));
    const QString copy = folder.filePath(winpath::fileName(file));
    const QByteArray emptyMemo = xbase::MemoFile::emptyFile(xbase::MemoFormat::Fpt);
    if (!tables::copyFile(file, copy) || !tables::writeFile(frame::memoFileBeside(copy), emptyMemo))
        return fail(QStringLiteral("Die Datei %1 lässt sich nicht lesen.").arg(file));
    if (readTable(copy, privateParent))
        return true;
    // The copy is the user's file byte for byte: the reason names that.
    mWhy.replace(copy, file, Qt::CaseInsensitive);
    return false;
}

} // namespace catalogue
