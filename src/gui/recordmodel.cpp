/*
 * Keeps a table model of a handle's records in step with the handle. rebuild lists the rows
 * through collectRecords and indexes them in mRows, so rowOf is a hash lookup. onNotified turns
 * each notification from the handle into one of four things: a single cell refresh, a current-row
 * move through followMove, a reset without reading, or reload. Painting calls data, which reads
 * through cellValue. Edits go the other way: setData parses the value, moveTo makes the row's
 * record current, and then the value is put into the handle's buffer.
 */
#include "gui/recordmodel.h"

#include "gui/fieldtext.h"

#include "platform/error/errorhandler.h"
#include "xbase/fieldvalue.h"
#include "xbase/navigator.h"
#include "xbase/table.h"

namespace frame {

namespace {

// A record whose bytes begin with this flag is deleted.
constexpr char kDeletedFlag = '*';

// Reads for painting and puts from an editor do not go to the application's
// error handler: a damaged cell would bring up a box at every repaint, and a
// refused value is told to the user by the window. The model reports instead.
using QuietErrors = kv::ErrorHandlerScope;

bool isDeleted(const QByteArray &bytes)
{
    // A record with no bytes counts as not deleted, so it still gets a row.
    return !bytes.isEmpty() && bytes.at(0) == kDeletedFlag;
}

} // namespace

RecordModel::RecordModel(xbase::Table *table, QObject *parent)
    : QAbstractTableModel(parent)
    , mTable(table)
{
    // With a null handle there is no connection, and rebuild leaves the model with no rows and no
    // columns.
    if (table)
        connect(table, &xbase::Table::notified, this, &RecordModel::onNotified);
    rebuild();
}

int RecordModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has children.
    return parent.isValid() ? 0 : int(mRecords.size());
}

int RecordModel::columnCount(const QModelIndex &parent) const
{
    // Columns are 0-based while field positions are 1-based, so column c shows field c + 1
    // throughout this file.
    return parent.isValid() || !mTable || !mTable->isOpen() ? 0 : mTable->fieldCount();
}

qint64 RecordModel::recordAt(int row) const
{
    // A row out of range gives 0, which moveTo treats as no row.
    return row >= 0 && row < mRecords.size() ? mRecords.at(row) : 0;
}

int RecordModel::rowOf(qint64 recNo) const
{
    return mRows.value(recNo, -1);
}

int RecordModel::currentRow() const
{
    return rowOf(currentRecord());
}

qint64 RecordModel::currentRecord() const
{
    // 0 stands for no current record: no handle, a closed table, or the end of the file.
    return mTable && mTable->isOpen() && !mTable->isEof() ? mTable->recNo() : 0;
}

QList<qint64> RecordModel::collectRecords() const
{
    QList<qint64> records;
    if (!mTable || !mTable->isOpen())
        return records;
    // With the handler scoped to null, a read that fails throws a kv::Error, and the catch below
    // ends the scan instead of raising a box.
    const QuietErrors quiet(nullptr);
    const qint64 current = currentRecord();
    const bool hide = mTable->hidesDeleted();
    const qint64 count = mTable->recCount();
    auto take = [&](qint64 recNo) {
        // The current record is kept even when it is deleted and deleted records are hidden;
        // rebuild marks that case in mCurrentHidden.
        if (recNo != current && hide && isDeleted(mTable->recordBytesAt(recNo)))
            return;
        records.append(recNo);
    };
    try {
        if (xbase::Navigator *order = mTable->navigator()) {
            // An order names each record once; the bound stops a damaged one.
            qint64 steps = 0;
            // steps counts the records visited. With a count of 10, the loop ends after at most 11
            // records even if the order loops back on itself.
            for (qint64 recNo = order->firstRecord(); recNo > 0 && steps <= count; recNo = order->nextRecord(recNo), ++steps)
                take(recNo);
        } else {
            // Without an order, rows follow the record numbers 1 through recCount.
            for (qint64 recNo = 1; recNo <= count; ++recNo)
                take(recNo);
        }
    } catch (const kv::Error &) {
        // The rows read so far are shown; a damaged order or file ends the list.
    }
    // The current record may be a new one not yet written, or one the order skips.
    if (current > 0 && !records.contains(current))
        records.append(current);
    return records;
}

void RecordModel::rebuild()
{
    // The list and the hash are rebuilt together, so that rowOf and recordAt stay inverse to each
    // other.
    mRecords = collectRecords();
    mRows.clear();
    for (int row = 0; row < mRecords.size(); ++row)
        mRows.insert(mRecords.at(row), row);
    mCurrent = currentRecord();
    // True only when the current record is in the list solely through the exception in
    // collectRecords; followMove reloads once the handle leaves it, so its row goes away.
    mCurrentHidden = mCurrent > 0 && mTable->hidesDeleted() && mTable->isDeleted();
}

void RecordModel::reload()
{
    beginResetModel();
    rebuild();
    endResetModel();
    // The reset drops the view's current index, so the current row is announced again afterwards.
    emit currentRowChanged(currentRow());
}

QVariant RecordModel::cellValue(qint64 recNo, int pos, QString *failure) const
{
    const xbase::FieldDef &field = mTable->field(pos);
    const QuietErrors quiet(nullptr);
    try {
        // The current record is read from the handle's buffer, so puts not yet written show at
        // once; every other record is read from its bytes without moving the handle.
        if (recNo == currentRecord()) {
            // Memo cells show only "memo" when empty or "MEMO" when filled; this test uses the
            // memo bytes when the field's text kind is not Memo, and the value's text otherwise.
            if (field.isMemo() && kv::FieldText::kindOf(field) != kv::FieldText::Kind::Memo)
                return mTable->memoBytes(pos).isEmpty() ? QStringLiteral("memo") : QStringLiteral("MEMO");
            const QVariant value = mTable->value(pos);
            if (field.isMemo())
                return value.toString().isEmpty() ? QStringLiteral("memo") : QStringLiteral("MEMO");
            return value;
        }
        const QByteArray bytes = mTable->recordBytesAt(recNo);
        // A record too short for the field shows the blank value. For example, a field at offset
        // 20 with length 10 in a record of 25 bytes.
        if (bytes.size() < field.offset + field.length)
            return xbase::blankValue(field);
        const char *raw = bytes.constData() + field.offset;
        if (field.isMemo()) {
            const qint64 block = xbase::memoBlockFromBytes(field, raw);
            // A negative block marks a damaged pointer. It is reported through failure, and the
            // cell still shows "memo".
            if (block < 0)
                *failure = QStringLiteral("Der Memo-Zeiger ist beschädigt.");
            return block > 0 ? QStringLiteral("MEMO") : QStringLiteral("memo");
        }
        return xbase::valueFromBytes(field, raw, mTable->codePage());
    } catch (const kv::Error &error) {
        *failure = error.description();
    }
    // Reached only after a caught error, with failure already set.
    return {};
}

QVariant RecordModel::data(const QModelIndex &index, int role) const
{
    // Indexes beyond the current rows or fields, such as stale ones after a reset, give no data.
    if (!mTable || !index.isValid() || index.row() >= mRecords.size() || index.column() >= columnCount())
        return {};
    const int pos = index.column() + 1;
    const xbase::FieldDef &field = mTable->field(pos);
    const kv::FieldText::Kind kind = kv::FieldText::kindOf(field);
    if (role == Qt::TextAlignmentRole)
        return kind == kv::FieldText::Kind::Number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole && role != Qt::ToolTipRole)
        return {};
    QString failure;
    const QVariant value = cellValue(mRecords.at(index.row()), pos, &failure);
    // A read failure shows as "#Fehler" in the display and edit roles and as its message in the
    // tooltip; no check box is shown.
    if (!failure.isEmpty())
        return role == Qt::ToolTipRole ? QVariant(failure)
                                       : role == Qt::CheckStateRole ? QVariant() : QVariant(QStringLiteral("#Fehler"));
    // Logical cells show only a check box and no text, checked when the value converts to true.
    if (kind == kv::FieldText::Kind::Logical)
        return role == Qt::CheckStateRole ? QVariant(value.toBool() ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role == Qt::CheckStateRole || role == Qt::ToolTipRole)
        return {};
    // The memo marker is passed on unformatted.
    if (field.isMemo())
        return value;
    return kv::FieldText::display(field, value);
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections past the fields fall back to the base class.
    if (orientation != Qt::Horizontal || !mTable || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const xbase::FieldDef &field = mTable->field(section + 1);
    if (role == Qt::DisplayRole)
        return field.name;
    if (role == Qt::ToolTipRole)
        return QStringLiteral("%1 (%2 %3,%4)").arg(field.name, QChar::fromLatin1(field.type)).arg(field.length).arg(field.decimals);
    return {};
}

Qt::ItemFlags RecordModel::flags(const QModelIndex &index) const
{
    if (!mTable || !index.isValid() || index.column() >= columnCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // On a read-only handle every cell can be selected but neither edited nor checked.
    if (mTable->isReadOnly())
        return flags;
    const xbase::FieldDef &field = mTable->field(index.column() + 1);
    switch (kv::FieldText::kindOf(field)) {
    case kv::FieldText::Kind::Text:
    case kv::FieldText::Kind::Number:
    // Text, number and date cells take typed input; logical cells toggle their check box; memo and
    // read-only cells only display.
    case kv::FieldText::Kind::Date: return flags | Qt::ItemIsEditable;
    case kv::FieldText::Kind::Logical: return flags | Qt::ItemIsUserCheckable;
    case kv::FieldText::Kind::Memo:
    case kv::FieldText::Kind::ReadOnly: break;
    }
    return flags;
}

bool RecordModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags also turns away invalid indexes and a null or read-only handle, so mTable is usable
    // from here on.
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int pos = index.column() + 1;
    const xbase::FieldDef field = mTable->field(pos);
    QVariant typed;
    if (kv::FieldText::kindOf(field) == kv::FieldText::Kind::Logical) {
        if (role != Qt::CheckStateRole)
            return false;
        // A toggle arrives as a check state; only Qt::Checked becomes true.
        typed = value.toInt() == Qt::Checked;
    } else {
        if (role != Qt::EditRole)
            return false;
        const std::optional<QVariant> parsed = kv::FieldText::parse(field, value.toString(), mTable->codePage());
        // Text that does not parse for the field is refused before the handle moves, with a
        // message built for the user.
        if (!parsed) {
            emit inputRefused(kv::FieldText::invalidInput(field, value.toString(), mTable->codePage()));
            return false;
        }
        typed = *parsed;
    }
    // The value goes into the current record's buffer, so the row's record must be made current
    // first. When the move fails because the record being left could not be written, nothing is
    // put.
    if (!moveTo(index.row()))
        return false;
    try {
        const QuietErrors quiet(nullptr);
        // A value the handle refuses reaches the user through inputRefused rather than through the
        // error handler.
        mTable->setValue(pos, typed);
    } catch (const kv::Error &error) {
        emit inputRefused(error.description());
        return false;
    }
    return true;
}

bool RecordModel::moveTo(int row)
{
    const qint64 recNo = recordAt(row);
    if (!mTable || recNo == 0)
        return false;
    // The record is already current, so there is no move and no leavingRecord.
    if (recNo == currentRecord())
        return true;
    // Emitted before the move, so that a window can save or drop the pending edit of the record
    // being left.
    emit leavingRecord();
    try {
        mTable->goTo(recNo);
    } catch (const kv::Error &) {
        // The handler has reported why the record left could not be written.
    }
    // Success is judged by where the handle ended up, not by whether goTo threw.
    if (recNo == currentRecord())
        return true;
    // The handle stayed on its old record; the signal lets the view put its selection back on that
    // row.
    emit currentRowChanged(currentRow());
    return false;
}

void RecordModel::onNotified(xbase::Notification kind, int fieldPos)
{
    switch (kind) {
    // Only the changed cell of the current row is repainted; fieldPos is 1-based, so the column is
    // fieldPos - 1.
    case xbase::Notification::FieldChanged: {
        const int row = currentRow();
        if (row >= 0)
            emit dataChanged(index(row, fieldPos - 1), index(row, fieldPos - 1));
        return;
    }
    case xbase::Notification::RecordChanged:
    case xbase::Notification::GoTop:
    // A move keeps the row list and only shifts the current row, unless followMove finds the list
    // outdated.
    case xbase::Notification::GoBottom: followMove(); return;
    case xbase::Notification::Closed:
        // Closing drops every row and column without reading the table.
        beginResetModel();
        mRecords.clear();
        mRows.clear();
        mCurrent = 0;
        mCurrentHidden = false;
        endResetModel();
        return;
    case xbase::Notification::Appended:
    case xbase::Notification::Deleted:
    // These change which records have rows, so they fall through to a full reload.
    case xbase::Notification::FileChanged: break;
    }
    reload();
}

void RecordModel::followMove()
{
    const qint64 current = currentRecord();
    // A fresh row list is needed in two cases: leaving a deleted record that was kept only because
    // it was current, or arriving at a record without a row, such as one just appended.
    if ((mCurrentHidden && current != mCurrent) || (current > 0 && rowOf(current) < 0)) {
        reload();
        return;
    }
    const int last = columnCount() - 1;
    // Both the record left and the record reached are repainted, since only the current one is
    // read from the buffer. For example, moving from record 4 to record 7 refreshes both of their
    // rows.
    for (const qint64 recNo : {mCurrent, current}) {
        const int row = rowOf(recNo);
        if (row >= 0 && last >= 0)
            emit dataChanged(index(row, 0), index(row, last));
    }
    mCurrent = current;
    emit currentRowChanged(currentRow());
}

} // namespace frame
