#pragma once

#include <QString>

class QFile;

namespace cadcontrols {

// How opening a file from outside for reading came out.
enum class OpenOutcome {
    Opened,     // the file is open for reading only
    CannotOpen, // missing, on an unmapped drive, or not readable
    NotAFile,   // a folder, FIFO, socket or device
};

// Opens the file at a Windows-form path for reading only, so that a
// write-protected file of a shared installation reads as well. A FIFO, socket
// or device named like a file would block the window on its open or its first
// read: it is opened without waiting and kept only when it is a regular file.
OpenOutcome openRegularFile(const QString &windowsPath, QFile &file);

} // namespace cadcontrols
