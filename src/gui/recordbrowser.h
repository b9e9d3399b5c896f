#pragma once

#include <QTableView>

namespace frame {

class RecordModel;

// The browse view of a data window: the table's records as rows. The current
// row is the handle's current record: moving in the view moves the handle,
// and a move of the handle moves the view's current row.
class RecordBrowser : public QTableView
{
    Q_OBJECT

public:
    // The view over a model that it takes as its child.
    explicit RecordBrowser(RecordModel *model, QWidget *parent = nullptr);

    // The model shown.
    RecordModel *recordModel() const { return mModel; }

    // Puts the text of a cell being edited into the record buffer.
    void commitEdits();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void showRow(int row);

    RecordModel *mModel;
    bool mFollowing = false;
};

} // namespace frame
