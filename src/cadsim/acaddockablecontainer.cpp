#include "cadsim/acaddockablecontainer.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationref.h"
#include "platform/text/lettercase.h"

namespace cadsim {

AcadDockableContainer::AcadDockableContainer(AcadApplication *application, QObject *parent, const QString &controlProgId)
    : CadObject(application, parent)
    , mControlProgId(controlProgId)
{
}

void AcadDockableContainer::Caption(const QVariant &value)
{
    mCaption = textArgument(value, QStringLiteral("Caption"));
}

void AcadDockableContainer::NewServer(const QVariant &server)
{
    if (!kv::AutomationRef::isObject(server))
        throw kv::automationError(kv::AutomationFault::ArgumentType, QStringLiteral("NewServer: Objekt erwartet."));
    mServer = server;
}

AcadDockableContainer *AcadDockableContainer::QueryInterface(const QString &interfaceName)
{
    return kv::equalsNoCase(interfaceName, mControlProgId) ? this : nullptr;
}

} // namespace cadsim
