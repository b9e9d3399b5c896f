#include "frame/myshellwindow.h"

#include "gui/menudispatch.h"
#include "frame/start/kor2000.h"
#include "gui/windowclasses.h"

#include "gui/debug.h"
#include "platform/error/error.h"
#include "platform/ui/uiservices.h"
#include "tables/restoreworkpath.h"

// The schema editor is a window class of the balances, which makes itself
// known by name at start. Each use opens a new editor.
void MYSHELLWINDOW::EXTRASFLBIL()
{
    const auto *application = qobject_cast<const KOR2000 *>(owner());
    if (application && application->LFLBILOPEN().toBool()) {
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Ich kann die Flächenbilanzverwaltung nicht laden,\r\n"
                                                        "wenn eine Flächenbilanz angezeigt wird!\r\n"
                                                        "Bitte schließen Sie das Flächenbilanzfenster!"),
                                 .caption = QStringLiteral("Flächenbilanz"),
                                 .icon = kv::MessageIcon::Warning});
        return;
    }
    // The schema tables lie in the work folder, which the editor opens as the
    // current one; a command before may have left another current.
    RESTOREWORKPATH();
    QWidget *window = nullptr;
    try {
        window = frame::WindowClasses::instance().create(u"WDTAFLBILDEF", this);
        if (!window)
            debug(QStringLiteral("EXTRASFLBIL: keine Verwaltung der Flächenbilanzen vorhanden"));
    } catch (const kv::Error &) {
        // the error handler has told the user why a table did not open
    }
    if (window)
        frame::showCreatedWindow(this, window);
    RESTOREWORKPATH();
}
