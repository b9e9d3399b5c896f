#pragma once

#include <QString>
#include <QStringList>

class QUrl;

namespace kv {

// A program to start: the program, its arguments one by one, its working folder.
// Nothing is split or interpreted by a shell.
struct StartRequest
{
    QString program{};       // Windows-form path ("C:\ZONARA\PRG\X.EXE"), a bare name looked up on the search path,
                             // or a host path as the desktop names its own programs ("/usr/bin/x")
    QStringList arguments{}; // each reaches the program as one argument, exactly as given
    QString workingFolder{}; // Windows form; empty: the current folder

    friend bool operator==(const StartRequest &, const StartRequest &) = default;
};

// Hands documents and programs to the desktop (kv::ui().desktop). The started
// program runs on its own; nothing waits for it.
class DesktopService
{
public:
    virtual ~DesktopService() = default;

    // Opens a document (Windows-form path) with the desktop's program for it,
    // started in the document's folder; false when the file is missing or
    // nothing could open it.
    virtual bool openDocument(const QString &path) = 0;

    // Opens a web address or mail link with the desktop's program for it.
    virtual bool openUrl(const QUrl &url) = 0;

    // Starts a program; false when it could not be started.
    virtual bool startProgram(const StartRequest &request) = 0;

    // The desktop's default program for files of this name's type, found by
    // the name alone (no file is needed): its command without the places for
    // documents, to start it with no document. No program when the name's
    // type or a program for it is unknown.
    virtual StartRequest defaultProgram(const QString &fileName) = 0;
};

} // namespace kv
