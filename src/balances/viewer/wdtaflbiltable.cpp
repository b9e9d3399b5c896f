#include "balances/viewer/wdtaflbiltable.h"

#include "balances/services/balancerows.h"
#include "balances/services/balanceruns.h"
#include "balances/viewer/balancecolumns.h"
#include "balances/viewer/showobject.h"
#include "balances/viewer/wdtaflbil.h"

#include "frame/addexstyle.h"
#include "frame/kv/mylistview.h"
#include "platform/text/lettercase.h"
#include "xbase/table.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The extended styles of the list: grid lines, header drag-and-drop, full-row selection.
constexpr quint32 kListStyles = 49;

// The column of a name; -1 when the kind has no such column.
int columnOf(balances::BalanceKind kind, QStringView name)
{
    const QList<balances::BalanceColumn> columns = balances::balanceColumns(kind);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].name == name)
            return int(i);
    }
    return -1;
}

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
    mLVBILANZ->viewport()->installEventFilter(this);

    BUILDLISTVIEWCOLUMNS(kind);
    mLVBILANZ->SaveCaption();
    BUILDLISTVIEWITEMS(kind);
    widenColumnsToContents();
    mPBEXCEL->hide();
    CHKPBZEIGEN();
}

void WDTAFLBILTABLE::BUILDLISTVIEWCOLUMNS(balances::BalanceKind kind)
{
    const QList<balances::BalanceColumn> columns = balances::balanceColumns(kind);
    mLVBILANZ->setColumnCount(int(columns.size()));
    QTreeWidgetItem *header = mLVBILANZ->headerItem();
    const int characterWidth = mLVBILANZ->fontMetrics().averageCharWidth();
    for (int column = 0; column < columns.size(); ++column) {
        header->setText(column, columns[column].caption);
        header->setTextAlignment(column, columns[column].alignment | Qt::AlignVCenter);
        mLVBILANZ->setColumnWidth(column, columns[column].width * characterWidth);
    }
}

void WDTAFLBILTABLE::BUILDLISTVIEWITEMS(balances::BalanceKind kind)
{
    auto *table = qobject_cast<xbase::Table *>(SERVER());
    if (!table || !table->isOpen())
        return;
    const balances::BalanceRows rows = balances::readBalanceRows(*table);
    const QList<balances::BalanceColumn> columns = balances::balanceColumns(kind);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.rows.size());
    for (const balances::BalanceRow &row : rows.rows) {
        auto *item = new QTreeWidgetItem(balances::balanceCells(row, rows, kind));
        for (int column = 0; column < columns.size(); ++column)
            item->setTextAlignment(column, columns[column].alignment | Qt::AlignVCenter);
        items.append(item);
    }
    mLVBILANZ->addTopLevelItems(items);
}

bool WDTAFLBILTABLE::LISTVIEWMOUSEBUTTONDOWN(QMouseEvent *event)
{
    auto *table = qobject_cast<xbase::Table *>(SERVER());
    const QTreeWidgetItem *item = mLVBILANZ->itemAt(event->position().toPoint());
    if (item && table && table->isOpen()) {
        const qint64 record = table->recNo();
        const QString code = item->text(columnOf(mKind, u"CODE_NR"));
        if (table->orders().seek(kv::upper(code))) {
            // The cell holds the row's OBJ_ID without its trailing blanks.
            mSelectedObjectId = item->text(columnOf(mKind, u"OBJEKT_ID"));
            if (mViewer && mViewer->ONTOP() && mViewer->QUICKZOOM())
                balances::showObjectInCad(mSelectedObjectId);
        } else {
            table->goTo(record);
        }
    }
    CHKPBZEIGEN();
    return item != nullptr;
}

void WDTAFLBILTABLE::CHKPBZEIGEN()
{
    mPBZEIGEN->setEnabled(!mSelectedObjectId.isEmpty() && mViewer && !mViewer->QUICKZOOM());
}

void WDTAFLBILTABLE::PBZEIGEN()
{
    balances::showObjectInCad(balances::withoutBlanks(mSelectedObjectId).toString());
}

void WDTAFLBILTABLE::AUTOSIZE()
{
    for (int column = 0; column < mLVBILANZ->columnCount(); ++column)
        mLVBILANZ->resizeColumnToContents(column);
}

void WDTAFLBILTABLE::widenColumnsToContents()
{
    for (int column = 0; column < mLVBILANZ->columnCount(); ++column) {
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
    if (auto *table = qobject_cast<xbase::Table *>(SERVER()))
        table->close();
}
