// The project windows of a started program, opened and closed as the user
// does it: through the shell's open command, its recent-projects items and
// the close key, with the registers, status texts, menu item, log lines and
// the CAD system they touch.

#include "projects/pm_tab.h"
#include "projects/tab_info.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"

#include "frame/emptyshellmenu.h"
#include "gui/menugetid.h"
#include "gui/closewindow.h"
#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"
#include "gui/windowclasses.h"
#include "gui/mylistview.h"
#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

#include "cadsim/acadapplication.h"
#include "cadsim/journal.h"
#include "options/extrasoptions.h"
#include "platform/automation/automationref.h"
#include "platform/automation/collection.h"
#include "platform/registry/registry.h"

#include "projectfixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

namespace {

// Opening turns "Straße Süd" into the key STRASSE_SUED: ß becomes SS, ü becomes UE and the blank
// becomes _.
TEST_F(ProjectWindowTest, OpenOpenAgainMissingNameAndCloseWithCtrlF4)
{
    addProject(QStringLiteral("Straße Süd"));
    addProject(QStringLiteral("Hafencity"));
    run([&](MYSHELLWINDOW &shell) {
        ASSERT_TRUE(cad->isRunning());
        // The CAD system is made visible, so the test can check that closing the last project
        // hides it again.
        cad->application()->Visible(true); // as when a drawing was opened
        // Log lines from the start are left out; logSince compares only what comes after this
        // mark.
        const qsizetype mark = logLines().size();

        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Straße Süd"));
        const QList<WDTAPM *> opened = projectWindows(shell);
        ASSERT_EQ(opened.size(), 1);
        WDTAPM *window = opened.first();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Straße Süd"));
        EXPECT_EQ(openNames(shell), QStringList{"Straße Süd"});
        EXPECT_EQ(shell.OPENPROJECTS()->keys(), QStringList{"STRASSE_SUED"});
        // Looking up the lower-case key finds the window, so the collection's lookup ignores case.
        EXPECT_EQ(item(shell, QStringLiteral("strasse_sued")), window);
        EXPECT_EQ(shell.AKTIVESPROJEKT(), QStringLiteral("Strasse_Sued"));
        EXPECT_EQ(shell.ACTIVEDOCUMENTNAME(), QStringLiteral("STRASSE_SUED"));
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), window);
        EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("1 Projekt geöffnet"));
        EXPECT_TRUE(autocadItemEnabled(shell));
        EXPECT_EQ(window->TESTSTRING(), QStringLiteral("Ich bin das Projekt Straße Süd"));

        // Again, in other letters and with a blank: the open window gets the focus.
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("straße süd "));
        EXPECT_EQ(projectWindows(shell), opened);
        EXPECT_EQ(openNames(shell), QStringList{"Straße Süd"});
        EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("1 Projekt geöffnet"));

        // A name the table has only as the beginning of another project: the
        // message names it as the user knows it, not by the key it was sought by.
        ui.answerMessage(kv::MessageAnswer::Ok);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen Süd"));
        EXPECT_EQ(ui.messages().last().text, QStringLiteral("Hafen Süd nicht gefunden!"));
        ui.answerMessage(kv::MessageAnswer::Ok);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen"));
        EXPECT_EQ(ui.messages().last(), (kv::MessageRequest{.text = QStringLiteral("Hafen nicht gefunden!"),
                                                            .caption = QStringLiteral("Projekt laden"),
                                                            .icon = kv::MessageIcon::Warning}));
        // Frees whatever the failed opens closed. After that, exactly the first window is still
        // left.
        deleteClosedWindows();
        EXPECT_EQ(projectWindows(shell), opened);
        EXPECT_EQ(openNames(shell), QStringList{"Straße Süd"});
        EXPECT_EQ(shell.OPENPROJECTS()->keys(), QStringList{"STRASSE_SUED"});
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), window);
        EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("1 Projekt geöffnet"));

        // Ctrl+F4 closes the active project through the shell.
        shell.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
        QTest::keyClick(window, Qt::Key_F4, Qt::ControlModifier);
        EXPECT_TRUE(openNames(shell).isEmpty());
        EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("0 Projekt geöffnet"));
        EXPECT_FALSE(autocadItemEnabled(shell));
        // Closing the last project window hides the CAD system, which was made visible above.
        EXPECT_FALSE(cad->application()->isVisible());
        deleteClosedWindows();
        EXPECT_TRUE(projectWindows(shell).isEmpty());
        EXPECT_EQ(shell.OPENPROJECTS()->count(), 0);
        EXPECT_TRUE(shell.ACTIVEDOCUMENTNAME().isEmpty());
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), nullptr);
        // The active project's name stays as it was after the window closes.
        EXPECT_EQ(shell.AKTIVESPROJEKT(), QStringLiteral("Strasse_Sued"));

        ui.answerMessage(kv::MessageAnswer::Ok);
        // A missing name with no project open leaves the status text at zero.
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen"));
        EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("0 Projekt geöffnet"));
        deleteClosedWindows();

        // Every failed lookup still logs "Öffnen von", "erfolgreich geöffnet" and "geschlossen!",
        // all in upper case. Closing the real window logs its own name with "geschlossen!".
        EXPECT_EQ(logSince(mark), (QStringList{"Öffnen von STRAßE SÜD", "STRAßE SÜD erfolgreich geöffnet",
                                                "Öffnen von HAFEN SÜD", "HAFEN SÜD erfolgreich geöffnet", "geschlossen!",
                                                "Öffnen von HAFEN", "HAFEN erfolgreich geöffnet", "geschlossen!",
                                                "Straße Süd geschlossen!", "Öffnen von HAFEN",
                                                "HAFEN erfolgreich geöffnet", "geschlossen!"}));
    });
}

// However long a project's caption and however wide its window wants to be,
// it opens inside the shell's area, and the commands of the menu "Fenster"
// arrange the windows there without growing the shell beyond the screen.
TEST_F(ProjectWindowTest, WindowsOpenAndAreArrangedInsideTheAreaAndTheShellStaysOnTheScreen)
{
    const QString longName = QStringLiteral("Hafen Süd Erweiterung Nord mit Gewerbegebiet am Kanal und Wohnbebauung "
                                            "entlang der Bahntrasse Abschnitt zwei");
    addProject(longName);
    addProject(QStringLiteral("Werft"));
    addProject(QStringLiteral("Deich"));
    run([&](MYSHELLWINDOW &shell) {
        QApplication::processEvents(); // the shell takes its maximised size
        const QRect screen = shell.screen()->availableGeometry();
        const QSize before = shell.size();
        QMdiArea *area = shell.mdiArea();
        // Checks that every sub-window lies inside the area's viewport, and that the shell neither
        // grew past the screen nor changed the size it had before.
        auto expectInside = [&](const char *when) {
            for (const QMdiSubWindow *child : area->subWindowList())
                EXPECT_TRUE(area->viewport()->rect().contains(child->geometry()))
                    << when << ": " << qPrintable(child->windowTitle());
            EXPECT_LE(shell.width(), screen.width()) << when;
            EXPECT_LE(shell.height(), screen.height()) << when;
            EXPECT_EQ(shell.size(), before) << when;
        };
        for (const QString &name : {longName, QStringLiteral("Werft"), QStringLiteral("Deich")}) {
            shell.DATEIPROJEKTBEARBEITEN(name);
            expectInside("opened");
        }
        ASSERT_EQ(area->subWindowList().size(), 3);
        // Fenster: Nebeneinander, Überlappend.
        for (const int command : {7756, 7755}) {
            shell.shellMenu()->choose(command);
            QApplication::processEvents();
            expectInside(command == 7756 ? "tiled" : "cascaded");
        }
        // Tiled, the windows do not overlap.
        shell.shellMenu()->choose(7756);
        const QList<QMdiSubWindow *> children = area->subWindowList();
        for (qsizetype i = 0; i < children.size(); ++i) {
            for (qsizetype j = i + 1; j < children.size(); ++j)
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry())) << i << ' ' << j;
        }
    });
}

TEST_F(ProjectWindowTest, TwoProjectsOfOneKeyStayReachableWhicheverCloses)
{
    // Both names give the key STRASSE_SUED, so two windows share one key in the collection.
    addProject(QStringLiteral("Straße Süd"));
    addProject(QStringLiteral("Strasse Sued"));
    run([&](MYSHELLWINDOW &shell) {
        cad->application()->Visible(true);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Straße Süd"));
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Strasse Sued"));
        const QList<WDTAPM *> windows = projectWindows(shell);
        ASSERT_EQ(windows.size(), 2);
        WDTAPM *umlauts = windows.at(0);
        WDTAPM *plain = windows.at(1);
        EXPECT_EQ(shell.OPENPROJECTS()->count(), 2);
        EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("2 Projekte geöffnet"));

        // Item gives the one opened last; the active document is the active one.
        EXPECT_EQ(item(shell, QStringLiteral("STRASSE_SUED")), plain);
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), plain);
        shell.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(umlauts->parentWidget()));
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), umlauts);
        EXPECT_EQ(item(shell, QStringLiteral("STRASSE_SUED")), plain);

        // Closing the active one, opened first, leaves the other under the key.
        umlauts->parentWidget()->close();
        deleteClosedWindows();
        EXPECT_EQ(shell.OPENPROJECTS()->count(), 1);
        EXPECT_EQ(item(shell, QStringLiteral("STRASSE_SUED")), plain);
        EXPECT_EQ(shell.ACTIVEDOCUMENTNAME(), QStringLiteral("STRASSE_SUED"));
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), plain);
        EXPECT_TRUE(autocadItemEnabled(shell));
        // One project is still open, so the CAD system stays visible and the menu item stays
        // enabled.
        EXPECT_TRUE(cad->application()->isVisible());
    });
}

TEST_F(ProjectWindowTest, ARecentItemOpensTheProjectItShows)
{
    const QString key = frame::kProductKey + QStringLiteral("\\Projekte");
    // The registry holds recent-list slots 1 and 3. The menu shows them as items 2 and 4, with "&"
    // doubled so that it is not taken as a shortcut.
    RegistryWrite(QStringLiteral("CU"), key, QStringLiteral("1"), QStringLiteral("Bau & Grün"));
    RegistryWrite(QStringLiteral("CU"), key, QStringLiteral("3"), QStringLiteral("Nord"));
    addProject(QStringLiteral("Bau & Grün"));
    addProject(QStringLiteral("Nord"));
    run([&](MYSHELLWINDOW &shell) {
        EMPTYSHELLMENU *menu = shell.shellMenu();
        EXPECT_EQ(menu->itemAction(2)->text(), QStringLiteral("&1 Bau && Grün"));
        EXPECT_EQ(menu->itemAction(4)->text(), QStringLiteral("&3 Nord"));

        // Opening Nord moves it to the top; the first item still opens what it shows.
        menu->itemAction(4)->trigger();
        // After both opens, the project opened last is in slot 1 and Nord is in slot 2.
        menu->itemAction(2)->trigger();
        EXPECT_EQ(openNames(shell), (QStringList{"Nord", "Bau & Grün"}));
        EXPECT_EQ(userValue(key, QStringLiteral("1")).toString(), QStringLiteral("Bau & Grün"));
        EXPECT_EQ(userValue(key, QStringLiteral("2")).toString(), QStringLiteral("Nord"));
        EXPECT_TRUE(shell.ISOPENPROJEKT(QStringLiteral("BAU & GRÜN")));
        // The check ignores case but needs the whole name; "Bau" alone is not found.
        EXPECT_FALSE(shell.ISOPENPROJEKT(QStringLiteral("Bau")));
        for (WDTAPM *window : projectWindows(shell))
            EXPECT_EQ(window->TABCONTROL()->currentWidget()->objectName(), QStringLiteral("TAB_INFO"));
    });
}

TEST_F(ProjectWindowTest, TheTabChosenAtOpeningAndItsStartFile)
{
    addPlanningProject(QStringLiteral("Nord"), QStringLiteral("NORD"));
    struct Case
    {
        QString tab;
        QString selected;   // the symbol of the page shown
        bool opensStartFile;
    };
    // "Raster" selects the RASTER page even though it is written differently. An empty tab,
    // "tab_info" and an unknown name all fall back to TAB_INFO, and only a page that was actually
    // chosen opens the start file.
    const Case cases[] = {
        {QStringLiteral("Raster"), QStringLiteral("RASTER"), true},
        {QString(), QStringLiteral("TAB_INFO"), false},
        {QStringLiteral("tab_info"), QStringLiteral("TAB_INFO"), false},
        {QStringLiteral("Unbekannt"), QStringLiteral("TAB_INFO"), false},
    };
    run([&](MYSHELLWINDOW &shell) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.tab.toStdString());
            const qsizetype boxes = ui.messages().size();
            const qsizetype opened = ui.openedDocuments().size();
            if (c.opensStartFile)
                ui.answerDesktop(true);
            shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), c.tab, QStringLiteral("luft.tif"));
            // The page opens the file with the desktop's program, once, without a box.
            EXPECT_EQ(ui.messages().size(), boxes);
            const QStringList expected{"C:\\PROJEKTE\\NORD\\RASTER\\luft.tif"};
            EXPECT_EQ(ui.openedDocuments().mid(opened), c.opensStartFile ? expected : QStringList());
            WDTAPM *window = projectWindows(shell).value(0);
            ASSERT_TRUE(window);
            const MYTABCONTROL *tabs = window->TABCONTROL();
            EXPECT_EQ(tabs->ANAMESYM().value(tabs->currentIndex()), c.selected);
            // After opening, no file page keeps the start file, so a later switch to the page does
            // not open it a second time.
            for (QPointer<QWidget> page : tabs->ATABS()) {
                if (const auto *filePage = qobject_cast<PM_TAB *>(page.data()))
                    EXPECT_TRUE(filePage->startFile().isEmpty());
            }
            // Each case closes its window, so value(0) is the new window in the next case.
            closeProjectWindow(window);
        }
    });
}

TEST_F(ProjectWindowTest, EachPageIsBuiltInTheOrderOfItsKind)
{
    addPlanningProject(QStringLiteral("Nord"), QStringLiteral("NORD"));
    const QString root = QStringLiteral("C:\\PROJEKTE\\NORD\\");
    prefix.writeFile(root + QStringLiteral("ZEICHNUNGEN\\Plan.dwg"), "AC1015");
    // The DXF file is not listed: the drawings page lists only by its mask *.DWG.
    prefix.writeFile(root + QStringLiteral("ZEICHNUNGEN\\Lageplan.dxf"), "0");
    // A file page as built: its mask, folder, name, and the image (1-based) of its items.
    struct FilePage
    {
        QString mask;
        QString folder;
        QString name;
        int icon;
    };
    const FilePage expected[] = {
        {"*.TIF", "RASTER", "Rasterdaten", 2}, {"*.DBF", "SACHDATEN", "Sachdaten", 4}, {"*.DOC", "TEXTE", "Texte", 2},
        {"*.XLS", "TABELLEN", "Tabellen", 3},  {"*.AVI", "MULTIMEDIA", "Multimedia", 5},
    };
    // The file name is "Datei" plus the mask without its star; for example "*.TIF".mid(1) gives
    // ".TIF", so the file is Datei.TIF.
    for (const FilePage &page : expected)
        prefix.writeFile(root + page.folder + QStringLiteral("\\Datei") + page.mask.mid(1), "1");
    // The window's image of a number is the icon of the tab that shows it.
    const int tabOfImage[] = {0, 1, 4, 5, 3, 6, 2};
    run([&](MYSHELLWINDOW &shell) {
        // Gives the window room for its own size, so the size check at the end is not limited by
        // the shell.
        shell.resize(1600, 1000); // room for the window's own size
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"));
        WDTAPM *window = projectWindows(shell).value(0);
        ASSERT_TRUE(window);
        const MYTABCONTROL *tabs = window->TABCONTROL();
        EXPECT_EQ(tabs->ANAMESYM(), (QStringList{"TAB_INFO", "ZEICHNUNGEN", "RASTER", "SACHDATEN", "TEXTE",
                                                 "TABELLEN", "MULTIMEDIA"}));
        QStringList captions;
        QStringList tips;
        for (int i = 0; i < tabs->count(); ++i) {
            captions.append(tabs->tabText(i));
            tips.append(tabs->tabToolTip(i));
        }
        EXPECT_EQ(captions, (QStringList{"&Projektinformationen", "&Zeichnungen", "&Rasterdaten", "Sachdaten",
                                         "&Texte", "Tabellen", "Multimedia"}));
        EXPECT_EQ(tips.first(), QStringLiteral("Projektinformationen"));
        EXPECT_EQ(tips.at(2), QStringLiteral("Liste der zum Projekt existierenden Rasterdateien"));
        EXPECT_TRUE(tabs->tabIcon(0).isNull());
        ASSERT_EQ(tabs->ATABS().size(), 7);
        EXPECT_TRUE(qobject_cast<TAB_INFO *>(tabs->ATABS().first().data()));
        // Tabs 2 to 6 are the file pages, and expected[i - 2] is the row for tab i.
        for (qsizetype i = 2; i < 7; ++i) {
            SCOPED_TRACE(tabs->ANAMESYM().at(i).toStdString());
            const auto *page = qobject_cast<PM_TAB *>(tabs->ATABS().at(i).data());
            ASSERT_TRUE(page);
            const FilePage &row = expected[i - 2];
            EXPECT_EQ(page->TYP(), row.mask);
            EXPECT_EQ(page->PFAD(), root + row.folder + u'\\');
            EXPECT_EQ(page->NAME(), row.name);
            const auto *list = page->findChild<MyListView *>(QStringLiteral("LV_DATEIEN"));
            ASSERT_TRUE(list);
            ASSERT_EQ(list->topLevelItemCount(), 1);
            EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Datei") + row.mask.mid(1));
            EXPECT_EQ(list->topLevelItem(0)->icon(0).pixmap(16).toImage(),
                      tabs->tabIcon(tabOfImage[row.icon]).pixmap(16).toImage());
        }

        // The drawings page lists its folder by its mask, each drawing with the CAD system's icon.
        const auto *drawings = qobject_cast<TAB_ZEICHN *>(tabs->ATABS().at(1).data());
        ASSERT_TRUE(drawings);
        EXPECT_EQ(drawings->TYP(), QStringLiteral("*.DWG"));
        const auto *files = drawings->findChild<MyListView *>(QStringLiteral("LV_DATEIEN"));
        ASSERT_TRUE(files);
        ASSERT_EQ(files->topLevelItemCount(), 1);
        EXPECT_EQ(files->topLevelItem(0)->text(0), QStringLiteral("Plan.dwg"));
        EXPECT_EQ(files->topLevelItem(0)->icon(0).pixmap(16).toImage(),
                  tabs->tabIcon(1).pixmap(16).toImage());

        // The window opens large enough to show the information page whole.
        TAB_INFO *info = window->infoPage();
        // The information page must be at least 460 by 216 in the page's own units.
        EXPECT_GE(info->width(), info->units().x(460));
        EXPECT_GE(info->height(), info->units().y(216));
    });
}

TEST_F(ProjectWindowTest, OnlyTheLastWindowToCloseHidesTheCadSystem)
{
    addPlanningProject(QStringLiteral("Nord"), QStringLiteral("NORD"));
    addPlanningProject(QStringLiteral("Bebauungsplan Süd 2"), QStringLiteral("SUED2"));
    run([&](MYSHELLWINDOW &shell) {
        cad->application()->Visible(true);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"));
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Bebauungsplan Süd 2"));
        EXPECT_EQ(item(shell, QStringLiteral("BEBAUUNGSPLAN_SUED_2")), projectWindows(shell).value(1));
        // The journal is cleared, so only calls made by the closes below are counted.
        cad->journal().clear();

        closeProjectWindow(projectWindows(shell).value(0));
        // Closing while another project stays open makes no CAD call at all.
        EXPECT_EQ(cadCalls(), QStringList());
        EXPECT_TRUE(autocadItemEnabled(shell));
        EXPECT_TRUE(cad->application()->isVisible());

        closeProjectWindow(projectWindows(shell).value(0));
        // The last close makes exactly one call, which hides the application.
        EXPECT_EQ(cadCalls(), QStringList{"AcadApplication.Visible = False"});
        EXPECT_FALSE(cad->application()->isVisible());
        EXPECT_FALSE(autocadItemEnabled(shell));
        EXPECT_TRUE(shell.APROJEKTE().isEmpty());
        EXPECT_EQ(shell.OPENPROJECTS()->count(), 0);

        // Without a running CAD system closing touches nothing of it.
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"));
        EXPECT_TRUE(autocadItemEnabled(shell));
        // The CAD system is quit and the journal cleared. Closing then makes no call, while the
        // menu item is still turned off.
        cad->quit();
        cad->journal().clear();
        closeProjectWindow(projectWindows(shell).value(0));
        EXPECT_EQ(cadCalls(), QStringList());
        EXPECT_FALSE(autocadItemEnabled(shell));
    });
}

TEST_F(ProjectWindowTest, ActivationSetsThePlotStylePathOnlyForTheProjectFolderAndARunningCadSystem)
{
    addPlanningProject(QStringLiteral("Nord"), QStringLiteral("NORD"));
    addPlanningProject(QStringLiteral("Bebauungsplan Süd 2"), QStringLiteral("SUED2"));
    struct Case
    {
        QVariant option; // invalid: not stored
        int window;      // the window activated: 0 Nord, 1 Bebauungsplan Süd 2
        bool cadRunning;
        QStringList calls;
    };
    // Only the option "1", with the CAD system running, sets the plot style path to the
    // ZEICHNUNGEN folder of the window activated. Option "0", option "2", no stored value, or a
    // CAD system that is not running all make no such call.
    const Case cases[] = {
        {QStringLiteral("1"), 0, true,
         {"AcadPreferencesFiles.PrinterStyleSheetPath = \"C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\\""}},
        {QStringLiteral("1"), 1, true,
         {"AcadPreferencesFiles.PrinterStyleSheetPath = \"C:\\PROJEKTE\\SUED2\\ZEICHNUNGEN\\\""}},
        {QStringLiteral("0"), 0, true, {}},
        {QStringLiteral("2"), 1, true, {}},
        {QVariant(), 0, true, {}},
        {QStringLiteral("1"), 1, false, {}},
    };
    const QString keys[] = {QStringLiteral("NORD"), QStringLiteral("BEBAUUNGSPLAN_SUED_2")};
    run([&](MYSHELLWINDOW &shell) {
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"));
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Bebauungsplan Süd 2"));
        const QList<WDTAPM *> windows = projectWindows(shell);
        ASSERT_EQ(windows.size(), 2);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.option.toString().toStdString() + " " + std::to_string(c.window));
            // The stored value is deleted in every case, so the case without an option really has
            // none.
            kv::Registry::instance().deleteValue(kv::RegRoot::CurrentUser, options::kExtrasKey,
                                                 options::kPlotStyleSource);
            if (c.option.isValid())
                RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kPlotStyleSource, c.option);
            // Only the last case stops the CAD system; no case after it needs it running.
            if (!c.cadRunning && cad->isRunning())
                cad->quit(); // the user closed it; the bridge still holds it
            // Activation comes when another window was active before.
            shell.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(windows.at(1 - c.window)->parentWidget()));
            cad->journal().clear();
            const qint64 before = clock.nowMs();

            shell.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(windows.at(c.window)->parentWidget()));
            EXPECT_EQ(shell.ACTIVEDOCUMENTNAME(), keys[c.window]);
            EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("Ich setze die Werte für: ") + keys[c.window]);
            EXPECT_EQ(cadCalls().filter(QStringLiteral("PrinterStyleSheetPath")), c.calls);
            // Activation must not let the test clock run on.
            EXPECT_EQ(clock.nowMs(), before);
        }
    });
}

} // namespace
