#pragma once

#include "xbase/notification.h"
#include "xbase/table.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>

namespace frame {

// The records of a table handle as rows and its fields as columns: the browse
// view of the data windows. Rows stand in the handle's order; deleted records
// are left out while the handle hides them, except the current one, which stays
// until the handle moves on (as the record a user just deleted does). A record
// appended and not yet written is the last row.
//
// The model follows the handle both ways: its notifications move the current
// row and refresh the cells, and a row the view makes current or a cell the
// user edits moves the handle and puts the value into its record buffer. Cells
// are read from the file when painted, without moving the handle; only the
// current record is read from the buffer, so puts not yet written show at once.
class RecordModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A model over a handle that stays owned by its creator.
    explicit RecordModel(xbase::Table *table, QObject *parent = nullptr);

    // The handle shown; null once it is gone.
    xbase::Table *table() const { return mTable.data(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The record number shown in a row; 0 for no row.
    qint64 recordAt(int row) const;

    // The row that shows a record; -1 when none does.
    int rowOf(qint64 recNo) const;

    // The row of the handle's current record; -1 at the end of the file.
    int currentRow() const;

    // Makes the record of a row current. The move writes the pending changes of
    // the record left, as every move of a handle does; a write refused there
    // has gone to the error handler and the handle stays. True when the row's
    // record is current afterwards.
    bool moveTo(int row);

    // Reads the list of rows afresh.
    void reload();

signals:
    // The handle's current record is shown in another row (-1: none).
    void currentRowChanged(int row);

    // A value the user typed was not taken; the message says why, in German.
    void inputRefused(const QString &message);

    // The handle is about to leave its current record for another row's; a
    // window that writes only under a lock saves or drops the edit here.
    void leavingRecord();

private:
    void onNotified(xbase::Notification kind, int fieldPos);
    void followMove();
    void rebuild();
    qint64 currentRecord() const;
    QList<qint64> collectRecords() const;
    QVariant cellValue(qint64 recNo, int pos, QString *failure) const;

    QPointer<xbase::Table> mTable;
    QList<qint64> mRecords;
    QHash<qint64, int> mRows;  // record number -> row
    qint64 mCurrent = 0;       // the current record when the model last looked
    bool mCurrentHidden = false; // the current row is a deleted record kept until the handle moves
};

} // namespace frame
