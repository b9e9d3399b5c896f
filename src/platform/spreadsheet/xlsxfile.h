#pragma once

#include "platform/spreadsheet/workbook.h"

#include <QString>

namespace spreadsheet {

// Writes the workbook as an .xlsx file at a host path (libxlsxwriter): the
// sheets in index order with their names, texts as texts (never a formula or
// a number, whatever they hold), numbers as numbers, the fitted columns at
// their widths, the active sheet active. False with a reason when the file
// could not be written completely.
bool writeXlsx(const Workbook &workbook, const QString &hostPath, QString *error);

} // namespace spreadsheet
