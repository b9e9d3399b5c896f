#include "frame/myshellwindow.h"

#include "frame/kv/inifilespec.h"
#include "frame/settings/globals.h"
#include "options/wdlgextras.h"
#include "platform/winpath/winpath.h"

void MYSHELLWINDOW::EXTRASVOREINSTELLUNGEN()
{
    WDLGEXTRAS dialog(this);
    dialog.Show();
}

void MYSHELLWINDOW::EXTRASVERZEICHNISSE()
{
    winpath::Environment::instance().setCurrentDir(globals().gcDBKPath);
    WDLGEXTRAS dialog(this);
    dialog.Show();
}

void MYSHELLWINDOW::CHKSYSTEMPATHS()
{
    const IniFileSpec ini(globals().gcDBKPath + QStringLiteral("ZONARA.INI"));
    if (ini.GetString(QStringLiteral("Verzeichnisse"), QStringLiteral("AutoCAD")).isEmpty())
        EXTRASVOREINSTELLUNGEN();
}
