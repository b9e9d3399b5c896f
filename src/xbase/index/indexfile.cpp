#include "xbase/index/indexfile.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/newfile.h"
#include "xbase/index/ntxfile.h"

#include "platform/text/lettercase.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace xbase {

IndexFile::IndexFile(QString hostPath, QString windowsName, IndexFormat format)
    : mHostPath(std::move(hostPath)), mWindowsName(std::move(windowsName)), mFormat(format)
{
}

IndexContent IndexFile::readCatalogue() const
{
    return mFormat == IndexFormat::Cdx ? CdxFile::read(mHostPath, CdxFile::ReadMode::Catalogue)
                                       : NtxFile::read(mHostPath, NtxFile::ReadMode::Catalogue);
}

IndexContent IndexFile::readKeys() const
{
    return mFormat == IndexFormat::Cdx ? CdxFile::read(mHostPath, CdxFile::ReadMode::Keys)
                                       : NtxFile::read(mHostPath, NtxFile::ReadMode::Keys);
}

OrderKeys *IndexFile::order(const QString &name) const
{
    for (const auto &order : mOrders) {
        if (kv::equalsNoCase(order->info().name, name))
            return order.get();
    }
    return nullptr;
}

OrderKeys &IndexFile::setOrder(std::unique_ptr<OrderKeys> order)
{
    mDirty = true;
    if (mFormat == IndexFormat::Ntx)
        mOrders.clear();
    for (auto &existing : mOrders) {
        if (kv::equalsNoCase(existing->info().name, order->info().name)) {
            existing = std::move(order);
            return *existing;
        }
    }
    mOrders.push_back(std::move(order));
    return *mOrders.back();
}

void IndexFile::noteChange()
{
    mDirty = true;
    // Count on from the file's number: two processes that both started from
    // the same number must not end on the same one.
    mCounter = fileCounter().value_or(mCounter) + 1;
    const bool written = mFormat == IndexFormat::Cdx ? CdxFile::setChangeCounter(mHostPath, mCounter)
                                                     : NtxFile::setChangeCounter(mHostPath, mCounter);
    if (written)
        mStamp = currentStamp();
}

bool IndexFile::save(QString *error)
{
    ++mCounter;
    const auto writeTo = [&](const QString &path, QString *reason) {
        if (mFormat == IndexFormat::Cdx) {
            std::vector<TagKeys> tags;
            for (const auto &order : mOrders)
                tags.push_back(order->toTagKeys());
            return CdxFile::write(path, tags, mCounter, reason);
        }
        return !mOrders.empty() && NtxFile::write(path, mOrders.front()->toTagKeys(), quint16(mCounter), reason);
    };
    bool ok = false;
    if (QFileInfo::exists(mHostPath)) {
        ok = writeTo(mHostPath, error);
    } else {
        // A new file never replaces one that another process made meanwhile:
        // that one stays, and its state counts as a change from outside.
        switch (writeNewFile(mHostPath, writeTo, error)) {
        case NewFile::Created:
            ok = true;
            break;
        case NewFile::Exists:
            mDirty = false;
            return true;
        case NewFile::Failed:
            break;
        }
    }
    if (ok) {
        mDirty = false;
        mStamp = currentStamp();
    }
    return ok;
}

bool IndexFile::changedOutside() const
{
    const Stamp now = currentStamp();
    if (now == mStamp)
        return false;
    // Same file, only touched: it counts when the counter moved.
    if (now.exists && mStamp.exists && now.inode == mStamp.inode && now.size == mStamp.size) {
        const std::optional<quint32> counter = fileCounter();
        const quint32 mask = mFormat == IndexFormat::Ntx ? 0xFFFFu : 0xFFFFFFFFu;
        return !counter || *counter != (mCounter & mask);
    }
    return true;
}

void IndexFile::acceptOutsideState()
{
    mStamp = currentStamp();
    if (const std::optional<quint32> counter = fileCounter())
        mCounter = *counter;
}

IndexFile::Stamp IndexFile::currentStamp() const
{
    Stamp stamp;
    struct stat info;
    if (::stat(QFile::encodeName(mHostPath).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

std::optional<quint32> IndexFile::fileCounter() const
{
    return mFormat == IndexFormat::Cdx ? CdxFile::changeCounter(mHostPath) : NtxFile::changeCounter(mHostPath);
}

} // namespace xbase
