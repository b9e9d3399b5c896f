#include "platform/automation/collection.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationref.h"
#include "platform/automation/automationvalue.h"
#include "platform/text/lettercase.h"

namespace kv {

Collection::Collection(QObject *parent)
    : AutomationObject(parent)
{
}

QVariant Collection::Item(const QVariant &key) const
{
    const QString text = keyText(key);
    const int index = indexOf(text);
    if (index < 0)
        throw automationError(AutomationFault::NotFound,
                              QStringLiteral("Kein Element unter dem Schlüssel \"%1\".").arg(text), {key});
    return mItems.at(index).item;
}

void Collection::Add(const QVariant &item, const QVariant &key)
{
    const QString text = keyText(key);
    if (contains(text))
        throw automationError(AutomationFault::Exception,
                              QStringLiteral("Der Schlüssel \"%1\" ist bereits vergeben.").arg(text), {key});
    mItems.append(Entry{text, item});
}

void Collection::Remove(const QVariant &key)
{
    const QString text = keyText(key);
    if (!remove(text))
        throw automationError(AutomationFault::NotFound,
                              QStringLiteral("Kein Element unter dem Schlüssel \"%1\".").arg(text), {key});
}

QVariant Collection::value(const QString &key) const
{
    const int index = indexOf(key);
    return index < 0 ? QVariant() : mItems.at(index).item;
}

QVariantList Collection::values(const QString &key) const
{
    QVariantList items;
    for (const Entry &entry : mItems) {
        if (equalsNoCase(entry.key, key))
            items.append(entry.item);
    }
    return items;
}

QStringList Collection::keys() const
{
    QStringList list;
    for (const Entry &entry : mItems)
        list.append(entry.key);
    return list;
}

void Collection::append(const QString &key, const QVariant &item)
{
    mItems.append(Entry{key, item});
}

bool Collection::remove(const QString &key)
{
    const int index = indexOf(key);
    if (index < 0)
        return false;
    mItems.removeAt(index);
    return true;
}

int Collection::removeObject(const QObject *object)
{
    const qsizetype before = mItems.size();
    mItems.removeIf([object](const Entry &entry) {
        return object && AutomationRef::isObject(entry.item) && entry.item.value<AutomationRef>().object() == object;
    });
    return int(before - mItems.size());
}

void Collection::screenCall(const AutomationCall &call)
{
    if (!mClientsMayChange && (equalsNoCase(call.member, u"Add") || equalsNoCase(call.member, u"Remove")))
        throw automationError(AutomationFault::NoMember,
                              QStringLiteral("Die Sammlung lässt %1 nicht zu.").arg(call.member), call.args);
}

int Collection::indexOf(const QString &key) const
{
    for (int i = int(mItems.size()) - 1; i >= 0; --i) {
        if (equalsNoCase(mItems.at(i).key, key))
            return i;
    }
    return -1;
}

QString Collection::keyText(const QVariant &key) const
{
    switch (key.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return key.toString();
    default:
        throw automationError(AutomationFault::ArgumentType,
                              QStringLiteral("Ein Schlüssel ist ein Text, nicht %1.").arg(automationTypeName(key)), {key});
    }
}

} // namespace kv
