#include "balances/services/balancerows.h"

#include "balances/services/amounttext.h"

#include "xbase/table.h"

#include "platform/error/error.h"

#include <QScopeGuard>

#include <algorithm>
#include <limits>

namespace balances {

namespace {

// Where the fields of a balance row lie in one table; 0 for a missing one.
struct RowFields
{
    explicit RowFields(const xbase::Table &table)
        : code(table.fieldPos(u"CODE_NR")), name(table.fieldPos(u"BEZEICHN")), amount(table.fieldPos(u"FLAECHE")),
          objectId(table.fieldPos(u"OBJ_ID")), runningNumber(table.fieldPos(u"LFD_NUM")),
          value1(table.fieldPos(u"WERT1")), value2(table.fieldPos(u"WERT2")), value3(table.fieldPos(u"WERT3")),
          buildingType(table.fieldPos(u"TYPUS")), dwellings(table.fieldPos(u"ANZAHL"))
    {
    }

    int code, name, amount, objectId, runningNumber, value1, value2, value3, buildingType, dwellings;
};

int decimalsOf(const xbase::Table &table, int pos)
{
    return pos ? table.field(pos).decimals : 0;
}

} // namespace

BalanceRows readBalanceRows(xbase::Table &table)
{
    const RowFields at(table);
    BalanceRows result;
    result.amountDecimals = decimalsOf(table, at.amount);
    result.dwellingDecimals = decimalsOf(table, at.dwellings);

    table.suspendNotification();
    const bool wasBulk = table.isBulkMode();
    if (!wasBulk)
        table.setBulkMode(true);
    const auto restore = qScopeGuard([&] {
        try {
            if (!wasBulk)
                table.setBulkMode(false);
        } catch (const kv::Error &) {
            // Reported through the error handler already; a read has nothing to lose.
        }
        table.resetNotification();
    });

    // The typed accessors where a field is of their kind (as in our balance
    // tables); a table of other field types reads through its values as before.
    const auto text = [&](int pos) {
        if (!pos)
            return QString();
        return table.field(pos).type == 'C' ? table.textAt(pos) : table.valueTrimmed(pos).toString();
    };
    const auto number = [&](int pos) {
        if (!pos)
            return 0.0;
        const char type = table.field(pos).type;
        return type == 'N' || type == 'F' ? table.numberAt(pos) : table.value(pos).toDouble();
    };
    const auto whole = [&](int pos) {
        return int(std::clamp<qint64>(amountUnits(number(pos), 0), std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
    };

    for (table.goTop(); !table.isEof(); table.skip()) {
        BalanceRow row;
        row.code = text(at.code);
        row.name = text(at.name);
        row.amount = amountUnits(number(at.amount), result.amountDecimals);
        row.objectId = text(at.objectId);
        row.runningNumber = whole(at.runningNumber);
        row.value1 = whole(at.value1);
        row.value2 = whole(at.value2);
        row.value3 = whole(at.value3);
        if (at.buildingType)
            row.buildingType = table.value(at.buildingType).toString();
        row.dwellings = amountUnits(number(at.dwellings), result.dwellingDecimals);
        result.rows.append(std::move(row));
    }
    table.goTop();
    return result;
}

} // namespace balances
