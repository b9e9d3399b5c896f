#include "options/sucheexe.h"

#include "settings/globals.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

namespace {

kv::FileRequest programRequest(QWidget *owner, const QString &subject)
{
    kv::FileRequest request{.owner = owner, .title = subject + QStringLiteral(" suchen...")};
    if (subject.contains(QLatin1StringView("Raster"))) {
        request.filters = {{QStringLiteral("ARX-Datei"), QStringLiteral("*.ARX")}};
        request.initialName = QStringLiteral("*.ARX");
    } else {
        request.filters = {{QStringLiteral("EXE-Dateien"), QStringLiteral("*.EXE")},
                           {QStringLiteral("Batch-Dateien"), QStringLiteral("*.BAT")},
                           {QStringLiteral("COM-Dateien"), QStringLiteral("*.COM")},
                           {QStringLiteral("<alle Dateien>"), QStringLiteral("*.*")}};
        request.initialName = QStringLiteral("*.EXE");
    }
    return request;
}

// The work folder becomes current again: its drive, then its folder.
void restoreWorkFolder()
{
    const QString workFolder = globals().gcDBKPath;
    if (workFolder.size() < 2)
        return;
    winpath::Environment &environment = winpath::Environment::instance();
    environment.setCurrentDrive(workFolder.at(0));
    environment.setCurrentDir(workFolder);
}

} // namespace

QString SUCHEEXE(QWidget *owner, const QString &subject)
{
    const kv::FileChoice choice = kv::ui().files->chooseFiles(programRequest(owner, subject));
    restoreWorkFolder();
    return kv::upper(choice.files.value(0));
}
