#include "frame/projectkey.h"

#include "frame/replaceumlauts.h"

#include "platform/text/lettercase.h"

namespace frame {

QString projectKey(const QString &name)
{
    return kv::upper(REPLACEUMLAUTS(name).replace(u' ', u'_'));
}

} // namespace frame
