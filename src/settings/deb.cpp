/*
 * Takes its value unnamed; the body is empty, so the call has no effect.
 */
#include "settings/deb.h"

void DEB(const QVariant &)
{
}
