#pragma once

#include <QString>
#include <QStringList>

// Starts a program (Windows-form path, or a bare name on the search path) in a
// working folder with its arguments, each reaching the program as one argument;
// no shell is involved and nothing waits for the program. False when it could
// not be started.
bool StartExtern(const QString &program, const QString &workingFolder, const QStringList &arguments = {});
