#pragma once

#include "gui/myexplorer.h"
#include "platform/automation/automationtags.h"

#include <QIcon>
#include <QList>
#include <QPointer>

class MNUEXPLFSTOP;

namespace xbase {
class Table;
}

// The designation explorer "Zonara Korvanel Festsetzungen": a small window of
// its own, always on top, whose tree lists the designations of a designation
// table by key levels (groups, sub-groups, designations) with the icon of
// their plan-sign class. A double click or "Zeichnen" of the tree's context
// menu draws the current designation in the CAD system. Only the tree pane of
// the explorer base is used. Nothing in the program opens it.
class WEXPLFSTOP : public MyExplorer
{
    Q_OBJECT

public:
    // The item data role that carries an item's name (its trimmed key, or ZANTROOT).
    static constexpr int kNameRole = Qt::UserRole;

    // The explorer, hidden, at 10, 10 and 300 x 500, its tree filled from the
    // designation table server (dbFestsetz), which stays its creator's.
    WEXPLFSTOP(QWidget *owner, xbase::Table *server);
    ~WEXPLFSTOP() override;

    // No label editing; the 17 icons of the items.
    void INITTREEVIEW();

    // Fills the tree anew from the server, in its order; the root expanded.
    void INITDATA();

    // Shows the window top-most at its place and size, the tree filling it.
    Q_INVOKABLE KV_COMMAND void SHOW();

    // Hides the window; it no longer counts as visible.
    Q_INVOKABLE KV_COMMAND void AUSBLENDEN();

    // Whether the window was shown and not put away with AUSBLENDEN.
    Q_INVOKABLE bool VISIBLE() const { return mVisible; }

    // Clears the caption and the current item, then ends the window.
    Q_INVOKABLE KV_COMMAND void DESTROY();

    // The object management from the context menu; it does nothing.
    Q_INVOKABLE KV_COMMAND void SHOWOBJEKTVERWALTUNG() {}

    // Draws the current item's designation in the CAD system: its key
    // looked up exactly, then DC2, DC3 or DC4 by its type. Nothing is sent
    // without a current item or a record of its key; no error leaves here.
    Q_INVOKABLE KV_COMMAND void ACADCMD();

    // The tree's context menu.
    MNUEXPLFSTOP *menu() const { return mMenu; }

    // The item last selected or double-clicked; null when none.
    QTreeWidgetItem *currentItem() const { return mCurrent; }

protected:
    // The selected item becomes current; "Zeichnen" is offered for anything but a group.
    void TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous) override;

    // A double-clicked item becomes current and is drawn.
    void TreeViewMouseButtonDoubleClick(QTreeWidgetItem *item, int column) override;

    void closeEvent(QCloseEvent *event) override;

private:
    void draw();
    void sendDrawCommand();

    QPointer<xbase::Table> mServer;
    MNUEXPLFSTOP *mMenu;
    QList<QIcon> mImages;
    QTreeWidgetItem *mCurrent = nullptr;
    bool mVisible = false;
    bool mDestroyed = false;
};
