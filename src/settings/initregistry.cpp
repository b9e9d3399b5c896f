/*
 * Writes the two product-key defaults under the current user. The profile name has its spaces
 * turned into underscores before it is written.
 */
#include "settings/initregistry.h"

#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

void INITREGISTRY(const QString &defaultFilePath)
{
    RegistryWrite(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("WorkDir"), defaultFilePath);
    RegistryWrite(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("StandardProfile"),
                  QStringLiteral("Zonara Korvanel 5").replace(u' ', u'_'));
}
