/*
 * Gives the active profile's name from the application, switches profiles through profileaccess,
 * and copies profiles in the system's Installation after checking both names here.
 */
#include "cadsim/acadpreferencesprofiles.h"

#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "cadsim/profileaccess.h"

namespace cadsim {

AcadPreferencesProfiles::AcadPreferencesProfiles(AcadApplication *application, QObject *parent)
    : CadObject(application, parent)
{
}

QString AcadPreferencesProfiles::ActiveProfile() const
{
    return application()->activeProfile();
}

void AcadPreferencesProfiles::ActiveProfile(const QVariant &name)
{
    profileaccess::activate(*application(), name);
}

void AcadPreferencesProfiles::CopyProfile(const QString &from, const QString &to)
{
    // Both checks run before copyProfile, and fail throws, so nothing is copied when either check
    // fails.
    Installation &installation = system()->installation();
    if (!installation.hasProfile(from))
        fail(QStringLiteral("Das Profil \"%1\" ist nicht vorhanden.").arg(from));
    // A target that is blank after trimming, contains a backslash (for example "A\B") or already
    // exists is refused.
    if (to.trimmed().isEmpty() || to.contains(u'\\') || installation.hasProfile(to))
        fail(QStringLiteral("Das Profil \"%1\" kann nicht angelegt werden.").arg(to));
    installation.copyProfile(from, to);
}

} // namespace cadsim
