#pragma once

#include "tablefixture.h"

#include <QStringList>

#include <vector>

namespace xbasetest {

// A balance-like table "FL_TEST" (CODE_NR C10, OBJ_ID C10, FLAECHE N3, INFO M)
// filled with rows, with the orders CODE_NR on UPPER(CODE_NR) and OBJ_ID on
// UPPER(OBJ_ID) in its production index.
class OrderTest : public TableTest
{
public:
    // The record numbers from the current record to the end, skipping forward.
    static std::vector<qint64> walk(xbase::Table &table);

    // The record numbers of the whole controlling order, from the top.
    static std::vector<qint64> all(xbase::Table &table);

protected:
    struct Row
    {
        const char *code;
        const char *objId;
        int kind;
        bool deleted = false;
    };

    // Creates the table with the rows (record numbers in row order).
    void makeTable(const std::vector<Row> &rows);

    // Opens a handle with the production index and both orders declared.
    void openOrdered(xbase::Table &table, bool shared = true) const;

    // The declared orders of the table.
    static QList<xbase::OrderDeclaration> declaredOrders();
};

} // namespace xbasetest
