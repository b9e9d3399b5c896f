#include "tables/tablerebuild.h"

#include "tables/server/filetools.h"
#include "tables/structurerows.h"
#include "tables/tablestrace.h"

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"

namespace tables {

FileMove replacingMove()
{
    return [](const QString &from, const QString &to) { return moveFile(from, to, MoveMode::ReplaceTarget); };
}

void rebuildTable(xbase::Table &old, const QList<xbase::FieldDef> &structure, TableDriver driver,
                  const RecordCarrier &carry, const FileMove &move)
{
    const QString path = old.filePath();
    const QString folder = winpath::folderOf(path);
    QString base = winpath::fileName(path);
    base.truncate(base.lastIndexOf(u'.'));
    const xbase::MemoFormat memoFormat = memoFormatFor(driver);
    const QString newTable = folder + base + QStringLiteral("_New.DBF");
    const QString newMemo =
        hasMemoField(structure) ? folder + base + QStringLiteral("_New") + memoExtension(memoFormat) : QString();
    const QString index = folder + base + indexExtension(driver);

    try {
        const qint64 count = old.recCount();
        xbase::CreateOptions options;
        options.memo = memoFormat;
        options.replace = true; // a leftover of an earlier run
        xbase::createTable(newTable, structure, options);

        xbase::Table fresh;
        fresh.open(newTable, xbase::OpenOptions().setShared(false));
        old.setHideDeleted(false);
        fresh.setHideDeleted(false);
        fresh.suspendNotification();
        fresh.setBulkMode(true);
        carry(old, fresh);
        fresh.setBulkMode(false);
        const qint64 freshCount = fresh.recCount();
        const xbase::MemoFormat oldMemoFormat = old.memoFormat();
        fresh.close();
        old.close();

        if (freshCount != count)
            throw RebuildRefusal{QStringLiteral("Die neue Tabelle hat %1 statt %2 Sätze.").arg(freshCount).arg(count), true};
        const QString backup = folder + base + QStringLiteral(".BAK");
        if (!copyFile(path, backup)
            || (oldMemoFormat != xbase::MemoFormat::None
                && !copyFile(folder + base + memoExtension(oldMemoFormat), folder + base + QStringLiteral(".BA1"))))
            throw RebuildRefusal{QStringLiteral("Die Sicherungskopie %1 ließ sich nicht schreiben.").arg(backup), true};
        if (!move(newTable, path))
            throw RebuildRefusal{};
        if (!newMemo.isEmpty() && !move(newMemo, folder + base + memoExtension(memoFormat))) {
            // The new table is in place without its memo file: the old one comes back.
            if (!copyFile(backup, path))
                qCWarning(lcTables).noquote() << path << "not restored; the original is" << backup;
            throw RebuildRefusal{};
        }
    } catch (...) {
        eraseFile(newTable);
        if (!newMemo.isEmpty())
            eraseFile(newMemo);
        eraseFile(index);
        throw;
    }
    eraseFile(index);
}

} // namespace tables
