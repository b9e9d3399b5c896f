#include "frame/myshellwindow.h"

#include "frame/menudispatch.h"
#include "frame/start/kor2000.h"

#include "balances/services/schemawindow.h"
#include "platform/ui/uiservices.h"
#include "tables/restoreworkpath.h"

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
    if (QWidget *window = balances::createSchemaWindow(this))
        frame::showCreatedWindow(this, window);
    RESTOREWORKPATH();
}
