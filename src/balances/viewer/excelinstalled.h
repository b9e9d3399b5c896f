#pragma once

#include <QVariant>

// Whether the spreadsheet program (Excel 2000 or Excel 97) is installed as a
// local automation server; the balance viewer asks once when it opens and
// shows its Excel button only then.
bool ISEXCELINSTALLED();

// "Excel2000" or "Excel97" for the installed spreadsheet program; no value
// when none is. The viewer's Excel button is captioned "&" and this text.
QVariant GETEXCELVERSION();
