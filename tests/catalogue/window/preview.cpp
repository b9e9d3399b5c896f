// Renders the object-management window into PNG files for a person to look
// at: the real start on a temporary prefix with the shipped catalogue, the
// window opened from the main menu on a designation, at its form's size, and
// again on its symbol page.
// Usage: catalogue_window_preview <folder>

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/window/wdtaobjverw.h"

#include "frame/closewindow.h"
#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"
#include "frame/mytabcontrol.h"
#include "frame/start/kor2000.h"

#include "tables/ensuredictionarytables.h"

#include "cadsim/cadsystem.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"

#include "preview.h"
#include "tempprefix.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 160502");
    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    WDTAOBJVERW::registerWindowClass();

    frame::StartEnvironment environment;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = prefix.path() + QStringLiteral("/services");
    environment.serveOnBus = false;
    KOR2000 application(environment);
    application.setMessageLoop([&] {
        MYSHELLWINDOW *shell = application.APPLICATIONWINDOW();
        shell->showNormal();
        shell->resize(1280, 800);
        frame::closeWindow(shell->NPROJEKTLADEN());
        shell->shellMenu()->itemAction(7723)->trigger();
        QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow();
        auto *window = frame ? qobject_cast<WDTAOBJVERW *>(frame->widget()) : nullptr;
        if (window) {
            window->SELECTOBJECT(QStringLiteral("01110"));
            window->CHKPBSAVE();
            preview.save(shell, QStringLiteral("object-window-shell"));
            preview.save(window, QStringLiteral("object-window"));
            window->TABCONTROL()->setCurrentIndex(3);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("object-window-symbol-page"));
        }
        shell->close();
    });
    application.START();
    return 0;
}
