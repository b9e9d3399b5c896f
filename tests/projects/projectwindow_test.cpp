// The project windows of a started program, opened and closed as the user
// does it: through the shell's open command, its recent-projects items and
// the close key, with the registers, status texts, menu item, log lines and
// the CAD system they touch.

#include "projects/provisional_projectpage.h"
#include "projects/wdtapm.h"

#include "frame/emptyshellmenu.h"
#include "frame/menugetid.h"
#include "frame/closewindow.h"
#include "frame/myshellwindow.h"
#include "frame/mytabcontrol.h"
#include "frame/windowclasses.h"
#include "frame/kv/registryaccess.h"
#include "frame/settings/registrykeys.h"

#include "cadsim/acadapplication.h"
#include "platform/automation/automationref.h"
#include "platform/automation/collection.h"

#include "../frame/start/startfixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

namespace {

class ProjectWindowTest : public StartTest
{
protected:
    ProjectWindowTest() { WDTAPM::registerWindowClass(); }
    ~ProjectWindowTest() override { frame::WindowClasses::instance().remove(u"WDTAPM"); }

    // Starts the program and runs the body in its message loop, then closes the shell.
    void run(const std::function<void(MYSHELLWINDOW &)> &body)
    {
        KOR2000 &app = makeApplication();
        app.setMessageLoop([&] {
            MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
            ASSERT_TRUE(shell);
            // The explorer is not what these tests look at.
            frame::closeWindow(shell->NPROJEKTLADEN());
            QApplication::setActiveWindow(shell);
            body(*shell);
            shell->close();
        });
        app.START();
    }

    // The project windows in the shell, in the order they were added.
    static QList<WDTAPM *> projectWindows(const MYSHELLWINDOW &shell)
    {
        QList<WDTAPM *> windows;
        for (QMdiSubWindow *frame : shell.mdiArea()->subWindowList()) {
            if (auto *window = qobject_cast<WDTAPM *>(frame->widget()))
                windows.append(window);
        }
        return windows;
    }

    static QStringList openNames(const MYSHELLWINDOW &shell)
    {
        QStringList names;
        for (const MYSHELLWINDOW::ProjectEntry &entry : shell.APROJEKTE())
            names.append(entry.name);
        return names;
    }

    static bool autocadItemEnabled(const MYSHELLWINDOW &shell)
    {
        return shell.shellMenu()->itemAction(MENUGETID(shell.shellMenu(), u"AUTOCADANZEIGEN"))->isEnabled();
    }

    static QObject *item(const MYSHELLWINDOW &shell, const QString &key)
    {
        return kv::AutomationRef::fromVariant(shell.OPENPROJECTS()->Item(key)).object();
    }

    // The log lines written since the mark.
    QStringList logSince(qsizetype mark) const { return logLines().mid(mark); }
};

TEST_F(ProjectWindowTest, OpenOpenAgainMissingNameAndCloseWithCtrlF4)
{
    addProject(QStringLiteral("Straße Süd"));
    addProject(QStringLiteral("Hafencity"));
    run([&](MYSHELLWINDOW &shell) {
        ASSERT_TRUE(cad->isRunning());
        cad->application()->Visible(true); // as when a drawing was opened
        const qsizetype mark = logLines().size();

        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Straße Süd"));
        const QList<WDTAPM *> opened = projectWindows(shell);
        ASSERT_EQ(opened.size(), 1);
        WDTAPM *window = opened.first();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Straße Süd"));
        EXPECT_EQ(openNames(shell), QStringList{"Straße Süd"});
        EXPECT_EQ(shell.OPENPROJECTS()->keys(), QStringList{"STRASSE_SUED"});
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
        EXPECT_FALSE(cad->application()->isVisible());
        deleteClosedWindows();
        EXPECT_TRUE(projectWindows(shell).isEmpty());
        EXPECT_EQ(shell.OPENPROJECTS()->count(), 0);
        EXPECT_TRUE(shell.ACTIVEDOCUMENTNAME().isEmpty());
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), nullptr);
        EXPECT_EQ(shell.AKTIVESPROJEKT(), QStringLiteral("Strasse_Sued"));

        ui.answerMessage(kv::MessageAnswer::Ok);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen"));
        EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("0 Projekt geöffnet"));
        deleteClosedWindows();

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
        EXPECT_TRUE(cad->application()->isVisible());
    });
}

TEST_F(ProjectWindowTest, ThePagesAreNamedByTheirSymbolsAndTheStartFileGoesToTheChosenPage)
{
    addProject(QStringLiteral("Nord"));
    run([&](MYSHELLWINDOW &shell) {
        ui.answerMessage(kv::MessageAnswer::Ok);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), QStringLiteral("Raster"), QStringLiteral("LUFTBILD.TIF"));
        // The page opens no file yet, and says so.
        EXPECT_EQ(ui.messages().last().text,
                  QStringLiteral("Die Datei LUFTBILD.TIF kann in dieser Version noch nicht aus dem Projektfenster "
                                 "geöffnet werden.")); // the project has no raster folder
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Datei öffnen"));
        const QList<WDTAPM *> windows = projectWindows(shell);
        ASSERT_EQ(windows.size(), 1);
        const MYTABCONTROL *tabs = windows.first()->TABCONTROL();
        EXPECT_EQ(tabs->ANAMESYM(), (QStringList{"TAB_INFO", "ZEICHNUNGEN", "RASTER", "SACHDATEN", "TEXTE",
                                                 "TABELLEN", "MULTIMEDIA"}));
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions.append(tabs->tabText(i));
        EXPECT_EQ(captions, (QStringList{"&Projektinformationen", "&Zeichnungen", "&Rasterdaten", "Sachdaten",
                                         "&Texte", "Tabellen", "Multimedia"}));
        EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("RASTER"));
        const auto *raster = qobject_cast<projects::ProvisionalProjectPage *>(tabs->currentWidget());
        ASSERT_TRUE(raster);
        EXPECT_EQ(raster->openedFiles(), QStringList{"LUFTBILD.TIF"});
        EXPECT_EQ(windows.first()->Z_PFAD(), QStringLiteral("C:\\ZONARA\\PROJEKTE\\Nord\\DWG\\"));

        // Without a page the information page stays and the file is ignored.
        windows.first()->parentWidget()->close();
        deleteClosedWindows();
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), QString(), QStringLiteral("PLAN.DWG"));
        const WDTAPM *again = projectWindows(shell).value(0);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->TABCONTROL()->currentWidget()->objectName(), QStringLiteral("TAB_INFO"));
        for (QPointer<QWidget> page : again->TABCONTROL()->ATABS())
            EXPECT_TRUE(qobject_cast<projects::ProvisionalProjectPage *>(page.data())->openedFiles().isEmpty());
    });
}

TEST_F(ProjectWindowTest, ARecentItemOpensTheProjectItShows)
{
    const QString key = frame::kProductKey + QStringLiteral("\\Projekte");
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
        menu->itemAction(2)->trigger();
        EXPECT_EQ(openNames(shell), (QStringList{"Nord", "Bau & Grün"}));
        EXPECT_EQ(userValue(key, QStringLiteral("1")).toString(), QStringLiteral("Bau & Grün"));
        EXPECT_EQ(userValue(key, QStringLiteral("2")).toString(), QStringLiteral("Nord"));
        EXPECT_TRUE(shell.ISOPENPROJEKT(QStringLiteral("BAU & GRÜN")));
        EXPECT_FALSE(shell.ISOPENPROJEKT(QStringLiteral("Bau")));
        for (WDTAPM *window : projectWindows(shell))
            EXPECT_EQ(window->TABCONTROL()->currentWidget()->objectName(), QStringLiteral("TAB_INFO"));
    });
}

} // namespace
