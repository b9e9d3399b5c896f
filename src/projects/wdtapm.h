#pragma once

#include "projects/wdtapm_frm.h"

#include "platform/automation/automationtags.h"

#include <QEvent>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class MYSHELLWINDOW;
class PM_DB;

namespace projects {
class BalanceRequests;
}

// The window of one open project, an MDI child of the shell: its project
// record in its own project-table server and one page per kind of project
// file. Only the shell's DATEIPROJEKTBEARBEITEN creates it, through the window
// class WDTAPM, with the project's name (trailing blanks removed, upper case),
// the symbol of a page to select and a file of that page to open.
//
// When its project is found the window names it the shell's active project
// (AKTIVESPROJEKT, and ACTIVEDOCUMENTNAME as the project key) and registers
// itself with the shell for automation clients; so it does again whenever it
// becomes the active child window. Then, and when the program is activated
// again, its page shown is refreshed, as a repaint would. Closing it takes it off the shell's list
// and, when it was the last project, hides the CAD system and disables
// "&AutoCAD anzeigen"; destroying it takes it out of the shell's collection.
//
// The window keeps the name it was opened under, its caption, until it
// closes: a rename on the information page acts at the next opening, as the
// folder changes there do.
class WDTAPM : public WDTAPM_FRM
{
    Q_OBJECT

public:
    // The window of the named project in the shell, with the page to select
    // (a tab symbol in any case; empty: the information page) and a start file
    // that page opens (ignored without a page).
    WDTAPM(QWidget *owner, const QString &name, const QString &tab = {}, const QString &startFile = {});
    ~WDTAPM() override;

    // Makes the class known by its name, so that the shell can open it.
    static void registerWindowClass();

    // The project-table server.
    PM_DB *server() const;

    // Whether the window found its project and registered itself with the shell.
    bool isRegistered() const { return mRegistered; }

    // The folders of the project record, trailing blanks removed.
    Q_INVOKABLE KV_AUTOMATION QString Z_PFAD() const { return folder(u"Z_PFAD"); }
    Q_INVOKABLE KV_AUTOMATION QString R_PFAD() const { return folder(u"R_PFAD"); }
    Q_INVOKABLE KV_AUTOMATION QString S_PFAD() const { return folder(u"S_PFAD"); }
    Q_INVOKABLE KV_AUTOMATION QString T_PFAD() const { return folder(u"T_PFAD"); }
    Q_INVOKABLE KV_AUTOMATION QString K_PFAD() const { return folder(u"K_PFAD"); }
    Q_INVOKABLE KV_AUTOMATION QString M_PFAD() const { return folder(u"M_PFAD"); }

    // "Ich bin das Projekt " and the caption: which project window a client holds.
    Q_INVOKABLE KV_AUTOMATION QString TESTSTRING() const;

    // The drawing name last confirmed in the new-drawing dialog.
    Q_INVOKABLE KV_AUTOMATION QString CZEICHNUNG() const { return mZeichnung; }
    Q_INVOKABLE KV_PROPPUT void CZEICHNUNG(const QVariant &name) { mZeichnung = name.toString(); }

    // Whether the next new drawing starts from the drawing template.
    Q_INVOKABLE KV_AUTOMATION QVariant LPROTOTYP() const { return mPrototyp; }
    Q_INVOKABLE KV_PROPPUT void LPROTOTYP(const QVariant &fromTemplate) { mPrototyp = fromTemplate.toBool(); }

    // Selects the page of a tab symbol and opens the start file there, as
    // the window does when it opens with them; the shell asks an open window.
    Q_INVOKABLE void showPage(const QString &tab, const QString &startFile) { selectPage(tab, startFile); }

    // The requests of the drawing side for its balance tables, the balance
    // windows and Topobase (balancerequests.h); missing arguments are no value.
    Q_INVOKABLE KV_AUTOMATION QVariant CREATEDB(const QVariant &name, const QVariant &decimals, const QVariant &kind);
    Q_INVOKABLE KV_AUTOMATION QVariant OPENDB(const QVariant &name, const QVariant &kind);
    Q_INVOKABLE KV_AUTOMATION QVariant GOTOPDB();
    Q_INVOKABLE KV_AUTOMATION QVariant SKIPDB();
    Q_INVOKABLE KV_AUTOMATION QVariant NEXTCODEDB();
    Q_INVOKABLE KV_AUTOMATION QVariant FIELDGETDB(const QVariant &field);
    Q_INVOKABLE KV_AUTOMATION QVariant WRITEDB(const QVariant &code, const QVariant &text, const QVariant &size,
                                               const QVariant &objId, const QVariant &typus, const QVariant &anzahl,
                                               const QVariant &wert1, const QVariant &wert2, const QVariant &wert3);
    Q_INVOKABLE KV_AUTOMATION QVariant NUMDB();
    Q_INVOKABLE KV_AUTOMATION QVariant GETHANDLE();
    Q_INVOKABLE KV_AUTOMATION QVariant GETLFDNUM();
    Q_INVOKABLE KV_AUTOMATION QVariant CLOSEDB();
    Q_INVOKABLE KV_AUTOMATION QVariant SHOWFLBIL(const QVariant &name);
    Q_INVOKABLE KV_AUTOMATION QVariant SHOWOBJLIST(const QVariant &name);
    Q_INVOKABLE KV_AUTOMATION QVariant HIDEFLBIL();
    Q_INVOKABLE KV_AUTOMATION QVariant REFRESHFLBIL();
    Q_INVOKABLE KV_AUTOMATION QVariant WRITE2TB();
    Q_INVOKABLE KV_AUTOMATION QVariant TBDWT();
    Q_INVOKABLE KV_AUTOMATION QVariant CREATETBPROTOTYP();

    // The balance table, designation table, viewer and explorer the requests hold.
    projects::BalanceRequests &balanceRequests() const { return *mBalance; }

    // The window never refuses to close.
    bool QUERYCLOSE() override { return true; }

    // Closing: off the shell's list of open projects; after the last one the
    // CAD system is hidden and "&AutoCAD anzeigen" disabled; then the log line
    // and the base's close.
    void CLOSE(QCloseEvent *event);

    // Destruction: out of the shell's collection, and the active document's
    // name emptied while it still names this window; the balance table closed
    // and the balance-object explorer ended (the viewer and the designation
    // table stay).
    void DESTROY();

    // Every window event; the window's activation makes it the shell's active
    // project again.
    bool DISPATCH(QEvent *event);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString folder(QStringView field) const;
    void buildPages(const QList<QIcon> &images);
    void selectPage(const QString &tab, const QString &startFile);
    void makeActive();
    void refreshCurrentPage();
    void followFrameActivation();
    void showStatus(const QString &text) const;

    QPointer<MYSHELLWINDOW> mShell;
    QString mZeichnung;
    bool mPrototyp = false;
    bool mRegistered = false;
    bool mFollowsFrame = false;
    std::unique_ptr<projects::BalanceRequests> mBalance;
};
