#include "runprogram.h"

#include <QProcess>

namespace testsupport {

ProgramOutput runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {process.readAllStandardOutput(), -1};
    return {process.readAllStandardOutput(), process.exitCode()};
}

} // namespace testsupport
