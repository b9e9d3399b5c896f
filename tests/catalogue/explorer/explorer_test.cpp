#include "catalogue/explorer/wexplfstop.h"

#include "catalogue/services/dbfestsetz.h"

#include "acad/acadconnection.h"
#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "cadsim/journal.h"
#include "gui/menugetid.h"
#include "frame/mnuexplfstop.h"
#include "gui/mylistview.h"
#include "frame/resources/pictures.h"
#include "platform/registry/registry.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "../../frame/framefixture.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\ZANT0001.DBF");

struct Designation
{
    QString key;
    QString type;
    int kind; // FLAECHE: 1 area, 2 line, 3 point
};

void writeDesignations(const QList<Designation> &rows)
{
    xbase::createTable(kTable, {{"CODE_NR", 'C', 10}, {"TYPUS", 'C', 40}, {"FLAECHE", 'N', 1}});
    xbase::Table table;
    table.open(kTable);
    for (const Designation &row : rows) {
        table.append();
        table.setValue(u"CODE_NR", row.key);
        table.setValue(u"TYPUS", row.type);
        table.setValue(u"FLAECHE", row.kind);
        table.save();
    }
    table.close();
}

// The first item of a name, searched in the whole tree; null when none.
QTreeWidgetItem *itemNamed(const QTreeWidget &tree, const QString &name)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it) {
        if ((*it)->data(0, WEXPLFSTOP::kNameRole).toString() == name)
            return *it;
    }
    return nullptr;
}

} // namespace

// The frame's test environment with a designation table, its server and a
// running CAD system that records what it is sent.
class ExplorerTest : public FrameTest
{
protected:
    ExplorerTest()
    {
        cad.install();
        acad::connection().OACAD = kv::AutomationRef(cad.start());
        acad::connection().gcAcadVer = QStringLiteral("15.0");
    }

    ~ExplorerTest() override
    {
        delete explorer.data();
        acad::connection() = {};
    }

    // The explorer on the designations, shown.
    WEXPLFSTOP &open(const QList<Designation> &rows)
    {
        writeDesignations(rows);
        server = std::make_unique<dbFestsetz>(kTable, true);
        explorer = new WEXPLFSTOP(&owner, server.get());
        explorer->SHOW();
        explorer->TreeView()->expandAll();
        return *explorer;
    }

    // Double-clicks the item of a name as the user does.
    void doubleClick(const QString &name)
    {
        QTreeWidget *tree = explorer->TreeView();
        QTreeWidgetItem *item = itemNamed(*tree, name);
        ASSERT_TRUE(item) << name.toStdString();
        tree->scrollToItem(item);
        const QPoint point = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
    }

    // The context menu's "&Zeichnen".
    QAction *drawAction() const
    {
        return explorer->menu()->itemAction(MENUGETID(explorer->menu(), u"ACADCMD"));
    }

    cadsim::CadSystem cad{kv::Registry::instance()};
    QWidget owner;
    std::unique_ptr<dbFestsetz> server;
    QPointer<WEXPLFSTOP> explorer;
};

TEST_F(ExplorerTest, ItIsASmallTopMostWindowWithTheKeyTreeOfTheTable)
{
    WEXPLFSTOP &window = open({{"01000", "Wohnbauflächen", 1},
                               {"01100", "Wohngebiete", 1},
                               {"01110", "Allgemeines Wohngebiet", 1},
                               {"   ", "ohne Schlüssel", 1},
                               {"05000", "Gemeinbedarf", 1},
                               {"16000", "Eigene", 3}});

    EXPECT_EQ(window.windowTitle(), "Zonara Korvanel Festsetzungen");
    EXPECT_EQ(window.pos(), QPoint(10, 10));
    EXPECT_EQ(window.size(), QSize(300, 500));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isWindow());
    EXPECT_FALSE(window.ListView()->isVisible());
    QTreeWidget *tree = window.TreeView();
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Festsetzungen");
    EXPECT_TRUE(root->font(0).bold());
    EXPECT_EQ(root->childCount(), 3); // the groups 01000, 05000, 16000; the empty key is skipped
    EXPECT_EQ(itemNamed(*tree, "01110")->text(0), "01110 Allgemeines Wohngebiet");
    EXPECT_EQ(itemNamed(*tree, "01110")->parent(), itemNamed(*tree, "01100"));

    const auto samePicture = [](const QIcon &a, const QIcon &b) {
        return a.pixmap(16).toImage() == b.pixmap(16).toImage();
    };
    EXPECT_TRUE(samePicture(root->icon(0), frame::Pictures::icon(u"ICOFS2")));
    EXPECT_TRUE(samePicture(itemNamed(*tree, "05000")->icon(0), frame::Pictures::icon(u"ICOPLANZV05")));
    EXPECT_TRUE(samePicture(itemNamed(*tree, "16000")->icon(0), frame::Pictures::icon(u"ICOPLANZVUDEF")));
    // Nothing was selected by the filling, and the server is back at its top in its order.
    EXPECT_EQ(window.currentItem(), nullptr);
    EXPECT_EQ(server->recNo(), 4); // the empty key comes first in key order
    EXPECT_FALSE(server->isBulkMode());
    EXPECT_FALSE(server->isNotificationSuspended());
}

TEST_F(ExplorerTest, ADoubleClickDrawsTheDesignationByItsType)
{
    open({{"01000", "Wohnbauflächen", 1},
          {"01110", "Allgemeines Wohngebiet", 1},
          {"01a10", "klein geschrieben", 1},
          {"07010", "Baugrenze", 2},
          {"08010", "Baum", 3},
          {"09010", "ohne Typ", 0},
          {"09020", "nicht sendbar", 1}});
    // A key the command builder refuses is not sent.
    server->goBottom();
    server->setValue(u"CODE_NR", QStringLiteral("09020(x"));
    server->commit();
    explorer->INITDATA();
    explorer->TreeView()->expandAll();
    const QVariant visibility = cad.application()->Visible();

    const struct
    {
        const char *name;
        QStringList sent;
    } cases[] = {
        {"01110", {"za-fläche 01110 "}},
        {"07010", {"za-markierung 07010 "}},
        {"08010", {"za-punkt 08010 "}},
        {"01a10", {"za-fläche 01a10 "}},
        {"09010", {"09010 "}},
        {"09020(x", {}},
        {"ZANTROOT", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cad.journal().clear();
        doubleClick(QString::fromUtf8(c.name));
        EXPECT_EQ(explorer->currentItem(), itemNamed(*explorer->TreeView(), QString::fromUtf8(c.name)));
        EXPECT_EQ(cad.journal().commands(), c.sent);
    }
    EXPECT_EQ(cad.application()->Visible(), visibility); // drawn in the background
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(ExplorerTest, TheContextMenuDrawsAnythingButAGroupAndHidesTheWindow)
{
    open({{"01000", "Wohnbauflächen", 1}, {"01100", "Wohngebiete", 1}, {"01110", "Allgemeines Wohngebiet", 1}});
    QTreeWidget *tree = explorer->TreeView();
    EXPECT_EQ(tree->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(explorer->menu()->owner(), explorer.data());

    const struct
    {
        const char *name;
        bool drawable;
    } cases[] = {{"01000", false}, {"01100", true}, {"01110", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tree->setCurrentItem(itemNamed(*tree, QString::fromUtf8(c.name)));
        EXPECT_EQ(drawAction()->isEnabled(), c.drawable);
    }

    cad.journal().clear();
    drawAction()->trigger();
    EXPECT_EQ(cad.journal().commands(), QStringList{"za-fläche 01110 "});

    explorer->menu()->itemAction(MENUGETID(explorer->menu(), u"SHOWOBJEKTVERWALTUNG"))->trigger();
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_TRUE(explorer->VISIBLE());

    explorer->menu()->itemAction(MENUGETID(explorer->menu(), u"AUSBLENDEN"))->trigger();
    EXPECT_FALSE(explorer->isVisible());
    EXPECT_FALSE(explorer->VISIBLE());

    explorer->SHOW();
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_TRUE(explorer->VISIBLE());
    EXPECT_EQ(explorer->pos(), QPoint(10, 10));
    EXPECT_EQ(explorer->size(), QSize(300, 500));
}

TEST_F(ExplorerTest, EachExplorerHasAMenuOfItsOwn)
{
    open({{"01000", "Wohnbauflächen", 1}, {"01110", "Allgemeines Wohngebiet", 1}});
    WEXPLFSTOP second(&owner, server.get());
    EXPECT_NE(second.menu(), explorer->menu());
    explorer->TreeView()->setCurrentItem(itemNamed(*explorer->TreeView(), "01000"));
    EXPECT_FALSE(drawAction()->isEnabled());
    const QAction *secondDraw = second.menu()->itemAction(MENUGETID(second.menu(), u"ACADCMD"));
    EXPECT_TRUE(secondDraw->isEnabled());
}

TEST_F(ExplorerTest, AFailingCadSystemOrNoCurrentItemLetsNoErrorOut)
{
    open({{"01110", "Allgemeines Wohngebiet", 1}});
    explorer->ACADCMD(); // no current item yet
    EXPECT_TRUE(cad.journal().commands().isEmpty());

    cad.setFailingAll(true);
    EXPECT_NO_THROW(doubleClick(QStringLiteral("01110")));
    EXPECT_TRUE(cad.journal().commands().isEmpty());
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ExplorerTest, DestroyEndsTheWindowWithoutACaptionOrCurrentItem)
{
    open({{"01110", "Allgemeines Wohngebiet", 1}});
    doubleClick(QStringLiteral("01110"));
    explorer->DESTROY();
    EXPECT_EQ(explorer->windowTitle(), QString());
    EXPECT_EQ(explorer->currentItem(), nullptr);
    EXPECT_FALSE(explorer->isVisible());
    deleteClosedWindows();
    EXPECT_TRUE(explorer.isNull());
}
