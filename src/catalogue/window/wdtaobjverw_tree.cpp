// The key tree: its look, its filling from the table, and what the user's
// selection and double click in it do.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/designationtable.h"

#include "frame/myshellwindow.h"
#include "gui/treelines.h"
#include "frame/resources/pictures.h"

#include "platform/ui/uiservices.h"
#include "xbase/table.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

void WDTAOBJVERW::INITTREEVIEW()
{
    // The tree is read-only with single selection, and its one column takes the width of its
    // longest text.
    kv::showTreeLines(mTVFESTSETZ);
    mTVFESTSETZ->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTVFESTSETZ->setSelectionMode(QAbstractItemView::SingleSelection);
    mTVFESTSETZ->setIconSize(QSize(16, 16));
    mTVFESTSETZ->setUniformRowHeights(true);
    // Long names scroll instead of being cut off.
    mTVFESTSETZ->header()->setStretchLastSection(false);
    mTVFESTSETZ->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // mTreeImages is refilled in the order of keyTreeImages, so an item's image number n takes
    // mTreeImages[n - 1].
    mTreeImages.clear();
    for (const QString &name : catalogue::keyTreeImages())
        mTreeImages.append(frame::Pictures::icon(name));

    // UniqueConnection keeps a repeated call from connecting the selection slot twice.
    connect(mTVFESTSETZ, &QTreeWidget::currentItemChanged, this, &WDTAOBJVERW::TREEVIEWSELECTIONCHANGED,
            Qt::UniqueConnection);
    connect(mTVFESTSETZ, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { TREEVIEWMOUSEBUTTONDOUBLECLICK(item); });
}

void WDTAOBJVERW::INITDATA()
{
    {
        // Clearing the tree emits currentItemChanged. mSelectingByCode makes the slot ignore it
        // and is reset when the block ends.
        const QScopedValueRollback quiet(mSelectingByCode, true);
        mTVFESTSETZ->clear();
    }
    // mTreeItems and mKeyTree are rebuilt in step, so item i of the key tree is mTreeItems[i]. A
    // fresh KeyTree must hold item 0, the root, which is placed here and expanded at the end.
    mTreeItems.clear();
    mKeyTree = catalogue::KeyTree();
    addTreeItem(0);

    xbase::Table *table = openTable();
    // Without an open table, the tree holds only the root.
    if (!table)
        return;
    QProgressBar *progress = mShell ? mShell->SHELLPROGBAR() : nullptr;
    {
        const QPointer<xbase::Table> held(table);
        table->suspendNotification();
        // This guard runs on every way out of the block, including the return inside the loop. It
        // hides the progress bar, puts an open table back on its top and out of bulk mode, and
        // resumes notification. held keeps a deleted table from being touched.
        const auto resume = qScopeGuard([held, progress] {
            if (progress)
                progress->hide();
            if (held && held->isOpen()) {
                held->goTop();
                held->setBulkMode(false);
            }
            if (held)
                held->resetNotification();
        });
        table->goTop();
        if (mShell)
            mShell->statusBar()->showMessage(QStringLiteral("Ich lade die Objekte"));
        if (progress) {
            progress->setRange(0, 100);
            progress->setValue(0);
            progress->show();
        }
        // For example, 50 of 200 records read gives 100 * 50 / 200 = 25. Multiplying first in
        // qint64 keeps small fractions from becoming 0.
        const qint64 count = table->recCount();
        table->setBulkMode(true);
        table->goTop();
        // The pages are unlinked while the table is walked. Nothing here links them again.
        UNLINKALLTABS();

        // The tree is drawn once it is complete.
        mTVFESTSETZ->setUpdatesEnabled(false);
        // Updates come back on even after the early return in the loop.
        const auto draw = qScopeGuard([tree = QPointer<QTreeWidget>(mTVFESTSETZ)] {
            if (tree)
                tree->setUpdatesEnabled(true);
        });
        const QPointer<WDTAOBJVERW> self(this);
        qint64 read = 0;
        while (!table->isEof()) {
            // The window repaints while it reads; what the user does waits for the tree.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // processEvents can close the window or the table. After each call, the loop leaves
            // through the guards if either is gone.
            if (!self || !held || !table->isOpen())
                return;
            ++read;
            if (progress && count > 0)
                progress->setValue(int(100 * read / count));
            // Only a non-negative index from add gets a tree item; a record without one adds
            // nothing.
            const int index = mKeyTree.add(table->value(catalogue::field::CODE_NR).toString(),
                                           table->value(catalogue::field::TYPUS).toString());
            if (index >= 0)
                addTreeItem(index);
            table->skip(1);
        }
    }
    // Not reached after the early return, so a tree whose load was cut short is not expanded.
    mTreeItems.first()->setExpanded(true);
}

void WDTAOBJVERW::addTreeItem(int index)
{
    const catalogue::KeyTreeItem &placed = mKeyTree.items().at(index);
    // The parent's item must already be in mTreeItems. A negative parent puts the item at the top
    // level.
    auto *item = placed.parent >= 0 ? new QTreeWidgetItem(mTreeItems.at(placed.parent))
                                    : new QTreeWidgetItem(mTVFESTSETZ);
    item->setText(0, placed.text);
    // The symbol in UserRole is what selectTreeItem, selectedSymbol and seekKey work with.
    item->setData(0, Qt::UserRole, placed.symbol);
    // value() gives an empty icon for a number outside the list, such as 0.
    item->setIcon(0, mTreeImages.value(placed.image - 1));
    if (placed.bold) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
    }
    mTreeItems.append(item);
}

bool WDTAOBJVERW::selectTreeItem(const QString &symbol)
{
    const int index = mKeyTree.find(symbol);
    // False for an unknown symbol, or for one whose item is not built yet.
    if (index < 0 || index >= mTreeItems.size())
        return false;
    // A selection made in code asks no save question and moves no record.
    const QScopedValueRollback quiet(mSelectingByCode, true);
    mTVFESTSETZ->setCurrentItem(mTreeItems.at(index));
    return true;
}

QString WDTAOBJVERW::selectedSymbol() const
{
    const QTreeWidgetItem *item = mTVFESTSETZ->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// The item of the record the server stands on; the root when there is none.
void WDTAOBJVERW::selectCurrentItem()
{
    const xbase::Table *table = openTable();
    if (!table)
        return;
    // At the end of the table, for example after the root was chosen, the root is selected.
    if (table->isEof()) {
        selectTreeItem(catalogue::kKeyTreeRoot.toString());
        return;
    }
    const QString key = catalogue::lookupKey(table->value(catalogue::field::CODE_NR).toString());
    // A code without a key selects nothing, and the tree keeps its selection.
    if (!key.isEmpty())
        selectTreeItem(key);
}

void WDTAOBJVERW::TREEVIEWSELECTIONCHANGED(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (mSelectingByCode || !current)
        return;
    // When SAVERECORD refuses, the previous item is selected again. Both the immediate call and
    // the deferred one run with mSelectingByCode set, so neither comes back here.
    if (!SAVERECORD()) {
        if (!previous)
            return;
        // Once more when the click that chose the item is done with the selection.
        const QString symbol = previous->data(0, Qt::UserRole).toString();
        selectTreeItem(symbol);
        QTimer::singleShot(0, this, [this, symbol] { selectTreeItem(symbol); });
        return;
    }
    if (xbase::Table *table = openTable()) {
        // The root names no record: the server then stands at the end.
        catalogue::seekKey(*table, current->data(0, Qt::UserRole).toString());
        return;
    }
    // Without an open table, the window cannot follow the tree, and it closes after the message.
    kv::ui().messages->show({.owner = this,
                             .text = QStringLiteral("Ich kann die Daten des Objektprofils nicht bearbeiten!\r\n"
                                                    "Bitte laden Sie die Objektverwaltung neu!"),
                             .caption = QStringLiteral("Objektverwaltung"),
                             .icon = kv::MessageIcon::Information,
                             .buttons = kv::MessageButtons::Ok});
    ENDWINDOW();
}

void WDTAOBJVERW::TREEVIEWMOUSEBUTTONDOUBLECLICK(QTreeWidgetItem *item)
{
    // Only the item in front: after a refused save question another record is current.
    if (!item || item != mTVFESTSETZ->currentItem() || item == mTreeItems.value(0))
        return;
    xbase::Table *table = openTable();
    // The group check reads the record the table stands on. The single click before has already
    // moved there, and enableDraw also allows no drawing for a group.
    if (!table || catalogue::isGroupKey(table->value(catalogue::field::CODE_NR).toString()))
        return;
    catalogue::seekKey(*table, item->data(0, Qt::UserRole).toString());
    PBDRAW();
}
