#include "projects/drawingkey.h"

#include "platform/text/codepage.h"
#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"

namespace projects {

QString drawingKeyPrefix(double projectNumber, const QString &name, int nameWidth)
{
    // A character the table cannot hold is stored as '?': so it is compared.
    const QString stored = kv::decode(kv::encode(name));
    return kv::xbaseStr(projectNumber, 8, 0) + kv::upper(stored).leftJustified(qMax(nameWidth, 0), u' ', true);
}

QString drawingKey(double projectNumber, const QString &name, int nameWidth, const QDate &date)
{
    return drawingKeyPrefix(projectNumber, name, nameWidth) + kv::dateToDtos(date);
}

} // namespace projects
