#include "balances/viewer/excelinstalled.h"

// Stand in until the spreadsheet export exists: no spreadsheet program counts
// as installed, so the viewer hides its Excel button and never calls the
// pages' exports.

bool ISEXCELINSTALLED()
{
    return false;
}

QVariant GETEXCELVERSION()
{
    return {};
}
