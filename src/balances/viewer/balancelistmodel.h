#pragma once

#include "balances/services/balancerows.h"
#include "balances/viewer/balancecolumns.h"
#include "balances/viewer/balancekind.h"

#include <QAbstractTableModel>
#include <QList>

namespace balances {

// The rows of a balance table as the list page of a kind shows them: one line
// per row, the cells of balanceColumns(kind). The rows are held once, as read
// (shared, not copied); each cell's text is made when the view asks for it.
class BalanceListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    BalanceListModel(BalanceRows rows, BalanceKind kind, QObject *parent = nullptr);

    // The rows shown, in order.
    const BalanceRows &rows() const { return mRows; }

    // Shows these rows in place of those shown; the columns stay as they are.
    void setRows(BalanceRows rows);

    // The kind of list.
    BalanceKind kind() const { return mKind; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    BalanceRows mRows;
    BalanceKind mKind;
    QList<BalanceColumn> mColumns;
};

} // namespace balances
