/*
 * Opens the key-code table ZA_CODE of the work folder and maps keys of the current scheme to the
 * earlier one. When ZA_CODE.CDX is missing, the constructor first builds it through a separate
 * exclusive open. It then opens the table shared with both orders declared. earlierKey switches to
 * the current-scheme order for an exact lookup and leaves that order controlling.
 */
#include "catalogue/services/dbcodeupdate.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/designationtable.h"

#include "tables/server/serveropen.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

namespace {

const QString kTable = QStringLiteral("ZA_CODE");
const QString kCurrentOrder = QStringLiteral("CODE_KOR");
const QString kEarlierOrder = QStringLiteral("CODE_14");

QList<xbase::OrderDeclaration> declaredOrders()
{
    return {{kCurrentOrder, kTable, QStringLiteral("UPPER(CODE_KOR)")},
            {kEarlierOrder, kTable, QStringLiteral("UPPER(CODE_14)")}};
}

} // namespace

DBCODEUPDATE::DBCODEUPDATE(QObject *parent)
    : xbase::Table(parent)
{
    const QString path = tables::serverTablePath(kTable);
    const winpath::Environment &environment = winpath::Environment::instance();
    if (!environment.isFile(path)) {
        qCDebug(catalogue::lcCatalogue).noquote() << "no key-code table" << path << "- every key stands for itself";
        return;
    }
    // chopped(4) drops the last four characters, the dot and extension, so ...\ZA_CODE.DBF is
    // checked as ...\ZA_CODE.CDX.
    if (!environment.isFile(path.chopped(4) + QStringLiteral(".CDX"))) {
        // Built alone; another workstation that holds the table builds it at its open.
        kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
        // A failed build is only traced; the shared open below runs either way.
        try {
            xbase::Table table;
            tables::openServerTable(table, path, false, false, tables::TableDriver::Cdx, declaredOrders());
            table.close();
        } catch (const kv::Error &error) {
            qCDebug(catalogue::lcCatalogue).noquote() << "orders of" << path << "not built alone:" << error.toString();
        }
    }
    // This open has no catch, so an error thrown here leaves the constructor.
    tables::openServerTable(*this, path, true, false, tables::TableDriver::Cdx, declaredOrders());
    this->orders().setOrder(kEarlierOrder);
}

QString DBCODEUPDATE::earlierKey(const QString &key)
{
    // With no table or no such order the answer is an empty key, not an error.
    if (!isOpen() || !orders().setOrder(kCurrentOrder))
        return {};
    const QString wanted = catalogue::lookupKey(key);
    if (wanted.isEmpty() || !orders().seek(wanted, xbase::SeekMode::Exact))
        return {};
    // A blank CODE_14 gives an empty string after trimming, the same as no match.
    return valueTrimmed(u"CODE_14").toString();
}
