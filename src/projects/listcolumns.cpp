/*
 * Builds list columns from ListColumn descriptions and finds them again by name. Each header cell
 * stores its column's name under a user role. The lookup and text functions search by that stored
 * name, never by caption or position.
 */
#include "projects/listcolumns.h"

#include "gui/mylistview.h"
#include "settings/loadlangstring.h"

#include <QHeaderView>

namespace projects {

namespace {

// Lookups compare this role, so a translated caption does not change which column a name finds.
constexpr int kNameRole = Qt::UserRole;

} // namespace

void createListColumns(MyListView *list, const QList<ListColumn> &columns)
{
    list->clear();
    list->setColumnCount(int(columns.size()));
    QTreeWidgetItem *header = list->headerItem();
    // Widths are counted in average characters: a width of 10 with a 7-pixel average character
    // gives 70 pixels.
    const int character = list->fontMetrics().averageCharWidth();
    for (int i = 0; i < columns.size(); ++i) {
        const ListColumn &column = columns.at(i);
        const QString caption = column.textNumber ? LOADLANGSTRING(QString::fromUtf8(column.caption), column.textNumber)
                                                  : QString::fromUtf8(column.caption);
        header->setText(i, caption);
        header->setData(i, kNameRole, QString::fromLatin1(column.name));
        header->setTextAlignment(i, column.alignment | Qt::AlignVCenter);
        // A width of 0 or below hides the column and leaves its pixel width unchanged.
        list->setColumnHidden(i, column.width <= 0);
        if (column.width > 0)
            list->setColumnWidth(i, column.width * character);
    }
    list->SaveCaption();
}

int listColumn(const QTreeWidget *list, QStringView name)
{
    const QTreeWidgetItem *header = list->headerItem();
    for (int i = 0; i < list->columnCount(); ++i) {
        if (header->data(i, kNameRole).toString() == name)
            return i;
    }
    return -1;
}

QString columnText(const QTreeWidgetItem *item, QStringView name)
{
    const int column = item && item->treeWidget() ? listColumn(item->treeWidget(), name) : -1;
    // An item without a list, or a name without a column, gives an empty text.
    return column >= 0 ? item->text(column) : QString();
}

void setColumnText(QTreeWidgetItem *item, QStringView name, const QString &text)
{
    const QTreeWidget *list = item->treeWidget();
    const int column = list ? listColumn(list, name) : -1;
    if (column < 0)
        return;
    item->setText(column, text);
    // Each cell takes the alignment its header was given in createListColumns.
    item->setTextAlignment(column, Qt::Alignment(list->headerItem()->textAlignment(column)));
}

void sizeListColumns(MyListView *list)
{
    for (int i = 0; i < list->columnCount(); ++i) {
        // Hidden columns are skipped, so they stay hidden at their earlier width.
        if (!list->isColumnHidden(i))
            list->resizeColumnToContents(i);
    }
}

} // namespace projects
