/*
 * Opens, copies and erases profile tables. openTableToCopy folds thrown errors and errors reported
 * to the handler during the open into one reason. copyProfileTable and eraseProfileTable first
 * claim the target table and refuse to act while a handle holds it.
 */
#include "catalogue/profilewindow/profiletables.h"

#include "catalogue/services/cataloguetrace.h"

#include "tables/server/filetools.h"
#include "tables/server/myserver.h"
#include "tables/server/serveropen.h"
#include "tables/server/tableclaim.h"
#include "tables/writetablecopy.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

namespace catalogue {

std::unique_ptr<MyServer> openTableToCopy(const QString &table, const QString &driver, QString *why)
{
    QString reason;
    std::unique_ptr<MyServer> source;
    {
        // Damage the open reports without failing reaches the handler, and counts.
        const kv::ErrorHandlerScope capture([&reason](const kv::Error &error) { reason = error.description(); });
        try {
            source = std::make_unique<MyServer>(table, true, true, driver);
        } catch (const kv::Error &error) {
            reason = error.description();
        }
    }
    // The table is handed out only when no reason at all was recorded; otherwise it is dropped and
    // closed here.
    if (source && reason.isEmpty())
        return source;
    qCDebug(lcCatalogue).noquote() << "not copied from" << table << ':' << reason;
    if (why)
        *why = reason;
    return nullptr;
}

bool copyProfileTable(MyServer &source, const QString &target, QString *why)
{
    // The claim lasts for the whole copy, so no handle can open the target between the check and
    // the write.
    const tables::TableClaim claim(target);
    if (!claim.isFree()) {
        if (why)
            *why = QStringLiteral("Die Tabelle %1 ist geöffnet.").arg(target);
        return false;
    }
    // Record order: the copy is the same table, whatever order controls.
    const int order = source.orders().orderNumber();
    source.orders().setOrder(0);
    const bool copied = tables::writeTableCopy(source, target, std::nullopt, why);
    // The source's controlling order is put back whether the copy succeeded or not.
    source.orders().setOrder(order);
    return copied;
}

ProfileTableErasure eraseProfileTable(const QString &designationTable)
{
    const QString table = tables::serverTablePath(designationTable);
    const tables::TableClaim claim(table);
    if (!claim.isFree())
        return {ProfileTableErasure::Outcome::InUse, table};
    const QString base = winpath::withoutExtension(table);
    // The .DBF comes last, so a failure on an index or memo file leaves the table itself in place;
    // files that do not exist are skipped.
    for (const char16_t *extension : {u".CDX", u".NTX", u".FPT", u".DBF"}) {
        const QString file = base + QString::fromUtf16(extension);
        if (tables::isRegularFile(file) && !tables::eraseFile(file)) {
            qCDebug(lcCatalogue).noquote() << "the profile table's file" << file << "could not be erased";
            return {ProfileTableErasure::Outcome::NotErased, file};
        }
    }
    return {};
}

} // namespace catalogue
