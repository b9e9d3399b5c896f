// The explorer's list as the user fills and sorts it: all projects under the
// root, the files of a data folder by its mask, a click on a project of the
// list, and column clicks with their sort markers.

#include "explorer_fixture.h"

#include "tables/windows/explorerimages.h"
#include "tables/windows/projektexplorer.h"
#include "tables/windows/projekttreeitem.h"

#include "gui/mylistview.h"
#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTest>

namespace {

void storeMask(const QString &page, const QString &mask)
{
    RegistryWrite(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Projektmanager\\Dateityp"), page, mask);
}

QStringList captions(const PROJEKTEXPLORER *explorer)
{
    QStringList texts;
    const QTreeWidgetItem *header = explorer->ListView()->headerItem();
    for (int column = 0; column < explorer->ListView()->columnCount(); ++column)
        texts.append(header->text(column));
    return texts;
}

void clickHeader(const PROJEKTEXPLORER *explorer, int column)
{
    QHeaderView *header = explorer->ListView()->header();
    const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
}

} // namespace

TEST_F(ExplorerTest, TheRootListsAllProjectsWithTheirLastChange)
{
    const qint64 hafen = addProject(QStringLiteral("Hafen Süd"));
    setProjectField(hafen, u"LASTWRITE", QDate(2026, 11, 30));
    setProjectField(hafen, u"LASTTIME", QStringLiteral("16:45:10"));
    addProject(QStringLiteral("Deich"), false, QStringLiteral("PC7"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);

    EXPECT_EQ(captions(explorer), (QStringList{"Name", "Größe", "Geändert am", "Geändert um", ""}));
    ASSERT_EQ(explorer->ListView()->topLevelItemCount(), 1);
    const QTreeWidgetItem *entry = explorer->ListView()->topLevelItem(0);
    QStringList row;
    for (int column = 0; column < 5; ++column)
        row.append(entry->text(column));
    EXPECT_EQ(row, (QStringList{"Hafen Süd", "", "30.11.2026", "16:45:10", ""}));
    EXPECT_FALSE(entry->icon(0).isNull());
    EXPECT_EQ(entry->textAlignment(2) & Qt::AlignRight, Qt::AlignRight);
    // The entry's picture comes from the large list (32 x 32) and the small one
    // (16 x 16): the report view shows the small one, a large-icon view the other.
    EXPECT_EQ(explorer->ListView()->iconSize(), QSize(16, 16));
    const QIcon icon = entry->icon(0);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage(), ExplorerImageList::largeList().image(7).toImage());
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage(), ExplorerImageList::smallList().image(7).toImage());
}

TEST_F(ExplorerTest, AFolderListsItsFilesByItsMask)
{
    const QString name = QStringLiteral("Hafen Süd");
    const qint64 record = addProject(name);
    const QString drawings = projectFolder(name, QStringLiteral("DWG"));
    writeFile(drawings, QStringLiteral("plan.dwg"), 5);
    writeFile(drawings, QStringLiteral("notiz.txt"));
    storeMask(QStringLiteral("Rasterdaten"), QStringLiteral("*.TIF"));
    writeFile(projectFolder(name, QStringLiteral("RASTER")), QStringLiteral("luftbild.tif"));
    writeFile(projectFolder(name, QStringLiteral("RASTER")), QStringLiteral("scan.png"));
    // No mask stored: every file.
    writeFile(projectFolder(name, QStringLiteral("TEXTE")), QStringLiteral("begruendung.doc"));
    writeFile(projectFolder(name, QStringLiteral("TEXTE")), QStringLiteral("notiz.txt"));
    // A folder stored without its backslash lists what is inside, not what lies beside it.
    const QString attributes = QStringLiteral("C:\\ZONARA\\PROJEKTE\\Hafen Süd\\SACHDATEN");
    setProjectField(record, u"S_PFAD", attributes);
    storeMask(QStringLiteral("Sachdaten"), QStringLiteral("*.DBF"));
    writeFile(attributes, QStringLiteral("flaechen.dbf"));
    writeFile(QStringLiteral("C:\\ZONARA\\PROJEKTE\\Hafen Süd\\"), QStringLiteral("SACHDATEN_alt.dbf"));
    // The multimedia folder was never made.

    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    ProjektTreeItem *project = projectItems(explorer).value(0);
    ASSERT_TRUE(project);
    project->setExpanded(true);

    const struct
    {
        const char *folder;
        QStringList files;
    } cases[] = {
        {"Zeichnungen", {"plan.dwg"}},
        {"Rasterdaten", {"luftbild.tif"}},
        {"Texte", {"begruendung.doc", "notiz.txt"}},
        {"Sachdaten", {"flaechen.dbf"}},
        {"Multimedia", {}},
    };
    for (const auto &c : cases) {
        click(explorer->TreeView(), folderItem(project, QString::fromUtf8(c.folder)));
        EXPECT_EQ(listColumn(explorer), c.files) << c.folder;
        EXPECT_EQ(explorer->cProjekt(), name);
    }

    click(explorer->TreeView(), folderItem(project, QStringLiteral("Zeichnungen")));
    const QTreeWidgetItem *plan = explorer->ListView()->topLevelItem(0);
    ASSERT_TRUE(plan);
    QStringList row;
    for (int column = 0; column < 5; ++column)
        row.append(plan->text(column));
    EXPECT_EQ(row, (QStringList{"plan.dwg", "5", "14.12.2026", "09:30:05", ""}));
    EXPECT_GT(explorer->ListView()->columnWidth(1), 0);
}

TEST_F(ExplorerTest, AClickOnAProjectOfTheListChoosesItsRecordInTheTree)
{
    addProject(QStringLiteral("Zentrum"));
    const qint64 second = addProject(QStringLiteral("Zentrum"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    ASSERT_EQ(listColumn(explorer), (QStringList{"Zentrum", "Zentrum"}));

    click(explorer->ListView(), explorer->ListView()->topLevelItem(1));

    const ProjektTreeItem *chosen = ProjektTreeItem::of(explorer->TreeView()->currentItem());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->recNo(), second);
    EXPECT_TRUE(chosen->isExpanded());
    EXPECT_EQ(explorer->oServer()->recNo(), second);
    EXPECT_EQ(explorer->cProjekt(), QStringLiteral("Zentrum"));
    // The project item's list is empty.
    EXPECT_EQ(explorer->ListView()->topLevelItemCount(), 0);
}

TEST_F(ExplorerTest, ColumnClicksSortByTheColumnsValuesAndAlternateTheMarker)
{
    const struct
    {
        const char *name;
        QDate date;
        const char *time;
    } projects[] = {
        {"Zaun", QDate(2027, 2, 1), "09:00:00"},
        {"Ärger", QDate(2026, 12, 31), "23:59:59"},
        {"Abend", QDate(2027, 1, 15), "10:30:00"},
    };
    for (const auto &p : projects) {
        const qint64 record = addProject(QString::fromUtf8(p.name));
        setProjectField(record, u"LASTWRITE", p.date);
        setProjectField(record, u"LASTTIME", QString::fromLatin1(p.time));
    }
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);

    // Names in the traditional collation: "Ä" follows "A", not "Z".
    clickHeader(explorer, 0);
    EXPECT_EQ(explorer->symLVClicked(), QStringLiteral("P_NAME"));
    EXPECT_EQ(listColumn(explorer), (QStringList{"Abend", "Ärger", "Zaun"}));
    EXPECT_EQ(captions(explorer), (QStringList{"Name >", "Größe", "Geändert am", "Geändert um", ""}));
    clickHeader(explorer, 0);
    EXPECT_EQ(listColumn(explorer), (QStringList{"Zaun", "Ärger", "Abend"}));
    EXPECT_EQ(captions(explorer).first(), QStringLiteral("Name <"));

    // Another column takes the marker; dates and times in time order.
    clickHeader(explorer, 2);
    EXPECT_EQ(explorer->symLVClicked(), QStringLiteral("DATUM"));
    EXPECT_EQ(listColumn(explorer), (QStringList{"Ärger", "Abend", "Zaun"}));
    EXPECT_EQ(captions(explorer), (QStringList{"Name", "Größe", "Geändert am >", "Geändert um", ""}));
    clickHeader(explorer, 3);
    EXPECT_EQ(listColumn(explorer, 3), (QStringList{"23:59:59", "10:30:00", "09:00:00"}));
    EXPECT_EQ(captions(explorer), (QStringList{"Name", "Größe", "Geändert am", "Geändert um <", ""}));

    // Sizes as numbers.
    const QString drawings = projectFolder(QStringLiteral("Zaun"), QStringLiteral("DWG"));
    writeFile(drawings, QStringLiteral("a.dwg"), 300);
    writeFile(drawings, QStringLiteral("b.dwg"), 40);
    writeFile(drawings, QStringLiteral("c.dwg"), 5);
    ProjektTreeItem *zaun = projectItems(explorer).value(2);
    ASSERT_TRUE(zaun);
    zaun->setExpanded(true);
    click(explorer->TreeView(), folderItem(zaun, QStringLiteral("Zeichnungen")));
    EXPECT_EQ(captions(explorer).at(3), QStringLiteral("Geändert um"));
    clickHeader(explorer, 1);
    EXPECT_EQ(explorer->symLVClicked(), QStringLiteral("GROESSE"));
    EXPECT_EQ(listColumn(explorer, 1), (QStringList{"5", "40", "300"}));
}

// A project may bear the root's own text: its folders are still its folders.
TEST_F(ExplorerTest, AFolderOfAProjectNamedAsTheRootListsItsOwnFiles)
{
    const QString name = ProjektTreeItem::kRootText;
    addProject(name);
    addProject(QStringLiteral("Abend"));
    writeFile(projectFolder(name, QStringLiteral("DWG")), QStringLiteral("plan.dwg"));

    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    ProjektTreeItem *project = projectItems(explorer).value(1);
    ASSERT_TRUE(project);
    ASSERT_EQ(project->TextValue(), name);
    project->setExpanded(true);
    click(explorer->TreeView(), folderItem(project, QStringLiteral("Zeichnungen")));
    EXPECT_EQ(listColumn(explorer), QStringList{"plan.dwg"});
    EXPECT_EQ(explorer->cProjekt(), name);
}

// Minimised between its first paint and the listing that follows it, the
// explorer lists the register when it is shown again.
TEST_F(ExplorerTest, AnExplorerMinimisedRightAfterItsFirstPaintListsWhenRestored)
{
    // Minimises the explorer's frame as its tree paints for the first time.
    class MinimiseOnPaint : public QObject
    {
    public:
        QMdiSubWindow *frame = nullptr;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && frame && !frame->isMinimized())
                QMetaObject::invokeMethod(frame, &QMdiSubWindow::showMinimized, Qt::DirectConnection);
            return false;
        }
    };
    addProject(QStringLiteral("Abend"));
    shell->DATEIPROJEKTEXPLORER();
    auto *explorer = qobject_cast<PROJEKTEXPLORER *>(shell->NPROJEKTLADEN());
    ASSERT_TRUE(explorer);
    MinimiseOnPaint minimise;
    minimise.frame = qobject_cast<QMdiSubWindow *>(explorer->parentWidget());
    ASSERT_TRUE(minimise.frame);
    explorer->TreeView()->viewport()->installEventFilter(&minimise);
    letItList(explorer);
    ASSERT_TRUE(minimise.frame->isMinimized());
    EXPECT_FALSE(explorer->isListed());

    explorer->TreeView()->viewport()->removeEventFilter(&minimise);
    minimise.frame->showNormal();
    letItList(explorer);
    EXPECT_TRUE(explorer->isListed());
    EXPECT_EQ(projectItems(explorer).size(), 1);
}
