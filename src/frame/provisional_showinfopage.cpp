#include "frame/showinfopage.h"

#include "frame/kv/debug.h"

// Stands in until the about page comes: opens nothing.
void SHOWINFOPAGE(QObject *)
{
    debug(QStringLiteral("SHOWINFOPAGE: noch keine Infoseite"));
}
