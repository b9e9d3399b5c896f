#pragma once

// Registry access as the maker's window library offers it. The root is named by
// its symbol: "CU" (HKEY_CURRENT_USER) or "LM" (HKEY_LOCAL_MACHINE); the names
// that kv::parseRegRoot knows are understood as well. Key paths may begin with a
// backslash or not; key and value names compare without case. An unknown root or
// a store that cannot be read counts as a missing value and is traced.

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// The value as text; empty when the key or value is missing. A number reads as
// its decimal text.
QString RegistryReadString(const QString &root, const QString &keyPath, const QString &name);

// The value as a whole number; 0 when missing. A text value reads as the number
// it holds (0 when it holds none).
int RegistryReadInt(const QString &root, const QString &keyPath, const QString &name);

// Stores a text (QString) or a whole number (int); creates the key when missing.
// False when the value could not be stored.
bool RegistryWrite(const QString &root, const QString &keyPath, const QString &name, const QVariant &value);

// Whether the value exists (an empty text exists too).
bool RegistryValueExists(const QString &root, const QString &keyPath, const QString &name);

namespace kv {

// The same operations on a root already parsed; the registry classes use them.
QString registryReadString(RegRoot root, const QString &keyPath, const QString &name);
int registryReadInt(RegRoot root, const QString &keyPath, const QString &name);
bool registryWrite(RegRoot root, const QString &keyPath, const QString &name, const QVariant &value);
bool registryValueExists(RegRoot root, const QString &keyPath, const QString &name);

// The names of the subkeys of a key; empty when the key is missing.
QStringList registrySubKeys(RegRoot root, const QString &keyPath);

} // namespace kv
