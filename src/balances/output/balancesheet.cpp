/*
 * Describes the sheets of a spreadsheet export. Each BalanceSheet carries its index, name and
 * fitting hints, plus a function that writes its cells when given a cell writer. A list page's
 * sheet has a title, a detail section with one row per table row, and a cumulative section with
 * one row per run. The schema sheet lists print entries, each in the column of its level. Rows and
 * columns are counted from 1.
 */
#include "balances/output/balancesheet.h"

#include "balances/services/balanceruns.h"

#include <cmath>
#include <iterator>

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

// MENGEN, and any value outside the three cases, gets the quantities texts.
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
// (The powers of ten a field's decimals take are exact doubles, as pow gives them.)
double amountValue(qint64 units, int decimals)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                                         1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    const double power = decimals >= 0 && decimals < int(std::size(kPowers)) ? kPowers[decimals]
                                                                             : std::pow(10.0, decimals);
    return double(units) / power;
}

void writeHeaders(const BalanceSheet::CellWriter &write, int row, const QList<const char16_t *> &headers)
{
    // Header i goes into column i + 1, so headers start in column 1.
    for (int column = 0; column < headers.size(); ++column)
        write(row, column + 1, QString::fromUtf16(headers[column]));
}

// The cells of a list page's sheet, as balanceSheet says.
void writeListCells(const BalanceSheet::CellWriter &write, const BalanceRows &table, BalanceKind kind,
                    const QString &title)
{
    // Layout: the title is in row 1, the detail caption in row 4, the detail headers in row 6, and
    // table rows start at row 7. The cumulative caption comes four rows after the last table row,
    // and its headers two rows further down. Example with two table rows: details in rows 7 and 8,
    // caption in row 12, headers in row 14, runs from row 15.
    const SheetTexts &texts = textsOf(kind);
    const QString things = QString::fromUtf16(texts.things);
    int row = 1;
    write(row, 1, title);
    row += 3;
    write(row, 1, QStringLiteral("Einzelnachweis der %1 (aufgelistet nach Schlüsselnummer)").arg(things));
    row += 2;
    writeHeaders(write, row, texts.detail);
    for (const BalanceRow &balanceRow : table.rows) {
        ++row;
        int column = 0;
        // column is raised before each write, so a row's first cell lands in column 1. The order
        // of the calls below is therefore the column order.
        const auto cell = [&](const QVariant &value) { write(row, ++column, value); };
        cell(withoutBlanks(balanceRow.code).toString());
        cell(withoutBlanks(balanceRow.name).toString());
        if (kind == BalanceKind::MENGEN) {
            cell(QString(u'\'' + balanceRow.objectId));
            cell(double(balanceRow.runningNumber));
            cell(double(balanceRow.value1));
            cell(double(balanceRow.value2));
            cell(double(balanceRow.value3));
            cell(balanceRow.buildingType);
            cell(amountValue(balanceRow.dwellings, table.dwellingDecimals));
        } else {
            const double amount = amountValue(balanceRow.amount, table.amountDecimals);
            cell(amount);
            // The divisor converts the amount: 25000 m² over 10000 gives 2.5 ha. Quantities, whose
            // divisor is 0, never reach this branch.
            cell(amount / texts.divisor);
            cell(QString(u'\'' + balanceRow.objectId));
            cell(double(balanceRow.runningNumber));
            cell(double(balanceRow.value1));
            cell(double(balanceRow.value2));
            cell(double(balanceRow.value3));
        }
    }
    row += 4;
    write(row, 1, QStringLiteral("Kumulierter Nachweis der %1 (aufgelistet nach Schlüsselnummer)").arg(things));
    row += 2;
    writeHeaders(write, row, texts.summary);
    for (const BalanceRun &run : balanceRuns(table.rows)) {
        ++row;
        // For quantities the sum goes under "Anzahl" in column 3, and no converted column follows.
        const double sum = amountValue(run.amount, table.amountDecimals);
        write(row, 1, run.code);
        write(row, 2, run.name);
        write(row, 3, sum);
        if (kind != BalanceKind::MENGEN)
            write(row, 4, sum / texts.divisor);
    }
}

} // namespace

BalanceSheet balanceSheet(const BalanceRows &table, BalanceKind kind, const QString &drawingName)
{
    const SheetTexts &texts = textsOf(kind);
    BalanceSheet sheet;
    sheet.index = texts.index;
    sheet.name = QString::fromUtf16(texts.name);
    // Every sheet but the areas sheet is marked for activation.
    sheet.activate = kind != BalanceKind::FLAECHEN;
    sheet.lastFittedColumn = texts.lastFittedColumn;
    const QString title = sheet.name + QStringLiteral(" für ") + drawingName;
    // The lambda holds its own copy of the table and the title, so the cells can still be written
    // after the caller's table is gone.
    sheet.writeCells = [table, kind, title](const BalanceSheet::CellWriter &write) {
        writeListCells(write, table, kind, title);
    };
    return sheet;
}

BalanceSheet schemaSheet(const QList<PrintEntry> &entries, const QString &drawingName)
{
    BalanceSheet sheet;
    sheet.index = 4;
    sheet.name = QStringLiteral("Flächenbilanzschema");
    sheet.minimumSheets = 4;
    const QString title = QStringLiteral("Flächenbilanzschema für ") + drawingName;
    // Entries start in row 5, one per row, each in the column of its level.
    sheet.writeCells = [entries, title](const BalanceSheet::CellWriter &write) {
        write(1, 1, title);
        int row = 5;
        for (const PrintEntry &entry : entries)
            write(row++, entry.level, entry.text);
    };
    return sheet;
}

} // namespace balances
