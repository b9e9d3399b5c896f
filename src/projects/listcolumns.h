#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <Qt>

class MyListView;
class QTreeWidget;
class QTreeWidgetItem;

namespace projects {

// A column of a list on the project window's pages: its name, the language
// text of its caption (number, German default; number 0: no caption), its
// width in average characters of the list's font (0: hidden) and the
// alignment of its cells.
struct ListColumn
{
    const char *name;
    int textNumber;
    const char *caption;
    int width;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Gives the list these columns in this order, in place of the ones it had,
// captions through LOADLANGSTRING, and saves the captions (SaveCaption).
void createListColumns(MyListView *list, const QList<ListColumn> &columns);

// The position of a column by its name; -1 when the list has none.
int listColumn(const QTreeWidget *list, QStringView name);

// The text of an item in the column of that name; empty when there is none.
QString columnText(const QTreeWidgetItem *item, QStringView name);

// Puts a text into the column of that name, aligned as the column says.
void setColumnText(QTreeWidgetItem *item, QStringView name, const QString &text);

// Sizes the columns that show to their contents, never narrower than their captions.
void sizeListColumns(MyListView *list);

} // namespace projects
