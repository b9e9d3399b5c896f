#include "xbase/index/keyorder.h"

#include "platform/text/collation.h"

#include <algorithm>
#include <cstring>

namespace xbase {

int KeyOrder::compare(QByteArrayView a, QByteArrayView b) const
{
    const qsizetype n = std::min(a.size(), b.size());
    if (mKind == Kind::Bytes)
        return n ? std::memcmp(a.data(), b.data(), size_t(n)) : 0;
    return kv::Collation::traditional().compare(a.first(n), b.first(n));
}

} // namespace xbase
