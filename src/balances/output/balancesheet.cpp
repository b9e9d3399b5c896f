#include "balances/output/balancesheet.h"

#include "balances/services/balanceruns.h"

#include <cmath>

namespace balances {

namespace {

// The fixed texts of a kind's sheet.
struct SheetTexts
{
    int index;
    const char16_t *name;
    const char16_t *things;          // as in "Einzelnachweis der Flächen"
    QList<const char16_t *> detail;  // the detail headers
    QList<const char16_t *> summary; // the cumulative headers
    double divisor;                  // m² to ha, m to km; 0: no converted column
    int lastFittedColumn;
};

const SheetTexts &textsOf(BalanceKind kind)
{
    static const SheetTexts areas{
        1, u"Flächenbilanz", u"Flächen",
        {u"Schlüssel", u"Bezeichnung", u"Größe m²", u"Größe ha", u"ID", u"NUMMER", u"WERT1", u"WERT2", u"WERT3"},
        {u"Schlüssel", u"Bezeichnung", u"Größe m²", u"Größe ha"}, 10000, 5};
    static const SheetTexts lines{
        2, u"Längenbilanz", u"Längen",
        {u"Schlüssel", u"Bezeichnung", u"Länge m", u"Länge km", u"ID", u"NUMMER", u"WERT1", u"WERT2", u"WERT3"},
        {u"Schlüssel", u"Bezeichnung", u"Länge m", u"Länge km"}, 1000, 5};
    static const SheetTexts quantities{
        3, u"Mengenbilanz", u"Objekte",
        {u"Schlüssel", u"Bezeichnung", u"ID", u"NUMMER", u"WERT1", u"WERT2", u"WERT3", u"GEBÄUDETYPUS",
         u"WOHNEINHEITEN"},
        {u"Schlüssel", u"Bezeichnung", u"Anzahl"}, 0, 3};
    switch (kind) {
    case BalanceKind::FLAECHEN:
        return areas;
    case BalanceKind::LINIEN:
        return lines;
    case BalanceKind::MENGEN:
        break;
    }
    return quantities;
}

// An amount in whole units of its last decimal as the number it stands for.
double amountValue(qint64 units, int decimals)
{
    return double(units) / std::pow(10.0, decimals);
}

void appendRow(BalanceSheet &sheet, int row, const QVariantList &values)
{
    for (int column = 0; column < values.size(); ++column)
        sheet.cells.append({row, column + 1, values[column]});
}

void appendHeaders(BalanceSheet &sheet, int row, const QList<const char16_t *> &headers)
{
    QVariantList values;
    for (const char16_t *header : headers)
        values.append(QString::fromUtf16(header));
    appendRow(sheet, row, values);
}

} // namespace

BalanceSheet balanceSheet(const BalanceRows &table, BalanceKind kind, const QString &drawingName)
{
    const SheetTexts &texts = textsOf(kind);
    const QString things = QString::fromUtf16(texts.things);
    BalanceSheet sheet;
    sheet.index = texts.index;
    sheet.name = QString::fromUtf16(texts.name);
    sheet.activate = kind != BalanceKind::FLAECHEN;
    sheet.lastFittedColumn = texts.lastFittedColumn;

    int row = 1;
    sheet.cells.append({row, 1, sheet.name + QStringLiteral(" für ") + drawingName});
    row += 3;
    sheet.cells.append({row, 1, QStringLiteral("Einzelnachweis der %1 (aufgelistet nach Schlüsselnummer)").arg(things)});
    row += 2;
    appendHeaders(sheet, row, texts.detail);
    for (const BalanceRow &balanceRow : table.rows) {
        const double amount = amountValue(balanceRow.amount, table.amountDecimals);
        QVariantList values{withoutBlanks(balanceRow.code).toString(), withoutBlanks(balanceRow.name).toString()};
        if (kind == BalanceKind::MENGEN) {
            values.append({QString(u'\'' + balanceRow.objectId), double(balanceRow.runningNumber),
                           double(balanceRow.value1), double(balanceRow.value2), double(balanceRow.value3),
                           balanceRow.buildingType, amountValue(balanceRow.dwellings, table.dwellingDecimals)});
        } else {
            values.append({amount, amount / texts.divisor, QString(u'\'' + balanceRow.objectId),
                           double(balanceRow.runningNumber), double(balanceRow.value1), double(balanceRow.value2),
                           double(balanceRow.value3)});
        }
        appendRow(sheet, ++row, values);
    }
    row += 4;
    sheet.cells.append({row, 1, QStringLiteral("Kumulierter Nachweis der %1 (aufgelistet nach Schlüsselnummer)").arg(things)});
    row += 2;
    appendHeaders(sheet, row, texts.summary);
    for (const BalanceRun &run : balanceRuns(table.rows)) {
        const double sum = amountValue(run.amount, table.amountDecimals);
        QVariantList values{run.code, run.name, sum};
        if (kind != BalanceKind::MENGEN)
            values.append(sum / texts.divisor);
        appendRow(sheet, ++row, values);
    }
    return sheet;
}

BalanceSheet schemaSheet(const QList<PrintEntry> &entries, const QString &drawingName)
{
    BalanceSheet sheet;
    sheet.index = 4;
    sheet.name = QStringLiteral("Flächenbilanzschema");
    sheet.minimumSheets = 4;
    sheet.cells.append({1, 1, QStringLiteral("Flächenbilanzschema für ") + drawingName});
    int row = 5;
    for (const PrintEntry &entry : entries)
        sheet.cells.append({row++, entry.level, entry.text});
    return sheet;
}

} // namespace balances
