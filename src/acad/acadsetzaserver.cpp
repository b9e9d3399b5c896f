#include "acad/acadsetzaserver.h"

#include "acad/activeorcreated.h"
#include "acad/dockablecontainers.h"

#include "platform/text/lettercase.h"

void ACADSETZASERVER(const QVariant &server)
{
    const kv::AutomationRef containers = acad::activeOrCreated(acad::kDockableContainersProgId);
    if (containers.isNull())
        return;
    const int count = containers.get(QStringLiteral("Count")).toInt();
    for (int i = 0; i < count; ++i) {
        const kv::AutomationRef item = containers.getObject(QStringLiteral("Item"), {i});
        if (kv::upper(item.get(QStringLiteral("Caption")).toString()) == u"ZONARA") {
            item.call(QStringLiteral("ShowPropPages"));
            item.call(QStringLiteral("NewServer"), {server});
        }
    }
}
