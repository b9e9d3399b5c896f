#include "frame/myshellwindow.h"

#include "gui/inifilespec.h"
#include "settings/globals.h"
#include "options/wdlgextras.h"
#include "platform/winpath/winpath.h"

namespace {

// The options dialog reads "Zonara.INI" of the current folder, which is to be
// the work folder's; another window may have left a different one current.
void runOptionsDialog(QWidget *owner)
{
    winpath::Environment::instance().setCurrentDir(globals().gcDBKPath);
    WDLGEXTRAS dialog(owner);
    dialog.Show();
}

} // namespace

void MYSHELLWINDOW::EXTRASVOREINSTELLUNGEN()
{
    runOptionsDialog(this);
}

void MYSHELLWINDOW::EXTRASVERZEICHNISSE()
{
    runOptionsDialog(this);
}

void MYSHELLWINDOW::CHKSYSTEMPATHS()
{
    const IniFileSpec ini(globals().gcDBKPath + QStringLiteral("ZONARA.INI"));
    if (ini.GetString(QStringLiteral("Verzeichnisse"), QStringLiteral("AutoCAD")).isEmpty())
        EXTRASVOREINSTELLUNGEN();
}
