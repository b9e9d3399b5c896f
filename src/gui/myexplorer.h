#pragma once

#include <QSize>
#include <QWidget>

class MyListView;
class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

// The base of the explorer windows: a tree pane and a list pane side by side in
// a split window, optionally each with a label above it. The events of the panes
// arrive in the handlers below; the base's handlers do nothing beyond what the
// panes do by themselves, so a subclass calls them and adds its own work.
class MyExplorer : public QWidget
{
    Q_OBJECT

public:
    // The window with its owner, labels above the panes or not, and the panes of
    // the subclass's classes (none: a plain tree and a plain list). The window
    // takes the panes over.
    MyExplorer(QWidget *owner, bool labels, QTreeWidget *treeView = nullptr, MyListView *listView = nullptr);

    // The pane numbers of GetPaneSize and SetPaneSize.
    static constexpr int kTreePane = 1;
    static constexpr int kListPane = 2;

    // The tree pane.
    QTreeWidget *TreeView() const { return mTree; }

    // The list pane.
    MyListView *ListView() const { return mList; }

    // The labels above the panes; null without labels.
    QLabel *TreeViewLabel() const { return mTreeLabel; }
    QLabel *ListViewLabel() const { return mListLabel; }

    // The size of a pane (kTreePane or kListPane); an empty size for another number.
    QSize GetPaneSize(int pane) const;

    // Gives a pane the width of the size; the other pane takes the rest.
    void SetPaneSize(const QSize &size, int pane);

    // Centres the window inside its parent, or over the screen when it has none.
    void Center();

protected:
    // Event handlers, connected to the panes' signals.
    virtual void ListViewColumnClick(int column);
    virtual void ListViewMouseButtonDown(QTreeWidgetItem *item, int column);
    virtual void ListViewMouseButtonDoubleClick(QTreeWidgetItem *item, int column);
    virtual void TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    virtual void TreeViewItemExpanded(QTreeWidgetItem *item);
    virtual void TreeViewMouseButtonDown(QTreeWidgetItem *item, int column);
    virtual void TreeViewMouseButtonDoubleClick(QTreeWidgetItem *item, int column);

private:
    QWidget *labelled(QWidget *pane, QLabel **label, bool labels);

    QSplitter *mSplitter;
    QTreeWidget *mTree;
    MyListView *mList;
    QLabel *mTreeLabel = nullptr;
    QLabel *mListLabel = nullptr;
};
