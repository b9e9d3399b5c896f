#pragma once

#include "gui/mylistview.h"

#include <QIcon>
#include <QPointer>

#include "projects/pm_menu.h"

namespace projects {

// The file list of the project window's drawings page and file pages (the
// control LV_DATEIEN): a list view with one selection in any of its four
// views, whose items are the files of a folder that match a mask, with the
// columns NAME, GROESSE, DATUM and UHRZEIT (listcolumns.h: the page creates
// them, and may add its own) and one image. The items are sorted by name in
// the traditional collation. Files dropped on the list arrive in
// filesDropped (host paths); a right click opens the page's PM_MENU.
class FileList : public MyListView
{
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);

    // Lists the files of folder + mask (MyDir) in place of the items it had:
    // name, size in bytes, date "dd.mm.yyyy" and time "hh:mm:ss", each item
    // with the icon; then sizes the columns to their contents. The file
    // selected before stays selected when it is listed again (by name). An
    // empty folder lists nothing: the mask alone would list the current
    // folder, the work folder.
    void listFiles(const QString &folder, const QString &mask, const QIcon &icon);

    // The item of a file name, exactly as listed; null when it is not listed.
    QTreeWidgetItem *fileItem(const QString &name) const;

    // The file name of an item (its NAME column); empty for none.
    static QString fileName(const QTreeWidgetItem *item);

    // Shows the list as large icons (1), small icons (2), a list (3) or a
    // report with its columns (4); another number changes nothing.
    void showView(int number);

    // The context menu, its commands going to the page that owns the list.
    void setContextMenu(PM_MENU *menu);
    PM_MENU *contextMenu() const { return mMenu.data(); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<PM_MENU> mMenu;
};

} // namespace projects
