#pragma once

#include "balances/services/balancerows.h"
#include "balances/services/schemaevaluation.h"
#include "balances/viewer/wdtaflbilschema_frm.h"

#include <QList>
#include <QPointer>

#include <memory>

class QModelIndex;
class WDTAFLBIL;
class dbFlBil;
class dbFlBilDef;

namespace balances {
class SchemaTreeModel;
}

// The schema page of the balance viewer ("Schematische Darstellung Flächen"):
// the viewer's areas table evaluated against the balance schema chosen in
// CMBSCHEMA, as a tree from the sum node down to the areas, each with its sum
// in m², and an info line with the rows read and those the schema leaves out.
// In a viewer on top of the CAD system with "Auto&Zoom" ticked, selecting an
// area shows its object in the CAD system.
//
// "Drucken..." (PBDRUCKEN) prints the tree through "FlBilSch.rpt" from a
// print table "FLPR.DBF" made for this print alone (balances::PrintTable;
// when it cannot be written, a beep, a box that says why, and no print); PBEXCEL writes it to the spreadsheet
// (the viewer's Excel button calls it; balanceexcel.cpp). Both take
// GETPRINTARRAY and are invokable by name.
class WDTAFLBILSCHEMA : public WDTAFLBILSCHEMA_FRM
{
    Q_OBJECT

public:
    // The page of the viewer, bound to the viewer's areas table, evaluated
    // against the first schema by name. The schema tables of the work folder
    // that cannot be opened have gone to the error handler and are thrown on.
    WDTAFLBILSCHEMA(WDTAFLBIL *owner, int id);
    ~WDTAFLBILSCHEMA() override;

    // Fills CMBSCHEMA with up to 800 schemas, sorted by name, and selects the
    // current one (none: the first).
    void FILLSCHEMATA();

    // A schema chosen in CMBSCHEMA: it becomes current and is evaluated.
    void LISTBOXSELECT(QWidget *control);

    // Evaluates the areas table against the current schema and fills the tree
    // and the info line, under the wait pointer; leaves the areas table on its
    // first row. Rows that read as they did at the evaluation before are kept
    // as read then, so that the pages hold them once.
    void BUILDTREEVIEWITEMS();

    // The areas table's rows as the last evaluation read them.
    const balances::BalanceRows &balanceRows() const { return mRows; }

    // The evaluated tree in depth-first order: text, name and level of each
    // line; empty when no row reached the schema's sum node.
    QList<balances::PrintEntry> GETPRINTARRAY() const;

    // The tree's selection moved: an area is shown in the CAD system when the
    // viewer is on top and "Auto&Zoom" is ticked.
    void TREEVIEWSELECTIONCHANGED(const QModelIndex &current);

    Q_INVOKABLE void PBDRUCKEN() override;
    Q_INVOKABLE void PBEXCEL();

    // Closes both schema tables.
    void DESTROY();

private:
    QPointer<WDTAFLBIL> mViewer;
    std::unique_ptr<dbFlBil> mSchemas;
    std::unique_ptr<dbFlBilDef> mElements;
    balances::BalanceRows mRows;
    balances::SchemaEvaluation mEvaluation; // its memory serves the next evaluation too
    balances::SchemaTreeModel *mTree;
};
