#include "balances/output/printtable.h"

#include "balances/services/balancestrace.h"

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

namespace balances {

std::unique_ptr<xbase::Table> writePrintTable(const QString &path, const QList<PrintEntry> &entries)
{
    // A print table that cannot be made is the caller's beep, not a box.
    const kv::ErrorHandlerScope quiet([](const kv::Error &) {});
    try {
        xbase::createTable(path, {{QStringLiteral("F"), 'C', 250}}, {.replace = true});
        auto table = std::make_unique<xbase::Table>();
        table->open(path, xbase::OpenOptions().setShared(true));
        for (const PrintEntry &entry : entries) {
            table->append();
            table->setValue(1, QString(qMax(entry.level - 1, 0), u'\t') + entry.text);
            table->save();
        }
        table->commit();
        return table;
    } catch (const kv::Error &error) {
        qCDebug(lcBalances) << "print table" << path << "not written:" << error.description();
        return nullptr;
    }
}

} // namespace balances
