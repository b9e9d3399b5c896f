#include "frame/myshellwindow.h"

#include "gui/menudispatch.h"
#include "gui/windowclasses.h"

#include "gui/debug.h"
#include "platform/error/error.h"

// The object-profile window is a window class of the catalogue, which makes
// itself known by name at start; every call opens a further one.
void MYSHELLWINDOW::OBJEKTPROFILE()
{
    QWidget *window = nullptr;
    try {
        window = frame::WindowClasses::instance().create(u"WDTAOBJEKTPROFIL", this);
    } catch (const kv::Error &) {
        return; // the error handler has told the user why the profile table did not open
    }
    if (!window) {
        debug(QStringLiteral("OBJEKTPROFILE: kein Fenster der Objektprofile vorhanden"));
        return;
    }
    frame::showCreatedWindow(this, window);
}
