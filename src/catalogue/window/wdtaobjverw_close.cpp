// Closing the window: the record first, then the drawing side's pop-up when
// the drawing side opened the window for a key.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/cataloguetrace.h"

#include "frame/myshellwindow.h"

#include "platform/automation/activation.h"
#include "platform/error/error.h"

bool WDTAOBJVERW::QUERYCLOSE()
{
    bool mayClose = true;
    if (xbase::Table *table = boundTable(); table && table->isOpen()) {
        mayClose = SAVERECORD();
        if (mayClose) {
            UNLINKALLTABS();
            table->close();
        }
    }
    // The pop-up comes back over the CAD system only when the window goes.
    if (mayClose && LOPENEDFORCODE()) {
        try {
            kv::getActiveObject(QStringLiteral("ZAFSServ.Application")).call(QStringLiteral("SHOWPOPUP"));
            if (mShell)
                mShell->showMinimized();
        } catch (const kv::Error &error) {
            qCDebug(catalogue::lcCatalogue).noquote() << "no designation pop-up:" << error.toString();
        }
    }
    return mayClose;
}
