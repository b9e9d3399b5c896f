#pragma once

#include "catalogue/window/keytree.h"
#include "catalogue/window/wdtaobjverw_frm.h"

#include "catalogue/pages/objectwindowstate.h"

#include "frame/help/frm25help.h"
#include "frame/objectmanagementwindow.h"

#include "platform/automation/automationtags.h"

#include <QCursor>
#include <QIcon>
#include <QPointer>
#include <QVariantList>

#include <functional>

class MYSHELLWINDOW;
class MYTABCONTROL;
class MNUOBJVERW;
class QTimer;
class QTreeWidgetItem;

// The object-management window: the editor of the current object profile's
// designation table, one record at a time, an MDI child of the shell. Only the
// shell's EXTRASOBJEKTVERWALTUNG creates it, through the window class
// WDTAOBJVERW, with the key to select and the symbol of the page to show first.
//
// Its eleven pages come from the page registry by class name (a class not
// registered yet shows as a placeholder); only the page in front is bound to
// the table server. The window keeps the state the pages read
// (ObjectWindowState), derived anew on every record change (code 3) and once
// at the end of construction. A one-second timer updates the save button and
// the tabs' red and green marks (CHKPBSAVE).
//
// The key tree on the left (KeyTree places its items) follows the current
// record through the navigation routines; a selection made by code never runs
// the tree's selection handler. Every move asks SAVERECORD first. After a
// save or a deletion the family's designation server is told (CHKZAFSSERV).
//
// The tree's context menu exports the current designation and imports
// designations (wdtaobjverw_exchange.cpp).
class WDTAOBJVERW : public WDTAOBJVERW_FRM, public catalogue::ObjectWindowState, public frame::ObjectManagementWindow
{
    Q_OBJECT

public:
    // The window in the shell with a key (trimmed; selected by the creator
    // afterwards) and the symbol of the first page (default "ART").
    explicit WDTAOBJVERW(QWidget *owner, const QString &code = {}, const QString &tab = QStringLiteral("ART"));
    ~WDTAOBJVERW() override;

    // Makes the class known by its name, so that the shell can open it.
    static void registerWindowClass();

    // The tab control of the pages.
    MYTABCONTROL *TABCONTROL() const { return mTABOBJVERW; }

    // The one-second timer that runs CHKPBSAVE.
    QTimer *pollTimer() const { return mTimer; }

    // Makes the designation with the key current (the key look-up of the
    // designation table) and tells the window and the page in front; sets
    // LOPENEDFORCODE. Nothing for an empty key.
    QWidget *SELECTOBJECT(const QString &code) override;

    // The form's handling first; then code 3 derives the state from the record
    // and tells the page in front, -1 runs CHKPBSAVE, a field put (code 2)
    // turns "Übernehmen" on at once (off when the record holds what was read
    // again), and every code enables "&Zeichnen" unless the key is a group's.
    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    // The tab control's selection changed to a tab (0-based): the page in front
    // is unbound, the new one bound and told code 3.
    void TABSELECT(int index);

    // Unbinds every page; binds the page at CURRENTTAB and tells it code 3.
    void UNLINKALLTABS();
    void LINKCURRENTTAB();

    // Sets LDATACHANGED and the save button from whether the server's record
    // differs from what was read, then CHKIMAGES.
    void CHKPBSAVE();

    // Sends 9999 to every page, then marks each tab red (1) when its page has
    // no enabled control and green (2) otherwise.
    void CHKIMAGES();

    // Gives the tab of a symbol an image (1 red, 2 green); only a change is drawn.
    void SETIMAGE(const QString &tab, int image);

    // Sends code 3 to the page in front.
    void NOTIFYCURRENTPAGE();

    // The user changed a control: a change of the name sets LTYPUSCHANGED.
    void EDITCHANGE(QObject *control);

    // Asks SAVERECORD and closes the table when the window may close; a window
    // opened for a key then brings up the drawing side's pop-up and minimises the shell.
    bool QUERYCLOSE() override;

    // Stops the timer, lets go of the pages and writes the closing log line.
    void DESTROY();

    // Writes the defaults of a new record into the current record.
    void SETDEFAULTS();

    // --- Key tree and navigation ---

    // The tree's style (no editing of the texts) and its 26 images.
    void INITTREEVIEW();

    // Empties the tree and fills it from the table, in key order, with the
    // server's notices held back and every page unbound; ends on the first record.
    void INITDATA();

    // The tree's selection changed to current (from previous): asks
    // SAVERECORD (refused: previous is selected again), then seeks the key.
    void TREEVIEWSELECTIONCHANGED(QTreeWidgetItem *current, QTreeWidgetItem *previous);

    // A double click on an item draws its designation unless it is the root or a group.
    void TREEVIEWMOUSEBUTTONDOUBLECLICK(QTreeWidgetItem *item);

    // Selects the first tree item of a symbol (the upper-case key) without
    // running the selection handler; false when the tree has none.
    bool selectTreeItem(const QString &symbol);

    // The symbol of the tree's selected item; empty when none is selected.
    QString selectedSymbol() const;

    // --- Record commands ---

    // Whether the current record may be left: asks whether to save unsaved
    // changes. Cancel, or a save that failed, answers FALSE and keeps them.
    virtual bool SAVERECORD();

    // Tells the family's designation server, when it runs or can be started,
    // that the list ("REFRESHLIST") or one record ("RECORDCHANGE") changed.
    void CHKZAFSSERV(const QString &what);

    // Adds "continuous" and the line types of the CAD system's line-type
    // files (on its support path, for its drawing units) to LINETYPES.
    void READLINETYPES();

    // Asks for the Topobase password and hands the profile's table to the
    // Topobase library's export dialog; without the library it says so.
    void WRITETOTB();

    // The buttons and the tree's context menu.
    Q_INVOKABLE KV_COMMAND void PBNEU(const QString &code = {});
    Q_INVOKABLE KV_COMMAND void PBCOPY();
    Q_INVOKABLE KV_COMMAND void PBLOESCHEN();
    Q_INVOKABLE KV_COMMAND void PBDRAW();
    Q_INVOKABLE KV_COMMAND void PBSAVE();
    Q_INVOKABLE KV_COMMAND void PBCHANGECODE();
    Q_INVOKABLE KV_COMMAND void PBSUCHEN();
    Q_INVOKABLE KV_COMMAND void PBSUCHENAME();
    Q_INVOKABLE KV_COMMAND void PBVOR();
    Q_INVOKABLE KV_COMMAND void PBZURUECK();
    Q_INVOKABLE KV_COMMAND void PBTOPOBASE();
    Q_INVOKABLE KV_COMMAND void PBHELP();
    Q_INVOKABLE KV_COMMAND void CREATEIPDBF();
    Q_INVOKABLE KV_COMMAND void PBEXPORT();
    Q_INVOKABLE KV_COMMAND void PBIMPORT();

    // Ends the window; its close query asks SAVERECORD.
    Q_INVOKABLE KV_COMMAND void PBABBRUCH();

    // The field values the next PBNEU takes (one per field position; an
    // invalid value leaves its field alone); the copy and the import fill it.
    void setPendingValues(const QVariantList &values) { mPendingValues = values; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createPages();
    void showProgress(int step);
    void appendCaptionProfile();
    void derive();
    void enableDraw();
    void showContextMenu(const QPoint &position);
    xbase::Table *openTable() const;
    void addTreeItem(int index);
    void search(const QStringList &fields, const QString &language);
    void step(bool forward);
    void moveQuietly(const std::function<void()> &move);
    void selectCurrentItem();
    bool saveAndTell();
    void markEdited();
    void takeTypedText();
    bool saveChecked(xbase::Table &table);
    QString promptNewKey(xbase::Table &table, const QString &takenKey = {});
    bool isValidNewKey(const QString &key) const;

    QPointer<MYSHELLWINDOW> mShell;
    QCursor mOwnerCursor;
    bool mOwnerHadCursor = false;
    QTimer *mTimer;
    MNUOBJVERW *mMenu;
    FRM25HELP mHelp;
    QVariantList mPendingValues;         // the field values the copy and the import hand to PBNEU
    catalogue::KeyTree mKeyTree;         // where the tree's items stand
    QList<QTreeWidgetItem *> mTreeItems; // the tree's items, in mKeyTree's order
    QList<QIcon> mTreeImages;            // the tree's image list
    bool mSelectingByCode = false;       // the tree's selection changes without the handler
    bool mDestroyed = false;
};
