// The start sequence on a temporary prefix: its steps in their order, with the
// welcome texts, log lines and registry values they leave; the shell as it is
// shown; the hidden maintenance command; the recent projects; and the end after
// a project table that cannot be made.

#include "startfixture.h"

#include "../../tables/windows/explorerlisting.h"

#include "frame/emptyshellmenu.h"
#include "gui/menugetid.h"
#include "frame/myshellwindow.h"
#include "gui/mylistview.h"
#include "gui/namedglobals.h"
#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "settings/registrykeys.h"
#include "frame/start/comcomponent.h"
#include "frame/start/startsequence.h"
#include "options/extrasoptions.h"
#include "tables/windows/projektexplorer.h"

#include "acad/getacadversion.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

// The user key that holds ForegroundLockTimeout, which the start sequence sets to 0 and later
// restores.
const QString kDesktop = QStringLiteral("\\Control Panel\\Desktop");
// Recent projects are stored under this key as numbered values.
const QString kProjects = frame::kProductKey + QStringLiteral("\\Projekte");

void setUser(const QString &key, const QString &name, const QVariant &value)
{
    // "CU" is the root that userValue reads back as CurrentUser.
    RegistryWrite(QStringLiteral("CU"), key, name, value);
}

// "id caption" of the items of a popup, "---" for a separator.
QStringList popupLines(const QMenu *menu)
{
    QStringList lines;
    for (const QAction *action : menu->actions())
        lines.append(action->isSeparator() ? QStringLiteral("---")
                                           : QString::number(action->data().toInt()) + u' ' + action->text());
    return lines;
}

QString statusText(const MYSHELLWINDOW *shell, const char *name)
{
    const auto *label = shell->statusBar()->findChild<QLabel *>(QString::fromLatin1(name));
    // A missing label yields "(none)", so the expectation fails with a readable value instead of
    // dereferencing null.
    return label ? label->text() : QStringLiteral("(none)");
}

int statusWidth(const MYSHELLWINDOW *shell, const char *name)
{
    const auto *label = shell->statusBar()->findChild<QLabel *>(QString::fromLatin1(name));
    // -1 marks a missing label, since no real minimum width is negative.
    return label ? label->minimumWidth() : -1;
}

// Lets the message loop run until the project explorer, painted, has listed
// the register: a bounded number of rounds, no waiting on time.
void letTheExplorerList(const MYSHELLWINDOW *shell)
{
    letExplorerList(qobject_cast<const PROJEKTEXPLORER *>(shell->NPROJEKTLADEN()));
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every paint still reach the shell; the counter only watches.
        return false;
    }
    int paints = 0;
};

TEST_F(StartTest, RunsItsStepsInOrderAndLeavesTheirTraces)
{
    // A non-zero value makes both the drop to 0 during the run and the restore at the end visible.
    setUser(kDesktop, QStringLiteral("ForegroundLockTimeout"), 200000);
    setUser(options::kExtrasKey, QStringLiteral("Language"), QStringLiteral("english"));
    setUser(options::kExtrasKey, QStringLiteral("OnlineUpdate"), QStringLiteral("1"));
    setUser(kProjects, QStringLiteral("1"), QStringLiteral("Hafen Süd"));
    // The empty entry 2 is left out of the menu, but Altstadt keeps its number: "&3".
    setUser(kProjects, QStringLiteral("2"), QString());
    setUser(kProjects, QStringLiteral("3"), QStringLiteral("Altstadt"));
    // Only Hafen Süd is in the project table, so the explorer root gets one child although
    // Altstadt is also recent.
    addProject(QStringLiteral("Hafen Süd"));
    // The program makes the explorer known before the start (main()).
    PROJEKTEXPLORER::registerWindowClass();
    KOR2000 &app = makeApplication();

    bool looped = false;
    // This hook stands in for the message loop. It runs once the shell is shown, checks the shell,
    // and closes it so START can go on to its final steps.
    app.setMessageLoop([&] {
        looped = true;
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        // A failed ASSERT here returns only from the lambda; looped is already true, so START
        // still finishes.
        ASSERT_TRUE(shell);
        letTheExplorerList(shell);
        EXPECT_TRUE(shell->isVisible());
        EXPECT_TRUE(shell->isMaximized());
        EXPECT_EQ(shell->windowTitle(), QStringLiteral("Zonara Korvanel 5 Manager"));
        EXPECT_FALSE(shell->windowIcon().isNull());
        EXPECT_EQ(statusText(shell, "STATUSTEXT"), QStringLiteral("Zonara Korvanel 5 Manager"));
        EXPECT_EQ(statusText(shell, "MAPVERSION"), QStringLiteral("CAD: ") + GETACADVERSION());
        EXPECT_EQ(statusText(shell, "ZAVERSION"), QStringLiteral("5 141226"));
        EXPECT_EQ(statusWidth(shell, "MAPVERSION"), 380);
        EXPECT_EQ(statusWidth(shell, "ZAVERSION"), 125);
        // The named global OSTATUSBAR must point at the shell's own status bar, not at a copy.
        EXPECT_EQ(GetGlobalObject<QStatusBar>(QStringLiteral("OSTATUSBAR")).data(), shell->statusBar());

        EMPTYSHELLMENU *menu = shell->shellMenu();
        EXPECT_EQ(popupLines(menu->popupMenu(7715)),
                  (QStringList{QStringLiteral("7716 &Projektexplorer\tSTRG+P"), QStringLiteral("7717 Projekt &neu\tSTRG+N"),
                               QStringLiteral("7718 Projekt &löschen\tSTRG+L"),
                               QStringLiteral("7719 Projekt &schließen\tSTRG+F4"), QStringLiteral("---"),
                               QStringLiteral("2 &1 Hafen Süd"), QStringLiteral("4 &3 Altstadt"), QStringLiteral("---"),
                               QStringLiteral("7721 &Beenden\tALT+F4")}));
        EXPECT_EQ(menu->label(4), (HyperLabel{QStringLiteral("OPENPROJECT3"), QStringLiteral("&3 Altstadt"),
                                              QStringLiteral("Open project Altstadt ")}));
        EXPECT_EQ(MENUGETID(menu, u"OPENPROJECT1"), 2);
        // A MENUGETID of 0 means the item is absent; without an access code there is no
        // maintenance command.
        EXPECT_FALSE(menu->itemAction(MENUGETID(menu, u"AUTOCADANZEIGEN"))->isEnabled());
        EXPECT_EQ(MENUGETID(menu, u"EXTRASFESTSETZUNGEN"), 0);
        EXPECT_TRUE(shell->AKTIVESPROJEKT().isEmpty());

        auto *explorer = qobject_cast<PROJEKTEXPLORER *>(shell->NPROJEKTLADEN());
        ASSERT_TRUE(explorer);
        EXPECT_TRUE(explorer->isVisible());
        const QTreeWidgetItem *root = explorer->TreeView()->topLevelItem(0);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->text(0), QStringLiteral("Zonara Korvanel 5-Projekte"));
        ASSERT_EQ(root->childCount(), 1);
        EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Hafen Süd"));
        EXPECT_EQ(root->child(0)->childCount(), 6);
        EXPECT_EQ(explorer->ListView()->topLevelItemCount(), 1);
        // Closing the explorer frees the shell's one project-choice window.
        explorer->close();
        // Closing the explorer must clear the shell's pointer, so that a later call to
        // NPROJEKTLADEN does not reach a closed window.
        EXPECT_EQ(shell->NPROJEKTLADEN(), nullptr);

        // While the loop runs, the time-out is still 0; it is restored only after the loop ends.
        EXPECT_EQ(userValue(kDesktop, QStringLiteral("ForegroundLockTimeout")).toInt(), 0);
        shell->close();
    });
    app.START();

    EXPECT_TRUE(looped);
    // Step 13 runs its six start-up services; step 14 writes its text, then
    // starts the CAD system.
    EXPECT_EQ(stepNumbers(), (QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 13, 13, 13, 13,
                                         13, 14, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                         29, 30, 31, 32, 33}));
    QStringList services;
    for (const Step &step : steps) {
        if (step.number == 13)
            services.append(step.what);
    }
    EXPECT_EQ(services, (QStringList{"INITGLOBALS", "INITREGISTRY", "CHKREORG", "CHKDBFESTSETZ", "CHKUPDATEOBJEKTDBS",
                                     "CHKFLBILINDEX"}));

    // The welcome texts, in the chosen language where it has them.
    auto textAfter = [this](int number) {
        // The first record of a number is returned, so for step 14 that is the one after its text
        // is written and before the CAD system starts.
        for (const Step &step : steps) {
            if (step.number == number)
                return step.welcomeText;
        }
        return QString();
    };
    EXPECT_EQ(textAfter(11), QStringLiteral("Loading..."));
    EXPECT_EQ(textAfter(12), QStringLiteral("Ich prüfe Datenkonsistenz..."));
    EXPECT_EQ(textAfter(14), QStringLiteral("Loading ") + GETACADVERSION());
    EXPECT_EQ(textAfter(17), QStringLiteral("Checking the environment..."));
    EXPECT_TRUE(textAfter(28).isEmpty()) << "the welcome page is gone";
    EXPECT_EQ(globals().gcLanguageLib, QStringLiteral("ZA_ENGLISH.TXT"));

    // The foreground-lock time-out: read, 0 during the run, back at the end.
    EXPECT_EQ(steps[3].foregroundLock, 200000);
    EXPECT_EQ(steps[4].foregroundLock, 0);
    EXPECT_EQ(app.savedForegroundLockTimeout(), 200000);
    EXPECT_EQ(userValue(kDesktop, QStringLiteral("ForegroundLockTimeout")).toInt(), 200000);

    const QStringList log = logLines();
    const qsizetype start = log.indexOf(QStringLiteral("Start..."));
    // At least one line must precede "Start...", and that first line is the gcDBKPath line checked
    // below.
    ASSERT_GE(start, 1);
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("Setze Verzeichnisvariable gcDBKPath: C:\\ZONARA\\DBK\\")));
    EXPECT_EQ(log.value(start + 1),
              QStringLiteral("Arbeitsverzeichnis: C:\\ZONARA\\DBK\\ Aktuelles Verzeichnis: C:\\ZONARA\\DBK\\"));
    EXPECT_EQ(userValue(frame::kProductKey, QStringLiteral("WorkDir")), QStringLiteral("C:\\ZONARA\\DBK\\"));

    EXPECT_TRUE(app.isQuitting());
    EXPECT_FALSE(app.COMCOMPONENT()->isStarted());
    EXPECT_FALSE(kv::NamedGlobals::instance().contains(QStringLiteral("BSTDERROR")));
}

// The shell is on the screen before the explorer lists the register: the
// explorer opens empty and fills after the shell's first paint, however many
// projects there are.
TEST_F(StartTest, TheShellPaintsBeforeTheExplorerListsTheRegister)
{
    addProject(QStringLiteral("Hafen Süd"));
    PROJEKTEXPLORER::registerWindowClass();
    KOR2000 &app = makeApplication();
    PaintCounter shellPaints;
    int paintsAtListing = -1;
    int itemsAtOpening = -1;
    // This replaces the fixture's observer, so steps stays empty in this test.
    app.setStepObserver([&](int number, const QString &) {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        // The filter goes on at step 7, and the test relies on the shell existing by then.
        if (number == 7)
            shell->installEventFilter(&shellPaints);
        // Step 30 is the point where the explorer is opened; the test expects its tree to have no
        // items yet.
        if (number != 30)
            return;
        auto *explorer = qobject_cast<PROJEKTEXPLORER *>(shell->NPROJEKTLADEN());
        if (!explorer)
            return;
        itemsAtOpening = explorer->TreeView()->topLevelItemCount();
        // SingleShotConnection records the paint count only at the first row insertion, which is
        // the listing.
        QObject::connect(explorer->TreeView()->model(), &QAbstractItemModel::rowsInserted, explorer,
                         [&] { paintsAtListing = shellPaints.paints; }, Qt::SingleShotConnection);
    });
    int projectsListed = -1;
    app.setMessageLoop([&] {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        letTheExplorerList(shell);
        if (auto *explorer = qobject_cast<PROJEKTEXPLORER *>(shell->NPROJEKTLADEN()))
            projectsListed = explorer->TreeView()->topLevelItem(0)->childCount();
        shell->removeEventFilter(&shellPaints);
        shell->close();
    });
    app.START();

    EXPECT_EQ(itemsAtOpening, 0);
    // At least one shell paint must come before the first row of the listing.
    EXPECT_GE(paintsAtListing, 1);
    EXPECT_EQ(projectsListed, 1);
}

TEST_F(StartTest, PlacesTheShellWithinItsBoundsBeforeShowingItMaximised)
{
    // Width 300 is below the bound and X -20 is off screen; the shell is placed at 0,0 with width
    // 640 while height 700 is kept.
    setUser(frame::kProductKey + QStringLiteral("\\Fenster"), QStringLiteral("Breite"), 300);
    setUser(frame::kProductKey + QStringLiteral("\\Fenster"), QStringLiteral("Hoehe"), 700);
    setUser(frame::kProductKey + QStringLiteral("\\Fenster"), QStringLiteral("X"), -20);
    KOR2000 &app = makeApplication();
    QRect placed;
    app.setStepObserver([&](int number, const QString &) {
        // Step 21 is taken as the moment of placement, before the shell is shown maximised.
        if (number == 21)
            placed = QRect(app.APPLICATIONWINDOW()->pos(), app.APPLICATIONWINDOW()->size());
    });
    app.setMessageLoop([&] { app.APPLICATIONWINDOW()->close(); });
    app.START();
    EXPECT_EQ(placed, QRect(0, 0, 640, 700));
}

TEST_F(StartTest, NoRecentProjectMeansNoSeparator)
{
    KOR2000 &app = makeApplication();
    app.setMessageLoop([&] {
        const QStringList lines = popupLines(app.APPLICATIONWINDOW()->shellMenu()->popupMenu(7715));
        // Without recent projects, only the separator before Beenden remains.
        EXPECT_EQ(lines.count(QStringLiteral("---")), 1);
        EXPECT_EQ(lines.last(), QStringLiteral("7721 &Beenden\tALT+F4"));
        app.APPLICATIONWINDOW()->close();
    });
    app.START();
}

struct CodeCase
{
    // An empty stored value is a case of its own, distinct from null.
    const char *stored;   // the installation's setting; null: none
    const char *variable; // the environment variable; null: not set
    bool shown;
};

// gtest prints a parameter this way in test output, e.g. "(default) / QWXB73".
void PrintTo(const CodeCase &c, std::ostream *out)
{
    *out << (c.stored ? c.stored : "(default)") << " / " << (c.variable ? c.variable : "(unset)");
}

class MaintenanceCommand : public StartTest, public ::testing::WithParamInterface<CodeCase>
{
protected:
    // The variable is process-wide, so it is removed here so that it does not reach the next test.
    ~MaintenanceCommand() override { qunsetenv("Zonara"); }
};

TEST_P(MaintenanceCommand, AppearsOnlyForTheExactAccessCode)
{
    const CodeCase &c = GetParam();
    // The stored code goes under "LM", the machine root, not the user root.
    if (c.stored)
        RegistryWrite(QStringLiteral("LM"), frame::kProductKey, QStringLiteral("Wartungscode"), QString::fromLatin1(c.stored));
    if (c.variable)
        qputenv("Zonara", c.variable);
    else
        qunsetenv("Zonara");
    KOR2000 &app = makeApplication();
    app.setMessageLoop([&] {
        EMPTYSHELLMENU *menu = app.APPLICATIONWINDOW()->shellMenu();
        // 22848 is the command's id when it is shown; 0 means it is absent.
        EXPECT_EQ(MENUGETID(menu, u"EXTRASFESTSETZUNGEN"), c.shown ? 22848 : 0);
        const QStringList lines = popupLines(menu->popupMenu(7722));
        // When shown, the command comes first in popup 7722, ahead of the profile item.
        EXPECT_EQ(lines.first(), c.shown ? QStringLiteral("22848 Festsetzungen überarbeiten")
                                         : QStringLiteral("7723 &Aktuelles Profil bearbeiten\tSTRG+O"));
        app.APPLICATIONWINDOW()->close();
    });
    app.START();
}

INSTANTIATE_TEST_SUITE_P(Codes, MaintenanceCommand,
                         ::testing::Values(CodeCase{nullptr, "QWXB73", true}, CodeCase{nullptr, "qwxb73", false},
                                           CodeCase{nullptr, "QWXB73 ", false}, CodeCase{nullptr, nullptr, false},
                                           CodeCase{nullptr, "", false}, CodeCase{"", "QWXB73", true},
                                           CodeCase{"K9P2Z7", "K9P2Z7", true}, CodeCase{"K9P2Z7", "QWXB73", false}));

TEST_F(StartTest, AProjectTableThatCannotBeMadeEndsTheStart)
{
    // An unusual value shows that the restore still happens when the start ends early.
    setUser(kDesktop, QStringLiteral("ForegroundLockTimeout"), 4711);
    setUser(options::kExtrasKey, QStringLiteral("OnlineUpdate"), QStringLiteral("1"));
    // A folder where the table should be: it can be neither opened nor created.
    QDir().mkpath(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\")) + QStringLiteral("/PROJEKTE.DBF"));
    KOR2000 &app = makeApplication();
    // The real message loop: it must end at once.
    app.START();

    EXPECT_TRUE(app.startSequence()->projectTableFailed());
    EXPECT_TRUE(ui.beeps().contains(kv::BeepKind::Warning));
    const QList<int> numbers = stepNumbers();
    EXPECT_TRUE(numbers.contains(28)) << "the welcome page closes";
    EXPECT_FALSE(numbers.contains(29) || numbers.contains(30) || numbers.contains(31))
        << "no shell, no explorer, no update check";
    EXPECT_TRUE(numbers.contains(33));
    // The shell object exists but was never shown.
    EXPECT_FALSE(app.APPLICATIONWINDOW()->isVisible());
    EXPECT_EQ(app.APPLICATIONWINDOW()->NPROJEKTLADEN(), nullptr);
    // The time-out is back at the value the user had.
    EXPECT_EQ(userValue(kDesktop, QStringLiteral("ForegroundLockTimeout")).toInt(), 4711);
    EXPECT_FALSE(app.COMCOMPONENT()->isStarted());
}

} // namespace
