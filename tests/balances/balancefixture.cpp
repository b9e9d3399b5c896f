#include "balancefixture.h"

#include "balances/services/dbflbil.h"
#include "balances/services/balancetablefile.h"
#include "balances/services/dbflbildef.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include <QDir>

#include <stdexcept>

namespace balancestest {

void makeBalanceTable(const QString &path, int decimals, const QList<Row> &rows)
{
    QDir().mkpath(winpath::resolve(winpath::folderOf(path)));
    // The table as the project window creates it: folder, kind, "_", name.
    const qsizetype nameAt = path.lastIndexOf(u'\\') + 1;
    const QString file = path.mid(nameAt);
    if (!balances::createBalanceTable(path.left(nameAt), file.left(2), file.mid(3), QString::number(decimals)))
        throw std::runtime_error("balance table not created");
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
        const auto putGiven = [&](QStringView field, const QVariant &value, bool given) {
            if (given)
                table.setValue(field, value);
        };
        putGiven(u"LFD_NUM", row.runningNumber, row.runningNumber != 0);
        putGiven(u"WERT1", row.value1, row.value1 != 0);
        putGiven(u"WERT2", row.value2, row.value2 != 0);
        putGiven(u"WERT3", row.value3, row.value3 != 0);
        putGiven(u"TYPUS", row.buildingType, !row.buildingType.isEmpty());
        putGiven(u"ANZAHL", row.dwellings, row.dwellings != 0);
        table.save();
    }
    table.close();
}

void writeSchema(int number, const QString &name, const QList<Element> &elements)
{
    dbFlBil schemas;
    schemas.Append();
    schemas.FieldPut(u"BIL_NR", number);
    schemas.FieldPut(u"NAME", name);
    schemas.SaveRecord();
    schemas.Close();
    dbFlBilDef records;
    for (const Element &element : elements) {
        records.Append();
        records.FieldPut(u"BIL_NR", number);
        records.FieldPut(u"NAME", element.name);
        records.FieldPut(u"ART", element.kind);
        records.FieldPut(u"EBENE", element.parent == u"ROOT" ? 1 : 2);
        records.FieldPut(u"CODE_NR", element.code);
        records.FieldPut(u"PARENTNAME", element.parent);
        records.SaveRecord();
    }
    records.Close();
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
