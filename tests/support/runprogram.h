#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace testsupport {

// What a program wrote to its standard output, and how it ended.
struct ProgramOutput
{
    QByteArray out;
    int exitCode = -1; // -1 when it did not start or crashed
    QByteArray errors{}; // what it wrote to its standard error
};

// Runs a program (an argument list, no shell) to its end.
ProgramOutput runProgram(const QString &program, const QStringList &arguments);

// Runs a program to its end while this process's event loop goes on, so that
// the program may call this process (over the session bus); one that runs
// longer than a minute is killed.
ProgramOutput runProgramServing(const QString &program, const QStringList &arguments);

// The "key=value" lines of a program's output.
QMap<QString, QString> keyValueLines(const QByteArray &output);

} // namespace testsupport
