#include "catalogue/services/designationarchive.h"

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "platform/zip/zipfolder.h"
#include "platform/zip/zipreader.h"

#include "xbase/table.h"

namespace catalogue {

DesignationArchive::DesignationArchive(const QString &file, const QString &privateParent)
{
    kv::ZipReader archive(file);
    if (!archive.isReadable()) {
        mWhy = archive.error();
        return;
    }
    const QList<kv::ZipEntry> &entries = archive.entries();
    if (entries.size() != 2) {
        mWhy = QStringLiteral("Das Archiv %1 enthält %2 Dateien statt zwei.").arg(file).arg(entries.size());
        return;
    }
    QString tableEntry;
    for (const kv::ZipEntry &entry : entries) {
        if (kv::upper(entry.name).contains(u".DBF"))
            tableEntry = entry.name;
    }
    if (tableEntry.isEmpty()) {
        mWhy = QStringLiteral("Das Archiv %1 enthält keine Tabelle.").arg(file);
        return;
    }
    mFolder = archive.extract({entries.at(0).name, entries.at(1).name}, privateParent);
    if (!mFolder) {
        mWhy = archive.error();
        return;
    }
    auto table = std::make_unique<xbase::Table>();
    {
        // The layer's errors only give the reason: the caller tells the user,
        // and damage the open reports without failing counts as well.
        const kv::ErrorHandlerScope capture([this](const kv::Error &error) { mWhy = error.description(); });
        try {
            table->open(mFolder->filePath(kv::upper(tableEntry)), xbase::OpenOptions().setShared(true).setReadOnly());
            table->goTop();
        } catch (const kv::Error &error) {
            mWhy = error.description();
        }
    }
    if (mWhy.isEmpty())
        mTable = std::move(table);
    else // the private folder goes with the object: the reason names the entry alone
        mWhy.replace(mFolder->path(), QString(), Qt::CaseInsensitive);
}

DesignationArchive::~DesignationArchive()
{
    // The table closes before its folder goes.
    mTable.reset();
}

} // namespace catalogue
