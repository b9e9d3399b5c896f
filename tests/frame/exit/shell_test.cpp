#include "exitfixture.h"

#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "cadsim/cadwindow.h"
#include "cadsim/journal.h"
#include "gui/namedglobals.h"
#include "settings/globals.h"
#include "settings/logging.h"
#include "frame/emptyshellmenu.h"
#include "frame/start/kor2000.h"
#include "gui/windowclasses.h"
#include "options/wdlgextras.h"
#include "platform/winpath/winpath.h"
#include "platform/automation/collection.h"
#include "platform/dde/ddeclient.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A child window that notes its close and, as a project window does, takes
// itself off the shell's list and touches the globals while it closes.
class ProjectWindowProbe : public QWidget
{
public:
    ProjectWindowProbe(MYSHELLWINDOW *shell, const QString &name, QStringList *events)
        : mShell(shell), mName(name), mEvents(events)
    {
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        LOGGING(mName + QStringLiteral(" geschlossen!"));
        const QString folder = globals().gcDBKPath;
        const QVariant ini = GetGlobal(QStringLiteral("OINI"));
        mEvents->append(mName + (folder.isEmpty() && !ini.isValid() ? QStringLiteral(" closed after release")
                                                                     : QStringLiteral(" closed")));
        mShell->REMOVEPROJEKT(mName);
        event->accept();
    }

private:
    MYSHELLWINDOW *mShell;
    QString mName;
    QStringList *mEvents;
};

} // namespace

TEST_F(ExitTest, ClosingTheShellClosesTheProjectWindowsAfterTheQueryThenQuits)
{
    for (const QString &name : {QStringLiteral("Nord"), QStringLiteral("Süd")}) {
        auto *window = new ProjectWindowProbe(shell.get(), name, &events);
        shell->addChildWindow(window);
        shell->ADDPROJEKT({name, window});
    }
    shell->show();

    EXPECT_TRUE(shell->close());

    EXPECT_EQ(events, QStringList({"Nord closed after release", "Süd closed after release", "QUIT"}));
    EXPECT_TRUE(shell->APROJEKTE().isEmpty());
    deleteClosedWindows();
    EXPECT_TRUE(shell->mdiArea()->subWindowList().isEmpty());
}

TEST_F(ExitTest, DecliningTheEndLeavesShellWindowsAndGlobalsButTheChoiceWindowIsClosedFirst)
{
    setOption(QStringLiteral("Allgemein-Beenden_Bestätigen"), 1);
    ui.answerMessage(kv::MessageAnswer::No);
    auto *project = new ProjectWindowProbe(shell.get(), QStringLiteral("Nord"), &events);
    shell->addChildWindow(project);
    shell->ADDPROJEKT({QStringLiteral("Nord"), project});
    auto *explorer = new ProjectWindowProbe(shell.get(), QStringLiteral("Explorer"), &events);
    shell->addChildWindow(explorer);
    shell->NPROJEKTLADEN(explorer);
    shell->show();

    shell->AUSIS();
    deleteClosedWindows();

    EXPECT_EQ(events, QStringList{"Explorer closed"});
    EXPECT_TRUE(shell->isVisible());
    EXPECT_EQ(shell->NPROJEKTLADEN(), nullptr);
    EXPECT_EQ(shell->APROJEKTE().size(), 1);
    EXPECT_FALSE(globalsReleased());
    EXPECT_EQ(shell->mdiArea()->subWindowList().size(), 1);
}

TEST_F(ExitTest, TheShellStartsWithItsFieldsAndAHiddenProgressBarInTheStatusBar)
{
    EXPECT_EQ(shell->NPROJEKTLADEN(), nullptr);
    EXPECT_TRUE(shell->APROJEKTE().isEmpty());
    EXPECT_FALSE(shell->LOHNEABFRAGE());
    EXPECT_FALSE(shell->PROJEKTCHANGED());
    EXPECT_EQ(shell->ODDECLIENT(), nullptr);
    EXPECT_EQ(shell->OPENPROJECTS()->count(), 0);

    QProgressBar *bar = shell->SHELLPROGBAR();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parentWidget(), shell->statusBar());
    EXPECT_EQ(bar->geometry(), QRect(2, -1, 150, 18));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(ExitTest, TheShellPropertiesStoreWhatTheyAreGiven)
{
    EXPECT_EQ(shell->ODDESERVER(), shell.get());
    shell->ODDESERVER(QStringLiteral("Server"));
    EXPECT_EQ(shell->ODDESERVER(), shell.get());

    auto client = std::make_unique<kv::DdeClient>(QStringLiteral("autocad.r14.dde"));
    kv::DdeClient *given = client.get();
    shell->ODDECLIENT(std::move(client));
    EXPECT_EQ(shell->ODDECLIENT(), given);

    shell->PROJEKTCHANGED(true);
    EXPECT_TRUE(shell->PROJEKTCHANGED());

    shell->AKTIVESPROJEKT(QStringLiteral("Straße Süd"));
    EXPECT_EQ(shell->AKTIVESPROJEKT(), "Strasse_Sued");
    shell->ACTIVEDOCUMENTNAME(QStringLiteral("Straße Süd"));
    EXPECT_EQ(shell->ACTIVEDOCUMENTNAME(), "STRAßE SÜD");  // one letter for one, as Windows

    auto *window = new QWidget;
    shell->NPROJEKTLADEN(window);
    EXPECT_EQ(shell->NPROJEKTLADEN(), window);
    delete window;
    EXPECT_EQ(shell->NPROJEKTLADEN(), nullptr);  // a window that is gone holds no handle
}

TEST_F(ExitTest, RemovingAProjectTakesTheFirstEntryOfExactlyThatName)
{
    for (const char *name : {"A", "B", "A", "a"})
        shell->ADDPROJEKT({QString::fromLatin1(name), nullptr});

    EXPECT_EQ(shell->REMOVEPROJEKT(QStringLiteral("A")), 3);
    EXPECT_EQ(shell->REMOVEPROJEKT(QStringLiteral("C")), 3);
    QStringList names;
    for (const MYSHELLWINDOW::ProjectEntry &entry : shell->APROJEKTE())
        names.append(entry.name);
    EXPECT_EQ(names, QStringList({"B", "A", "a"}));
}

TEST_F(ExitTest, TheExplorerCommandOpensOneExplorerAndThenBringsItForward)
{
    int created = 0;
    frame::WindowClasses::instance().add(QStringLiteral("PROJEKTEXPLORER"), [&created](QWidget *owner) {
        ++created;
        return new QWidget(owner);
    });
    shell->show();

    shell->DATEIPROJEKTEXPLORER();
    QWidget *explorer = shell->NPROJEKTLADEN();
    shell->DATEIPROJEKTEXPLORER();

    EXPECT_EQ(created, 1);
    ASSERT_TRUE(explorer);
    EXPECT_EQ(shell->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(shell->mdiArea()->subWindowList().first()->widget(), explorer);
    frame::WindowClasses::instance().remove(u"PROJEKTEXPLORER");
}

// "AutoCAD anzeigen" shows the CAD system's window maximised in front: the
// simulated one becomes visible, and its journal window, which stands for
// that window, follows.
TEST_F(ExitTest, TheCadMenuItemBringsTheCadSystemForward)
{
    runCadSystem();
    system->application()->Visible(false);
    cadsim::CadWindow journal(system.get());
    journal.show();
    ASSERT_FALSE(journal.isMaximized());
    const QLabel *state = nullptr;
    for (const QLabel *label : journal.findChildren<QLabel *>()) {
        if (label->text().contains(u"(Release"))
            state = label;
    }
    ASSERT_TRUE(state && state->text().endsWith(u"läuft, unsichtbar")) << qPrintable(state->text());

    shell->shellMenu()->choose(7758);

    EXPECT_EQ(cadEvents(), QStringList({"AcadApplication.Caption()", "maximiert: AutoCAD Map - [Zeichnung1.dwg]",
                                        "im Vordergrund: AutoCAD Map - [Zeichnung1.dwg]"}));
    EXPECT_TRUE(system->application()->isVisible());
    EXPECT_TRUE(journal.isMaximized());
    EXPECT_TRUE(journal.isVisible());
    EXPECT_TRUE(state->text().endsWith(u"läuft, sichtbar")) << qPrintable(state->text());
}

namespace {

// Cancels the options dialog as soon as it runs and notes its owner and the
// folder current meanwhile; counts how often it ran.
struct OptionsDialogWatch
{
    int runs = 0;
    QWidget *owner = nullptr;
    QString folder;

    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto *dialog = qobject_cast<WDLGEXTRAS *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            ++runs;
            owner = dialog->parentWidget();
            folder = winpath::Environment::instance().currentDir();
            dialog->PBABBRUCH();
        });
    }
};

} // namespace

TEST_F(ExitTest, TheOptionsCommandsRunTheOptionsDialogOverTheShellInTheWorkFolder)
{
    OptionsDialogWatch watch;
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS"));

    watch.arm();
    shell->shellMenu()->choose(7733);  // "&Voreinstellungen"
    EXPECT_EQ(watch.runs, 1);
    EXPECT_EQ(watch.owner, shell.get());
    EXPECT_EQ(watch.folder, "C:\\ZONARA\\DBK\\");  // its "Zonara.INI" is the dialog's

    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS"));
    watch.arm();
    shell->EXTRASVERZEICHNISSE();
    EXPECT_EQ(watch.runs, 2);
    EXPECT_EQ(watch.folder, "C:\\ZONARA\\DBK\\");
}

TEST_F(ExitTest, TheSystemPathCheckOpensTheOptionsOnlyWithoutACadFolder)
{
    OptionsDialogWatch watch;
    watch.arm();
    shell->CHKSYSTEMPATHS();
    EXPECT_EQ(watch.runs, 1);

    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\ZONARA.INI"), "[Verzeichnisse]\r\nAutoCAD=C:\\ACAD\r\n");
    shell->CHKSYSTEMPATHS();
    QCoreApplication::processEvents();  // a dialog would have been cancelled by now
    EXPECT_EQ(watch.runs, 1);
}

TEST_F(ExitTest, TheBalanceSchemaCommandWithoutItsWindowClassOpensNothingAndReturnsToTheStartFolder)
{
    globals().gcStartDrive = QStringLiteral("C:\\");
    globals().gcStartDir = QStringLiteral("\\ZONARA\\DBK");
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS"));

    shell->EXTRASFLBIL();

    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(shell->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(winpath::Environment::instance().currentDir(), "C:\\ZONARA\\DBK\\");
    globals().gcStartDrive.clear();
    globals().gcStartDir.clear();
}

TEST_F(ExitTest, TheBalanceSchemaCommandRefusesWhileTheApplicationShowsABalance)
{
    QTemporaryDir activation;
    frame::StartEnvironment environment;
    environment.activationFolder = activation.path();
    environment.serveOnBus = false;
    KOR2000 application(environment);
    MYSHELLWINDOW applicationShell(&application);
    application.LFLBILOPEN(true);
    ui.answerMessage(kv::MessageAnswer::Ok);

    applicationShell.EXTRASFLBIL();

    ASSERT_EQ(ui.messages().size(), 1);
    const kv::MessageRequest &warning = ui.messages().first();
    EXPECT_EQ(warning.caption, "Flächenbilanz");
    EXPECT_EQ(warning.icon, kv::MessageIcon::Warning);
    EXPECT_EQ(warning.text, "Ich kann die Flächenbilanzverwaltung nicht laden,\r\nwenn eine Flächenbilanz angezeigt wird!"
                            "\r\nBitte schließen Sie das Flächenbilanzfenster!");
}
