/*
 * Keeps a single Globals instance, created on the first call with the default work folder.
 */
#include "settings/globals.h"

#include "gui/kv_logfile.h"

Globals::Globals()
    : workFolder(QStringLiteral("C:\\ZONARA\\DBK\\"))
{
}

Globals::~Globals() = default;

Globals &globals()
{
    static Globals instance;
    return instance;
}
