/*
 * Holds one registry key in memory: its entries in a vector, the values among them also indexed by
 * upper-case name in mValueAt, and its subkeys owned through unique_ptr with a parallel upper-case
 * table, mChildNamed. Every lookup, insert and removal goes through upper(), so names that differ
 * only in case meet in one slot, while the stored spelling stays as first created. Comments sit
 * among the entries but are never indexed, so they keep their place and value() never finds them.
 */
#include "platform/registry/regkey.h"

#include "platform/text/lettercase.h"

#include <algorithm>

namespace kv {

QVariant RegValue::toVariant() const
{
    switch (type) {
    case Type::String:
        return text;
    case Type::Dword:
        return QVariant::fromValue<quint32>(number);
    case Type::Raw:
        return bytes;
    case Type::Comment:
        break;
    }
    return {};
}

bool RegValue::sameData(const RegValue &other) const
{
    if (type != other.type)
        return false;
    switch (type) {
    case Type::String:
        return text == other.text;
    case Type::Dword:
        return number == other.number;
    case Type::Raw:
    case Type::Comment:
        return rawLines == other.rawLines;
    }
    return false;
}

RegKey::RegKey(QString name)
    : mName(std::move(name))
{
}

RegKey *RegKey::child(QStringView name) const
{
    return mChildNamed.value(upper(name), nullptr);
}

RegKey *RegKey::ensureChild(const QString &name)
{
    // operator[] inserts a null slot for a new name, and the lines below fill it at once, so the
    // table never keeps a null entry.
    RegKey *&slot = mChildNamed[upper(name)];
    if (!slot) {
        mChildren.push_back(std::make_unique<RegKey>(name));
        slot = mChildren.back().get();
    }
    return slot;
}

bool RegKey::removeChild(QStringView name)
{
    const RegKey *key = mChildNamed.take(upper(name));
    if (!key)
        return false;
    mChildren.erase(std::find_if(mChildren.begin(), mChildren.end(), [&](const auto &c) { return c.get() == key; }));
    return true;
}

RegKey *RegKey::find(const QStringList &path) const
{
    const RegKey *key = this;
    for (const QString &part : path) {
        key = key->child(part);
        if (!key)
            return nullptr;
    }
    return const_cast<RegKey *>(key);
}

const RegValue *RegKey::value(QStringView name) const
{
    const auto at = mValueAt.constFind(upper(name));
    return at == mValueAt.cend() ? nullptr : &mEntries[size_t(*at)];
}

void RegKey::setValue(const RegValue &value)
{
    QString key = upper(value.name);
    const auto at = mValueAt.constFind(key);
    if (at == mValueAt.cend()) {
        mValueAt.insert(std::move(key), qsizetype(mEntries.size()));
        mEntries.push_back(value);
        return;
    }
    RegValue &stored = mEntries[size_t(*at)];
    const QString keptName = stored.name;
    // Assigning the whole value also overwrites the name, so the first spelling is saved and put
    // back: setting "PATH" over a stored "Path" keeps "Path".
    stored = value;
    stored.name = keptName;
}

bool RegKey::removeValue(QStringView name)
{
    const auto at = mValueAt.constFind(upper(name));
    if (at == mValueAt.cend())
        return false;
    const qsizetype removed = *at;
    mValueAt.erase(at);
    // Erasing shifts every later entry down by one, so each index above the removed one is
    // decremented. With entries at 0, 1 and 2, removing 1 turns the index of the old 2 into 1.
    mEntries.erase(mEntries.begin() + removed);
    for (qsizetype &place : mValueAt) {
        if (place > removed)
            --place;
    }
    return true;
}

void RegKey::addComment(const QString &line)
{
    RegValue comment;
    comment.type = RegValue::Type::Comment;
    comment.rawLines = QStringList{line};
    mEntries.push_back(comment);
}

void sortRegNames(QStringList &names)
{
    // A stable sort keeps names that are equal without case in their incoming order.
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return upper(a) < upper(b);
    });
}

} // namespace kv
