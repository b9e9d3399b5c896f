#include "cadsim/profileaccess.h"

#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "platform/automation/automationerror.h"
#include "platform/text/lettercase.h"

namespace cadsim::profileaccess {

QString value(const AcadApplication &application, const QString &name)
{
    return application.cadSystem()->installation().profileValue(application.activeProfile(), name);
}

void setValue(AcadApplication &application, const QString &name, const QVariant &value, const QString &member)
{
    application.cadSystem()->installation().setProfileValue(application.activeProfile(), name, CadObject::textArgument(value, member));
}

void activate(AcadApplication &application, const QVariant &name)
{
    const QString wanted = CadObject::textArgument(name, QStringLiteral("ActiveProfile"));
    const Installation &installation = application.cadSystem()->installation();
    for (const QString &profile : installation.profiles()) {
        if (kv::equalsNoCase(profile, wanted)) {
            application.setActiveProfile(profile);
            return;
        }
    }
    throw kv::automationError(kv::AutomationFault::Exception,
                              QStringLiteral("Das Profil \"%1\" ist nicht vorhanden.").arg(wanted));
}

} // namespace cadsim::profileaccess
