/*
 * Builds the preferences object as a child of the application, then creates its Files and Profiles
 * objects with itself as their QObject parent.
 */
#include "cadsim/acadpreferences.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acadpreferencesfiles.h"
#include "cadsim/acadpreferencesprofiles.h"

namespace cadsim {

AcadPreferences::AcadPreferences(AcadApplication *application)
    : CadObject(application, application)
    , mFiles(new AcadPreferencesFiles(application, this))
    , mProfiles(new AcadPreferencesProfiles(application, this))
{
}

} // namespace cadsim
