/*
 * Opens and closes each schema server once, so that construction creates any missing table and
 * orders. A failure is only traced, and the next table is still tried.
 */
#include "balances/services/chkflbilindex.h"

#include "balances/services/balancestrace.h"
#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"

#include "platform/error/error.h"

namespace {

template<typename Server>
void openAndClose()
{
    try {
        Server server;
        server.Close();
    } catch (const kv::Error &error) {
        qCDebug(balances::lcBalances).noquote() << "schema table not prepared:" << error.toString();
    }
}

} // namespace

void CHKFLBILINDEX()
{
    openAndClose<dbFlBil>();
    openAndClose<dbFlBilDef>();
}
