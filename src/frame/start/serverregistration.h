#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace frame {

// One key of the automation server's registration under HKEY_CLASSES_ROOT: its
// path and its default value (none: the key is made without a value).
struct RegistrationKey
{
    QString path;
    std::optional<QString> value;

    friend bool operator==(const RegistrationKey &, const RegistrationKey &) = default;
};

// Writes one key; false when it could not be written.
using RegistrationKeyWriter = std::function<bool(const RegistrationKey &key)>;

// The program file's name as the registration uses it: the part of the path
// after its last separator, in upper case ("KORVANEL" for ".../korvanel").
QString programFileName(const QString &programPath);

// The thirteen keys of the server, in the order they are written. The start
// command is the program's path followed by " /Automation".
QList<RegistrationKey> serverRegistrationKeys(const QString &programPath);

// The keys that unregistration deletes, in its order (deepest first).
QStringList serverUnregistrationKeys(const QString &programPath);

// Writes the keys in order through the writer (by default into the registry
// store). The first key that fails stops the list; false then.
bool writeServerRegistration(const QString &programPath, const RegistrationKeyWriter &writer = {});

// Deletes the keys from the registry store; a key that is missing or cannot be
// deleted is passed over.
void removeServerRegistration(const QString &programPath);

} // namespace frame
