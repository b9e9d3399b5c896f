#pragma once

#include <QVariant>

// Whether the spreadsheet program (Excel 2000 or Excel 97) is installed: its
// ProgID "Excel.Application.9" or ".8" is registered with the automation
// layer. The balance viewer asks once when it opens and shows its Excel
// button only then.
bool ISEXCELINSTALLED();

// "Excel2000" or "Excel97" for the installed spreadsheet program; no value
// when none is. The viewer's Excel button is captioned "&" and this text.
QVariant GETEXCELVERSION();
