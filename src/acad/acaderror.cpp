#include "acad/acaderror.h"

void ACADERROR(const kv::Error &error)
{
    // Nothing to show or log: the routine that installed it decides.
    Q_UNUSED(error);
}
