#pragma once

#include "platform/automation/automationobject.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kv {

// A keyed collection for automation clients: items (any automation value, usually
// object references) under text keys that compare without case, in the order they
// were added. A number given as key is taken as its text. Clients add under new
// keys only; the program may stack a second item on a key (append), and then the
// item added last answers for the key until it goes.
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

    // The item that answers for the key, or no value.
    QVariant value(const QString &key) const;

    // Every item under the key, the one added last last.
    QVariantList values(const QString &key) const;

    // The keys in the order they were added, as spelt when added.
    QStringList keys() const;

    // Adds an item under the key, also when the key is taken.
    void append(const QString &key, const QVariant &item);

    // Removes the item that answers for the key; false when there was none.
    bool remove(const QString &key);

    // Removes every item that is a reference to the object; the number removed.
    int removeObject(const QObject *object);

    // Whether clients may Add and Remove (the default); a collection the
    // program keeps itself offers them Item and Count only.
    void setClientsMayChange(bool may) { mClientsMayChange = may; }

protected:
    void screenCall(const AutomationCall &call) override;

private:
    struct Entry
    {
        QString key;
        QVariant item;
    };

    int indexOf(const QString &key) const;
    QString keyText(const QVariant &key) const;

    QList<Entry> mItems;
    bool mClientsMayChange = true;
};

} // namespace kv
