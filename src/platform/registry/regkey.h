#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <memory>
#include <vector>

namespace kv {

// One entry of a key as a .reg file holds it: a value, or a comment line kept
// in its place.
struct RegValue
{
    enum class Type { String, Dword, Raw, Comment };

    QString name;          // "" for the default value
    Type type = Type::String;
    QString text;          // String
    quint32 number = 0;    // Dword
    QByteArray bytes;      // Raw: the data bytes of a hex value
    QStringList rawLines;  // Raw and Comment: the lines as read, written back unchanged

    // QString, quint32 or the bytes of a hex value.
    QVariant toVariant() const;

    // Same type and content (the name is not compared).
    bool sameData(const RegValue &other) const;
};

// A registry key in memory: name, entries and subkeys in the order they came.
// Names compare without case and keep the spelling they were created with; a
// name is found through a table by its upper case, not by walking the list, so
// that reading a key of many values or subkeys takes time in proportion to them.
class RegKey
{
public:
    explicit RegKey(QString name = {});
    RegKey(const RegKey &) = delete;
    RegKey &operator=(const RegKey &) = delete;

    // The name as created.
    const QString &name() const { return mName; }

    // The subkey of that name, nullptr when missing.
    RegKey *child(QStringView name) const;

    // The subkey, created at the end when missing.
    RegKey *ensureChild(const QString &name);

    // Removes a subkey and everything below it; false when missing.
    bool removeChild(QStringView name);

    // The subkeys in stored order.
    const std::vector<std::unique_ptr<RegKey>> &children() const { return mChildren; }

    // The key at a path below this one, nullptr when a part is missing.
    RegKey *find(const QStringList &path) const;

    // The value of that name (comments never match), nullptr when missing.
    const RegValue *value(QStringView name) const;

    // Stores a value; an existing one keeps its place and the spelling of its name.
    void setValue(const RegValue &value);

    // Removes a value; false when missing.
    bool removeValue(QStringView name);

    // Values and comments in stored order.
    const std::vector<RegValue> &entries() const { return mEntries; }

    // Adds a comment line at the end of the entries.
    void addComment(const QString &line);

    // Whether it holds values or comments.
    bool hasEntries() const { return !mEntries.empty(); }

private:
    QString mName;
    std::vector<RegValue> mEntries;
    std::vector<std::unique_ptr<RegKey>> mChildren;
    QHash<QString, qsizetype> mValueAt;   // upper(name) -> its place in mEntries
    QHash<QString, RegKey *> mChildNamed; // upper(name) -> the subkey
};

// Names sorted the way the registry enumerates them: without case.
void sortRegNames(QStringList &names);

} // namespace kv
