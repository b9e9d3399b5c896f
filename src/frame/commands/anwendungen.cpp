// The outside programs of the menu "Anwendungen".

#include "frame/myshellwindow.h"

#include "gui/debug.h"
#include "gui/inifilespec.h"
#include "gui/startextern.h"
#include "settings/globals.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>

// The entry names a program, started as it is, without arguments and never
// through a shell; an entry that names no executable file starts nothing.
void MYSHELLWINDOW::ANWENDUNGEN_SICAD()
{
    const IniFileSpec ini(globals().gcDBKPath + QStringLiteral("ZONARA.INI"));
    const QString entry = ini.GetString(QStringLiteral("Verzeichnisse"), QStringLiteral("SICAD")).trimmed();
    const winpath::Environment &environment = winpath::Environment::instance();
    const QString program = entry.isEmpty() ? QString() : environment.absolute(entry);
    const std::optional<QString> host = program.isEmpty() ? std::nullopt : environment.tryResolve(program);
    if (!host || !QFileInfo(*host).isFile() || !QFileInfo(*host).isExecutable()) {
        qCDebug(kv::lcKv).noquote() << "ANWENDUNGEN_SICAD: no program to start:" << entry;
        return;
    }
    StartExtern(program, QString());
}

void MYSHELLWINDOW::ANWENDUNGEN_EDBS()
{
    kv::ui().messages->show({.owner = this,
                             .text = QStringLiteral("Dieses Programm ist nicht auf Ihrer Festplatte installiert!"),
                             .caption = QStringLiteral("EDBS-Daten einlesen"),
                             .icon = kv::MessageIcon::Information});
}
