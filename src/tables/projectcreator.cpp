#include "tables/projectcreator.h"

#include "settings/globals.h"

#include "xbase/table.h"

#include "platform/text/codepage.h"

namespace tables {

QString projectCreator(const xbase::Table &projects)
{
    const QString name = globals().gcComputerName;
    const int pos = projects.fieldPos(u"ERZEUGER");
    if (pos <= 0)
        return name;
    QString stored = kv::decode(kv::encode(name, projects.codePage()).left(projects.field(pos).length),
                                projects.codePage());
    while (stored.endsWith(u' '))
        stored.chop(1);
    return stored;
}

} // namespace tables
