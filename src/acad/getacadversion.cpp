#include "acad/getacadversion.h"

#include "acad/acadregistry.h"

#include "gui/registryaccess.h"

namespace {

// A value below the CAD system's key; empty when a key name on the way is
// empty, so that a missing CurVer never reads the key above it.
QString acadValue(const QStringList &keys, const QString &name)
{
    QString path = acad::kAcadKey;
    for (const QString &key : keys) {
        if (key.isEmpty())
            return {};
        path += u'\\' + key;
    }
    return kv::registryReadString(kv::RegRoot::LocalMachine, path, name);
}

} // namespace

QString GETACADVERSION()
{
    const QString release = acadValue({}, QStringLiteral("CurVer"));
    const QString product = acadValue({release}, QStringLiteral("CurVer"));
    return acadValue({release, product}, QStringLiteral("ProductName")) + QStringLiteral(", Release ")
           + acadValue({release, product}, QStringLiteral("Release"));
}
