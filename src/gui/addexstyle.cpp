#include "gui/addexstyle.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

constexpr char kStyleProperty[] = "kvExtendedStyle";

// Draws the grid lines of a list view: the right and bottom edge of each cell.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

namespace frame::ListViewStyle {

quint32 extendedStyle(const QTreeView *listView)
{
    return listView ? listView->property(kStyleProperty).toUInt() : 0;
}

void setExtendedStyle(QTreeView *listView, quint32 style)
{
    if (!listView)
        return;
    const quint32 before = extendedStyle(listView);
    listView->setProperty(kStyleProperty, style);
    if ((style & GridLines) && !(before & GridLines))
        listView->setItemDelegate(new GridDelegate(listView));
    else if (!(style & GridLines) && (before & GridLines))
        listView->setItemDelegate(new QStyledItemDelegate(listView));
    listView->header()->setSectionsMovable(style & HeaderDragDrop);
    listView->header()->setFirstSectionMovable(style & HeaderDragDrop);
    listView->setSelectionBehavior((style & FullRowSelect) ? QAbstractItemView::SelectRows
                                                           : QAbstractItemView::SelectItems);
    listView->setAllColumnsShowFocus(style & FullRowSelect);
}

} // namespace frame::ListViewStyle

QTreeView *ADDEXSTYLE(QTreeView *listView, quint32 bits)
{
    using namespace frame::ListViewStyle;
    setExtendedStyle(listView, extendedStyle(listView) | bits);
    return listView;
}
