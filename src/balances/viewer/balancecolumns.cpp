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

QStringList balanceCells(const BalanceRow &row, const BalanceRows &table, BalanceKind kind)
{
    QStringList cells{row.code, row.name, amountText(row.amount, table.amountDecimals)};
    if (kind != BalanceKind::MENGEN) {
        const int shift = kind == BalanceKind::FLAECHEN ? kHectareShift : kKilometreShift;
        cells.append(shiftedAmountText(row.amount, table.amountDecimals, shift));
    }
    cells.append({row.objectId, QString::number(row.runningNumber), QString::number(row.value1),
                  QString::number(row.value2), QString::number(row.value3),
                  withoutBlanks(row.buildingType).toString(), amountText(row.dwellings, table.dwellingDecimals),
                  QString()});
    return cells;
}

} // namespace balances
