#include "frame/myshellwindow.h"

#include "frame/kv/debug.h"

// Stands in until the object management comes: opens nothing.
void MYSHELLWINDOW::EXTRASOBJEKTVERWALTUNG(const QVariant &key, const QVariant &page)
{
    debug(QStringLiteral("EXTRASOBJEKTVERWALTUNG %1 %2: noch keine Objektverwaltung")
              .arg(key.toString(), page.toString()));
}
