#include "frame/openlawtext.h"

#include "frame/kv/debug.h"

// Stands in until the law texts and help files come: opens nothing.
int OPENLAWTEXT(const QString &fileName)
{
    debug(QStringLiteral("OPENLAWTEXT %1: noch keine Gesetzestexte").arg(fileName));
    return 0;
}
