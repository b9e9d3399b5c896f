#pragma once

#include "cadsim/release.h"

#include <QString>
#include <QStringList>

namespace app {

// The program's own command-line options, for the run script and tests; every
// other argument (the registration switches, "/Automation") goes on to the
// application object.
//   --prefix=<folder>        the prefix folder (default $KORVANEL_PREFIX)
//   --work-folder=<C:\...>   the work folder, in Windows form (default C:\ZONARA\DBK\)
//   --cad-window             shows the simulated CAD system's journal window
//   --cad-release=14|15      the release the simulated CAD system is (default 15)
//   --cad-not-installed      the simulated CAD system is not installed
//   --help                   prints this list
// A value may also follow as the next argument ("--prefix <folder>").
struct ProgramOptions
{
    QString prefix;
    QString workFolder;
    bool cadWindow = false;
    cadsim::Release cadRelease = cadsim::Release::R15;
    bool cadInstalled = true;
    bool help = false;

    // The arguments for the application object.
    QStringList passOn;

    // The options as given (the prefix apart), in a form the automation
    // system can repeat when it starts the program for a client.
    QStringList given;

    // Why the options could not be read; empty when they could.
    QString error;

    // Reads the arguments (without the program's path).
    static ProgramOptions parse(const QStringList &arguments);

    // The list of options for --help and errors.
    static QString usage();
};

} // namespace app
