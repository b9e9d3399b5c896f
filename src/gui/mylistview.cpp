/*
 * Implements the list view with an optional icon mode. The QTreeWidget itself draws the report. In
 * the icon and list styles, a lazily created IconView covers the whole widget and takes focus as
 * its proxy; it is a QListView on the same model and selection model, showing column 0. Both views
 * report presses and double clicks through the owner's signals and take local file drops through
 * takesFiles and takeDrop. itemView, itemRect and itemAtViewPoint answer for whichever view shows,
 * and resizeEvent keeps the overlay at the list's size.
 */
#include "gui/mylistview.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QUrl>

namespace {

// Icon edge lengths in pixels for the large and the small styles.
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;

} // namespace

// The icons and list views: a list view over the report's first column,
// sharing its model and selection model.
class MyListView::IconView : public QListView
{
public:
    explicit IconView(MyListView *owner)
        : QListView(owner)
        , mOwner(owner)
    {
        // Sharing the model and selection model keeps items and selection identical in both views
        // without copying anything.
        setModel(owner->model());
        setSelectionModel(owner->selectionModel());
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setModelColumn(0);
        setResizeMode(QListView::Adjust);
    }

    void showAs(ViewStyle style)
    {
        // The selection mode is copied only here, so a later change of the list's mode reaches the
        // icons at the next setViewStyle.
        setSelectionMode(mOwner->selectionMode());
        const QFontMetrics metrics = fontMetrics();
        const int character = metrics.averageCharWidth();
        switch (style) {
        case ViewStyle::LargeIcons:
            setViewMode(QListView::IconMode);
            setIconSize(QSize(kLargeIcon, kLargeIcon));
            setWordWrap(true);
            setSpacing(0);
            // Cells are at least 100 pixels wide or 18 average characters, whichever is more: with
            // 7-pixel characters that is 126. The height fits the icon, two text lines and 12
            // pixels.
            setGridSize(QSize(qMax(100, character * 18), kLargeIcon + 2 * metrics.lineSpacing() + 12));
            break;
        case ViewStyle::SmallIcons:
            setViewMode(QListView::ListMode);
            setFlow(QListView::LeftToRight);
            setIconSize(QSize(kSmallIcon, kSmallIcon));
            setWordWrap(false);
            // Each item as wide as its name, row after row.
            setGridSize(QSize());
            setSpacing(3);
            break;
        case ViewStyle::List:
            setViewMode(QListView::ListMode);
            setFlow(QListView::TopToBottom);
            setIconSize(QSize(kSmallIcon, kSmallIcon));
            setWordWrap(false);
            setGridSize(QSize());
            setSpacing(1);
            break;
        case ViewStyle::Report:
            // setViewStyle calls showAs only for the other styles and hides this view for Report.
            break;
        }
        // Every mode above arranges the items anew at each change; none lets them be dragged about.
        setWrapping(true);
        setMovement(QListView::Static);
        setTextElideMode(style == ViewStyle::LargeIcons ? Qt::ElideMiddle : Qt::ElideRight);
    }

    QTreeWidgetItem *itemAtIndex(const QModelIndex &index) const { return mOwner->itemFromIndex(index); }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QListView::mousePressEvent(event);
        // The base handling runs first, so the selection is updated before the signal. A press on
        // empty space gives an invalid index, and itemFromIndex then yields null.
        emit mOwner->mouseButtonDown(itemAtIndex(indexAt(event->position().toPoint())));
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QListView::mouseDoubleClickEvent(event);
        emit mOwner->mouseButtonDoubleClick(itemAtIndex(indexAt(event->position().toPoint())));
    }

    // The context menu is the list's.
    void contextMenuEvent(QContextMenuEvent *event) override { mOwner->contextMenuEvent(event); }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // Local file drags are accepted here; any other drag goes to QListView's own handling.
        if (mOwner->takesFiles(event->mimeData()))
            event->acceptProposedAction();
        else
            QListView::dragEnterEvent(event);
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (mOwner->takesFiles(event->mimeData()))
            event->acceptProposedAction();
        else
            QListView::dragMoveEvent(event);
    }

    void dropEvent(QDropEvent *event) override
    {
        if (mOwner->takesFiles(event->mimeData()))
            mOwner->takeDrop(event);
        else
            QListView::dropEvent(event);
    }

private:
    MyListView *mOwner;
};

MyListView::MyListView(QWidget *parent)
    : QTreeWidget(parent)
{
    // Report form without tree decoration, so rows sit flush left like list entries.
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
}

void MyListView::SaveCaption()
{
    // Earlier notes are dropped, and each current column's caption is noted in order.
    mCaptions.clear();
    const QTreeWidgetItem *header = headerItem();
    for (int column = 0; column < columnCount(); ++column)
        mCaptions.append(header->text(column));
}

void MyListView::RestoreCaption()
{
    QTreeWidgetItem *header = headerItem();
    // Only columns that are both noted and present are restored. With 3 noted captions and 5
    // columns, columns 0 to 2 are restored; with 5 noted and 3 columns, also 0 to 2.
    const int count = qMin(columnCount(), int(mCaptions.size()));
    for (int column = 0; column < count; ++column)
        header->setText(column, mCaptions[column]);
}

void MyListView::setViewStyle(ViewStyle style)
{
    // Focus is read before the switch, from either view, so it can be handed to whichever view
    // shows afterwards.
    const bool hadFocus = hasFocus() || (mIconView && mIconView->hasFocus());
    mStyle = style;
    if (style == ViewStyle::Report) {
        // Removing the proxy lets focus go to the report itself again.
        setFocusProxy(nullptr);
        if (mIconView)
            mIconView->hide();
    } else {
        ensureIconView();
        mIconView->showAs(style);
        // The overlay is sized before it shows and is raised above the list's own children, so it
        // covers the header and the viewport.
        placeIconView();
        mIconView->show();
        mIconView->raise();
        // With the proxy set, focus given to the list lands on the icon view.
        setFocusProxy(mIconView);
    }
    if (hadFocus)
        itemView()->setFocus();
}

QAbstractItemView *MyListView::itemView() const
{
    // Until a non-report style is first chosen, mIconView is null and the list itself is the view.
    if (mStyle == ViewStyle::Report || !mIconView)
        return const_cast<MyListView *>(this);
    return mIconView;
}

QRect MyListView::itemRect(const QTreeWidgetItem *item) const
{
    if (!item)
        return {};
    // The icon view finds the item through its index in the shared model, in its own viewport
    // coordinates.
    if (itemView() == this)
        return visualItemRect(item);
    return mIconView->visualRect(indexFromItem(item));
}

QTreeWidgetItem *MyListView::itemAtViewPoint(const QPoint &point) const
{
    if (itemView() == this)
        return itemAt(point);
    return itemFromIndex(mIconView->indexAt(point));
}

void MyListView::setAcceptsFileDrops(bool accept)
{
    // Turning drops off clears only the flag: the widgets still accept drops, but takesFiles then
    // refuses every drag.
    mAcceptsFiles = accept;
    if (accept) {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        if (mIconView) {
            mIconView->setAcceptDrops(true);
            mIconView->viewport()->setAcceptDrops(true);
        }
    }
}

void MyListView::ensureIconView()
{
    if (mIconView)
        return;
    mIconView = new IconView(this);
    mIconView->setObjectName(objectName() + QStringLiteral("_ICONS"));
    // An icon view created after file drops were turned on takes them too.
    if (mAcceptsFiles) {
        mIconView->setAcceptDrops(true);
        mIconView->viewport()->setAcceptDrops(true);
    }
}

void MyListView::placeIconView()
{
    // The overlay spans the whole widget rect, header and scrollbars included.
    if (mIconView)
        mIconView->setGeometry(rect());
}

bool MyListView::takesFiles(const QMimeData *data) const
{
    // Every URL must be a local file: a single remote URL refuses the whole drag.
    if (!mAcceptsFiles || !data || !data->hasUrls())
        return false;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return false;
    }
    return true;
}

void MyListView::takeDrop(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls())
        files.append(url.toLocalFile());
    event->acceptProposedAction();
    emit filesDropped(files);
}

void MyListView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    // The position is in viewport coordinates, as itemAt expects; empty space gives null.
    emit mouseButtonDown(itemAt(event->position().toPoint()));
}

void MyListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    emit mouseButtonDoubleClick(itemAt(event->position().toPoint()));
}

void MyListView::dragEnterEvent(QDragEnterEvent *event)
{
    if (takesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        QTreeWidget::dragEnterEvent(event);
}

void MyListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (takesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        QTreeWidget::dragMoveEvent(event);
}

void MyListView::dropEvent(QDropEvent *event)
{
    if (takesFiles(event->mimeData()))
        takeDrop(event);
    else
        QTreeWidget::dropEvent(event);
}

void MyListView::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    // The icon overlay follows every resize so it keeps covering the list.
    placeIconView();
}
