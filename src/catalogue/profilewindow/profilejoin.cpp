/*
 * Copies designations from one profile table into another by key. openDesignations opens each
 * table with a single order on UPPER(CODE_NR), suspends notification and turns bulk mode on.
 * joinProfiles pairs the shared fields by name once, then walks the source and seeks each key in
 * the target. Bulk mode is turned off again for both tables at the end.
 */
#include "catalogue/profilewindow/profilejoin.h"

#include "catalogue/profiles/designationvalue.h"

#include "catalogue/services/designationtable.h"

#include "tables/server/serveropen.h"

#include "xbase/table.h"

#include "platform/winpath/winpath.h"

namespace catalogue {

namespace {

void openDesignations(xbase::Table &table, const QString &name)
{
    const QString path = tables::serverTablePath(name);
    QString base = winpath::fileName(path);
    // The order's tag takes the table's base name without its extension, e.g. ZANT0007.DBF gives
    // ZANT0007.
    base.truncate(base.lastIndexOf(u'.'));
    tables::openServerTable(table, path, true, false, tables::TableDriver::Cdx,
                            {{kCodeOrder.toString(), base, QStringLiteral("UPPER(CODE_NR)")}});
    table.suspendNotification();
    table.setBulkMode(true);
}

} // namespace

void joinProfiles(const QString &sourceTable, const QString &targetTable, bool takeUserChanges,
                  const std::function<void(int percent)> &progress)
{
    xbase::Table source;
    xbase::Table target;
    openDesignations(source, sourceTable);
    openDesignations(target, targetTable);
    // Only the source walks in record order; the target keeps the key order that seekKey needs.
    source.orders().setOrder(0); // table order

    QList<std::pair<int, int>> common;
    // Field positions start at 1. A target field with no namesake in the source stays out of
    // common and is never written.
    for (int to = 1; to <= target.fieldCount(); ++to) {
        if (const int from = source.fieldPos(target.field(to).name); from > 0)
            common.append({from, to});
    }
    const int userMod = source.fieldPos(field::USERMOD);
    const qint64 count = source.recCount();
    const QString where = tables::serverTablePath(targetTable);
    qint64 number = 0;
    for (source.goTop(); !source.isEof(); source.skip(1)) {
        ++number;
        bool write = true;
        if (!seekKey(target, source.value(field::CODE_NR).toString()))
            target.append();
        else
            write = takeUserChanges && userMod > 0 && source.value(userMod).toBool();
        if (write) {
            for (const auto &[from, to] : common)
                putFittingValue(target, to, source.value(from), where);
            target.save();
        }
        // The percentage is cut, e.g. the 3rd of 8 records gives 300 / 8 = 37.
        progress(int(number * 100 / count));
    }
    target.setBulkMode(false);
    source.setBulkMode(false);
}

} // namespace catalogue
