#include "frame/myshellwindow.h"

#include "gui/menudispatch.h"
#include "gui/windowclasses.h"

#include "gui/debug.h"

#include <memory>

void MYSHELLWINDOW::OBJVERWSECURITY()
{
    QWidget *dialog = frame::WindowClasses::instance().create(u"WDLGOBJVERWSECURITY", this);
    if (!dialog) {
        debug(QStringLiteral("OBJVERWSECURITY: kein Sicherheitsdialog vorhanden"));
        return;
    }
    // Modal: it has ended when Show returns, and goes with it.
    const std::unique_ptr<QWidget> ended(dialog);
    frame::showCreatedWindow(this, dialog);
}
