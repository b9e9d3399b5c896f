#pragma once

#include "xbase/index/keyorder.h"
#include "xbase/index/tagkeys.h"

#include <QByteArray>
#include <QByteArrayView>

#include <utility>
#include <vector>

namespace xbase {

// One order of an index file, navigated and changed on the file's pages
// through its PageFile. Entries are ordered by key (KeyOrder) and, for equal
// keys, by record number. Every call reads the pages it needs through the
// cache; a cursor is only good until the next change of the tree or of the
// cache (another process's change drops the cache). Pages that do not add up
// raise indexio::Damage.
class TagTree
{
public:
    // A place in the tree: the page and slot on each level from the root down.
    // Invalid past either end.
    struct Cursor
    {
        std::vector<std::pair<quint32, int>> path;
        bool isValid() const { return !path.empty(); }
    };

    virtual ~TagTree() = default;

    // Name, expressions, key length and flags as the file holds them.
    virtual const TagInfo &info() const = 0;

    // How the keys compare.
    virtual const KeyOrder &order() const = 0;

    // First and last entry.
    virtual Cursor first() = 0;
    virtual Cursor last() = 0;

    // The first entry whose key, compared over the length of the prefix, is
    // not below it (the partial seek; an empty prefix gives the first entry).
    virtual Cursor lowerBound(QByteArrayView prefix) = 0;

    // The first entry whose key, compared over the length of the prefix, is above it.
    virtual Cursor upperBound(QByteArrayView prefix) = 0;

    // The first entry not below (key, recNo).
    virtual Cursor lowerBound(QByteArrayView key, quint32 recNo) = 0;

    // The entry of exactly that key and record number; invalid when there is none.
    virtual Cursor find(QByteArrayView key, quint32 recNo) = 0;

    // Moves to the neighbour; false (and the cursor invalid) past the end.
    virtual bool next(Cursor &cursor) = 0;
    virtual bool previous(Cursor &cursor) = 0;

    // Key (full key length) and record number at a valid cursor; the view is
    // good until the next call.
    virtual QByteArrayView key(const Cursor &cursor) = 0;
    virtual quint32 recNo(const Cursor &cursor) = 0;

    // Adds an entry (the key has the full key length); the pages it touches
    // become dirty in the cache, with the splits the format needs.
    virtual void insert(QByteArrayView key, quint32 recNo) = 0;

    // Removes the entry of that key and record number, joining pages as the
    // format allows; false when there is none.
    virtual bool remove(QByteArrayView key, quint32 recNo) = 0;
};

} // namespace xbase
