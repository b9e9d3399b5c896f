#include "balances/viewer/excelinstalled.h"

#include "platform/automation/progidregistry.h"

// The spreadsheet program counts as installed when its version-specific
// ProgID is registered with the automation layer; the look-up of a Windows
// installation (class keys, the server's program file) has no counterpart here.

namespace {

const QString kExcel2000 = QStringLiteral("Excel.Application.9");
const QString kExcel97 = QStringLiteral("Excel.Application.8");

} // namespace

bool ISEXCELINSTALLED()
{
    const kv::ProgIdRegistry &registry = kv::ProgIdRegistry::instance();
    return registry.isRegistered(kExcel2000) || registry.isRegistered(kExcel97);
}

QVariant GETEXCELVERSION()
{
    const kv::ProgIdRegistry &registry = kv::ProgIdRegistry::instance();
    if (registry.isRegistered(kExcel2000))
        return QStringLiteral("Excel2000");
    if (registry.isRegistered(kExcel97))
        return QStringLiteral("Excel97");
    return {};
}
