#include "frame/settings/deb.h"

void DEB(const QVariant &)
{
}
