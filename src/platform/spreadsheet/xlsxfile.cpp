#include "platform/spreadsheet/xlsxfile.h"

#include <QFile>

#include <xlsxwriter.h>

namespace spreadsheet {

namespace {

QString reason(lxw_error status)
{
    return QString::fromUtf8(lxw_strerror(status));
}

// Writes one sheet's cells and widths; the first failure's status.
lxw_error writeSheet(lxw_worksheet *target, const Worksheet &sheet)
{
    for (auto it = sheet.columnWidths.cbegin(); it != sheet.columnWidths.cend(); ++it) {
        const lxw_col_t column = lxw_col_t(it.key() - 1);
        if (const lxw_error status = worksheet_set_column(target, column, column, it.value(), nullptr))
            return status;
    }
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
        const lxw_row_t row = lxw_row_t(it.key().first - 1);
        const lxw_col_t column = lxw_col_t(it.key().second - 1);
        const QVariant &value = it.value();
        lxw_error status = LXW_NO_ERROR;
        switch (value.metaType().id()) {
        case QMetaType::Double:
            status = worksheet_write_number(target, row, column, value.toDouble(), nullptr);
            break;
        case QMetaType::Bool:
            status = worksheet_write_boolean(target, row, column, value.toBool(), nullptr);
            break;
        default:
            status = worksheet_write_string(target, row, column, value.toString().toUtf8().constData(), nullptr);
            break;
        }
        if (status)
            return status;
    }
    return LXW_NO_ERROR;
}

} // namespace

bool writeXlsx(const Workbook &workbook, const QString &hostPath, QString *error)
{
    lxw_workbook *target = workbook_new(QFile::encodeName(hostPath).constData());
    if (!target) {
        *error = QStringLiteral("Die Arbeitsmappe konnte nicht angelegt werden.");
        return false;
    }
    lxw_error failure = LXW_NO_ERROR;
    for (int index = 0; index < workbook.sheets.size() && !failure; ++index) {
        const Worksheet &sheet = workbook.sheets[index];
        lxw_worksheet *added = workbook_add_worksheet(target, sheet.name.toUtf8().constData());
        if (!added) {
            failure = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        failure = writeSheet(added, sheet);
        if (index == workbook.activeSheet)
            worksheet_activate(added);
    }
    // Closing writes the file; it also frees the workbook after a failure.
    const lxw_error closed = workbook_close(target);
    if (failure || closed) {
        *error = reason(failure ? failure : closed);
        return false;
    }
    return true;
}

} // namespace spreadsheet
