#pragma once

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

// A registry object of the maker's window library on one root. Made without
// arguments it works on HKEY_CURRENT_USER until another root is chosen by name.
// Key paths may begin with a backslash or not; both mean a path below the root.
class _Class_Registry
{
public:
    _Class_Registry() = default;
    virtual ~_Class_Registry() = default;

    // Chooses the root by its name ("HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER",
    // "HKEY_CLASSES_ROOT"); false, and the root unchanged, for an unknown name.
    bool SetRoot(const QString &rootName);

    // The root in force.
    kv::RegRoot Root() const { return mRoot; }

    // The value as text; empty when the key or value is missing.
    QString GetString(const QString &keyPath, const QString &name) const;

    // The value as a whole number; 0 when missing.
    int GetInt(const QString &keyPath, const QString &name) const;

    // Stores a text; the key is created when missing. False when not stored.
    bool WriteString(const QString &keyPath, const QString &name, const QString &text);

    // Stores a whole number; the key is created when missing. False when not stored.
    bool WriteInt(const QString &keyPath, const QString &name, int number);

    // The names of the subkeys of a key, in the registry's order; empty when missing.
    QStringList GetSubKeys(const QString &keyPath) const;

protected:
    explicit _Class_Registry(kv::RegRoot root) : mRoot(root) {}

private:
    kv::RegRoot mRoot = kv::RegRoot::CurrentUser;
};

// The registry object on HKEY_CURRENT_USER.
class Class_HKCU : public _Class_Registry
{
public:
    Class_HKCU() : _Class_Registry(kv::RegRoot::CurrentUser) {}
};

// The registry object on HKEY_LOCAL_MACHINE.
class Class_HKLM : public _Class_Registry
{
public:
    Class_HKLM() : _Class_Registry(kv::RegRoot::LocalMachine) {}
};

// The registry object on HKEY_CLASSES_ROOT.
class Class_HKCR : public _Class_Registry
{
public:
    Class_HKCR() : _Class_Registry(kv::RegRoot::ClassesRoot) {}
};
