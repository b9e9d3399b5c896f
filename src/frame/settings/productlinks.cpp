#include "frame/settings/productlinks.h"

#include "frame/kv/registryaccess.h"
#include "frame/settings/registrykeys.h"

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
