// Renders the object-profile window and its profile dialog into PNG files for
// a person to look at: a work folder with a few profiles, the window opened
// from the shell's menu with one profile marked, the dialog as the copy
// command shows it, filled in, the reconciliation dialog halfway through and
// the progress dialog of the profile update at the start.
// Usage: catalogue_profilewindow_preview <folder>

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/profilewindow/wdlgneuesprofil.h"
#include "catalogue/profilewindow/wdlgobjprofjoin.h"
#include "catalogue/profilewindow/wdtaobjektprofil.h"
#include "catalogue/services/dbobjprof.h"
#include "catalogue/services/wdlgupdateobjektdbs.h"

#include "tables/ensuredictionarytables.h"

#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"

#include "platform/ui/scriptedui.h"

#include "addprofile.h"
#include "preview.h"
#include "tempprefix.h"

#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

// Builds every image in one run, and the order matters. The tables, services and window class are
// set up before any profile is added or any window is opened. Each dialog is closed before the
// next one is built. If the profile window does not open, main returns 1 and no images after that
// point are written.
int main(int argc, char **argv)
{
    // Built from the command line. The usage line names the folder that receives the PNG files
    // that preview.save writes below.
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    // The dictionary and template tables and the catalogue services must exist before DBOBJPROF or
    // the profile window first touch them.
    tables::ensureDictionaryTables();
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    // The scope routes the UI services to the scripted ones for as long as it lives, so it has to
    // outlast every window and dialog below.
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    // Registered before the shell menu is used, so that choosing the entry can create this window
    // class.
    WDTAOBJEKTPROFIL::registerWindowClass();
    {
        // The block ends the DBOBJPROF object after the four profiles are added, before the shell
        // opens the window that lists them.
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
    // Menu entry 7725 is expected to leave the profile window as the active MDI subwindow. The
    // cast returns null for any other widget, which ends main with 1.
    shell.shellMenu()->choose(7725);
    QMdiSubWindow *frame = shell.mdiArea()->activeSubWindow();
    auto *window = frame ? qobject_cast<WDTAOBJEKTPROFIL *>(frame->widget()) : nullptr;
    if (!window)
        return 1;
    frame->resize(frame->sizeHint());
    auto *list = window->findChild<QListWidget *>(QStringLiteral("LSTPROFILE"));
    // value(0) gives null when the name is not found, which would leave the list with no marked
    // row.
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

    WDLGOBJPROFJOIN join(window);
    const auto pick = [&join](const char *name, const QString &profile) {
        auto *control = join.findChild<QListWidget *>(QString::fromLatin1(name));
        control->setCurrentItem(control->findItems(profile, Qt::MatchExactly).value(0));
    };
    pick("LSTQUELLPROFIL", QStringLiteral("Altbestand"));
    pick("LSTZIELPROFIL", QStringLiteral("Bebauungspläne Nord"));
    join.findChild<QCheckBox *>(QStringLiteral("CHKUSERMOD"))->setChecked(true);
    join.findChild<QProgressBar *>(QStringLiteral("PROGBJOIN"))->setValue(40);
    join.show();
    preview.save(&join, QStringLiteral("profile-join-dialog"));
    // Scales both sides by 3/2 in integer steps. For example, 400×300 becomes 600×450.
    join.resize(join.width() * 3 / 2, join.height() * 3 / 2);
    preview.save(&join, QStringLiteral("profile-join-dialog-large"));
    join.close();

    // The counts and names are set before Show and the bars after it, so the picture shows both
    // the texts and the bar positions.
    WDLGUPDATEOBJEKTDBS update;
    update.ANZAHLDATEIEN(4);
    update.ANZAHLSAETZE(22);
    update.DATEI(QStringLiteral("Bebauungspläne Nord"));
    update.SATZ(QStringLiteral("Flächen für den Gemeinbedarf mit hohem Anteil an Einrichtungen für soziale und kulturelle Zwecke"));
    update.Show();
    update.UPDATEBARDATEI(2);
    update.UPDATEBARSATZ(9);
    preview.save(&update, QStringLiteral("profile-update-progress"));
    update.EndDialog();
    return 0;
}
