/*
 * An empty function: calling it has no effect and returns at once.
 */
#include "gui/memcheckpoint.h"

void MEMCHECKPOINT()
{
}
