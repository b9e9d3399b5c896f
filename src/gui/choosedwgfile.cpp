/*
 * Opens the file dialog of the ui services, filtered to DWG drawings, and returns the first chosen
 * file.
 */
#include "gui/choosedwgfile.h"

#include "platform/ui/uiservices.h"

QString CHOOSEDWGFILE(QWidget *owner)
{
    const kv::FileChoice choice = kv::ui().files->chooseFiles(
        {.owner = owner,
         .filters = {{QStringLiteral("AutoCAD-Zeichnungen"), QStringLiteral("*.DWG")}},
         .initialName = QStringLiteral("*.DWG")});
    // value(0) gives an empty string when the dialog returned no file.
    return choice.files.value(0);
}
