/*
 * Opens a profile's designation table for dbFestsetz and DBOBJVERW through one helper. The helper
 * checks that the file exists, opens it with the key order and adds the ALT_CODE order when that
 * field exists. It leaves the table on the first record under CODE_NR. The default constructor
 * takes the current table's name from the catalogue's services.
 */
#include "catalogue/services/dbfestsetz.h"

#include "catalogue/services/catalogueservices.h"
#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/designationtable.h"

#include "tables/server/serveropen.h"

#include "platform/winpath/winpath.h"

namespace {

void openDesignationTable(xbase::Table &table, const QString &name, bool shared)
{
    // An empty name, meaning no current profile, leaves the table closed without a trace.
    if (name.isEmpty())
        return;
    const QString path = tables::serverTablePath(name);
    if (!winpath::Environment::instance().isFile(path)) {
        qCDebug(catalogue::lcCatalogue).noquote() << "designation table" << path << "is missing";
        return;
    }
    QString base = winpath::fileName(path);
    // Gives the index tag's base: ZANT0001.DBF becomes ZANT0001. A name without a dot has
    // lastIndexOf -1, and truncate treats a negative position as zero, which empties it.
    base.truncate(base.lastIndexOf(u'.'));
    const QString codeOrder = catalogue::kCodeOrder.toString();
    tables::openServerTable(table, path, shared, false, tables::TableDriver::Cdx,
                            {{codeOrder, base, QStringLiteral("UPPER(CODE_NR)")}});
    // fieldPos 0 means the table has no ALT_CODE; the order is built only when it cannot be set.
    if (table.fieldPos(catalogue::field::ALT_CODE) > 0 && !table.orders().setOrder(QStringLiteral("alt_code")))
        table.orders().createOrder(QStringLiteral("alt_code"), base, QStringLiteral("upper(ALT_CODE)"));
    table.orders().setOrder(codeOrder);
    table.goTop();
}

} // namespace

dbFestsetz::dbFestsetz(QObject *parent)
    : dbFestsetz(catalogue::catalogueServices().currentDesignationTable(), true, parent)
{
}

dbFestsetz::dbFestsetz(const QString &profile, bool shared, QObject *parent)
    : xbase::Table(parent)
{
    openDesignationTable(*this, profile.trimmed(), shared);
}

DBOBJVERW::DBOBJVERW(QObject *parent)
    : dbFestsetz(parent)
{
}
