#include "settings/gettbpasswort.h"

#include "frame/kv/wdlgeingabe.h"

QString GETTBPASSWORT()
{
    wdlgEingabe dialog(nullptr, QStringLiteral("Bitte geben Sie das Passwort für die Topobase ein"), true,
                       QStringLiteral("Topobase"));
    dialog.Show();
    return dialog.EINGABE();
}
