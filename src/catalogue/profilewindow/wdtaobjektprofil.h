#pragma once

#include "catalogue/profilewindow/wdtaobjektprofil_frm.h"

#include "platform/automation/automationtags.h"

#include <QPointer>
#include <QString>

class DBOBJPROF;
class MYSHELLWINDOW;

// The window "Objektprofile verwalten": the object profiles in a list sorted
// by name, the current one above it and the marked one's description below.
// From here the user makes a profile current, copies, renames, deletes,
// exports and imports profiles. A data window bound to a profile server of
// its own, whose current record is the marked profile; it keeps the name of
// the current profile as the list shows it. The shell's OBJEKTPROFILE opens a
// new one at each call, through the window class WDTAOBJEKTPROFIL.
//
// A profile is looked up by its name exactly, after the stored name's
// trailing blanks are removed; only the protection of "Standard" against
// deletion ignores case.
class WDTAOBJEKTPROFIL : public WDTAOBJEKTPROFIL_FRM
{
    Q_OBJECT

public:
    // The window in its owner (the shell): the list filled, the profile that
    // the stores name marked as the current one, or "Standard" after a warning
    // when no profile has that name (the stores stay as they are).
    explicit WDTAOBJEKTPROFIL(QWidget *owner);
    ~WDTAOBJEKTPROFIL() override;

    // Makes the class known by its name, so that the shell can open it.
    static void registerWindowClass();

    // The window's profile server.
    DBOBJPROF *server() const { return mServer; }

    // The name of the current profile as the window keeps it.
    const QString &currentProfileName() const { return mCurrentProfile; }

    // The marked record's name becomes the current one; shows it and the
    // record's description.
    void REFRESHINFOS();

    // Fills the list afresh and marks the profile of the current record again.
    void REFRESHVIEW();

    // "&Löschen" is disabled for the current profile and for "Standard" in any case.
    void CHKPBLOESCHEN();

    // Appends the record of a new profile (not yet saved) under the name, with
    // a number appended while the name is taken, each change told in a box;
    // returns its table's name, "ZANT" and its number in four digits at least.
    QString APPENDPROFILE(const QString &name, const QString &info);

    // The buttons.
    Q_INVOKABLE KV_COMMAND void PBNEU();
    Q_INVOKABLE KV_COMMAND void PBAKTUELL();
    Q_INVOKABLE KV_COMMAND void PBEINSTELL();
    Q_INVOKABLE KV_COMMAND void PBLOESCHEN();
    Q_INVOKABLE KV_COMMAND void PBEXPORT();
    Q_INVOKABLE KV_COMMAND void PBIMPORT();
    Q_INVOKABLE KV_COMMAND void PBJOIN();
    Q_INVOKABLE KV_COMMAND void PBOK();

protected:
    // The marked profile's record becomes current and its description shows.
    void LISTBOXSELECT() override;

    // A double click makes the profile current.
    void LISTBOXCLICK() override;

private:
    void fillList();
    int nameWidth() const;
    QString storedName(const QString &name) const;
    QString selectedName() const;
    void selectName(const QString &name);
    bool locateSelected();
    void showInfo();
    void showStatus(const QString &text) const;
    void refreshAfterDeletion();
    bool refuseDeletion(const QString &name);

    DBOBJPROF *mServer;
    QPointer<MYSHELLWINDOW> mShell;
    QString mCurrentProfile;
};
