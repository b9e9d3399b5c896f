/*
 * Runs external programs from tests and collects their standard output, standard error and exit
 * code, with -1 when they did not end normally. runProgram blocks without a limit.
 * runProgramServing waits inside a local event loop, so this process keeps serving calls while the
 * program runs; the loop quits on finish or error, and a timer kills the program after 60 seconds.
 * keyValueLines turns "key=value" output lines into a map.
 */
#include "runprogram.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace testsupport {

ProgramOutput runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A limit of -1 waits without end. A crash, or a program that never started, yields -1
    // together with whatever output was read.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {process.readAllStandardOutput(), -1, process.readAllStandardError()};
    return {process.readAllStandardOutput(), process.exitCode(), process.readAllStandardError()};
}

ProgramOutput runProgramServing(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // A guard against a program that hangs; ctest's time-out is the other one.
    QTimer::singleShot(60000, &loop, [&] { process.kill(); });
    process.start(program, arguments);
    loop.exec();
    // The exit code is reported only for a process that has stopped and ended with NormalExit.
    const bool ended = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    return {process.readAllStandardOutput(), ended ? process.exitCode() : -1, process.readAllStandardError()};
}

QMap<QString, QString> keyValueLines(const QByteArray &output)
{
    QMap<QString, QString> values;
    for (const QByteArray &line : output.split('\n')) {
        // A line with no '=' or starting with '=' is skipped. The value is everything after the
        // first '=', so "a=b=c" gives key "a" and value "b=c". A repeated key keeps its last
        // value, and a trailing carriage return stays in the value.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return values;
}

} // namespace testsupport
