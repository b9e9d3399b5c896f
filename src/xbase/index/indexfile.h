#pragma once

#include "xbase/index/keycodec.h"
#include "xbase/index/orderkeys.h"
#include "xbase/index/tagkeys.h"

#include <QString>

#include <memory>
#include <vector>

namespace xbase {

// One index file of a table with the keys of its orders in memory: a CDX
// file with its tags in creation order, or an NTX file with its one order.
// The file on disk is written whole (save) when the keys changed; every
// change in between only bumps the change counter in the file, so that other
// processes notice it and rebuild their keys.
class IndexFile
{
public:
    // An index file at a host path; the Windows-form name is for messages.
    IndexFile(QString hostPath, QString windowsName, IndexFormat format);

    // Host path, Windows-form name and format.
    const QString &hostPath() const { return mHostPath; }
    const QString &windowsName() const { return mWindowsName; }
    IndexFormat format() const { return mFormat; }

    // Reads the tag catalogue (names, key expressions, conditions) from the
    // file, or the catalogue with every tag's keys.
    IndexContent readCatalogue() const;
    IndexContent readKeys() const;

    // The orders, in creation order.
    const std::vector<std::unique_ptr<OrderKeys>> &orders() const { return mOrders; }

    // The order of that name (without regard to case); null when there is none.
    OrderKeys *order(const QString &name) const;

    // Adds an order; one of the same name is replaced in place and keeps its
    // position. An NTX file holds one order: a new one replaces it.
    OrderKeys &setOrder(std::unique_ptr<OrderKeys> order);

    // Removes every order.
    void clear() { mOrders.clear(); }

    // The keys changed since the last save.
    bool isDirty() const { return mDirty; }

    // Notes a change of the keys: bumps the counter in the file (when it exists)
    // and marks the keys for the next save.
    void noteChange();

    // Marks the keys for the next save without touching the file (bulk mode),
    // or takes them as saved (they were just read from the file).
    void markDirty() { mDirty = true; }
    void markClean() { mDirty = false; }

    // Writes the whole file from the keys in memory. A file that is not there
    // yet is created without ever replacing one: when another process made it
    // first, it stays and counts as changed outside. False with a reason.
    bool save(QString *error = nullptr);

    // True when another process changed the file since this object last read
    // or wrote it (the file was replaced, removed or its counter moved).
    bool changedOutside() const;

    // Takes the file's present state as the known one.
    void acceptOutsideState();

private:
    struct Stamp
    {
        bool exists = false;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp &) const = default;
    };

    Stamp currentStamp() const;
    std::optional<quint32> fileCounter() const;

    QString mHostPath;
    QString mWindowsName;
    IndexFormat mFormat;
    std::vector<std::unique_ptr<OrderKeys>> mOrders;
    bool mDirty = false;
    quint32 mCounter = 0;
    Stamp mStamp;
};

} // namespace xbase
