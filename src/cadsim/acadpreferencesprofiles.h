#pragma once

#include "cadsim/cadobject.h"

#include <QString>
#include <QVariant>

namespace cadsim {

// The profiles of the 2000 family.
class AcadPreferencesProfiles : public CadObject
{
    Q_OBJECT

public:
    AcadPreferencesProfiles(AcadApplication *application, QObject *parent);

    // The active profile.
    Q_INVOKABLE KV_AUTOMATION QString ActiveProfile() const;
    // Makes an existing profile active; fails for a profile that does not exist.
    Q_INVOKABLE KV_PROPPUT void ActiveProfile(const QVariant &name);

    // Copies a profile to a new one; fails when the source is missing or the target exists.
    Q_INVOKABLE KV_AUTOMATION void CopyProfile(const QString &from, const QString &to);
};

} // namespace cadsim
