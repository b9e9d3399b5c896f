/*
 * Opens one balance table through MyServer with the CDX driver and the two declared upper-cased
 * orders, positioned on its first row. openIfPresent turns a missing file or a thrown open into
 * null.
 */
#include "balances/viewer/balancetableserver.h"

#include "balances/services/balancestrace.h"
#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

namespace balances {

namespace {

// The orders FLSERVER builds, in its structural index (no file named: the
// table's own CDX).
const QList<xbase::OrderDeclaration> kOrders{
    {QStringLiteral("CODE_NR"), {}, QStringLiteral("UPPER(CODE_NR)")},
    {QStringLiteral("OBJ_ID"), {}, QStringLiteral("UPPER(OBJ_ID)")},
};

} // namespace

BalanceTableServer::BalanceTableServer(const QString &path, QObject *parent)
    : MyServer(path, true, false, QStringLiteral("DBFCDX"), kOrders, parent)
{
    // The order is set before goTop, so the first row is the first by upper-cased CODE_NR.
    orders().setOrder(QStringLiteral("CODE_NR"));
    goTop();
}

std::unique_ptr<BalanceTableServer> BalanceTableServer::openIfPresent(const QString &path)
{
    if (path.isEmpty() || !winpath::Environment::instance().isFile(path))
        return nullptr;
    try {
        return std::make_unique<BalanceTableServer>(path);
    } catch (const kv::Error &error) {
        qCDebug(lcBalances).noquote() << "balance table not opened:" << error.toString();
        return nullptr;
    }
}

} // namespace balances
