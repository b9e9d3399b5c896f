#pragma once

#include "platform/registry/registry.h"

#include <QString>

namespace acad {

// The CAD system's own key under HKEY_LOCAL_MACHINE (and, for its profiles,
// under HKEY_CURRENT_USER).
inline const QString kAcadKey = QStringLiteral("Software\\Autodesk\\AutoCAD");

// The one release key the bridge prepares.
inline const QString kR15Key = kAcadKey + QStringLiteral("\\R15.0");

// The profiles key of a product of release 15 under HKEY_CURRENT_USER.
inline QString profilesKey(const QString &product)
{
    return kR15Key + u'\\' + product + QStringLiteral("\\Profiles");
}

// The current product key of release 15 (its CurVer); empty when none is set.
QString currentProduct();

// Whether a key lists a subkey of that name, compared without case.
bool hasSubKey(kv::RegRoot root, const QString &key, const QString &name);

} // namespace acad
