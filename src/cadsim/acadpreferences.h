#pragma once

#include "cadsim/cadobject.h"

namespace cadsim {

class AcadPreferencesFiles;
class AcadPreferencesProfiles;

// The options of the 2000 family: files and profiles.
class AcadPreferences : public CadObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("cadsim/acadpreferencesfiles.h")
    Q_MOC_INCLUDE("cadsim/acadpreferencesprofiles.h")

public:
    explicit AcadPreferences(AcadApplication *application);

    // The paths: support, plot styles, templates.
    Q_INVOKABLE KV_AUTOMATION AcadPreferencesFiles *Files() const { return mFiles; }

    // The profiles.
    Q_INVOKABLE KV_AUTOMATION AcadPreferencesProfiles *Profiles() const { return mProfiles; }

private:
    AcadPreferencesFiles *mFiles;
    AcadPreferencesProfiles *mProfiles;
};

} // namespace cadsim
