#include "settings/productlinks.h"

#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

namespace frame {

QString homepageSetting()
{
    return RegistryReadString(QStringLiteral("LM"), kProductKey, QStringLiteral("Homepage"));
}

QString supportMailSetting()
{
    return RegistryReadString(QStringLiteral("LM"), kProductKey, QStringLiteral("SupportMail"));
}

} // namespace frame
