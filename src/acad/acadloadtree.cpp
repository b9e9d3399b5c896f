#include "acad/acadloadtree.h"

#include "acad/acadtrace.h"
#include "acad/activeorcreated.h"
#include "acad/dockablecontainers.h"

void ACADLOADTREE()
{
    const QString control = QStringLiteral("ZA_Tree.OCX.1");
    const kv::AutomationRef containers = acad::activeOrCreated(acad::kDockableContainersProgId);
    if (containers.isNull())
        return;
    const kv::AutomationRef item = containers.getObject(QStringLiteral("Add"), {control});
    item.put(QStringLiteral("Caption"), QStringLiteral("Zonara"));
    if (!item.getObject(QStringLiteral("QueryInterface"), {control}).isNull())
        qCDebug(acad::lcAcad).noquote() << "Dockable container holds" << control;
}
