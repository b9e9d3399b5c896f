#include "catalogue/profiles/profilecatalogueservices.h"

#include "catalogue/profiles/profilefiles.h"
#include "catalogue/profiles/updateobjektdbs.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/currentprofile.h"
#include "catalogue/services/dbobjprof.h"

namespace catalogue {

ProfileCatalogueServices::Profile ProfileCatalogueServices::currentProfile()
{
    DBOBJPROF profiles;
    QString name = storedCurrentProfile();
    if (name.isEmpty() || !profiles.LocateProfile(name)) {
        if (!name.isEmpty())
            qCDebug(lcCatalogue).noquote() << "no object profile" << name << "- the current profile is" << kStandardProfile;
        name = kStandardProfile;
        if (!profiles.LocateProfile(name))
            return {};
    }
    return {name, profiles.FieldGetTrim(u"DATEI").trimmed()};
}

QString ProfileCatalogueServices::currentDesignationTable()
{
    const Profile profile = currentProfile();
    if (!profile.designationTable.isEmpty())
        makeMissingDesignationTable(profile.designationTable);
    return profile.designationTable;
}

QString ProfileCatalogueServices::currentProfileName()
{
    return currentProfile().name;
}

void ProfileCatalogueServices::prepareProfileTable()
{
    makeMissingProfileTable();
}

ProfileMerge ProfileCatalogueServices::updateObjectProfiles()
{
    return ProfileUpdate().run();
}

void installCatalogueServices()
{
    setCatalogueServices(std::make_unique<ProfileCatalogueServices>());
}

} // namespace catalogue
