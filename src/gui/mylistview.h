#pragma once

#include <QStringList>
#include <QTreeWidget>

class QAbstractItemView;
class QListView;

// The base of the list views: by default in report form, with columns with
// captions, one row per entry and no tree lines. The column captions can be
// saved and restored, so that marks added to a caption (a sort arrow) can be
// taken away again.
//
// Like a Windows list view it also shows its items as large icons, small
// icons or a list (setViewStyle): the same items, the same selection, drawn by
// a second view over the first column that covers the report while it shows.
// Presses and double clicks in whichever view shows arrive in
// mouseButtonDown and mouseButtonDoubleClick, also on an empty area; files
// dropped from outside arrive in filesDropped once setAcceptsFileDrops is on.
class MyListView : public QTreeWidget
{
    Q_OBJECT

public:
    // The views of a Windows list view.
    enum class ViewStyle { LargeIcons, SmallIcons, List, Report };

    explicit MyListView(QWidget *parent = nullptr);

    // Notes the captions of the columns as they are now.
    void SaveCaption();

    // Gives every column its noted caption again; columns added since keep theirs.
    void RestoreCaption();

    // Shows the items in another view; the items and the selection stay.
    void setViewStyle(ViewStyle style);
    ViewStyle viewStyle() const { return mStyle; }

    // The view that shows the items now: the list itself in report form.
    QAbstractItemView *itemView() const;

    // Where an item stands in itemView()'s viewport; empty when it is not shown.
    QRect itemRect(const QTreeWidgetItem *item) const;

    // The item at a point of itemView()'s viewport; null on an empty area.
    QTreeWidgetItem *itemAtViewPoint(const QPoint &point) const;

    // Takes files dropped from outside (host paths) in every view.
    void setAcceptsFileDrops(bool accept);

signals:
    // A mouse button went down in the view shown, after the view handled it;
    // null on an empty area.
    void mouseButtonDown(QTreeWidgetItem *item);

    // A double click in the view shown; null on an empty area.
    void mouseButtonDoubleClick(QTreeWidgetItem *item);

    // Local files were dropped on the list, in the order the drop gave them.
    void filesDropped(const QStringList &hostPaths);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class IconView;
    friend class IconView;

    void ensureIconView();
    void placeIconView();
    bool takesFiles(const QMimeData *data) const;
    void takeDrop(QDropEvent *event);

    QStringList mCaptions;
    ViewStyle mStyle = ViewStyle::Report;
    IconView *mIconView = nullptr;
    bool mAcceptsFiles = false;
};
