/*
 * Implements the application object. It owns the in-memory workbooks, the position of the active
 * workbook, and the Workbooks collection made once in the constructor. Worksheets and Columns
 * resolve against the active workbook, so they only succeed after Workbooks.Add has called
 * addWorkbook. The cells it holds in a set are deleted with it. When its last client goes, a
 * visible application passes every workbook to the program to show and then deletes itself.
 */
#include "platform/spreadsheet/excelapplication.h"

#include "platform/spreadsheet/excelcell.h"
#include "platform/spreadsheet/excelcolumn.h"
#include "platform/spreadsheet/excelworkbooks.h"
#include "platform/spreadsheet/excelworksheet.h"
#include "platform/spreadsheet/excelworksheets.h"
#include "platform/spreadsheet/spreadsheetprogram.h"

#include <utility>

namespace spreadsheet {

ExcelApplication::ExcelApplication(SpreadsheetProgram *program, QObject *parent)
    : SpreadsheetObject(this, parent, false)
    , mProgram(program)
    , mWorkbooksObject(new ExcelWorkbooks(this))
{
}

ExcelApplication::~ExcelApplication()
{
    // std::exchange empties mCells before the deletes run, because each cell's destructor calls
    // releaseCell, which would otherwise change the set while qDeleteAll walks it.
    qDeleteAll(std::exchange(mCells, {}));
}

void ExcelApplication::Visible(const QVariant &value)
{
    mVisible = value.toBool();
}

QObject *ExcelApplication::Workbooks() const
{
    return mWorkbooksObject;
}

QObject *ExcelApplication::Worksheets(const QVariant &index)
{
    const int workbook = activeWorkbook(QStringLiteral("Worksheets"));
    if (!index.isValid())
        return new ExcelWorksheets(this, workbook);
    // The index counts from 1 and positions count from 0, so Worksheets(2) is the sheet at
    // position 1.
    const int sheet = indexArgument(index, int(mWorkbooks[workbook].sheets.size()), QStringLiteral("Worksheets"));
    return new ExcelWorksheet(this, workbook, sheet - 1);
}

QObject *ExcelApplication::Columns(const QVariant &index)
{
    const int workbook = activeWorkbook(QStringLiteral("Columns"));
    const int column = indexArgument(index, kMaxColumns, QStringLiteral("Columns"));
    // The column is taken from the active workbook's active sheet, so it follows the last Activate
    // call.
    return new ExcelColumn(this, workbook, mWorkbooks[workbook].activeSheet, column);
}

void ExcelApplication::addWorkbook()
{
    mWorkbooks.append(newWorkbook());
    mActiveWorkbook = int(mWorkbooks.size()) - 1;
}

int ExcelApplication::activeWorkbook(const QString &member) const
{
    // fail never returns, so -1 is never handed to a caller.
    if (mActiveWorkbook < 0)
        fail(QStringLiteral("%1: Es ist keine Arbeitsmappe geöffnet.").arg(member));
    return mActiveWorkbook;
}

void ExcelApplication::lastClientReleased()
{
    if (mVisible) {
        for (const Workbook &workbook : std::as_const(mWorkbooks))
            mProgram->show(workbook);
    }
    // This has to be the last step, since nothing of the object may be touched once it has deleted
    // itself.
    delete this;
}

} // namespace spreadsheet
