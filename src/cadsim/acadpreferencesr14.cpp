/*
 * Gives release 14's flat preferences: the support path and active profile sit directly on this
 * object and use the same profileaccess calls and Installation value as the Files and Profiles
 * objects.
 */
#include "cadsim/acadpreferencesr14.h"

#include "cadsim/acadapplication.h"
#include "cadsim/installation.h"
#include "cadsim/profileaccess.h"

namespace cadsim {

// Its QObject parent is the application itself.
AcadPreferencesR14::AcadPreferencesR14(AcadApplication *application)
    : CadObject(application, application)
{
}

QString AcadPreferencesR14::SupportPath() const
{
    return profileaccess::value(*application(), Installation::kSupportPathValue);
}

void AcadPreferencesR14::SupportPath(const QVariant &value)
{
    profileaccess::setValue(*application(), Installation::kSupportPathValue, value, QStringLiteral("SupportPath"));
}

QString AcadPreferencesR14::ActiveProfile() const
{
    return application()->activeProfile();
}

void AcadPreferencesR14::ActiveProfile(const QVariant &name)
{
    profileaccess::activate(*application(), name);
}

} // namespace cadsim
