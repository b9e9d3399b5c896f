#include "platform/spreadsheet/xlsxfile.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

namespace spreadsheet {

namespace {

QString reason(lxw_error status)
{
    return QString::fromUtf8(lxw_strerror(status));
}

// Writes one sheet's widths and cells, row after row (which the constant
// memory mode asks); the first failure's status.
lxw_error writeSheet(lxw_worksheet *target, const Worksheet &sheet)
{
    for (auto it = sheet.columnWidths.cbegin(); it != sheet.columnWidths.cend(); ++it) {
        const lxw_col_t column = lxw_col_t(it.key() - 1);
        if (const lxw_error status = worksheet_set_column(target, column, column, it.value(), nullptr))
            return status;
    }
    for (const Worksheet::Row &row : sheet.rows()) {
        const lxw_row_t rowNumber = lxw_row_t(row.number - 1);
        for (const Worksheet::Cell &cell : row.cells) {
            const lxw_col_t column = lxw_col_t(cell.column - 1);
            lxw_error status = LXW_NO_ERROR;
            switch (cell.kind) {
            case Worksheet::Cell::Kind::Number:
                status = worksheet_write_number(target, rowNumber, column, cell.number, nullptr);
                break;
            case Worksheet::Cell::Kind::Bool:
                status = worksheet_write_boolean(target, rowNumber, column, cell.truth, nullptr);
                break;
            case Worksheet::Cell::Kind::Text:
                status = worksheet_write_string(target, rowNumber, column, sheet.utf8(cell).data(), nullptr);
                break;
            }
            if (status)
                return status;
        }
    }
    return LXW_NO_ERROR;
}

} // namespace

bool writeXlsx(const Workbook &workbook, const QString &hostPath, QString *error)
{
    // Each row goes to the file as it is written, instead of all of them
    // being kept by the library too; its temporary files lie beside the file.
    QByteArray folder = QFile::encodeName(QFileInfo(hostPath).absolutePath());
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    lxw_workbook *target = workbook_new_opt(QFile::encodeName(hostPath).constData(), &options);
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
