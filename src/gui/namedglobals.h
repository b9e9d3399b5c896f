#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

namespace kv {

// Values and objects published by symbol for the whole run (the named globals).
// Symbols compare without case. An object is either held (the store watches it
// and forgets it when it is destroyed elsewhere) or owned (the store deletes it
// when it is released). Readers get objects as guarded pointers, so a handle
// kept after the release reads as null instead of reaching a deleted object.
// GUI thread only.
class NamedGlobals
{
public:
    // The store of the process.
    static NamedGlobals &instance();

    NamedGlobals() = default;
    ~NamedGlobals();
    NamedGlobals(const NamedGlobals &) = delete;
    NamedGlobals &operator=(const NamedGlobals &) = delete;

    // Publishes a value; an owned object published earlier under the symbol is deleted.
    void setValue(const QString &symbol, const QVariant &value);

    // Publishes an object that someone else owns.
    void setObject(const QString &symbol, QObject *object);

    // Publishes an object that the store owns from now on.
    void adopt(const QString &symbol, std::unique_ptr<QObject> object);

    // The value under the symbol; an object as QObject*; invalid when nothing is
    // published, when it was released or when its object is gone.
    QVariant value(const QString &symbol) const;

    // The object under the symbol; null when there is none (any more).
    QObject *object(const QString &symbol) const;

    // Something live is published under the symbol.
    bool contains(const QString &symbol) const;

    // Releases one symbol: forgets it and deletes an owned object.
    void release(const QString &symbol);

    // Releases every symbol, the last published first; a second call does nothing.
    void releaseAll();

private:
    struct Entry
    {
        QString key;              // the symbol in upper case
        QVariant value;           // for values
        QPointer<QObject> object; // for objects
        bool isObject = false;
        bool owned = false;
    };

    qsizetype indexOf(const QString &symbol) const;
    void put(Entry entry);
    static void dispose(Entry &entry);

    QList<Entry> mEntries; // in the order of publishing
};

} // namespace kv

// Publishes a value of any kind under a symbol for the whole run.
void SetGlobal(const QString &symbol, const QVariant &value);

// Publishes an object that stays owned by someone else (a window's status bar).
void SetGlobal(const QString &symbol, QObject *object);

// Publishes an object that the named globals own and delete when released.
void SetGlobal(const QString &symbol, std::unique_ptr<QObject> object);

// The value last set under the symbol (an object as QObject*); invalid when none.
QVariant GetGlobal(const QString &symbol);

// The object under the symbol as a guarded pointer of the wanted class; null
// when there is none, it is of another class, or it was released.
template<typename T>
QPointer<T> GetGlobalObject(const QString &symbol)
{
    return QPointer<T>(qobject_cast<T *>(kv::NamedGlobals::instance().object(symbol)));
}

// Releases every named global; a second call does nothing more.
void AxitGlobal();
