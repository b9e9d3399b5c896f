#include "catalogue/explorer/wexplfstop.h"

#include "catalogue/explorer/explorertree.h"
#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/designationtable.h"

#include "acad/commandstrings.h"
#include "acad/sendcommand.h"
#include "gui/mylistview.h"
#include "gui/menugetid.h"
#include "frame/mnuexplfstop.h"
#include "frame/resources/pictures.h"
#include "platform/error/errorhandler.h"
#include "xbase/table.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

const QPoint kOrigin(10, 10);
const QSize kSize(300, 500);

// The server's bulk mode and silence while the tree reads it, ended however the reading ends.
class QuietBulkRead
{
public:
    explicit QuietBulkRead(xbase::Table &table) : mTable(table)
    {
        mTable.suspendNotification();
        mTable.setBulkMode(true);
    }
    ~QuietBulkRead()
    {
        mTable.setBulkMode(false);
        mTable.resetNotification();
    }
    QuietBulkRead(const QuietBulkRead &) = delete;
    QuietBulkRead &operator=(const QuietBulkRead &) = delete;

private:
    xbase::Table &mTable;
};

} // namespace

WEXPLFSTOP::WEXPLFSTOP(QWidget *owner, xbase::Table *server)
    : MyExplorer(owner, false)
    , mServer(server)
    , mMenu(new MNUEXPLFSTOP)
{
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    ListView()->hide();
    move(kOrigin);
    resize(kSize);
    setWindowTitle(QStringLiteral("Zonara Korvanel Festsetzungen"));
    INITTREEVIEW();
    INITDATA();
    mMenu->setParent(this);
    mMenu->setOwner(this);
    QTreeWidget *tree = TreeView();
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint &place) {
        mMenu->contextMenu()->popup(tree->viewport()->mapToGlobal(place));
    });
}

WEXPLFSTOP::~WEXPLFSTOP() = default;

void WEXPLFSTOP::INITTREEVIEW()
{
    QTreeWidget *tree = TreeView();
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long texts scroll sideways instead of being cut.
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    mImages = {frame::Pictures::icon(u"ICOFS2")};
    for (int i = 1; i <= 15; ++i)
        mImages.append(frame::Pictures::icon(QStringLiteral("ICOPLANZV%1").arg(i, 2, 10, QLatin1Char('0'))));
    mImages.append(frame::Pictures::icon(u"ICOPLANZVUDEF"));
}

void WEXPLFSTOP::INITDATA()
{
    QTreeWidget *tree = TreeView();
    // Filling is no choice of the user's: no selection events.
    const QSignalBlocker quiet(tree);
    tree->clear();
    mCurrent = nullptr;

    catalogue::ExplorerTree places;
    if (mServer && mServer->isOpen()) {
        const QuietBulkRead bulk(*mServer);
        for (mServer->goTop(); !mServer->isEof(); mServer->skip())
            places.add(mServer->value(catalogue::field::CODE_NR).toString(),
                       mServer->value(catalogue::field::TYPUS).toString());
        mServer->goTop();
    }

    QList<QTreeWidgetItem *> items;
    items.reserve(places.items().size());
    for (const catalogue::ExplorerItem &place : places.items()) {
        auto *item = new QTreeWidgetItem({place.text});
        item->setData(0, kNameRole, place.name);
        item->setIcon(0, mImages.value(place.image - 1));
        if (place.bold) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        if (place.parent < 0)
            tree->addTopLevelItem(item);
        else
            items.at(place.parent)->addChild(item);
        items.append(item);
    }
    items.first()->setExpanded(true);
}

void WEXPLFSTOP::SHOW()
{
    mVisible = true;
    show();
    SetPaneSize(size(), kTreePane);
    move(kOrigin);
    resize(kSize);
    raise();
}

void WEXPLFSTOP::AUSBLENDEN()
{
    hide();
    mVisible = false;
}

void WEXPLFSTOP::DESTROY()
{
    if (mDestroyed)
        return;
    mDestroyed = true;
    setWindowTitle({});
    mCurrent = nullptr;
    close();
    deleteLater();
}

void WEXPLFSTOP::TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (!current)
        return;
    mCurrent = current;
    MyExplorer::TreeViewSelectionChanged(current, previous);
    const int draw = MENUGETID(mMenu, u"ACADCMD");
    if (catalogue::isGroupKey(current->data(0, kNameRole).toString()))
        mMenu->DisableItem(draw);
    else
        mMenu->EnableItem(draw);
}

void WEXPLFSTOP::TreeViewMouseButtonDoubleClick(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    MyExplorer::TreeViewMouseButtonDoubleClick(item, column);
    mCurrent = item;
    draw();
}

void WEXPLFSTOP::ACADCMD()
{
    draw();
}

void WEXPLFSTOP::draw()
{
    // Drawing is offered from a small helper window: whatever goes wrong is
    // noted in the trace and shown to nobody.
    const kv::ErrorHandlerScope quiet([](const kv::Error &) {});
    try {
        sendDrawCommand();
    } catch (const kv::Error &error) {
        qCWarning(catalogue::lcCatalogue).noquote() << "explorer: drawing failed:" << error.toString();
    } catch (const std::exception &error) {
        qCWarning(catalogue::lcCatalogue).noquote() << "explorer: drawing failed:" << error.what();
    }
}

void WEXPLFSTOP::sendDrawCommand()
{
    if (!mCurrent || !mServer || !mServer->isOpen()) {
        qCDebug(catalogue::lcCatalogue) << "explorer: no designation to draw";
        return;
    }
    const QString name = mCurrent->data(0, kNameRole).toString();
    if (!catalogue::seekKey(*mServer, name)) {
        qCDebug(catalogue::lcCatalogue).noquote() << "explorer: no designation" << name << "to draw";
        return;
    }
    acad::sendCommand(acad::cmd::drawDesignation(mServer->value(catalogue::field::FLAECHE).toInt(),
                                                 mServer->valueTrimmed(catalogue::field::CODE_NR).toString()));
}

void WEXPLFSTOP::closeEvent(QCloseEvent *event)
{
    DESTROY();
    event->accept();
}
