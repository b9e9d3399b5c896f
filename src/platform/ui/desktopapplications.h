#pragma once

#include <QString>
#include <QStringList>

// The desktop's applications as GIO knows them (the shared MIME database and
// the desktop entries with their default choices).
namespace kv {

// The command of the desktop's default application for files named like this
// one: the type guessed from the name alone, its default application, and that
// application's command without its places for documents. Empty when the
// name's type is not known or no application is set for it.
QStringList defaultApplicationCommand(const QString &fileName);

// Opens a file or folder (host path) with the desktop's default application
// for its type, the application started in the folder given (host path). False
// when the type has no application or it could not be started.
bool openWithDefaultApplication(const QString &hostPath, const QString &hostFolder);

// The arguments of a desktop entry's command (already split) with its field
// codes taken out, as the command runs with no document: "%f", "%u" and the
// others go, an argument that was nothing but field codes goes with them,
// "%%" becomes "%".
QStringList withoutFieldCodes(const QStringList &arguments);

} // namespace kv
