// Renders the object-profile window and its profile dialog into PNG files for
// a person to look at: a work folder with a few profiles, the window opened
// from the shell's menu with one profile marked, and the dialog as the copy
// command shows it, filled in.
// Usage: catalogue_profilewindow_preview <folder>

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/profilewindow/wdlgneuesprofil.h"
#include "catalogue/profilewindow/wdtaobjektprofil.h"
#include "catalogue/services/dbobjprof.h"

#include "tables/ensuredictionarytables.h"

#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"

#include "platform/ui/scriptedui.h"

#include "addprofile.h"
#include "preview.h"
#include "tempprefix.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    WDTAOBJEKTPROFIL::registerWindowClass();
    {
        DBOBJPROF profiles;
        const QList<QPair<QString, QString>> added{
            {QStringLiteral("Bebauungspläne Nord"), QStringLiteral("Festsetzungen der Bebauungspläne im Norden,\r\nStand der Satzung vom 12.03.2024")},
            {QStringLiteral("Flächennutzungsplan"), QStringLiteral("Darstellungen des Flächennutzungsplans")},
            {QStringLiteral("Altbestand"), QStringLiteral("Altbestand (importiert am 05.03.2002)")},
            {QStringLiteral("Ortsgestaltung"), QStringLiteral("Gestaltungssatzung der Altstadt")}};
        for (const auto &[name, info] : added)
            addProfile(profiles, name, info);
    }

    MYSHELLWINDOW shell;
    shell.resize(1024, 700);
    shell.show();
    shell.shellMenu()->choose(7725);
    QMdiSubWindow *frame = shell.mdiArea()->activeSubWindow();
    auto *window = frame ? qobject_cast<WDTAOBJEKTPROFIL *>(frame->widget()) : nullptr;
    if (!window)
        return 1;
    frame->resize(frame->sizeHint());
    auto *list = window->findChild<QListWidget *>(QStringLiteral("LSTPROFILE"));
    list->setCurrentItem(list->findItems(QStringLiteral("Bebauungspläne Nord"), Qt::MatchExactly).value(0));
    preview.save(window, QStringLiteral("profile-window"));
    preview.save(&shell, QStringLiteral("profile-window-shell"));

    WDLGNEUESPROFIL dialog(window, 1);
    dialog.PROFILNAME(QStringLiteral("Bebauungspläne Süd"));
    dialog.PROFILINFO(QStringLiteral("Kopie der Bebauungspläne Nord\r\nfür die Satzungen im Süden"));
    dialog.show();
    preview.save(&dialog, QStringLiteral("profile-dialog"));
    dialog.close();

    WDLGNEUESPROFIL change(window, 2);
    change.PROFILNAME(QStringLiteral("Standard"));
    change.PROFILINFO(QStringLiteral("Standardprofil"));
    change.show();
    preview.save(&change, QStringLiteral("profile-dialog-standard"));
    change.close();
    return 0;
}
