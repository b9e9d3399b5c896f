#pragma once

#include "frame/standardshellwindow.h"

#include "platform/automation/automationtags.h"

#include <QList>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <QVariant>

#include <memory>

namespace kv {
class Collection;
class DdeClient;
} // namespace kv

Q_MOC_INCLUDE("platform/automation/collection.h")

// The program's main window: the MDI shell in which project windows, the
// project explorer, the object management and the balance windows open. It
// keeps the one project-choice window, the open project windows, the active
// project's name, the flag that tells the explorer of register changes, and
// the progress bar in its status bar; and it is the way out of the program
// (AUSIS, the close query).
//
// Automation clients reach the active project's names, the active project
// window and the collection of the open ones; the menu commands are the
// shell's own.
class MYSHELLWINDOW : public STANDARDSHELLWINDOW
{
    Q_OBJECT

public:
    // One open project window: its project's name and the window.
    struct ProjectEntry
    {
        QString name;
        QPointer<QWidget> window;
    };

    // The shell of its owner, the application object.
    explicit MYSHELLWINDOW(QObject *owner = nullptr);
    ~MYSHELLWINDOW() override;

    // --- Properties ---

    // The one open project-choice window (explorer or open-project dialog);
    // null when none is open, also once that window is gone.
    QWidget *NPROJEKTLADEN() const { return mNProjektLaden.data(); }
    void NPROJEKTLADEN(QWidget *window) { mNProjektLaden = window; }

    // The progress bar in the status bar, hidden until a long task shows it.
    QProgressBar *SHELLPROGBAR() const { return mShellProgBar.data(); }
    void SHELLPROGBAR(QProgressBar *bar) { mShellProgBar = bar; }

    // Set when the project register changed; the explorer rebuilds and clears it.
    bool PROJEKTCHANGED() const { return mProjektChanged; }
    void PROJEKTCHANGED(bool changed) { mProjektChanged = changed; }

    // The shell itself, whatever was assigned; a write is ignored.
    MYSHELLWINDOW *ODDESERVER() { return this; }
    void ODDESERVER(const QVariant &) {}

    // A DDE client that nothing in the system assigns; null until one is.
    kv::DdeClient *ODDECLIENT() const { return mDdeClient.get(); }
    void ODDECLIENT(std::unique_ptr<kv::DdeClient> client);

    // Set by the data reorganisation just before it ends the program: the
    // close query then asks no confirmation.
    bool LOHNEABFRAGE() const { return mOhneAbfrage; }
    void LOHNEABFRAGE(bool withoutQuestion) { mOhneAbfrage = withoutQuestion; }

    // The open project windows with their project names, in order of opening.
    const QList<ProjectEntry> &APROJEKTE() const { return mProjekte; }

    // The active project's name, umlauts replaced and blanks written as "_";
    // a write converts the name so.
    Q_INVOKABLE KV_AUTOMATION QString AKTIVESPROJEKT() const { return mAktivesProjekt; }
    void AKTIVESPROJEKT(const QString &name);

    // The active project window's name in upper case; a write upper-cases it.
    Q_INVOKABLE KV_AUTOMATION QString ACTIVEDOCUMENTNAME() const { return mActiveDocumentName; }
    void ACTIVEDOCUMENTNAME(const QString &name);

    // The project window of ACTIVEDOCUMENTNAME's key: of two under one key the
    // active one, else the one registered last; null when the name is empty or
    // no window has the key.
    Q_INVOKABLE KV_AUTOMATION QWidget *ACTIVEDOCUMENT() const;

    // The open project windows by project key, for automation clients.
    Q_INVOKABLE KV_AUTOMATION kv::Collection *OPENPROJECTS() const { return mOpenProjects; }

    // --- Open projects ---

    // Opens a project: moves the name to the top of the recent projects, then
    // gives the focus to its open window or opens the window class WDTAPM with
    // the name (trailing blanks removed, upper case), the page and the start
    // file, and keeps it when its project was found, else shows "<name> nicht
    // gefunden!" (the name as given) and ends it. Enables "&AutoCAD anzeigen"
    // while a project is open and shows the number of open projects in the
    // status bar.
    void DATEIPROJEKTBEARBEITEN(const QString &name, const QString &page = {}, const QString &startFile = {});

    // Open the project that the recent-projects item of that slot shows.
    Q_INVOKABLE KV_COMMAND void OPENPROJECT1() { openRecentProject(1); }
    Q_INVOKABLE KV_COMMAND void OPENPROJECT2() { openRecentProject(2); }
    Q_INVOKABLE KV_COMMAND void OPENPROJECT3() { openRecentProject(3); }
    Q_INVOKABLE KV_COMMAND void OPENPROJECT4() { openRecentProject(4); }
    Q_INVOKABLE KV_COMMAND void OPENPROJECT5() { openRecentProject(5); }

    // Appends a project window under its name.
    void ADDPROJEKT(const ProjectEntry &entry);

    // Removes the first entry of exactly that name; the number of entries
    // left, which the status bar then shows.
    int REMOVEPROJEKT(const QString &name);

    // A project whose record was deleted leaves the recent-projects list and
    // the file menu.
    void dropRecentProject(const QString &name);

    // Whether a project of that name is open (names compared in upper case).
    bool ISOPENPROJEKT(const QString &name) const;

    // Closes the window of the active project (the first entry whose name has
    // the key of AKTIVESPROJEKT) and returns when it has run its close handler.
    Q_INVOKABLE KV_COMMAND void CLOSEPROJEKT();

    // Keeps a project window in OPENPROJECTS under the key of its caption;
    // a second window of that key answers for it until it goes.
    void REGISTERPROJECT(QWidget *window);

    // Takes the window itself out of OPENPROJECTS.
    void UNREGISTERPROJECT(QWidget *window);

    // Brings the open project-choice window to the front, or opens the project
    // explorer (the window class PROJEKTEXPLORER) and keeps it as that window.
    Q_INVOKABLE KV_COMMAND void DATEIPROJEKTEXPLORER();

    // Brings the open project-choice window to the front, or opens the
    // open-project dialog (the window class WDLGPROJEKTLADEN).
    Q_INVOKABLE KV_COMMAND void DATEIPROJEKTOEFFNEN();

    // Opens the new-project wizard (the window class WDTAPROJEKTNEU), captioned
    // "Zonara Korvanel 5 Projekt-Assistent".
    Q_INVOKABLE KV_COMMAND void DATEIPROJEKTNEU();

    // --- Commands ---

    // Closes the project-choice window, then ends the shell after the close query.
    Q_INVOKABLE KV_COMMAND void AUSIS();

    // Brings the CAD system's main window to the front, maximised.
    Q_INVOKABLE KV_COMMAND void AUTOCADANZEIGEN();

    // Opens the options dialog and waits until it has ended.
    Q_INVOKABLE KV_COMMAND void EXTRASVOREINSTELLUNGEN();

    // Makes the work folder current, then opens the options dialog.
    Q_INVOKABLE KV_COMMAND void EXTRASVERZEICHNISSE();

    // Opens the options dialog when the INI file names no CAD folder
    // (section "Verzeichnisse", key "AutoCAD").
    Q_INVOKABLE KV_COMMAND void CHKSYSTEMPATHS();

    // Does nothing.
    Q_INVOKABLE KV_COMMAND void CREATEMENUBITMAPS() {}

    // Returns to the start folder and opens the plain view of the designation
    // table (the window class WDTAFESTSETZ) in its table view.
    Q_INVOKABLE KV_COMMAND void EXTRASFESTSETZUNGEN();

    // Opens the balance-schema window, unless a balance is shown: then a
    // warning asks to close the balance window first.
    Q_INVOKABLE KV_COMMAND void EXTRASFLBIL();

    // Opens the object management, with a designation selected when a key
    // number is given, on the named page.
    Q_INVOKABLE KV_COMMAND void EXTRASOBJEKTVERWALTUNG(const QVariant &key = {}, const QVariant &page = {});

    // Opens the catalogue password dialog (the window class WDLGOBJVERWSECURITY).
    Q_INVOKABLE KV_COMMAND void OBJVERWSECURITY();

    // Opens a new window of the object profiles (the window class WDTAOBJEKTPROFIL).
    Q_INVOKABLE KV_COMMAND void OBJEKTPROFILE();

    // Runs the update check and says so when it found no newer version; does
    // nothing while a check runs.
    Q_INVOKABLE KV_COMMAND void ONLINEUPDATE();

    // Opens a new about page.
    Q_INVOKABLE KV_COMMAND void VEMO_INFO();

    // Runs the update check and drops its result. (GoogleTest's macro TEST
    // must not rename it where the tests include this header.)
#pragma push_macro("TEST")
#undef TEST
    Q_INVOKABLE KV_COMMAND void TEST();
#pragma pop_macro("TEST")

    // --- Law texts, help files and smaller commands ---

    // Open a law text of the SYS folder in the help viewer: its compiled form
    // (".QCH", for the ".CHM" the law is known by) before its page (".HTML",
    // for the ".HLP"); without either, a box names the SYS folder and the law.
    Q_INVOKABLE KV_COMMAND void GESETZEBAUGB();
    Q_INVOKABLE KV_COMMAND void GESETZEBAUNVO();
    Q_INVOKABLE KV_COMMAND void GESETZEBNATSCHG();
    Q_INVOKABLE KV_COMMAND void GESETZEBAUGBMASSNAHMENG();

    // Opens the DDE help of the HLP folder in the help viewer, or says that it is missing.
    Q_INVOKABLE KV_COMMAND void ZANTDDEHLP();

    // After a question: erases the index files of the work folder that no table
    // of the program holds open, checks the project table, lists every index
    // file for the next start in REORG.TXT and ends the program without the
    // exit question.
    Q_INVOKABLE KV_COMMAND void EXTRASREORGANISATION();

    // Prints the dictionary table STRUCTURE through the report "zant.rpt" of
    // the work folder; nothing happens without a report engine or definition.
    Q_INVOKABLE KV_COMMAND void PRINTZANTSTRUCTURE();

    // Starts the point-import program, or says that it could not be started.
    Q_INVOKABLE KV_COMMAND void PUNKTIMPORT();

    // Shows the build number and the figures of the dynamic memory, then gives
    // the free memory back to the system.
    Q_INVOKABLE KV_COMMAND void SHOWMEMORY();

    // Shows LIZENZ.TXT of the current folder, or says that it is missing.
    Q_INVOKABLE KV_COMMAND void SHOWLIZENZ();

    // Opens the installation's home page in the web browser; only an http or https address.
    Q_INVOKABLE KV_COMMAND void GOWWW();

    // Shows the hints for a support mail, then opens a mail to the
    // installation's support address; only a plain mail address.
    Q_INVOKABLE KV_COMMAND void MAILTOSUPPORT();

    // Starts the SICAD conversion program the INI file names (section
    // "Verzeichnisse", key "SICAD") when it is an executable file.
    Q_INVOKABLE KV_COMMAND void ANWENDUNGEN_SICAD();

    // Says that the EDBS program is not installed.
    Q_INVOKABLE KV_COMMAND void ANWENDUNGEN_EDBS();

    // --- Events ---

    // Writes the command's name to the trace, then runs it as the base does.
    void MENUCOMMAND(const frame::MenuCommandEvent &event) override;

    // Every window event goes to the base; the shell handles none of its own.
    bool DISPATCH(QEvent *event);

    // The close query: asks (unless the options or LOHNEABFRAGE say not to),
    // keeps the window geometry, ends the CAD system or leaves it visible as
    // the options and the user say, reports a CAD system that did not react,
    // and releases the globals. False, with nothing changed, when the user
    // does not confirm.
    bool QUERYCLOSE() override;

    // After the close query: the project windows close, then the owner quits
    // and the shell closes.
    void CLOSE(QCloseEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    bool confirmsEnd();
    void saveGeometry() const;
    void endOrShowCadSystem();
    void closeProjectWindows();
    void openRecentProject(int slot);
    QWidget *openProjectWindow(const QString &name) const;
    void openNewProjectWindow(const QString &name, const QString &shownName, const QString &page,
                              const QString &startFile);
    void focusWindow(QWidget *window);
    QWidget *activeChild() const;

    QPointer<QWidget> mNProjektLaden;
    QList<ProjectEntry> mProjekte;
    std::unique_ptr<kv::DdeClient> mDdeClient;
    QString mAktivesProjekt;
    bool mOhneAbfrage = false;
    QPointer<QProgressBar> mShellProgBar;
    bool mProjektChanged = false;
    kv::Collection *mOpenProjects = nullptr;
    QString mActiveDocumentName;
};
