#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kv {

// The registry roots the program uses.
enum class RegRoot { CurrentUser, LocalMachine, ClassesRoot };

// The registry store: HKEY_CURRENT_USER in user.reg, HKEY_LOCAL_MACHINE and
// HKEY_CLASSES_ROOT in system.reg, REGEDIT4 text files in the prefix.
// HKEY_CLASSES_ROOT is HKEY_LOCAL_MACHINE\SOFTWARE\Classes, as on Windows.
// Key paths may start with "\" or not; key and value names compare without case
// and keep the case they were created with. The empty value name is the default
// value ("@"). Values are QString (REG_SZ) or quint32 (REG_DWORD); values of other
// types in a file from Windows read as their bytes (QByteArray) and are kept as
// they are. An invalid QVariant means "missing" and is kept apart from the empty text.
// Every write is saved atomically under a lock; a second Registry on the same
// folder, in this process or another, sees it at its next call.
// A damaged or unreadable file fails every call that touches it with kv::Error
// (naming the file and, for a damaged one, the line) and is never overwritten;
// the error handler in force sees it on the first such call only (kv::raise),
// later calls throw it quietly until the file changes. A name that leads to no
// regular file (a FIFO, a device) or to a file of more than 16 MB counts as
// damaged. A file of the user that others may read is narrowed to 0600 when read.
class Registry
{
public:
    // The store of the current prefix (kv::Prefix).
    static Registry &instance();

    // A store on the files in the given folder (tests, a second handle).
    explicit Registry(const QString &folder);
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    // The value, or an invalid QVariant when the key or the value is missing.
    QVariant value(RegRoot root, const QString &keyPath, const QString &name) const;

    // Whether the value exists (an empty text exists).
    bool hasValue(RegRoot root, const QString &keyPath, const QString &name) const;

    // Stores a text (QString) or a whole number (int/uint, as REG_DWORD); creates
    // missing keys. False when the store cannot be written, and for a key or value
    // name with a line break, which the file cannot hold.
    bool setValue(RegRoot root, const QString &keyPath, const QString &name, const QVariant &value);

    // Removes a value; true when it existed.
    bool deleteValue(RegRoot root, const QString &keyPath, const QString &name);

    // Whether the key exists (a root always does).
    bool hasKey(RegRoot root, const QString &keyPath) const;

    // Creates the key and its parents; false when the store cannot be written or a
    // name has a line break.
    bool createKey(RegRoot root, const QString &keyPath);

    // Deletes a key without subkeys, as Windows does; false when missing or not empty.
    bool deleteKey(RegRoot root, const QString &keyPath);

    // Deletes a key with everything below it; false when missing.
    bool deleteTree(RegRoot root, const QString &keyPath);

    // Names of the subkeys, in case-insensitive order.
    QStringList subKeys(RegRoot root, const QString &keyPath) const;

    // Names of the values (the default value as ""), in case-insensitive order.
    QStringList valueNames(RegRoot root, const QString &keyPath) const;

    // The folder holding the files.
    QString folder() const;

private:
    struct Store;
    std::unique_ptr<Store> d;
};

// Parses a root name: "HKEY_CURRENT_USER"/"HKCU"/"CU", "HKEY_LOCAL_MACHINE"/"HKLM"/"LM",
// "HKEY_CLASSES_ROOT"/"HKCR"; false for anything else.
bool parseRegRoot(const QString &name, RegRoot *root);

} // namespace kv
