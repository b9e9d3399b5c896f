#pragma once

#include "platform/automation/automationobject.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kv {

// A keyed collection for automation clients: items (any automation value, usually
// object references) under text keys that compare without case, in the order they
// were added. A number given as key is taken as its text.
class Collection : public AutomationObject
{
    Q_OBJECT

public:
    explicit Collection(QObject *parent = nullptr);

    // The item under the key; raises NotFound when there is none.
    Q_INVOKABLE KV_AUTOMATION QVariant Item(const QVariant &key) const;

    // Adds an item under a new key; raises Exception when the key is taken.
    Q_INVOKABLE KV_AUTOMATION void Add(const QVariant &item, const QVariant &key);

    // Removes the item under the key; raises NotFound when there is none.
    Q_INVOKABLE KV_AUTOMATION void Remove(const QVariant &key);

    // The number of items.
    Q_INVOKABLE KV_AUTOMATION QVariant Count() const { return count(); }

    // The number of items.
    int count() const { return int(mItems.size()); }

    // Whether an item is stored under the key.
    bool contains(const QString &key) const { return indexOf(key) >= 0; }

    // The item under the key, or no value.
    QVariant value(const QString &key) const;

    // The keys in the order they were added, as spelt when added.
    QStringList keys() const;

    // Stores an item, replacing one under the same key.
    void insert(const QString &key, const QVariant &item);

    // Removes an item; false when there was none.
    bool remove(const QString &key);

private:
    struct Entry
    {
        QString key;
        QVariant item;
    };

    int indexOf(const QString &key) const;
    QString keyText(const QVariant &key) const;

    QList<Entry> mItems;
};

} // namespace kv
