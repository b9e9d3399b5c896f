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

// The program's main window: the MDI shell in which project windows, the
// project explorer, the object management and the balance windows open. It
// keeps the one project-choice window, the open project windows, the active
// project's name, the flag that tells the explorer of register changes, and
// the progress bar in its status bar; and it is the way out of the program
// (AUSIS, the close query).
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
    QString AKTIVESPROJEKT() const { return mAktivesProjekt; }
    void AKTIVESPROJEKT(const QString &name);

    // The active project window's name in upper case; a write upper-cases it.
    QString ACTIVEDOCUMENTNAME() const { return mActiveDocumentName; }
    void ACTIVEDOCUMENTNAME(const QString &name);

    // The open project windows by project key, for automation clients.
    kv::Collection *OPENPROJECTS() const { return mOpenProjects; }

    // --- Open projects ---

    // Appends a project window under its name.
    void ADDPROJEKT(const ProjectEntry &entry);

    // Removes the first entry of exactly that name; the number of entries left.
    int REMOVEPROJEKT(const QString &name);

    // Brings the open project-choice window to the front, or opens the project
    // explorer (the window class PROJEKTEXPLORER) and keeps it as that window.
    Q_INVOKABLE KV_AUTOMATION void DATEIPROJEKTEXPLORER();

    // --- Commands ---

    // Closes the project-choice window, then ends the shell after the close query.
    Q_INVOKABLE KV_AUTOMATION void AUSIS();

    // Brings the CAD system's main window to the front, maximised.
    Q_INVOKABLE KV_AUTOMATION void AUTOCADANZEIGEN();

    // Opens the options dialog and waits until it has ended.
    Q_INVOKABLE KV_AUTOMATION void EXTRASVOREINSTELLUNGEN();

    // Makes the work folder current, then opens the options dialog.
    Q_INVOKABLE KV_AUTOMATION void EXTRASVERZEICHNISSE();

    // Opens the options dialog when the INI file names no CAD folder
    // (section "Verzeichnisse", key "AutoCAD").
    Q_INVOKABLE KV_AUTOMATION void CHKSYSTEMPATHS();

    // Does nothing.
    Q_INVOKABLE KV_AUTOMATION void CREATEMENUBITMAPS() {}

    // Returns to the start folder and opens the plain view of the designation
    // table (the window class WDTAFESTSETZ) in its table view.
    Q_INVOKABLE KV_AUTOMATION void EXTRASFESTSETZUNGEN();

    // Opens the balance-schema window, unless a balance is shown: then a
    // warning asks to close the balance window first.
    Q_INVOKABLE KV_AUTOMATION void EXTRASFLBIL();

    // Runs the update check and says so when it found no newer version; does
    // nothing while a check runs.
    Q_INVOKABLE KV_AUTOMATION void ONLINEUPDATE();

    // Runs the update check and drops its result. (GoogleTest's macro TEST
    // must not rename it where the tests include this header.)
#pragma push_macro("TEST")
#undef TEST
    Q_INVOKABLE KV_AUTOMATION void TEST();
#pragma pop_macro("TEST")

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
