#include "frame/kv/mylistview.h"

MyListView::MyListView(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
}

void MyListView::SaveCaption()
{
    mCaptions.clear();
    const QTreeWidgetItem *header = headerItem();
    for (int column = 0; column < columnCount(); ++column)
        mCaptions.append(header->text(column));
}

void MyListView::RestoreCaption()
{
    QTreeWidgetItem *header = headerItem();
    const int count = qMin(columnCount(), int(mCaptions.size()));
    for (int column = 0; column < count; ++column)
        header->setText(column, mCaptions[column]);
}
