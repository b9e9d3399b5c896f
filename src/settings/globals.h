#pragma once

#include "settings/languagetable.h"

#include <QString>

#include <memory>

class KV_LogFile;

// The program's global settings, set up once at start (INITGLOBALS and the
// start sequence) and released at exit (DESTROYGLOBALS). Paths are Windows-form
// folders with a trailing backslash.
struct Globals
{
    Globals();
    ~Globals();
    Globals(const Globals &) = delete;
    Globals &operator=(const Globals &) = delete;

    // The folder the program runs in, as a Windows-form path: given by the
    // caller (the run script, a test) before the start; the folders below follow
    // from it.
    QString workFolder;

    QString gcDBKPath;     // the work folder, upper case
    QString gcSYSPath;     // its sibling SYS: VERSION.DAT, drawing templates, law texts
    QString gcPRGPath;     // its sibling PRG: the drawing-side programs
    QString gcGFKPath;     // its sibling GFK: a support folder of the drawing side
    QString gcMNUPath;     // its sibling MNU: a support folder of the drawing side
    QString gcComputerName; // the host name, upper case; names the activity log
    QString gcWinPath;     // the Windows folder
    QString gcWinSysPath;  // its SYSTEM32 folder
    QString gcStartDrive;  // the drive current at start: "C:\"
    QString gcStartDir;    // the folder current at start, without drive: "\ZONARA\DBK"

    QString gcLanguage;    // the chosen language, upper case
    QString gcLanguageLib; // the name of the language table chosen from it
    std::shared_ptr<const frame::LanguageTable> ghLanguageLib; // the loaded texts; none when not loaded

    std::unique_ptr<KV_LogFile> goLogFile; // the activity log; none when logging is off
};

// The global settings of the process (GUI thread).
Globals &globals();
