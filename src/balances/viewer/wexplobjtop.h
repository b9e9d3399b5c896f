#pragma once

#include "gui/myexplorer.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

class QCloseEvent;

// The balance-object explorer "Zonara-Objekte": a small window of its own,
// always on top, whose tree lists the objects of one drawing's balance tables
// under "Flächen", "Linien" and "Punkte" (FL_, LI_ and ME_ <name>.DBF in the
// project's attribute-data folder), each with its key number and name, in the
// tables' record order. Selecting an object shows it in the CAD system. Only
// the tree pane of the explorer base is used; a double click expands or
// collapses an item as the tree does by itself. The tables are read once.
//
// Opened by class name, "WEXPLOBJTOP" with (folder, name), by the project
// window's object-list request, which keeps it in a QPointer (the user may
// close it), calls SHOW and ends it with ENDWINDOW, by name: it does not link
// the explorer. Two objects with the same key number and object id are both
// listed, under the same key.
class WEXPLOBJTOP : public MyExplorer
{
    Q_OBJECT

public:
    // Data roles of the tree items: the item's key (its value, the object id,
    // is Qt::UserRole).
    static constexpr int kKeyRole = Qt::UserRole + 1;

    // The explorer, hidden, at 10, 10 and 300 x 500, its tree filled from the
    // tables of the folder (ending in "\") and the balance name.
    WEXPLOBJTOP(QWidget *owner, const QString &folder, const QString &name);

    // Makes the class known by its name.
    static void registerWindowClass();

    // No label editing; the four pictures of the items.
    void INITTREEVIEW();

    // Fills the tree anew from the three tables; the root expanded.
    void INITDATA(const QString &folder, const QString &name);

    // Shows the window at its remembered place, top-most, the tree filling it.
    Q_INVOKABLE void SHOW();

    // Remembers the place, then hides the window.
    Q_INVOKABLE void HIDE();

    // HIDE, and the window no longer counts as visible.
    Q_INVOKABLE void AUSBLENDEN();

    // Whether the window was shown and not put away with AUSBLENDEN.
    Q_INVOKABLE bool VISIBLE() const { return mVisible; }

    // Clears the caption and the selection, then ends the window.
    Q_INVOKABLE void DESTROY();

    // Closes the window, which ends it through DESTROY.
    Q_INVOKABLE void ENDWINDOW();

    // The selected item; null when none.
    QTreeWidgetItem *selectedItem() const { return mSelected; }

protected:
    // An object selected is shown in the CAD system; the root and the categories send nothing.
    void TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous) override;

    void closeEvent(QCloseEvent *event) override;

private:
    QList<QIcon> mImages;
    QTreeWidgetItem *mSelected = nullptr;
    QPoint mPosition;
    bool mVisible = false;
    bool mDestroyed = false;
};
