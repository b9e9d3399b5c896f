/*
 * Keeps the named globals as a list of entries and finds them by a linear search on the
 * upper-cased symbol. Every write goes through put, which either replaces an entry in place,
 * keeping its publishing position, or appends a new one; it then disposes of whatever it replaced.
 * Objects sit in QPointer, so a held object deleted elsewhere reads as null. dispose deletes owned
 * objects only after their entry has left the list. The free functions forward to the one
 * process-wide store.
 */
#include "gui/namedglobals.h"

#include "platform/text/lettercase.h"

namespace kv {

NamedGlobals &NamedGlobals::instance()
{
    // Created on first use and destroyed at program exit, when its destructor releases what is
    // left.
    static NamedGlobals store;
    return store;
}

NamedGlobals::~NamedGlobals()
{
    releaseAll();
}

void NamedGlobals::setValue(const QString &symbol, const QVariant &value)
{
    // A plain value leaves object null and owned false, so disposing of this entry deletes
    // nothing.
    put({.key = upper(symbol), .value = value});
}

void NamedGlobals::setObject(const QString &symbol, QObject *object)
{
    put({.key = upper(symbol), .object = object, .isObject = true});
}

void NamedGlobals::adopt(const QString &symbol, std::unique_ptr<QObject> object)
{
    // The unique_ptr gives up the object here; from now on only dispose deletes it.
    put({.key = upper(symbol), .object = object.release(), .isObject = true, .owned = true});
}

QVariant NamedGlobals::value(const QString &symbol) const
{
    const qsizetype index = indexOf(symbol);
    if (index < 0)
        return {};
    const Entry &entry = mEntries[index];
    if (!entry.isObject)
        return entry.value;
    // A held object that has been deleted gives an invalid QVariant, which makes contains false.
    return entry.object ? QVariant::fromValue(entry.object.data()) : QVariant();
}

QObject *NamedGlobals::object(const QString &symbol) const
{
    const qsizetype index = indexOf(symbol);
    return index < 0 ? nullptr : mEntries[index].object.data();
}

bool NamedGlobals::contains(const QString &symbol) const
{
    // A value published as an invalid QVariant also counts as absent.
    return value(symbol).isValid();
}

void NamedGlobals::release(const QString &symbol)
{
    const qsizetype index = indexOf(symbol);
    if (index < 0)
        return;
    Entry entry = mEntries.takeAt(index);
    dispose(entry);
}

void NamedGlobals::releaseAll()
{
    while (!mEntries.isEmpty()) {
        // Taking entries from the end releases them in reverse publishing order, and each entry is
        // out of the list before its object is deleted.
        Entry entry = mEntries.takeLast();
        dispose(entry);
    }
}

qsizetype NamedGlobals::indexOf(const QString &symbol) const
{
    const QString key = upper(symbol);
    for (qsizetype i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].key == key)
            return i;
    }
    return -1;
}

void NamedGlobals::put(Entry entry)
{
    const qsizetype index = indexOf(entry.key);
    if (index < 0) {
        mEntries.append(std::move(entry));
        return;
    }
    // The old entry is swapped out first, so the store already holds the new one when the old
    // object is deleted.
    Entry previous = std::exchange(mEntries[index], std::move(entry));
    // Publishing the same object again keeps it alive, and owned if it was.
    if (previous.object && previous.object == mEntries[index].object) {
        // For example, adopt(X, o) followed by setObject(X, o) keeps o owned, and clearing the old
        // entry's flag stops dispose from deleting o.
        mEntries[index].owned = mEntries[index].owned || previous.owned;
        previous.owned = false;
    }
    dispose(previous);
}

void NamedGlobals::dispose(Entry &entry)
{
    // Taken out of the store before it is deleted, so a destructor that reads the
    // named globals no longer finds it.
    if (entry.owned && entry.object)
        delete entry.object.data();
}

} // namespace kv

void SetGlobal(const QString &symbol, const QVariant &value)
{
    kv::NamedGlobals::instance().setValue(symbol, value);
}

void SetGlobal(const QString &symbol, QObject *object)
{
    kv::NamedGlobals::instance().setObject(symbol, object);
}

void SetGlobal(const QString &symbol, std::unique_ptr<QObject> object)
{
    kv::NamedGlobals::instance().adopt(symbol, std::move(object));
}

QVariant GetGlobal(const QString &symbol)
{
    return kv::NamedGlobals::instance().value(symbol);
}

void AxitGlobal()
{
    kv::NamedGlobals::instance().releaseAll();
}
