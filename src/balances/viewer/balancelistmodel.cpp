/*
 * Serves the held balance rows to a Qt view as a flat table. The rows come from mRows, and the
 * columns come from the kind's column list, fixed at construction. Each display cell is computed
 * only when asked, by balanceCell, from the row, the whole row set and the kind. setRows replaces
 * the rows through remove and insert notifications rather than a reset.
 */
#include "balances/viewer/balancelistmodel.h"

namespace balances {

BalanceListModel::BalanceListModel(BalanceRows rows, BalanceKind kind, QObject *parent)
    : QAbstractTableModel(parent)
    , mRows(std::move(rows))
    , mKind(kind)
    , mColumns(balanceColumns(kind))
{
}

void BalanceListModel::setRows(BalanceRows rows)
{
    // Rows out and in, not a reset, which would give the columns their first widths again.
    if (!mRows.rows.isEmpty()) {
        // Removal is announced while the old count still holds, e.g. 5 rows announce rows 0 to 4.
        beginRemoveRows({}, 0, int(mRows.rows.size()) - 1);
        mRows.rows.clear();
        endRemoveRows();
    }
    // An empty new set needs no insert notice; it is stored directly, leaving the view with no
    // rows after the removal above.
    if (rows.rows.isEmpty()) {
        mRows = std::move(rows);
        return;
    }
    // The insert is announced before the move, so the view still sees zero rows at this point.
    beginInsertRows({}, 0, int(rows.rows.size()) - 1);
    mRows = std::move(rows);
    endInsertRows();
}

int BalanceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mRows.rows.size());
}

int BalanceListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mColumns.size());
}

QVariant BalanceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mRows.rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return balanceCell(mRows.rows[index.row()], mRows, mKind, index.column());
    case Qt::TextAlignmentRole:
        // A column outside mColumns gets value()'s default-constructed column, so it takes that
        // column's alignment plus vertical centring.
        return int(mColumns.value(index.column()).alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant BalanceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= mColumns.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return mColumns[section].caption;
    case Qt::TextAlignmentRole:
        return int(mColumns[section].alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

} // namespace balances
