#include "xbase/index/indexfile.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/cdxtree.h"
#include "xbase/index/newfile.h"
#include "xbase/index/ntxfile.h"
#include "xbase/index/ntxtree.h"

#include "platform/text/lettercase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace xbase {

IndexFile::IndexFile(QString hostPath, QString windowsName, IndexFormat format)
    : mHostPath(std::move(hostPath))
    , mWindowsName(std::move(windowsName))
    , mFormat(format)
    , mJournal(std::make_unique<IndexJournal>(mHostPath))
{
}

IndexFile::~IndexFile()
{
    mOrders.clear();
    mPages.reset();
    if (!mPrivatePath.isEmpty()) {
        QFile::remove(mPrivatePath);
        QFile::remove(mJournal->path());
    }
}

std::unique_ptr<PageFile> IndexFile::makePages(const QString &path) const
{
    if (mFormat == IndexFormat::Cdx)
        return std::make_unique<PageFile>(path, CdxFile::kPageSize, CdxFile::kHeaderSize, CdxFile::counterField());
    return std::make_unique<PageFile>(path, NtxFile::kPageSize, NtxFile::kHeaderSize, NtxFile::counterField());
}

IndexFile::Catalogue IndexFile::open(bool writable)
{
    Catalogue catalogue;
    if (!QFileInfo::exists(mHostPath)) {
        catalogue.reason = QStringLiteral("Die Indexdatei %1 fehlt.").arg(mWindowsName);
        return catalogue;
    }
    catalogue.status = IndexContent::Damaged;
    mPages = makePages(mHostPath);
    QString reason;
    if (!mPages->open(writable, &reason) && !(writable && mPages->open(false, &reason))) {
        catalogue.reason = reason;
        mPages.reset();
        return catalogue;
    }
    try {
        catalogue = read([this] { return readCatalogue(); });
    } catch (const indexio::Damage &damage) {
        catalogue.reason = QStringLiteral("Die Indexdatei %1 ist beschädigt: %2").arg(mWindowsName, damage.reason);
        mPages.reset();
    }
    return catalogue;
}

bool IndexFile::replacedOnDisk() const
{
    return mPrivatePath.isEmpty() && mPages && mPages->isOpen() && mPages->replacedOnDisk();
}

IndexFile::Catalogue IndexFile::reopen()
{
    const bool writable = isWritable();
    ++mChanges;
    mUnfinished = false;
    mPages.reset();
    // The journal beside the old file may be gone with it.
    mJournal = std::make_unique<IndexJournal>(mHostPath);
    return open(writable);
}

IndexFile::Catalogue IndexFile::readCatalogue()
{
    Catalogue catalogue;
    catalogue.status = IndexContent::Ok;
    if (mFormat == IndexFormat::Cdx) {
        for (const CdxFile::CdxTag &tag : CdxFile::catalogue(*mPages))
            catalogue.tags.push_back({tag.info, tag.headerOffset, tag.ourCollation});
        return catalogue;
    }
    bool ours = false;
    QString reason;
    const std::optional<TagInfo> info = NtxFile::catalogue(*mPages, &ours, &reason);
    if (!info)
        throw indexio::Damage{reason};
    catalogue.tags.push_back({*info, 0, ours});
    return catalogue;
}

void IndexFile::adopt(const Catalogue &catalogue, std::vector<std::unique_ptr<IndexOrder>> orders)
{
    mOrders = std::move(orders);
    ++mOrdersGeneration;
    attachTrees(catalogue);
}

void IndexFile::attachTrees(const Catalogue &catalogue)
{
    ++mChanges;
    for (const auto &order : mOrders) {
        order->setTree(nullptr);
        for (const CatalogueTag &tag : catalogue.tags) {
            // An NTX file holds one order, named after the file rather than in it.
            if (mFormat == IndexFormat::Cdx && !kv::equalsNoCase(tag.info.name, order->info().name))
                continue;
            // Text keys of our own files follow the collation; everything else
            // keeps the byte order its pages hold.
            // The file does not say the key type; the expression does (padding of binary keys).
            TagInfo info = tag.info;
            if (order->isUsable())
                info.keyType = order->shape().type;
            const KeyOrder keyOrder(info.keyType == 'C' && tag.ourCollation ? KeyOrder::Kind::Collation
                                                                            : KeyOrder::Kind::Bytes);
            if (mFormat == IndexFormat::Cdx)
                order->setTree(std::make_unique<CdxTree>(*mPages, tag.headerOffset, info, keyOrder));
            else
                order->setTree(std::make_unique<NtxTree>(*mPages, info, keyOrder));
            break;
        }
    }
}

IndexOrder *IndexFile::order(const QString &name) const
{
    for (const auto &order : mOrders) {
        if (kv::equalsNoCase(order->info().name, name))
            return order.get();
    }
    return nullptr;
}

void IndexFile::ensureCurrent()
{
    if (!mPages || !mPages->isOpen() || mPages->holdsExclusive() || mPages->isCurrent())
        return;
    mPages->resync();
    // Another process may have built the file anew: tags can have moved.
    attachTrees(readCatalogue());
}

std::optional<IndexJournal::Pending> IndexFile::beginChange()
{
    ++mChanges;
    if (mPages->holdsExclusive())
        return std::nullopt;
    // Erased and made anew while this process waited: the change belongs in the new file.
    if (!mPrivatePath.isEmpty())
        mPages->lockExclusive();
    else if (!mPages->lockExclusiveAsNamed())
        throw Replaced{};
    try {
        if (!mPages->isCurrent()) {
            mPages->resync();
            attachTrees(readCatalogue());
        }
        return mJournal->pending();
    } catch (...) {
        mPages->unlock();
        throw;
    }
}

bool IndexFile::restorePages(const std::vector<std::pair<quint32, QByteArray>> &pages, QString *error)
{
    // The pages of one change lie in the file or are appended to it: a journal
    // that says otherwise is damaged, and must not grow the file far beyond.
    const qint64 pageSize = mPages->pageSize();
    const qint64 limit = mPages->size() + qint64(pages.size()) * pageSize;
    for (const auto &[offset, bytes] : pages) {
        if (bytes.size() != pageSize || offset % pageSize != 0 || offset + pageSize > limit)
            throw indexio::Damage{QStringLiteral("Protokoll mit einer Seite außerhalb der Datei")};
    }
    for (const auto &[offset, bytes] : pages) {
        if (!mPages->writeRaw(offset, bytes, error)) {
            mUnfinished = true;
            return false;
        }
    }
    mPages->resync();
    attachTrees(readCatalogue());
    return true;
}

bool IndexFile::endChange(QString *error, bool keepLock)
{
    bool ok = true;
    if (mPages->isDirty()) {
        ++mChanges;
        mPages->setCounter(mPages->knownCounter() + 1);
        ok = mJournal->commitPages(mPages->dirtyPages(), error) && mPages->flush(error);
        if (!ok)
            mPages->discardChanges();
    }
    // A failed write leaves the journal for the next writer to finish.
    if (ok)
        ok = mJournal->finish(error);
    mUnfinished = !ok;
    if (!keepLock || !ok)
        mPages->unlock();
    return ok;
}

quint64 IndexFile::serial() const
{
    return mChanges + (mPages ? mPages->cacheEpoch() : 0);
}

bool IndexFile::writeNew(const QByteArray &image, QString *error)
{
    const auto writeTo = [&image](const QString &path, QString *reason) {
        return indexio::writeFile(path, image, reason);
    };
    switch (writeNewFile(mHostPath, writeTo, error)) {
    case NewFile::Created:
        return true;
    case NewFile::Exists:
        return false; // another process made it first: the caller writes over it
    case NewFile::Failed:
        break;
    }
    return false;
}

bool IndexFile::build(std::vector<std::unique_ptr<IndexOrder>> orders, const std::vector<TagKeys> &keys,
                      bool privateCopy, QString *error)
{
    return build(std::move(orders), [&keys](const auto &) { return keys; }, privateCopy, error);
}

bool IndexFile::imageOf(const std::vector<TagKeys> &keys, QByteArray *image, QString *error) const
{
    const quint32 counter = (isOpen() ? mPages->fileCounter() : 0) + 1;
    return mFormat == IndexFormat::Cdx
               ? CdxFile::buildImage(keys, counter, image, error)
               : !keys.empty() && NtxFile::buildImage(keys.front(), quint16(counter), image, error);
}

bool IndexFile::build(std::vector<std::unique_ptr<IndexOrder>> orders, const KeyMaker &makeKeys, bool privateCopy,
                      QString *error)
{
    QByteArray image;
    if (privateCopy) {
        if (!imageOf(makeKeys(orders), &image, error))
            return false;
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/kv-index-XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open() || file.write(image) != image.size() || !file.flush())
            return indexio::writeFailed(mHostPath, file.errorString(), error);
        if (!mPrivatePath.isEmpty()) {
            QFile::remove(mPrivatePath);
            QFile::remove(mJournal->path());
        }
        mPrivatePath = file.fileName();
        // Its journal lies beside it too: nothing of it may reach the shared file's.
        mJournal = std::make_unique<IndexJournal>(mPrivatePath);
        mPages = makePages(mPrivatePath);
        if (!mPages->open(true, error))
            return false;
    } else if (!isOpen() && !QFileInfo::exists(mHostPath) && imageOf(makeKeys(orders), &image, error)
               && mJournal->clear(error) && writeNew(image, error)) {
        // A file nobody had: no other process can have changed it since the keys were made.
        // A journal beside it was left by a writer of an erased file: cleared before the
        // file appears, so that no change of the new file applies the old file's pages.
        mPages = makePages(mHostPath);
        if (!mPages->open(true, error))
            return false;
    } else {
        mRetiredPages.reset(); // no tree reads them any more: orders come from takeOrders() or anew
        for (int attempt = 0;; ++attempt) {
            const bool replaced = replacedOnDisk();
            if (!isOpen() || !mPages->isWritable() || replaced) {
                // The orders' trees may still read the pages open so far (stored keys).
                if (!mRetiredPages)
                    mRetiredPages = std::move(mPages);
                // The journal beside a replaced file may be gone with it.
                if (replaced)
                    mJournal = std::make_unique<IndexJournal>(mHostPath);
                mPages = makePages(mHostPath);
                if (!mPages->open(true, error, true))
                    return false;
            }
            // In place, so that other processes keep their descriptor and see the
            // counter move; the keys are made under the lock, so that no writer
            // of another process is half way (a file another process made first
            // may hold its records already).
            const bool locked = !mPages->holdsExclusive();
            if (locked)
                mPages->lockExclusive();
            // Replaced while this process waited for the lock: built in the new file.
            if (locked && attempt < kMaxRetries && replacedOnDisk()) {
                mPages->unlock();
                continue;
            }
            const bool written = imageOf(makeKeys(orders), &image, error) && mPages->writeRaw(0, image, error)
                                 && mPages->truncate(image.size(), error);
            mJournal->clear();
            if (locked)
                mPages->unlock();
            if (!written)
                return false;
            break;
        }
    }
    mUnfinished = false;
    mPages->resync();
    try {
        adopt(read([this] { return readCatalogue(); }), std::move(orders));
    } catch (const indexio::Damage &damage) {
        return indexio::writeFailed(mHostPath, damage.reason, error);
    }
    mRetiredPages.reset();
    return true;
}

} // namespace xbase
