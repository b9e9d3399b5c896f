/*
 * Passes each call of the window library's registry object on to the kv registry functions, always
 * with the object's root in force.
 */
#include "gui/class_registry.h"

#include "gui/registryaccess.h"

bool _Class_Registry::SetRoot(const QString &rootName)
{
    // parseRegRoot writes mRoot through the pointer, and its result tells whether the name was
    // recognised.
    return kv::parseRegRoot(rootName, &mRoot);
}

QString _Class_Registry::GetString(const QString &keyPath, const QString &name) const
{
    return kv::registryReadString(mRoot, keyPath, name);
}

int _Class_Registry::GetInt(const QString &keyPath, const QString &name) const
{
    return kv::registryReadInt(mRoot, keyPath, name);
}

bool _Class_Registry::WriteString(const QString &keyPath, const QString &name, const QString &text)
{
    return kv::registryWrite(mRoot, keyPath, name, text);
}

bool _Class_Registry::WriteInt(const QString &keyPath, const QString &name, int number)
{
    // The same registryWrite name takes a number here; the overload is chosen by the argument
    // type.
    return kv::registryWrite(mRoot, keyPath, name, number);
}

QStringList _Class_Registry::GetSubKeys(const QString &keyPath) const
{
    return kv::registrySubKeys(mRoot, keyPath);
}
