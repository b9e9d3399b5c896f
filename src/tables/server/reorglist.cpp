#include "tables/server/reorglist.h"

#include "tables/server/filetools.h"

namespace tables {

bool writeIndexReorganisation(const QString &workFolder)
{
    return writeFile(workFolder + QStringLiteral("REORG.TXT"), QByteArrayLiteral("DBK\\*.NTX\r\nDBK\\*.CDX\r\n"));
}

} // namespace tables
