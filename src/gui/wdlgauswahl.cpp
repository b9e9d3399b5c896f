/*
 * Builds a modal choice dialog in one of two forms: a list of plain texts, or a multi-column list
 * of a table's records in the table's order. Each constructor creates only one of mList and mRows,
 * and PBOK tells the two forms apart by mList. Both forms share the buttons from addButtons. PBOK
 * stores the chosen text or record number and closes with kConfirmed; any rejection clears all
 * results.
 */
#include "gui/wdlgauswahl.h"

#include "gui/fieldtext.h"
#include "xbase/table.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

wdlgAuswahl::wdlgAuswahl(QWidget *owner, const QString &title, const QStringList &texts)
    : MyDialogWindow(owner, QStringLiteral("wdlgAuswahl"), true)
    , mList(new QListWidget(this))
{
    setWindowTitle(title);
    SetFormSize(160, 132);
    units().place(mList, QStringLiteral("LB_AUSWAHL"), 7, 7, 146, 96);
    mList->addItems(texts);
    // The first text starts selected so that OK works at once; with no texts there is no current
    // item and OK stays disabled.
    mList->setCurrentRow(0);
    addButtons(49, 103, 111);
    mOk->setEnabled(mList->currentItem() != nullptr);
    connect(mList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { mOk->setEnabled(current != nullptr); });
    // A double click confirms in the same way as OK.
    connect(mList, &QListWidget::itemDoubleClicked, this, [this] { PBOK(); });
    Center();
}

wdlgAuswahl::wdlgAuswahl(QWidget *owner, const QString &title, xbase::Table *server, const QStringList &fields,
                         const QString &language)
    : MyDialogWindow(owner, QStringLiteral("wdlgAuswahl"), true)
    , mRows(new QTreeWidget(this))
    , mLanguage(language)
{
    setWindowTitle(title);
    SetFormSize(300, 200);
    units().place(mRows, QStringLiteral("LV_AUSWAHL"), 7, 7, 286, 164);
    mRows->setRootIsDecorated(false);
    mRows->setUniformRowHeights(true);
    mRows->setAllColumnsShowFocus(true);
    mRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mRows->setHeaderLabels(fields);
    addButtons(189, 243, 179);
    // A missing or closed table leaves the list empty and OK disabled.
    if (server && server->isOpen())
        fillRows(*server, fields);
    mOk->setEnabled(mRows->currentItem() != nullptr);
    connect(mRows, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { mOk->setEnabled(current != nullptr); });
    connect(mRows, &QTreeWidget::itemDoubleClicked, this, [this] { PBOK(); });
    Center();
}

void wdlgAuswahl::addButtons(int okX, int cancelX, int y)
{
    mOk = new QPushButton(QStringLiteral("OK"), this);
    units().place(mOk, QStringLiteral("PBOK"), okX, y, 50, 14);
    mOk->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    units().place(cancel, QStringLiteral("PBABBRUCH"), cancelX, y, 50, 14);
    connect(mOk, &QPushButton::clicked, this, [this] { PBOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PBABBRUCH(); });
    // Any rejection, whether from Cancel or from closing the window, resets the result to 0 and
    // clears the chosen text and record number.
    connect(this, &QDialog::rejected, this, [this] {
        mResult = 0;
        mChoice.clear();
        mRecNo = 0;
    });
}

void wdlgAuswahl::fillRows(xbase::Table &server, const QStringList &fields)
{
    QList<int> positions;
    for (const QString &name : fields)
        positions.append(server.fieldPos(name));
    const QList<xbase::FieldDef> structure = server.structure();
    // The scan moves the handle over every record, so the starting record is remembered and
    // returned to afterwards.
    const qint64 start = server.recNo();
    QList<QTreeWidgetItem *> rows;
    QTreeWidgetItem *startRow = nullptr;
    for (server.goTop(); !server.isEof(); server.skip(1)) {
        QStringList texts;
        for (const int pos : positions)
            texts.append(pos > 0 ? kv::FieldText::display(structure.at(pos - 1), server.value(pos)).trimmed() : QString());
        auto *row = new QTreeWidgetItem(texts);
        // The record number is kept in column 0's user data for PBOK.
        row->setData(0, Qt::UserRole, server.recNo());
        if (server.recNo() == start)
            startRow = row;
        rows.append(row);
    }
    server.goTo(start);
    mRows->addTopLevelItems(rows);
    // The last column takes the rest; the others fit their values, within reason.
    const int widest = mRows->width() * 3 / 5;
    for (int column = 0; column + 1 < fields.size(); ++column) {
        mRows->resizeColumnToContents(column);
        mRows->setColumnWidth(column, std::min(mRows->columnWidth(column), widest));
    }
    // The record that was current before the dialog opened starts selected, or else the first row,
    // or nothing when the list is empty.
    mRows->setCurrentItem(startRow ? startRow : mRows->topLevelItem(0));
}

void wdlgAuswahl::PBOK()
{
    if (mList) {
        const QListWidgetItem *item = mList->currentItem();
        // Without a current item, OK does nothing and the dialog stays open.
        if (!item)
            return;
        mChoice = item->text();
    } else {
        const QTreeWidgetItem *row = mRows->currentItem();
        if (!row)
            return;
        mRecNo = row->data(0, Qt::UserRole).toLongLong();
    }
    mResult = kConfirmed;
    EndDialog(kConfirmed);
}

void wdlgAuswahl::PBABBRUCH()
{
    // Cancel goes through reject, so the rejected handler clears the results.
    reject();
}
