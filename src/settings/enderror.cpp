/*
 * Writes the error's text to the debug log only; the user sees nothing.
 */
#include "settings/enderror.h"

#include "gui/debug.h"

void ENDERROR(const kv::Error &error)
{
    qCDebug(kv::lcKv).noquote() << "ended quietly:" << error.toString();
}
