/*
 * Implements a cell object that addresses its cell by workbook, sheet, row and column positions
 * and looks the sheet up through the application on every read and write. cellValue turns a
 * client's value into what the sheet stores. The holdCell and releaseCell pair keeps the cell in
 * the set the application deletes along with itself.
 */
#include "platform/spreadsheet/excelcell.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationvalue.h"
#include "platform/spreadsheet/excelapplication.h"

#include <cmath>

namespace spreadsheet {

ExcelCell::ExcelCell(ExcelApplication *application, int workbook, int sheet, int row, int column)
    : SpreadsheetObject(application, nullptr, true)
    , mWorkbook(workbook)
    , mSheet(sheet)
    , mRow(row)
    , mColumn(column)
{
    // The cell has no parent, so this registration is what ends it with the application.
    application->holdCell(this);
}

ExcelCell::~ExcelCell()
{
    application()->releaseCell(this);
}

QVariant ExcelCell::Value() const
{
    return application()->workbooks()[mWorkbook].sheets[mSheet].value(mRow, mColumn);
}

void ExcelCell::Value(const QVariant &value)
{
    application()->workbooks()[mWorkbook].sheets[mSheet].setValue(mRow, mColumn, cellValue(value));
}

QVariant ExcelCell::cellValue(const QVariant &value)
{
    // Bool is not counted as a number here, so truth values reach their own case below.
    if (isNumber(value)) {
        const double number = numberOf(value);
        // NaN and infinities are refused. Any integer type arrives as a double, so Int 5 is kept
        // as 5.0.
        if (!std::isfinite(number))
            fail(QStringLiteral("Value: Keine gültige Zahl."), {value});
        return number;
    }
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        // An invalid value comes back empty, and setValue then removes the cell.
        return {};
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.size() > kMaxCellText)
            fail(QStringLiteral("Value: Ein Text darf höchstens %1 Zeichen lang sein.").arg(kMaxCellText));
        // Only the first apostrophe is dropped, so "'007" is kept as the text "007".
        return text.startsWith(u'\'') ? text.mid(1) : text;
    }
    case QMetaType::Bool:
        return value.toBool();
    default:
        throw kv::automationError(kv::AutomationFault::ArgumentType,
                                  QStringLiteral("Value: Text oder Zahl erwartet, nicht %1.")
                                      .arg(kv::automationTypeName(value)),
                                  {value});
    }
}

} // namespace spreadsheet
