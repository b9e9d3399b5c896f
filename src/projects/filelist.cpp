/*
 * A list view of a folder's files. listFiles refills it from MyDir, sorted by name, places each
 * cell by column name through listcolumns, and keeps the previous selection by name. showView maps
 * view numbers to view styles. A right click opens the page's PM_MENU when one is set.
 */
#include "projects/filelist.h"

#include "projects/listcolumns.h"
#include "projects/pm_menu.h"

#include "gui/mydir.h"

#include "platform/text/collation.h"
#include "platform/text/germandate.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

namespace projects {

FileList::FileList(QWidget *parent)
    : MyListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptsFileDrops(true);
}

void FileList::listFiles(const QString &folder, const QString &mask, const QIcon &icon)
{
    // The selected name is read before clear() removes the items.
    const QString selected = fileName(currentItem());
    clear();
    if (folder.trimmed().isEmpty())
        return;
    QList<winpath::DirEntry> files = MyDir(folder + mask);
    const kv::Collation &collation = kv::Collation::traditional();
    // stable_sort keeps MyDir's listing order for names the collation counts as equal.
    std::stable_sort(files.begin(), files.end(), [&](const winpath::DirEntry &a, const winpath::DirEntry &b) {
        return collation.compare(a.name, b.name) < 0;
    });
    for (const winpath::DirEntry &file : std::as_const(files)) {
        auto *item = new QTreeWidgetItem(this);
        item->setIcon(0, icon);
        setColumnText(item, u"NAME", file.name);
        setColumnText(item, u"GROESSE", QString::number(file.size));
        setColumnText(item, u"DATUM", kv::formatGermanDate(file.date));
        setColumnText(item, u"UHRZEIT", file.time.toString(QStringLiteral("hh:mm:ss")));
    }
    // The columns are sized only after all items are in, so the contents decide the widths.
    sizeListColumns(this);
    if (QTreeWidgetItem *item = fileItem(selected))
        setCurrentItem(item);
}

QTreeWidgetItem *FileList::fileItem(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (fileName(topLevelItem(i)) == name)
            return topLevelItem(i);
    }
    return nullptr;
}

QString FileList::fileName(const QTreeWidgetItem *item)
{
    return columnText(item, u"NAME");
}

void FileList::showView(int number)
{
    switch (number) {
    case 1: setViewStyle(ViewStyle::LargeIcons); break;
    case 2: setViewStyle(ViewStyle::SmallIcons); break;
    case 3: setViewStyle(ViewStyle::List); break;
    case 4: setViewStyle(ViewStyle::Report); break;
    default: break;
    }
}

void FileList::setContextMenu(PM_MENU *menu)
{
    mMenu = menu;
}

void FileList::contextMenuEvent(QContextMenuEvent *event)
{
    // mMenu is a QPointer, so a deleted menu reads as none. Without a menu, or with a menu that
    // has no context menu, the right click goes to the base view's handling.
    if (!mMenu || !mMenu->contextMenu()) {
        MyListView::contextMenuEvent(event);
        return;
    }
    mMenu->contextMenu()->popup(event->globalPos());
    event->accept();
}

} // namespace projects
