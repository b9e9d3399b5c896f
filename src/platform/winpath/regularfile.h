#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace winpath {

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

// The same for a host path (the files the prefix itself holds).
OpenOutcome openRegularHostFile(const QString &hostPath, QFile &file);

// How reading a file from outside whole came out.
enum class ReadOutcome {
    Read,       // the content is the whole file
    CannotOpen, // as OpenOutcome::CannotOpen
    NotAFile,   // as OpenOutcome::NotAFile
    TooLarge,   // it holds more than the reader takes
    CannotRead, // reading it failed
};

// Reads the file at a Windows-form path whole into content, opened as
// openRegularFile opens it, when it holds at most maxBytes: a huge or sparse
// file is refused before anything of it is read, and one that grows
// meanwhile is refused too. content is empty unless the file was read.
ReadOutcome readRegularFile(const QString &windowsPath, qint64 maxBytes, QByteArray &content);

// Reads a file that openRegularFile or openRegularHostFile opened whole from
// where it stands, bounded as readRegularFile reads.
ReadOutcome readOpenedFile(QFile &file, qint64 maxBytes, QByteArray &content);

} // namespace winpath
