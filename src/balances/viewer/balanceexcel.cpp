// The spreadsheet export of the balance viewer's pages: each page writes its
// sheet (balancesheet.h) to the spreadsheet application that the viewer holds
// in EXCEL for one press of its Excel button. A call the spreadsheet refuses
// ends that page's export without a message, as every automation error does;
// the trace names the call.

#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"

#include "balances/output/balancesheet.h"
#include "balances/services/balancepaths.h"
#include "balances/services/balancerows.h"
#include "balances/services/balancestrace.h"
#include "balances/viewer/wdtaflbil.h"

#include "platform/automation/activation.h"
#include "platform/error/error.h"
#include "xbase/table.h"

#include <optional>
#include <utility>

namespace {

const QString kExcelProgId = QStringLiteral("Excel.Application");

// The viewer's spreadsheet application: when EXCEL is empty one is created by
// its ProgID and stored there, whatever came of it. Empty when none could be
// created (the next page tries again).
kv::AutomationRef excelApplication(WDTAFLBIL &viewer)
{
    if (!viewer.EXCEL().isNull())
        return viewer.EXCEL();
    kv::AutomationRef excel;
    try {
        excel = kv::createObject(kExcelProgId);
    } catch (const kv::Error &error) {
        qCDebug(balances::lcBalances) << "spreadsheet not created:" << error.toString();
    }
    viewer.EXCEL(excel);
    return excel;
}

// Writes a page's sheet to the viewer's spreadsheet application, visible, in
// its workbook (added when it has none); false when the application could not
// be created. The first failing call ends the sheet.
bool writeSheet(WDTAFLBIL &viewer, const balances::BalanceSheet &sheet)
{
    const kv::AutomationRef excel = excelApplication(viewer);
    if (excel.isNull())
        return false;
    QString call; // the call under way, for the trace
    std::optional<std::pair<int, int>> cell;
    try {
        call = QStringLiteral("Visible");
        excel.put(QStringLiteral("Visible"), true);
        call = QStringLiteral("Workbooks");
        const kv::AutomationRef workbooks = excel.getObject(QStringLiteral("Workbooks"));
        if (workbooks.get(QStringLiteral("Count")).toInt() == 0)
            workbooks.call(QStringLiteral("Add"));
        if (sheet.minimumSheets > 0) {
            call = QStringLiteral("Worksheets.Add");
            const kv::AutomationRef sheets = excel.getObject(QStringLiteral("Worksheets"));
            for (int count = sheets.get(QStringLiteral("Count")).toInt(); count < sheet.minimumSheets; ++count)
                sheets.call(QStringLiteral("Add"));
        }
        call = QStringLiteral("Worksheets(%1)").arg(sheet.index);
        const kv::AutomationRef worksheet = excel.getObject(QStringLiteral("Worksheets"), {sheet.index});
        worksheet.put(QStringLiteral("Name"), sheet.name);
        if (sheet.activate)
            worksheet.call(QStringLiteral("Activate"));
        sheet.writeCells([&](int row, int column, const QVariant &value) {
            cell = {row, column};
            // The cell object goes as soon as its value is set.
            worksheet.getObject(QStringLiteral("Cells"), {row, column}).put(QStringLiteral("Value"), value);
        });
        cell.reset();
        for (int column = 2; column <= sheet.lastFittedColumn; ++column) {
            call = QStringLiteral("Columns(%1).AutoFit").arg(column);
            excel.getObject(QStringLiteral("Columns"), {column}).call(QStringLiteral("AutoFit"));
        }
    } catch (const kv::Error &error) {
        if (cell)
            call = QStringLiteral("Cells(%1, %2).Value").arg(cell->first).arg(cell->second);
        qCDebug(balances::lcBalances) << "spreadsheet export of" << sheet.name << "ended at" << call << ":"
                                      << error.toString();
    }
    return true;
}

} // namespace

void WDTAFLBILSCHEMA::PBEXCEL()
{
    const QList<balances::PrintEntry> entries = GETPRINTARRAY();
    if (entries.isEmpty() || !mViewer)
        return;
    writeSheet(*mViewer, balances::schemaSheet(entries, balances::drawingName(mViewer->DATEINAME())));
}

void WDTAFLBILTABLE::PBEXCEL()
{
    auto *table = qobject_cast<xbase::Table *>(SERVER());
    if (!table || !table->isOpen() || !mViewer)
        return;
    balances::BalanceRows rows;
    try {
        rows = balances::readBalanceRows(*table);
    } catch (const kv::Error &) {
        return; // the error handler has said why
    }
    if (!writeSheet(*mViewer, balances::balanceSheet(rows, mKind, balances::drawingName(mViewer->DATEINAME()))))
        return;
    // Walked to its end, as the export leaves it.
    table->goBottom();
    table->skip();
}
