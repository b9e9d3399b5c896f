#include "projects/balancetable.h"

#include "platform/text/lettercase.h"

namespace projects {

QString balanceTablePath(const QString &attributeFolder, const QString &drawingName)
{
    QString name = kv::upper(drawingName);
    if (name.endsWith(u".DWG"))
        name.replace(name.size() - 4, 4, QStringLiteral(".DBF"));
    return attributeFolder + QStringLiteral("FL_") + name;
}

} // namespace projects
