#pragma once

#include <QString>
#include <QStringList>

namespace frame {

// What the application object asks its process for, given by the caller: the
// program's entry passes the real process, tests pass their own.
struct StartEnvironment
{
    // The command-line arguments, without the program's path.
    QStringList arguments;

    // The program file as the system reports it.
    QString programPath;

    // Options the automation system passes when it starts the program, ahead
    // of "/Automation" (the prefix and work folder this program runs on).
    QStringList serverOptions;

    // The folder of the session bus's activation files; empty: the bus's own.
    QString activationFolder;

    // Whether the server is published on the session bus for other processes.
    bool serveOnBus = true;

    // The environment of this process: its arguments and program file.
    static StartEnvironment ofProcess();
};

} // namespace frame
