#pragma once

#include "platform/spreadsheet/spreadsheetobject.h"
#include "platform/spreadsheet/workbook.h"

#include <QList>
#include <QSet>

namespace spreadsheet {

class ExcelCell;
class ExcelWorkbooks;
class SpreadsheetProgram;

// The application object "Excel.Application" of the spreadsheet stand-in: a
// new one for every create request, hidden, without a workbook. Its workbooks
// live in memory. When the last client reference goes, a visible application
// hands each workbook to the user as a file (SpreadsheetProgram::show) and
// ends; a hidden one ends without a trace, as the spreadsheet quits.
//
// Members: Visible (read, write), Workbooks, Worksheets (the active workbook's
// sheets, or with an index the sheet), Columns(index) (a column of the active
// sheet).
class ExcelApplication : public SpreadsheetObject
{
    Q_OBJECT

public:
    // An application of the program, a child of parent.
    ExcelApplication(SpreadsheetProgram *program, QObject *parent);
    ~ExcelApplication() override;

    Q_INVOKABLE KV_AUTOMATION QVariant Visible() const { return mVisible; }
    Q_INVOKABLE KV_PROPPUT void Visible(const QVariant &value);
    Q_INVOKABLE KV_AUTOMATION QObject *Workbooks() const;
    Q_INVOKABLE KV_AUTOMATION QObject *Worksheets(const QVariant &index);
    Q_INVOKABLE KV_AUTOMATION QObject *Columns(const QVariant &index);

    // The program the application belongs to.
    SpreadsheetProgram *program() const { return mProgram; }

    // The open workbooks, in the order they were added.
    QList<Workbook> &workbooks() { return mWorkbooks; }
    const QList<Workbook> &workbooks() const { return mWorkbooks; }

    // Adds a new workbook and makes it the active one.
    void addWorkbook();

    // The position of the active workbook; raises when no workbook is open.
    int activeWorkbook(const QString &member) const;

    // Makes a workbook the active one.
    void activateWorkbook(int position) { mActiveWorkbook = position; }

    // Holds a cell until it ends, and ends it with the application (ExcelCell).
    void holdCell(ExcelCell *cell) { mCells.insert(cell); }
    void releaseCell(ExcelCell *cell) { mCells.remove(cell); }

protected:
    void lastClientReleased() override;

private:
    SpreadsheetProgram *mProgram;
    ExcelWorkbooks *mWorkbooksObject;
    QList<Workbook> mWorkbooks;
    QSet<ExcelCell *> mCells;
    int mActiveWorkbook = -1;
    bool mVisible = false;
};

} // namespace spreadsheet
