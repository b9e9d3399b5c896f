#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// What a program wrote to its standard output, and how it ended.
struct ProgramOutput
{
    QByteArray out;
    int exitCode = -1; // -1 when it did not start or crashed
};

// Runs a program (an argument list, no shell) to its end.
ProgramOutput runProgram(const QString &program, const QStringList &arguments);

} // namespace testsupport
