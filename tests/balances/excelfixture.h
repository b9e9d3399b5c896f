#pragma once

#include "viewerfixture.h"

#include "platform/spreadsheet/spreadsheetprogram.h"

#include <QStringList>

#include <memory>

// The balance viewer with the spreadsheet stand-in installed under the
// ProgIDs of Excel 2000; its Excel button pressed as the user does.
class ExcelTest : public ViewerTest
{
protected:
    ExcelTest();

    // Installs the stand-in under these ProgIDs instead (none: not installed).
    void installSpreadsheet(const QStringList &progIds);

    // Clicks the viewer's Excel button; the opening of each file it hands to
    // the user succeeds.
    void pressExcel(WDTAFLBIL &viewer, int filesExpected = 1);

    // The workbook of the last export; fails the test when there was none.
    const spreadsheet::Workbook &lastWorkbook() const;

    // One row of a sheet (index from 1) from column 1 to the last that holds a
    // value: empty cells as no value.
    static QVariantList rowOf(const spreadsheet::Workbook &workbook, int sheet, int row);

    // Rows 1 to last of a sheet, each as rowOf gives it.
    static QList<QVariantList> rowsOf(const spreadsheet::Workbook &workbook, int sheet, int last);

    // The sheets' names in index order.
    static QStringList sheetNames(const spreadsheet::Workbook &workbook);

    std::unique_ptr<spreadsheet::SpreadsheetProgram> spreadsheetProgram;
};
