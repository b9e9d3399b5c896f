#include "balancefixture.h"

#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include <QDir>

namespace balancestest {

void makeBalanceTable(const QString &path, int decimals, const QList<Row> &rows)
{
    QDir().mkpath(winpath::resolve(winpath::folderOf(path)));
    xbase::createTable(path + QStringLiteral(".DBF"), balances::balanceTableStructure(decimals));
    appendWithoutIndex(path, rows);
}

void appendWithoutIndex(const QString &path, const QList<Row> &rows)
{
    xbase::Table table;
    table.open(path + QStringLiteral(".DBF"));
    for (const Row &row : rows) {
        table.append();
        table.setValue(u"CODE_NR", row.code);
        table.setValue(u"BEZEICHN", row.name);
        table.setValue(u"FLAECHE", row.amount);
        table.setValue(u"OBJ_ID", row.objectId);
        table.save();
    }
    table.close();
}

balances::BalanceRow balanceRow(const QString &code, const QString &name, qint64 amount, const QString &objectId)
{
    balances::BalanceRow row;
    row.code = code;
    row.name = name;
    row.amount = amount;
    row.objectId = objectId;
    return row;
}

} // namespace balancestest
