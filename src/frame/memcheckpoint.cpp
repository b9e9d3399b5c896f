#include "frame/memcheckpoint.h"

void MEMCHECKPOINT()
{
}
