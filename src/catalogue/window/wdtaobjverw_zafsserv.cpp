// Telling the family's designation server that the catalogue changed.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/cataloguetrace.h"

#include "platform/automation/activation.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"

void WDTAOBJVERW::CHKZAFSSERV(const QString &what)
{
    // The server is not kept: the next change asks for it again.
    try {
        const kv::AutomationRef server = kv::getOrCreateObject(QStringLiteral("ZAFSServ.Application"));
        if (kv::equalsNoCase(what, u"REFRESHLIST"))
            server.call(QStringLiteral("REFRESHOBJLIST"));
        else if (kv::equalsNoCase(what, u"RECORDCHANGE"))
            server.call(QStringLiteral("NOTIFY"), {10});
    } catch (const kv::Error &error) {
        // Mostly: the suite's designation server is not installed.
        qCDebug(catalogue::lcCatalogue).noquote() << "designation server not told:" << error.toString();
    }
}
