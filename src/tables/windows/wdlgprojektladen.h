#pragma once

#include "tables/windows/wdlgprojektladen_frm.h"

#include <QPointer>
#include <QString>

#include <memory>

class MYSHELLWINDOW;
class PM_DB;
class QListWidgetItem;

// The open-project dialog: every project of the register as a large icon,
// sorted by name; a click chooses a project and shows its description, OK
// (or a double click) opens the chosen project through the shell. While it
// runs it is the shell's project-choice window (NPROJEKTLADEN); every way out
// gives that place back to the window that held it before, or to none. The
// shell's DATEIPROJEKTOEFFNEN opens it by its class name.
//
// With no record in the project table it warns and ends while it is made, so
// that it is never shown. It deletes itself when it ends.
class WDLGPROJEKTLADEN : public WDLGPROJEKTLADEN_FRM
{
    Q_OBJECT

public:
    // One entry of the list: the project's name and its record.
    struct ListEntry
    {
        QString name;
        qint64 recNo = 0; // 0: no entry
    };

    // The dialog with its owner, the shell: opens the project table and lists
    // the projects, or warns and ends when the table has no record.
    explicit WDLGPROJEKTLADEN(QWidget *owner);
    ~WDLGPROJEKTLADEN() override;

    // Makes the class known by its name, so that the shell can open it.
    static void registerWindowClass();

    // The entry chosen last; an empty one until a project is chosen.
    const ListEntry &oLVItem() const { return mLVItem; }

    // The dialog's own server on the project table; null once it is closed.
    PM_DB *oServer() const { return mServer.get(); }

    // A click on an entry chooses it; beside the entries it beeps.
    void LISTVIEWMOUSEBUTTONDOWN(QMouseEvent *event) override;

    // Opens the chosen project (nothing when none was chosen) and ends.
    void PB_OK() override;

    // Ends without opening anything.
    void PB_ABBRUCH() override;

    // Acts as the dialog's OK, once.
    void LISTVIEWMOUSEBUTTONDOUBLECLICK(QMouseEvent *event) override;

    // Returns at once when the dialog ended while it was made.
    int exec() override;

protected:
    // The shell that owns the dialog; null when another window does.
    MYSHELLWINDOW *shell() const;

    // Lists every project that is not deleted, sorted by the traditional collation.
    void fillList();

    // Closes the table, gives the project-choice place back and ends the dialog.
    void leave();

    // Escape and the close box count as Abbruch.
    void reject() override;

    // The dialog ends and goes.
    void done(int result) override;

private:
    void choose(const QListWidgetItem *item);
    void closeServer();

    QPointer<MYSHELLWINDOW> mShell;
    QPointer<QWidget> mPreviousChoiceWindow;
    std::unique_ptr<PM_DB> mServer;
    ListEntry mLVItem;
    bool mEndedAtOpening = false;
};
