#include "balances/viewer/wexplobjtop.h"

#include "balances/services/amounttext.h"
#include "balances/services/balancerows.h"
#include "balances/services/balancestrace.h"
#include "balances/viewer/showobject.h"

#include "gui/mylistview.h"
#include "frame/resources/resourceclasses.h"
#include "gui/windowclasses.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"
#include "tables/server/myserver.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTreeWidget>

#include <memory>

namespace {

// The pictures of the tree, by number.
enum Image { Root = 1, Areas = 2, Lines = 3, Points = 4 };

// One balance table of the tree: its prefix, its category and how its objects read.
struct Category
{
    const char16_t *prefix;
    const char16_t *key;
    const char16_t *text;
    Image image;
    const char16_t *unit; // after the amount; none: no amount in the text
};

constexpr Category kCategories[] = {
    {u"FL_", u"FLAECHEN", u"Flächen", Areas, u"m²"},
    {u"LI_", u"LINIEN", u"Linien", Lines, u"m"},
    {u"ME_", u"PUNKTE", u"Punkte", Points, nullptr},
};

// The table of a category, shared, in record order; null when the file is
// missing, holds no record or cannot be opened (then the error handler has said why).
std::unique_ptr<MyServer> openTable(const QString &path)
{
    if (!winpath::Environment::instance().isFile(path))
        return nullptr;
    std::unique_ptr<MyServer> table;
    try {
        table = std::make_unique<MyServer>(path, true, false, QStringLiteral("DBFCDX"));
    } catch (const kv::Error &error) {
        qCDebug(balances::lcBalances).noquote() << "object list: table not opened:" << error.toString();
        return nullptr;
    }
    if (table->RECCOUNT() == 0) {
        table->Close();
        return nullptr;
    }
    table->orders().setOrder(0);
    table->goTop();
    return table;
}

} // namespace

WEXPLOBJTOP::WEXPLOBJTOP(QWidget *owner, const QString &folder, const QString &name)
    : MyExplorer(owner, false)
{
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    ListView()->hide();
    mPosition = QPoint(10, 10);
    move(mPosition);
    resize(300, 500);
    setWindowTitle(QStringLiteral("Zonara-Objekte"));
    INITTREEVIEW();
    INITDATA(folder, name);
}

void WEXPLOBJTOP::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WEXPLOBJTOP"),
                                         [](QWidget *owner, const QVariantList &arguments) -> QWidget * {
                                             return new WEXPLOBJTOP(owner, arguments.value(0).toString(),
                                                                    arguments.value(1).toString());
                                         });
}

void WEXPLOBJTOP::INITTREEVIEW()
{
    TreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long names scroll sideways instead of being cut.
    TreeView()->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    TreeView()->header()->setStretchLastSection(false);
    mImages = {ICOFLPULI().icon(), ICOFLAECHE().icon(), ICOLINIE().icon(), ICOPUNKT().icon()};
}

void WEXPLOBJTOP::INITDATA(const QString &folder, const QString &name)
{
    QTreeWidget *tree = TreeView();
    tree->clear();
    mSelected = nullptr;
    const auto makeItem = [this](const QString &key, const QString &text, const QString &value, Image image,
                                 bool bold) {
        auto *item = new QTreeWidgetItem({text});
        item->setData(0, kKeyRole, key);
        item->setData(0, Qt::UserRole, value);
        item->setIcon(0, mImages.value(image - 1));
        if (bold) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        return item;
    };
    QTreeWidgetItem *root = makeItem(QStringLiteral("ZANTROOT"), QStringLiteral("Zonara-Objekte"), {}, Root, true);
    tree->addTopLevelItem(root);

    for (const Category &category : kCategories) {
        const std::unique_ptr<MyServer> table =
            openTable(folder + QString::fromUtf16(category.prefix) + name + QStringLiteral(".DBF"));
        if (!table)
            continue;
        const balances::BalanceRows rows = balances::readBalanceRows(*table);
        table->Close();
        QTreeWidgetItem *group = makeItem(QString::fromUtf16(category.key), QString::fromUtf16(category.text), {},
                                          category.image, true);
        QList<QTreeWidgetItem *> objects;
        objects.reserve(rows.rows.size());
        for (const balances::BalanceRow &row : rows.rows) {
            if (row.code.trimmed().isEmpty())
                continue;
            QString text = row.code + u' ' + row.name;
            if (category.unit)
                text += QStringLiteral(" (") + balances::amountText(row.amount, rows.amountDecimals)
                        + QString::fromUtf16(category.unit) + u')';
            objects.append(makeItem(kv::upper(row.code + row.objectId), text, row.objectId, category.image, false));
        }
        group->addChildren(objects);
        root->addChild(group);
    }
    root->setExpanded(true);
}

void WEXPLOBJTOP::SHOW()
{
    move(mPosition);
    show();
    mVisible = true;
    SetPaneSize(size(), kTreePane);
    raise();
}

void WEXPLOBJTOP::HIDE()
{
    mPosition = pos();
    hide();
}

void WEXPLOBJTOP::AUSBLENDEN()
{
    HIDE();
    mVisible = false;
}

void WEXPLOBJTOP::DESTROY()
{
    if (mDestroyed)
        return;
    mDestroyed = true;
    setWindowTitle({});
    mSelected = nullptr;
    close();
    deleteLater();
}

void WEXPLOBJTOP::ENDWINDOW()
{
    close();
}

void WEXPLOBJTOP::TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (!current)
        return;
    mSelected = current;
    MyExplorer::TreeViewSelectionChanged(current, previous);
    const QString objectId = current->data(0, Qt::UserRole).toString();
    if (!objectId.isEmpty())
        balances::showObjectInCad(objectId);
}

void WEXPLOBJTOP::closeEvent(QCloseEvent *event)
{
    DESTROY();
    event->accept();
}
