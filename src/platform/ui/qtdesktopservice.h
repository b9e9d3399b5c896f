#pragma once

#include "platform/ui/desktopservice.h"

namespace kv {

// Opens documents and addresses through QDesktopServices and starts programs with
// QProcess::startDetached (program and arguments, no shell).
class QtDesktopService : public DesktopService
{
public:
    bool openDocument(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    bool startProgram(const StartRequest &request) override;
};

} // namespace kv
