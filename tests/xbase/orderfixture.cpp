#include "orderfixture.h"

using namespace xbase;

namespace xbasetest {

void OrderTest::makeTable(const std::vector<Row> &rows)
{
    createTable(QStringLiteral("FL_TEST"),
                {{"CODE_NR", 'C', 10}, {"OBJ_ID", 'C', 10}, {"FLAECHE", 'N', 3}, {"INFO", 'M', 10}});
    Table table;
    table.open(QStringLiteral("FL_TEST"));
    for (const Row &row : rows) {
        table.append();
        table.setValue(u"CODE_NR", QString::fromLatin1(row.code));
        table.setValue(u"OBJ_ID", QString::fromLatin1(row.objId));
        table.setValue(u"FLAECHE", row.kind);
        table.save();
        if (row.deleted)
            table.deleteRecord();
    }
}

QList<OrderDeclaration> OrderTest::declaredOrders()
{
    return {{"CODE_NR", {}, "UPPER(CODE_NR)"}, {"OBJ_ID", {}, "UPPER(OBJ_ID)"}};
}

void OrderTest::openOrdered(Table &table, bool shared) const
{
    table.open(QStringLiteral("FL_TEST"),
               OpenOptions().setShared(shared).setIndexDriver(IndexFormat::Cdx).setOrders(declaredOrders()));
}

std::vector<qint64> OrderTest::walk(Table &table)
{
    std::vector<qint64> recs;
    for (; !table.isEof(); table.skip(1))
        recs.push_back(table.recNo());
    return recs;
}

std::vector<qint64> OrderTest::all(Table &table)
{
    table.goTop();
    return walk(table);
}

} // namespace xbasetest
