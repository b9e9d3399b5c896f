#pragma once

#include "platform/spreadsheet/workbook.h"

#include <QString>

namespace spreadsheet {

// A workbook handed to the user, and what became of it.
struct ShownWorkbook
{
    Workbook workbook;
    QString file;        // the .xlsx file in Windows form (host form when drive C: does not reach it)
    bool written = false;
    bool opened = false; // the desktop's program for it was started
};

// The folder of the prefix the workbooks go to, host form: "Arbeitsmappen" on
// drive C:, readable by its owner alone.
QString workbookFolder();

// Hands a workbook to the user as a spreadsheet file: written as .xlsx under a
// new name "<stem> <date> <time>.xlsx" (" (2)" and on before the extension
// when that is taken; nothing is ever overwritten) in workbookFolder(), first
// under a temporary name, then linked to its own; then opened with the
// desktop's program for it. When it cannot be written, or nothing opens it,
// a warning names the file.
ShownWorkbook showWorkbook(const Workbook &workbook, const QString &stem);

} // namespace spreadsheet
