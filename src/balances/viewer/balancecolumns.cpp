/*
 * Describes the columns of a balance list page and turns a row into the text of one of its cells.
 * balanceColumns builds the shared key and name columns, then the amount columns of the kind, then
 * the common trailing columns. balanceCell maps a position in that list to a row field and formats
 * amounts with the decimals the table holds.
 */
#include "balances/viewer/balancecolumns.h"

#include "balances/services/amounttext.h"
#include "balances/services/balanceruns.h"

namespace balances {

QList<BalanceColumn> balanceColumns(BalanceKind kind)
{
    constexpr Qt::Alignment left = Qt::AlignLeft;
    constexpr Qt::Alignment right = Qt::AlignRight;
    QList<BalanceColumn> columns{{QStringLiteral("CODE_NR"), QStringLiteral("Schlüssel"), 5, left},
                                 {QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung"), 30, left}};
    // FLAECHEN and LINIEN add two amount columns, MENGEN only one, so every later column sits one
    // position earlier on the quantities page.
    switch (kind) {
    case BalanceKind::FLAECHEN:
        columns.append({QStringLiteral("AREA_M"), QStringLiteral("Fläche (m²)"), 10, right});
        columns.append({QStringLiteral("AREA_HA"), QStringLiteral("Fläche (ha)"), 10, right});
        break;
    case BalanceKind::LINIEN:
        columns.append({QStringLiteral("AREA_M"), QStringLiteral("Länge (m)"), 10, right});
        columns.append({QStringLiteral("AREA_HA"), QStringLiteral("Länge (km)"), 10, right});
        break;
    case BalanceKind::MENGEN:
        columns.append({QStringLiteral("AREA_M"), QStringLiteral("Anzahl"), 10, right});
        break;
    }
    columns.append({{QStringLiteral("OBJEKT_ID"), QStringLiteral("Objekt-ID"), 10, right},
                    {QStringLiteral("LFD_NUM"), QStringLiteral("Lfd. Nummer"), 5, right},
                    {QStringLiteral("WERT1"), QStringLiteral("Wert 1"), 5, right},
                    {QStringLiteral("WERT2"), QStringLiteral("Wert 2"), 5, right},
                    {QStringLiteral("WERT3"), QStringLiteral("Wert 3"), 5, right},
                    {QStringLiteral("GEBTYP"), QStringLiteral("Gebäudetyp"), 25, right},
                    {QStringLiteral("WOHNEINHEITEN"), QStringLiteral("Wohneinheiten"), 5, right},
                    {QStringLiteral("Dummy"), QString(), 1, left}});
    return columns;
}

QString balanceCell(const BalanceRow &row, const BalanceRows &table, BalanceKind kind, int column)
{
    // The quantities page has no column of hectares or kilometres.
    if (kind == BalanceKind::MENGEN && column >= 3)
        ++column;
    // Example: on the quantities page column 3 is OBJEKT_ID; after the shift it lands on case 4
    // and reads row.objectId, just as column 4 does on the other pages.
    switch (column) {
    case 0:
        return row.code;
    case 1:
        return row.name;
    case 2:
        return amountText(row.amount, table.amountDecimals);
    case 3:
        // Reached for FLAECHEN and LINIEN only, since MENGEN skips it; FLAECHEN takes the hectare
        // shift, the other the kilometre shift.
        return shiftedAmountText(row.amount, table.amountDecimals,
                                 kind == BalanceKind::FLAECHEN ? kHectareShift : kKilometreShift);
    case 4:
        return row.objectId;
    case 5:
        return QString::number(row.runningNumber);
    case 6:
        return QString::number(row.value1);
    case 7:
        return QString::number(row.value2);
    case 8:
        return QString::number(row.value3);
    case 9:
        return withoutBlanks(row.buildingType).toString();
    case 10:
        return amountText(row.dwellings, table.dwellingDecimals);
    default:
        return {};
    }
}

} // namespace balances
