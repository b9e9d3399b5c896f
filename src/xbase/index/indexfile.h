#pragma once

#include "xbase/index/indexjournal.h"
#include "xbase/index/indexorder.h"
#include "xbase/index/keycodec.h"
#include "xbase/index/pagefile.h"
#include "xbase/index/tagkeys.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace xbase {

// One index file of a table, navigated and changed on its pages: a CDX file
// with its tags in creation order, or an NTX file with its one order. Opening
// reads the header and tag directory only. Changes happen under the file's
// index lock between beginChange() and endChange(), which writes the changed
// pages through the journal and moves the change counter; other processes
// see the counter move and drop the pages they cached.
class IndexFile
{
public:
    // A tag as the file's directory holds it.
    struct CatalogueTag
    {
        TagInfo info;
        quint32 headerOffset = 0; // CDX: the tag's header page
        bool ourCollation = false;
    };

    // What opening found.
    struct Catalogue
    {
        IndexContent::Status status = IndexContent::Missing;
        QString reason;
        std::vector<CatalogueTag> tags;
    };

    // An index file at a host path; the Windows-form name is for messages.
    IndexFile(QString hostPath, QString windowsName, IndexFormat format);
    ~IndexFile();

    const QString &hostPath() const { return mHostPath; }
    const QString &windowsName() const { return mWindowsName; }
    IndexFormat format() const { return mFormat; }

    // Opens the file and reads its catalogue. A missing or damaged file gives
    // that status with the reason; nothing is open then.
    Catalogue open(bool writable);

    // The file the path names is no longer the one open here: another
    // process erased it (and perhaps made it anew). Never for a private copy.
    bool replacedOnDisk() const;

    // Lets go of the file open here and its journal, and opens what the path
    // names now, as open() does. The caller has taken the orders, and gives
    // them (or others) back with adopt() or build().
    Catalogue reopen();
    bool isOpen() const { return mPages && mPages->isOpen(); }
    bool isWritable() const { return isOpen() && mPages->isWritable(); }

    // Takes the orders for the catalogue's tags (same count and order) and
    // gives each usable one its tree.
    void adopt(const Catalogue &catalogue, std::vector<std::unique_ptr<IndexOrder>> orders);

    // The orders, in creation order; the one of a name (without case) or null.
    const std::vector<std::unique_ptr<IndexOrder>> &orders() const { return mOrders; }
    IndexOrder *order(const QString &name) const;

    // Hands the orders over (with their trees, until build() gives them new ones).
    std::vector<std::unique_ptr<IndexOrder>> takeOrders()
    {
        ++mOrdersGeneration;
        return std::move(mOrders);
    }

    // Moves whenever the set of orders is replaced: a remembered order is only good while it stays.
    quint64 ordersGeneration() const { return mOrdersGeneration; }

    // Writes the whole file from the orders with their keys (a full build) and
    // takes the orders. An existing file is rewritten in place under the index
    // lock, so that other processes keep their handle on it and only see the
    // counter move; a new one never replaces a file another process made
    // meanwhile. A private file (for a handle that may not write) goes to a
    // temporary file that only this object sees. False with a reason.
    // makeKeys gives the keys of the orders; it is called while this object
    // holds the index lock whenever the file already exists.
    using KeyMaker = std::function<std::vector<TagKeys>(const std::vector<std::unique_ptr<IndexOrder>> &orders)>;
    bool build(std::vector<std::unique_ptr<IndexOrder>> orders, const KeyMaker &makeKeys, bool privateCopy,
               QString *error);
    bool build(std::vector<std::unique_ptr<IndexOrder>> orders, const std::vector<TagKeys> &keys,
               bool privateCopy, QString *error);

    // Runs a reading operation on current pages: when another process changed
    // the file, the cached pages go first; a read that meets a change half way
    // starts the operation again. Damage passes as indexio::Damage.
    template <typename Op>
    auto read(Op &&op) -> decltype(op())
    {
        for (int attempt = 0;; ++attempt) {
            try {
                ensureCurrent();
                return op();
            } catch (const PageFile::StaleCache &) {
                if (attempt >= kMaxRetries)
                    throw indexio::Damage{QStringLiteral("die Datei ändert sich fortwährend")};
            }
        }
    }

    // Brings the cached pages up to date when the counter moved.
    void ensureCurrent();

    // Thrown by beginChange() when, with the lock taken, the file at the path
    // turns out replaced (the lock is let go first): the caller reopens.
    struct Replaced
    {
    };

    // Takes the index lock for a change (waiting for the holder) and brings the
    // pages up to date. Returns what a writer that died left in the journal,
    // for the caller to mend; the lock stays held until endChange().
    std::optional<IndexJournal::Pending> beginChange();

    // Whether this object holds the index lock for a change.
    bool isChanging() const { return mPages && mPages->holdsExclusive(); }

    // Writes the page images a writer that died or failed left complete in
    // the journal back; false with a reason. The journal stays until endChange().
    bool restorePages(const std::vector<std::pair<quint32, QByteArray>> &pages, QString *error);

    // The journal.
    IndexJournal &journal() { return *mJournal; }

    // Writes the changed pages through the journal, moves the counter and
    // releases the lock (keep: the lock stays for further changes). False
    // with a reason; the changes are then dropped, the lock goes and the
    // journal keeps what the next writer needs to finish them.
    bool endChange(QString *error, bool keepLock = false);

    // A change of this process failed half way: until it is mended from the
    // journal the pages may not show the table.
    bool hasUnfinishedChange() const { return mUnfinished; }

    // Moves on every page change this process makes, and whenever cached pages
    // were dropped: a remembered cursor is only good while it stays.
    quint64 serial() const;

    // The file's pages (tests and measurements).
    PageFile *pages() const { return mPages.get(); }

private:
    static constexpr int kMaxRetries = 1000;

    std::unique_ptr<PageFile> makePages(const QString &path) const;
    Catalogue readCatalogue();
    void attachTrees(const Catalogue &catalogue);
    bool writeNew(const QByteArray &image, QString *error);
    bool imageOf(const std::vector<TagKeys> &keys, QByteArray *image, QString *error) const;

    QString mHostPath;
    QString mWindowsName;
    IndexFormat mFormat;
    QString mPrivatePath; // a private copy, when there is one
    std::unique_ptr<PageFile> mPages;
    std::unique_ptr<PageFile> mRetiredPages; // a replaced file's, read by the trees of orders being built
    std::unique_ptr<IndexJournal> mJournal;
    std::vector<std::unique_ptr<IndexOrder>> mOrders;
    quint64 mChanges = 0;
    quint64 mOrdersGeneration = 0;
    bool mUnfinished = false;
};

} // namespace xbase
