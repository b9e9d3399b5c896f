#include "tables/server/tableclaim.h"

#include "xbase/lockmap.h"
#include "xbase/tablefile.h"

#include "platform/winpath/winpath.h"

#include <QFileInfo>

namespace tables {

TableClaim::TableClaim(const QString &tablePath)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(tablePath);
    if (!host)
        return;
    // No table file, no handle on it (a folder of that name is the caller's business).
    if (!QFileInfo(*host).isFile()) {
        mState = State::NoTable;
        return;
    }
    if (xbase::TableFile::isOpen(*host)) {
        mState = State::OpenHere;
        return;
    }
    // The exclusive lock of the open byte is what an exclusive open takes; a
    // file that cannot be written cannot carry it.
    if (mFile.open(*host, true, tablePath) && mFile.tryLock(xbase::lockmap::kOpenByte, 1, true))
        mState = State::Granted;
}

} // namespace tables
