/*
 * Builds the explorer window: a horizontal splitter fills the whole window and holds the tree and
 * list panes, each optionally wrapped in a box with a label. The panes' signals are connected to
 * virtual handlers that are empty in the base. GetPaneSize and SetPaneSize address the panes as 1
 * and 2, which map to splitter indices 0 and 1.
 */
#include "gui/myexplorer.h"

#include "gui/dialogunits.h"
#include "gui/mylistview.h"
#include "gui/windowcentering.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

MyExplorer::MyExplorer(QWidget *owner, bool labels, QTreeWidget *treeView, MyListView *listView)
    : QWidget(owner)
    , mSplitter(new QSplitter(Qt::Horizontal, this))
    , mTree(treeView ? treeView : new QTreeWidget)
    , mList(listView ? listView : new MyListView)
{
    setFont(kv::DialogUnits::dialogFont());
    mTree->setHeaderHidden(true);
    mSplitter->addWidget(labelled(mTree, &mTreeLabel, labels));
    mSplitter->addWidget(labelled(mList, &mListLabel, labels));
    mSplitter->setChildrenCollapsible(false);
    // Only the list pane (index 1) takes extra width when the window widens; the tree keeps its
    // width.
    mSplitter->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mSplitter);

    // Column clicks come from the header's sections, not from an item.
    connect(mList->header(), &QHeaderView::sectionClicked, this, [this](int column) { ListViewColumnClick(column); });
    connect(mList, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem *item, int column) { ListViewMouseButtonDown(item, column); });
    connect(mList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item, int column) { ListViewMouseButtonDoubleClick(item, column); });
    connect(mTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *previous) { TreeViewSelectionChanged(current, previous); });
    connect(mTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { TreeViewItemExpanded(item); });
    connect(mTree, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem *item, int column) { TreeViewMouseButtonDown(item, column); });
    connect(mTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item, int column) { TreeViewMouseButtonDoubleClick(item, column); });
}

QWidget *MyExplorer::labelled(QWidget *pane, QLabel **label, bool labels)
{
    // Without labels the pane goes straight into the splitter, and *label stays null.
    if (!labels)
        return pane;
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    *label = new QLabel(box);
    layout->addWidget(*label);
    // The stretch factor of 1 gives the pane all the extra height, while the label keeps its own
    // height.
    layout->addWidget(pane, 1);
    return box;
}

QSize MyExplorer::GetPaneSize(int pane) const
{
    if (pane != kTreePane && pane != kListPane)
        return {};
    // Pane 1 is splitter index 0; with labels the size is the label box's, label included.
    return mSplitter->widget(pane - 1)->size();
}

void MyExplorer::SetPaneSize(const QSize &size, int pane)
{
    if (pane != kTreePane && pane != kListPane)
        return;
    QList<int> sizes = mSplitter->sizes();
    // Before the first layout the splitter has no sizes yet: its width counts.
    int total = sizes.value(0) + sizes.value(1);
    if (total <= 0)
        total = mSplitter->width();
    // With panes of 300 and 500 (total 800), a width of 200 for pane 2 gives sizes [600, 200]. A
    // width of 1000 gives [0, 1000], and a negative width gives [800, 0].
    const int wanted = qBound(0, size.width(), qMax(total, size.width()));
    sizes[pane - 1] = wanted;
    sizes[2 - pane] = qMax(0, total - wanted);
    mSplitter->setSizes(sizes);
}

void MyExplorer::Center()
{
    kv::centerWindow(this);
}

// The connections call these handlers virtually, so a subclass override receives the events.
void MyExplorer::ListViewColumnClick(int) {}
void MyExplorer::ListViewMouseButtonDown(QTreeWidgetItem *, int) {}
void MyExplorer::ListViewMouseButtonDoubleClick(QTreeWidgetItem *, int) {}
void MyExplorer::TreeViewSelectionChanged(QTreeWidgetItem *, QTreeWidgetItem *) {}
void MyExplorer::TreeViewItemExpanded(QTreeWidgetItem *) {}
void MyExplorer::TreeViewMouseButtonDown(QTreeWidgetItem *, int) {}
void MyExplorer::TreeViewMouseButtonDoubleClick(QTreeWidgetItem *, int) {}
