#include "acad/acadregistry.h"

#include "gui/registryaccess.h"
#include "platform/text/lettercase.h"

#include <algorithm>

namespace acad {

QString currentProduct()
{
    return kv::registryReadString(kv::RegRoot::LocalMachine, kR15Key, QStringLiteral("CurVer"));
}

bool hasSubKey(kv::RegRoot root, const QString &key, const QString &name)
{
    const QStringList names = kv::registrySubKeys(root, key);
    return std::any_of(names.begin(), names.end(), [&](const QString &entry) { return kv::equalsNoCase(entry, name); });
}

} // namespace acad
