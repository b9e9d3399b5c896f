#pragma once

#include "platform/ui/desktopservice.h"

namespace kv {

// Opens documents with the desktop's program for their type through GIO (the
// program started in the document's folder; QDesktopServices where GIO knows
// none) and addresses through QDesktopServices, starts programs with
// QProcess::startDetached (program and arguments, no shell) and finds a file
// type's default program through GIO.
class QtDesktopService : public DesktopService
{
public:
    bool openDocument(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    bool startProgram(const StartRequest &request) override;
    StartRequest defaultProgram(const QString &fileName) override;
};

} // namespace kv
