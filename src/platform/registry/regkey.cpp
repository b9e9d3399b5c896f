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
    for (const auto &c : mChildren) {
        if (equalsNoCase(c->mName, name))
            return c.get();
    }
    return nullptr;
}

RegKey *RegKey::ensureChild(const QString &name)
{
    if (RegKey *existing = child(name))
        return existing;
    mChildren.push_back(std::make_unique<RegKey>(name));
    return mChildren.back().get();
}

bool RegKey::removeChild(QStringView name)
{
    const auto it = std::find_if(mChildren.begin(), mChildren.end(),
                                 [&](const auto &c) { return equalsNoCase(c->mName, name); });
    if (it == mChildren.end())
        return false;
    mChildren.erase(it);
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
    for (const RegValue &v : mEntries) {
        if (v.type != RegValue::Type::Comment && equalsNoCase(v.name, name))
            return &v;
    }
    return nullptr;
}

void RegKey::setValue(const RegValue &value)
{
    for (RegValue &v : mEntries) {
        if (v.type != RegValue::Type::Comment && equalsNoCase(v.name, value.name)) {
            const QString keptName = v.name;
            v = value;
            v.name = keptName;
            return;
        }
    }
    mEntries.push_back(value);
}

bool RegKey::removeValue(QStringView name)
{
    const auto it = std::find_if(mEntries.begin(), mEntries.end(), [&](const RegValue &v) {
        return v.type != RegValue::Type::Comment && equalsNoCase(v.name, name);
    });
    if (it == mEntries.end())
        return false;
    mEntries.erase(it);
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
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return upper(a) < upper(b);
    });
}

} // namespace kv
