/*
 * Shows the input dialog without an owner and returns the text it holds once Show returns.
 */
#include "settings/gettbpasswort.h"

#include "gui/wdlgeingabe.h"

QString GETTBPASSWORT()
{
    wdlgEingabe dialog(nullptr, QStringLiteral("Bitte geben Sie das Passwort für die Topobase ein"), true,
                       QStringLiteral("Topobase"));
    dialog.Show();
    return dialog.EINGABE();
}
