#pragma once

#include "tables/windows/wdtaprojektneu_frm.h"

#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class MYSHELLWINDOW;
class PM_DB;

// The new-project wizard: eight steps ask for the project's name, its six
// data folders and a description; Fertig creates the folders, appends the
// project to the project table, tells the shell that the register changed and
// opens the new project. The shell's DATEIPROJEKTNEU opens it by its class
// name with the shell as owner; it runs beside the shell and deletes itself
// when it ends.
//
// Next proposes each folder: the one held from an earlier pass, else one
// derived from the folder before it; Back shows the value held for the step
// and drops what was typed on the step it leaves. A name is refused when the
// register has a project of the same whole name (without regard to case),
// on step 1 and again at Fertig. A name, folder or description with a
// character the register cannot hold is refused on its step; a name or folder
// longer than its field holds is refused at its step and again at Fertig, for
// nothing stored may be cut. When Fertig refuses or a folder cannot be
// created, nothing is written and the wizard stays on the last step.
class WDTAPROJEKTNEU : public WDTAPROJEKTNEU_FRM
{
    Q_OBJECT

public:
    // The wizard on step 1 with its owner, the shell; opens the project table
    // (a table that cannot be opened raises the table layer's open error).
    explicit WDTAPROJEKTNEU(QWidget *owner);
    ~WDTAPROJEKTNEU() override;

    // Makes the class known by its name, so that the shell can open it.
    static void registerWindowClass();

    // The step shown, 1 to 8.
    int step() const { return mStep; }

    // Leaves the step forward: keeps its value and proposes the next one.
    void PB_WEITER() override;

    // Goes one step back.
    void PB_BACK() override;

    // Puts a folder chosen in the folder dialog into the edit field.
    void PB_SUCHEN() override;

    // Creates the project and opens it; ends the wizard.
    void PB_FERTIG() override;

    // Ends the wizard without writing.
    void PB_ABBRUCH() override;

    // Weiter is enabled while the edit field holds more than blanks.
    void EDITCHANGE(QWidget *control) override;

    // Shows, hides, enables and disables the buttons for the step.
    void BUTTONSHOW();

    // Sets the step's caption and explanation.
    void REFRESHINFOTEXT();

    // Creates the six folders of the new record, each level in turn; on the
    // first that cannot be had, warns and gives false.
    bool MAKEPROJEKTPATHS();

    // Writes PROJEKT.INI with the name, the current record's number and the
    // folders into the drawings folder. Nothing in the program calls it.
    void WRITEPROJEKTINI();

    // Closes the project table when it is open.
    void DESTROY();

protected:
    // Escape and the close box cancel.
    void reject() override;

    // The wizard ends and goes.
    void done(int result) override;

private:
    QString &held(int step) { return mHeld.at(std::size_t(step - 1)); }
    QString heldFolder(QStringView field) const;
    QString drawingsProposal(const QString &name) const;
    void showStepControls(bool folderSteps);
    bool refusesTakenName(const QString &name);
    bool refusesLongValue(int step, const QString &value);
    bool writeProject();
    void putProject();
    void closeServer();

    QPointer<MYSHELLWINDOW> mShell;
    std::unique_ptr<PM_DB> mServer;
    int mStep = 1;
    std::array<QString, 8> mHeld; // by step: the name, the six folders, the description
};
