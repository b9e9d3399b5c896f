#pragma once

#include "balances/editor/wdtaflbildef_frm.h"

#include "platform/automation/automationtags.h"

#include <QString>

class dbFestsetz;
class dbFlBil;
class dbFlBilDef;
class MNUFLBILDEF;
class QListWidgetItem;
class QTreeWidgetItem;

// The schema editor "Flächenbilanzen verwalten", a child window of the shell:
// the user creates balance schemas, builds their trees (sum node, groups,
// areas) and deletes them. The area list offers the current profile's area
// designations that the shown schema does not hold yet; a double-click moves
// an entry into the selected group, and a double-click on an area (or
// "&Löschen" of the tree's context menu) gives it back. Every change is
// written to the schema tables at once; there is no save step.
//
// The window has its own handles on the schema table (order "FlBilN"), the
// element table and the current profile's designation table (its areas),
// opened when it opens and closed when it closes. The shown schema is the
// current record of its schema table. Each step sets the order it seeks in.
//
// Names are the identity of elements: a new sum node, group or area whose
// name an element of the schema already bears, or "ROOT", is refused, as is a
// name or key number that its field would cut.
class WDTAFLBILDEF : public WDTAFLBILDEF_FRM
{
    Q_OBJECT

public:
    // Creates and fills the window for its owner (the shell); the caller shows
    // it. The sum designation of a schema without elements is asked for here.
    explicit WDTAFLBILDEF(QWidget *owner);
    ~WDTAFLBILDEF() override;

    // Makes the class known by its name, so that the shell can open it.
    static void registerWindowClass();

    // Fills the schema box in name order, shows the box's item of the current
    // schema record (the first when none fits) and builds its tree.
    void FILLSCHEMATA();

    // Builds the tree of the shown schema anew; a schema without elements asks
    // for its sum designation and makes the sum node of the answer.
    void BUILDTREEVIEWITEMS();

    // Adds the elements of the schema, from the element table's record it
    // stands on in order "EBENE", to the tree, and takes the areas placed off
    // the area list.
    void SHOWFLBILDEF(int schema);

    // Adds the element record just saved under the item of the parent key and
    // expands the selected item.
    void ADDTVITEM(const QString &parentKey);

    // Expands (or collapses) an item and everything below it: the given one,
    // else the selected one, else the sum node.
    void EXPANDCOLLAPSEALLCHILDS(bool expand, QTreeWidgetItem *start = nullptr);

    // The buttons: a new schema of the name typed, the shown schema deleted,
    // the window ended.
    Q_INVOKABLE KV_COMMAND void PBNEU();
    Q_INVOKABLE KV_COMMAND void PBLOESCHEN();
    Q_INVOKABLE KV_COMMAND void PBABBRUCH();

    // Appends the area list's current entry to the selected group.
    void PBAPPEND();

    // The context menu: a new group under the selected group; the selected
    // area removed, or the selected group deleted with everything below it.
    Q_INVOKABLE KV_COMMAND void NEUEGRUPPE();
    Q_INVOKABLE KV_COMMAND void DELETEELEM();

    // Closing is never refused.
    bool QUERYCLOSE() override;

    // The events of the controls.
    void EDITCHANGE(QObject *control);
    void LISTBOXSELECT(QObject *control);
    void LISTBOXCLICK(QObject *control);
    void TREEVIEWSELECTIONCHANGED(QTreeWidgetItem *item);
    void TREEVIEWMOUSEBUTTONDOUBLECLICK(QTreeWidgetItem *item);

    // The tree's context menu.
    MNUFLBILDEF *contextMenu() const { return mMenu; }

    // The selected tree item; null when none is.
    QTreeWidgetItem *selectedItem() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int shownSchema() const;
    bool isExistingSchemaName(const QString &typed);
    void fillAreaList();
    void clearTree();
    void selectSumNode();
    void askSumNode(int schema);
    QString askName(const QString &prompt);
    bool acceptableName(int schema, const QString &name);
    void appendElement(int schema, const QString &name, int kind, const QString &code, const QString &parentCode,
                       const QString &parentName);
    bool locateByName(const QTreeWidgetItem *item);
    bool locateAreaByCode(const QTreeWidgetItem *item);
    void removeArea(QTreeWidgetItem *item, bool byName);
    void deleteSubtree(const QTreeWidgetItem *group);
    void warn(const QString &text);
    void showContextMenu(const QPoint &position);

    dbFlBil *mSchemas = nullptr;
    dbFlBilDef *mElements = nullptr;
    dbFestsetz *mDesignations = nullptr;
    MNUFLBILDEF *mMenu;
};
