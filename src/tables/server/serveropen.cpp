#include "tables/server/serveropen.h"

#include "xbase/createtable.h"
#include "xbase/table.h"
#include "xbase/xbaseerror.h"

#include "gui/debug.h"

#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

namespace tables {

namespace {

// Adds the declared orders that the opened index files lack.
void addMissingOrders(xbase::Table &table, const QList<xbase::OrderDeclaration> &orders)
{
    xbase::OrderSet &set = table.orders();
    bool added = false;
    for (const xbase::OrderDeclaration &order : orders) {
        const QStringList present = set.orderNames();
        const bool exists = std::any_of(present.begin(), present.end(),
                                        [&](const QString &name) { return kv::equalsNoCase(name, order.name); });
        if (exists)
            continue;
        if (table.isReadOnly()) {
            qCDebug(kv::lcKv).noquote() << "order" << order.name << "missing in" << table.filePath()
                                        << "and not added on a read-only handle";
            continue;
        }
        set.createOrder(order.name, order.file, order.key, order.condition);
        added = true;
    }
    if (added)
        set.setOrder(orders.front().name);
}

} // namespace

void openServerTable(xbase::Table &table, const QString &file, std::optional<bool> shared, bool readOnly,
                     TableDriver driver, const QList<xbase::OrderDeclaration> &orders)
{
    xbase::OpenOptions options;
    options.shared = shared;
    options.readOnly = readOnly;
    options.indexDriver = driver == TableDriver::Cdx ? xbase::IndexFormat::Cdx : xbase::IndexFormat::Ntx;
    options.orders = orders;

    std::optional<kv::Error> failure;
    {
        kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
        try {
            table.open(file, options);
        } catch (const kv::Error &error) {
            failure = error;
        }
    }
    if (failure) {
        kv::Error error(xbase::kErrorSubSystem, kv::GenCode::Open, failure->description(),
                        failure->fileName().isEmpty() ? serverTablePath(file) : failure->fileName());
        kv::raise(error.setArgs({file, shared.has_value() ? QVariant(*shared) : QVariant(), readOnly}));
    }
    table.reportDamage(); // the quiet open kept it from the handler
    addMissingOrders(table, orders);
}

QString serverTablePath(const QString &file)
{
    QString path = winpath::Environment::instance().absolute(file);
    if (!winpath::fileName(path).contains(u'.'))
        path += QStringLiteral(".DBF");
    return path;
}

QString createMissingTable(const QString &file, const QList<xbase::FieldDef> &structure)
{
    const QString path = serverTablePath(file);
    if (!winpath::Environment::instance().exists(path)) {
        kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
        try {
            xbase::createTable(path, structure); // refuses when another process made it first
        } catch (const kv::Error &error) {
            qCDebug(kv::lcKv).noquote() << "table" << path << "not created:" << error.toString();
        }
    }
    return file;
}

} // namespace tables
