/*
 * Shows a record model as a single-selection table and keeps the view's current row in step with
 * the model's current row. The model reports its moves through currentRowChanged, and showRow
 * mirrors them into the selection. Moves the user makes arrive in currentChanged and go to the
 * model through moveTo. mFollowing, set while showRow runs, stops the view's own update from being
 * sent back to the model as a new move.
 */
#include "gui/recordbrowser.h"

#include "gui/fieldtext.h"
#include "gui/recordmodel.h"

#include "xbase/table.h"

#include <QHeaderView>

namespace frame {

RecordBrowser::RecordBrowser(RecordModel *model, QWidget *parent)
    : QTableView(parent)
    , mModel(model)
{
    setObjectName(QStringLiteral("Browser"));
    // Parenting the model to the view ties the model's lifetime to the view.
    model->setParent(this);
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (const xbase::Table *table = model->table(); table && table->isOpen()) {
        const int charWidth = fontMetrics().averageCharWidth();
        for (int pos = 1; pos <= table->fieldCount(); ++pos) {
            const xbase::FieldDef &field = table->field(pos);
            // Each column gets room for the wider of the field name and the display width, capped
            // at 40 characters, plus 16 pixels. For example, 10 characters at a 6-pixel average
            // width give 76 pixels.
            const int chars = qMax(int(field.name.size()), kv::FieldText::displayWidth(field));
            setColumnWidth(pos - 1, qMin(chars, 40) * charWidth + 16);
        }
    }
    connect(model, &RecordModel::currentRowChanged, this, &RecordBrowser::showRow);
    // Applies the model's current row once at construction, since the signal reports only later
    // moves.
    showRow(model->currentRow());
}

void RecordBrowser::showRow(int row)
{
    mFollowing = true;
    // Keeps the user's column while following a row move, so the cursor does not jump to the first
    // column.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    if (row < 0) {
        selectionModel()->clearSelection();
        // A negative row means there is no current record, so the view shows no current cell.
        setCurrentIndex({});
    } else {
        const QModelIndex index = mModel->index(row, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    mFollowing = false;
}

void RecordBrowser::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Moving between columns within one row does not move the record.
    if (mFollowing || !current.isValid() || current.row() == previous.row())
        return;
    mModel->moveTo(current.row());
}

void RecordBrowser::commitEdits()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The delegate's editor is a child of the viewport.
    const QList<QWidget *> editors = viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace frame
