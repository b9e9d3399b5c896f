#include "platform/ui/qtdesktopservice.h"

#include "platform/ui/desktopapplications.h"
#include "platform/ui/uilog.h"
#include "platform/winpath/winpath.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace kv {

namespace {

// The host path of a Windows-form path; empty (and traced) when its drive is not mapped.
QString hostPath(const QString &windowsPath)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(windowsPath);
    if (!host)
        qCDebug(lcUi) << "no host path, drive not mapped:" << windowsPath;
    return host.value_or(QString());
}

// A program named with a drive or a folder is a file on the program's drives; a
// bare name is looked up on the search path.
QString hostProgram(const QString &program)
{
    if (winpath::hasDrive(program) || program.contains(u'\\'))
        return hostPath(program);
    return program;
}

} // namespace

bool QtDesktopService::openDocument(const QString &path)
{
    const QString host = hostPath(path);
    if (host.isEmpty() || !QFileInfo::exists(host)) {
        qCDebug(lcUi) << "document not found:" << path;
        return false;
    }
    // The program starts in the document's folder (a folder's own), as Windows
    // starts a document's program in the folder the caller names.
    const QFileInfo document(host);
    if (openWithDefaultApplication(host, document.isDir() ? document.absoluteFilePath() : document.absolutePath()))
        return true;
    // Where GIO knows no program, the desktop's own opener may.
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(host));
    if (!opened)
        qCDebug(lcUi) << "no program opened" << path;
    return opened;
}

bool QtDesktopService::openUrl(const QUrl &url)
{
    if (!url.isValid()) {
        qCDebug(lcUi) << "not a valid address:" << url.errorString();
        return false;
    }
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened)
        qCDebug(lcUi) << "no program opened" << url.toDisplayString();
    return opened;
}

bool QtDesktopService::startProgram(const StartRequest &request)
{
    const QString program = hostProgram(request.program);
    // Without a folder of its own the program starts in the current folder of the
    // drives, or in the process's when no drive is set up.
    QString folder;
    if (!request.workingFolder.isEmpty())
        folder = hostPath(request.workingFolder);
    else if (!winpath::Environment::instance().currentDrive().isNull())
        folder = hostPath(winpath::Environment::instance().currentDir());
    if (program.isEmpty() || (!request.workingFolder.isEmpty() && folder.isEmpty())) {
        qCDebug(lcUi) << "cannot start" << request.program << "in" << request.workingFolder;
        return false;
    }
    const bool started = QProcess::startDetached(program, request.arguments, folder);
    if (!started)
        qCDebug(lcUi) << "start failed:" << program;
    return started;
}

StartRequest QtDesktopService::defaultProgram(const QString &fileName)
{
    QStringList command = defaultApplicationCommand(fileName);
    if (command.isEmpty())
        return {};
    const QString program = command.takeFirst();
    return {.program = program, .arguments = command};
}

} // namespace kv
