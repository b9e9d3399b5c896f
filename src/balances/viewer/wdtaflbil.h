#pragma once

#include "balances/viewer/wdtaflbildata_frm.h"

#include "platform/automation/automationref.h"

#include <QString>

#include <memory>

class QCloseEvent;

namespace balances {
class BalanceTableServer;
}

// The balance viewer "Bilanz": the balances of one drawing, given the path of
// its areas table FL_<name>.DBF, with the lines table LI_<name>.DBF and the
// quantities table ME_<name>.DBF beside it, on up to four tabs: the schema page
// and the areas page when the areas table holds rows, the lines page and the
// quantities page when their tables do. The areas table is the viewer's bound
// server; every page starts from its table's first row in key-number order.
//
// Opened by class name, "WDTAFLBIL" with (path, on-top flag): the project
// window's request for the drawing side passes no owner (a window of its own,
// top-most at every SHOW, with "Auto&Zoom" offered) and TRUE; the drawings
// page passes the shell (a child window of the shell) and no flag. With
// nothing to show the class gives no window: the box "Keine Bilanzdaten
// vorhanden!" has told the user. A caller keeps the viewer in a QPointer, for
// the user may close it; SHOW, HIDE and DESTROY are its members, invokable by
// name (the project window does not link the viewer).
//
// While a viewer is open the application object's LFLBILOPEN is true (the
// schema editor refuses to open); it turns false when the last viewer ends.
//
// ISEXCELINSTALLED (excelinstalled.h) decides whether PBEXCEL is offered;
// the pages' PBEXCEL (balanceexcel.cpp), PBDRUCKEN and PBKOPIEREN are theirs;
// EXCEL holds the spreadsheet's application object during one press of PBEXCEL.
class WDTAFLBIL : public WDTAFLBILDATA_FRM
{
    Q_OBJECT
    // The areas table's path, for those who reach the viewer by name.
    Q_PROPERTY(QString DATEINAME READ DATEINAME CONSTANT)

public:
    // The viewer, hidden, on the areas table's path, in its owner (a shell
    // window: a child window of it; none: a window of its own); ONTOP is the flag.
    WDTAFLBIL(QWidget *owner, const QString &path, bool onTop = false);
    ~WDTAFLBIL() override;

    // Makes the class known by its name, with the nothing-to-show box.
    static void registerWindowClass();

    // The viewer on the path when it has something to show; else the box
    // "Keine Bilanzdaten vorhanden!" and null (the viewer has ended).
    static WDTAFLBIL *create(QWidget *owner, const QString &path, bool onTop);

    // The areas table's path exactly as given.
    const QString &DATEINAME() const { return mDateiname; }

    // Whether the viewer stays on top of the CAD system (the on-top flag).
    bool ONTOP() const { return mOnTop; }

    // Whether "Auto&Zoom" is ticked, also while the box is hidden.
    bool QUICKZOOM() const { return CHKZOOM(); }

    // The spreadsheet's application object during an export; empty otherwise.
    const kv::AutomationRef &EXCEL() const { return mExcel; }
    void EXCEL(const kv::AutomationRef &excel) { mExcel = excel; }

    // Shows the viewer and brings it to the front: in its shell as the active
    // child window, whatever the state of the others (also when it was
    // minimised), else as a window of its own, then top-most at its place and
    // size when ONTOP (anew at every SHOW).
    Q_INVOKABLE void SHOW();

    // Hides the viewer (its child window's frame in the shell).
    Q_INVOKABLE void HIDE();

    // Releases the tables and ends the window.
    Q_INVOKABLE void DESTROY();

    // "&Abbrechen": the viewer ends.
    void PBABBRUCH() override;

    // The Excel button: every page's PBEXCEL in tab order, then EXCEL emptied.
    void PBEXCEL() override;

    // "Auto&Zoom" clicked: its state goes to the registry ("QuickZoom", "1" or "0").
    void BUTTONCLICK(QAbstractButton *button) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void openAreas(const QString &path);
    std::unique_ptr<balances::BalanceTableServer> openSibling(const QString &path, const char16_t *prefix);
    void release();

    QString mDateiname;
    std::unique_ptr<balances::BalanceTableServer> mLines;
    std::unique_ptr<balances::BalanceTableServer> mQuantities;
    kv::AutomationRef mExcel;
    bool mOnTop = false;
    std::unique_ptr<balances::BalanceTableServer> mAreas;
    bool mReleased = false;
};
