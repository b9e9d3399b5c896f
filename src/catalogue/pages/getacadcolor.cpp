/*
 * Runs the colour dialog modally and maps any result but 1 to -1.
 */
#include "catalogue/pages/getacadcolor.h"

#include "acad/wdlgacadclrwahl.h"

int GETACADCOLOR(int colour, QWidget *owner, bool byLayer, bool byBlock)
{
    WDLGACADCLRWAHL dialog(owner, colour, byLayer, byBlock);
    dialog.exec();
    return dialog.Result() == 1 ? dialog.FARBE() : -1;
}
