#include "frame/start/provisional_updatecheck.h"

#include "frame/kv/debug.h"

bool CHKFORUPDATE()
{
    qCDebug(kv::lcKv) << "update check: no FTP client, the update server is not asked";
    return false;
}
