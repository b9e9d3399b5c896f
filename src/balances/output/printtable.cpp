/*
 * Writes the schema print list into a DBF table in a folder of its own. makePrivateFolder resolves
 * the Windows-form parent to a host path, makes a QTemporaryDir there and turns its path back into
 * Windows form. The constructor then creates FLPR.DBF, appends one record per entry, and records
 * either the table's path or a German error. The QTemporaryDir is held in mFolder, so the folder
 * lasts as long as the object.
 */
#include "balances/output/printtable.h"

#include "balances/services/balancestrace.h"

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

namespace balances {

namespace {

// A fresh folder inside a Windows-form folder, mode 0700; its Windows-form
// path, or empty.
QString makePrivateFolder(const QString &parentFolder, std::unique_ptr<QTemporaryDir> &folder)
{
    const winpath::Environment &environment = winpath::Environment::instance();
    const std::optional<QString> parent = environment.tryResolve(parentFolder);
    if (!parent)
        return {};
    folder = std::make_unique<QTemporaryDir>(*parent + QStringLiteral("/~Druck-XXXXXX"));
    const QString windows = folder->isValid() ? environment.toWindows(folder->path()) : QString();
    // The trailing backslash lets the file name be appended directly when the table path is built.
    return windows.isEmpty() ? QString() : winpath::withTrailingBackslash(windows);
}

} // namespace

PrintTable::PrintTable(const QString &parentFolder, const QList<PrintEntry> &entries)
{
    // With an empty parentFolder no folder is tried, and the error names the program's own folder
    // for temporary files instead.
    const QString folder = parentFolder.isEmpty() ? QString() : makePrivateFolder(parentFolder, mFolder);
    if (folder.isEmpty()) {
        mError = parentFolder.isEmpty()
                     ? QStringLiteral("Der eigene Ordner für temporäre Dateien ließ sich nicht anlegen.")
                     : QStringLiteral("Im Ordner %1 ließ sich kein Ordner für die Drucktabelle anlegen.").arg(parentFolder);
        qCDebug(lcBalances).noquote() << "print table not written:" << mError;
        return;
    }
    const QString path = folder + QStringLiteral("FLPR.DBF");
    // The caller tells the user; the error handler stays out of it.
    const kv::ErrorHandlerScope quiet([](const kv::Error &) {});
    try {
        xbase::createTable(path, {{QStringLiteral("F"), 'C', 250}});
        xbase::Table table;
        table.open(path, xbase::OpenOptions().setShared(false));
        for (const PrintEntry &entry : entries) {
            table.append();
            // Level 1 gets no tab and level 3 gets two; qMax keeps levels below 1 at no tabs.
            table.setValue(1, QString(qMax(entry.level - 1, 0), u'\t') + entry.text);
            table.save();
        }
        table.commit();
        table.close();
        // mPath is set only after commit and close have returned, so isValid() stays false after
        // any thrown error.
        mPath = path;
    } catch (const kv::Error &error) {
        mError = error.description();
        qCDebug(lcBalances).noquote() << "print table" << path << "not written:" << mError;
    }
}

PrintTable::~PrintTable() = default;

} // namespace balances
