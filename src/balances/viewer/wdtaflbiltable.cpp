/*
 * Drives the list pages. The constructor sets LVBILANZ up as a read-only, single-selection list,
 * watches presses on its viewport, installs an empty BalanceListModel of the page's kind, sets the
 * designed column widths, fills the rows and widens the columns. The rows come from the schema
 * page when it reads the same table; otherwise they are read from the table. A press goes through
 * eventFilter to LISTVIEWMOUSEBUTTONDOWN, which seeks the row's key in the bound table, remembers
 * its object id and may zoom the CAD system. CHKPBZEIGEN then sets "&Zeigen..." to match.
 */
#include "balances/viewer/wdtaflbiltable.h"

#include "balances/services/balancerows.h"
#include "balances/services/balanceruns.h"
#include "balances/viewer/balancecolumns.h"
#include "balances/viewer/balancelistmodel.h"
#include "balances/viewer/showobject.h"
#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbilschema.h"

#include "gui/addexstyle.h"
#include "platform/text/lettercase.h"
#include "xbase/table.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>

namespace {

// The extended styles of the list: grid lines, header drag-and-drop, full-row selection.
constexpr quint32 kListStyles = 49;

} // namespace

WDTAFLBILTABLE::WDTAFLBILTABLE(WDTAFLBIL *owner, int id, xbase::Table *server, balances::BalanceKind kind)
    : WDTAFLBILTABLE_FRM(owner, id, server)
    , mViewer(owner)
    , mKind(kind)
{
    ADDEXSTYLE(mLVBILANZ, kListStyles);
    mLVBILANZ->setSelectionMode(QAbstractItemView::SingleSelection);
    mLVBILANZ->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mLVBILANZ->header()->setSectionsClickable(false);
    // Presses land on the viewport, not on the view itself, so the filter sits there.
    mLVBILANZ->viewport()->installEventFilter(this);
    // The model starts empty; BUILDLISTVIEWITEMS fills it only when its kind matches.
    mLVBILANZ->setModel(new balances::BalanceListModel({}, kind, mLVBILANZ));

    // Widths come first and widening last, because widenColumnsToContents compares against the
    // designed widths.
    BUILDLISTVIEWCOLUMNS(kind);
    BUILDLISTVIEWITEMS(kind);
    widenColumnsToContents();
    mPBEXCEL->hide();
    // No object is selected yet, so "&Zeigen..." starts disabled.
    CHKPBZEIGEN();
}

void WDTAFLBILTABLE::BUILDLISTVIEWCOLUMNS(balances::BalanceKind kind)
{
    // The captions and alignments come with the rows' model; here the columns
    // get their designed widths.
    const QList<balances::BalanceColumn> columns = balances::balanceColumns(kind);
    // Designed widths are in characters: 10 characters at an average of 7 px gives 70 px.
    const int characterWidth = mLVBILANZ->fontMetrics().averageCharWidth();
    for (int column = 0; column < columns.size(); ++column)
        mLVBILANZ->setColumnWidth(column, columns[column].width * characterWidth);
}

void WDTAFLBILTABLE::BUILDLISTVIEWITEMS(balances::BalanceKind kind)
{
    auto *table = qobject_cast<xbase::Table *>(SERVER());
    // When the table is missing or closed, the list stays empty.
    if (!table || !table->isOpen())
        return;
    if (auto *model = qobject_cast<balances::BalanceListModel *>(mLVBILANZ->model()); model && model->kind() == kind)
        model->setRows(listedRows(*table));
}

// The rows of the page's table from its first row: those the schema page
// has read, when it reads the same table, else read now. The pages hold them once.
balances::BalanceRows WDTAFLBILTABLE::listedRows(xbase::Table &table) const
{
    // findChild returns the first schema page among the viewer's descendants. An empty read there
    // falls back to reading the table.
    const WDTAFLBILSCHEMA *schema = mViewer ? mViewer->findChild<WDTAFLBILSCHEMA *>() : nullptr;
    if (schema && schema->SERVER() == &table && !schema->balanceRows().rows.isEmpty())
        return schema->balanceRows();
    return balances::readBalanceRows(table);
}

const balances::BalanceRow *WDTAFLBILTABLE::rowAt(const QPoint &point) const
{
    const auto *model = qobject_cast<const balances::BalanceListModel *>(mLVBILANZ->model());
    const QModelIndex index = mLVBILANZ->indexAt(point);
    if (!model || !index.isValid())
        return nullptr;
    // The view row indexes the model's rows directly.
    return &model->rows().rows[index.row()];
}

bool WDTAFLBILTABLE::LISTVIEWMOUSEBUTTONDOWN(QMouseEvent *event)
{
    auto *table = qobject_cast<xbase::Table *>(SERVER());
    const balances::BalanceRow *row = rowAt(event->position().toPoint());
    if (row && table && table->isOpen()) {
        // The record is saved so that a failed seek returns the table to where it was.
        const qint64 record = table->recNo();
        if (table->orders().seek(kv::upper(row->code))) {
            // The cell holds the row's OBJ_ID without its trailing blanks.
            mSelectedObjectId = row->objectId;
            if (mViewer && mViewer->ONTOP() && mViewer->QUICKZOOM())
                balances::showObjectInCad(mSelectedObjectId);
        } else {
            table->goTo(record);
        }
    }
    CHKPBZEIGEN();
    // eventFilter inverts this result, so a press that misses every row never reaches the list.
    return row != nullptr;
}

void WDTAFLBILTABLE::CHKPBZEIGEN()
{
    // With "Auto&Zoom" ticked the button stays disabled even in a viewer not on top; a viewer that
    // is gone disables it too.
    mPBZEIGEN->setEnabled(!mSelectedObjectId.isEmpty() && mViewer && !mViewer->QUICKZOOM());
}

void WDTAFLBILTABLE::PBZEIGEN()
{
    balances::showObjectInCad(balances::withoutBlanks(mSelectedObjectId).toString());
}

void WDTAFLBILTABLE::AUTOSIZE()
{
    for (int column = 0; column < mLVBILANZ->header()->count(); ++column)
        mLVBILANZ->resizeColumnToContents(column);
}

void WDTAFLBILTABLE::widenColumnsToContents()
{
    for (int column = 0; column < mLVBILANZ->header()->count(); ++column) {
        // Example: a column designed at 70 px whose contents need 50 stays at 70; one whose
        // contents need 90 becomes 90.
        const int designed = mLVBILANZ->columnWidth(column);
        mLVBILANZ->resizeColumnToContents(column);
        if (mLVBILANZ->columnWidth(column) < designed)
            mLVBILANZ->setColumnWidth(column, designed);
    }
}

bool WDTAFLBILTABLE::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mLVBILANZ->viewport() && event->type() == QEvent::MouseButtonPress)
        return !LISTVIEWMOUSEBUTTONDOWN(static_cast<QMouseEvent *>(event));
    return WDTAFLBILTABLE_FRM::eventFilter(watched, event);
}

void WDTAFLBILTABLE::closeTableServer()
{
    // The table is closed only when the bound server is an xbase::Table.
    if (auto *table = qobject_cast<xbase::Table *>(SERVER()))
        table->close();
}
