/*
 * Hands the program, working folder and arguments to the desktop service, and traces a failed
 * start with the program's name.
 */
#include "gui/startextern.h"

#include "gui/debug.h"

#include "platform/ui/uiservices.h"

bool StartExtern(const QString &program, const QString &workingFolder, const QStringList &arguments)
{
    const bool started = kv::ui().desktop->startProgram(
        {.program = program, .arguments = arguments, .workingFolder = workingFolder});
    if (!started)
        qCDebug(kv::lcKv).noquote() << "could not start" << program;
    return started;
}
