#pragma once

#include "cadsim/cadobject.h"

#include <QString>
#include <QVariant>

namespace cadsim {

// The options of release 14: support path and profile directly, no Files object.
class AcadPreferencesR14 : public CadObject
{
    Q_OBJECT

public:
    explicit AcadPreferencesR14(AcadApplication *application);

    // The support path: folders separated by ";".
    Q_INVOKABLE KV_AUTOMATION QString SupportPath() const;
    Q_INVOKABLE KV_PROPPUT void SupportPath(const QVariant &value);

    // The active profile.
    Q_INVOKABLE KV_AUTOMATION QString ActiveProfile() const;
    Q_INVOKABLE KV_PROPPUT void ActiveProfile(const QVariant &name);
};

} // namespace cadsim
