// The menus as built, walked item by item against the command tables of the
// main menu, the data-window menu and the explorer's context menu.

#include "gui/accelerator.h"
#include "frame/emptyshellmenu.h"
#include "gui/menugetid.h"
#include "frame/mnuexplfstop.h"
#include "frame/standardshellmenu.h"
#include "frame/standardshellwindow.h"

#include "frame/resources/pictures.h"

#include "framefixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// One line per entry: "id caption", "| description" when it has one,
// "(disabled)" when it is; "---" for a separator; a popup's entries follow it,
// indented.
void dumpMenu(const QMenu *menu, int depth, QStringList &lines)
{
    const QString indent(depth * 2, u' ');
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines.append(indent + QStringLiteral("---"));
            continue;
        }
        QString line = indent + QString::number(action->data().toInt()) + u' ' + action->text();
        if (!action->statusTip().isEmpty())
            line += QStringLiteral(" | ") + action->statusTip();
        if (!action->isEnabled())
            line += QStringLiteral(" (disabled)");
        lines.append(line);
        if (action->menu())
            dumpMenu(action->menu(), depth + 1, lines);
    }
}

QStringList dumpBar(const QMenuBar *bar)
{
    QStringList lines;
    for (const QAction *action : bar->actions()) {
        QString line = QString::number(action->data().toInt()) + u' ' + action->text();
        if (!action->statusTip().isEmpty())
            line += QStringLiteral(" | ") + action->statusTip();
        lines.append(line);
        dumpMenu(action->menu(), 1, lines);
    }
    return lines;
}

// "id tip" per button, "|" per separator.
QStringList dumpToolBar(const QToolBar *bar)
{
    QStringList lines;
    for (const QAction *action : bar->actions())
        lines.append(action->isSeparator() ? QStringLiteral("|")
                                           : QString::number(action->data().toInt()) + u' ' + action->toolTip());
    return lines;
}

QStringList registrations(const Menu &menu)
{
    QStringList lines;
    for (const MenuItemLabel &item : menu.Items())
        lines.append(QString::number(item.id) + u' ' + item.label.NameSym);
    return lines;
}

QImage imageOf(const QAction *action)
{
    return action->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList result;
    for (const char *text : texts)
        result.append(QString::fromUtf8(text));
    return result;
}

const QStringList kMainMenu = lines({
    "7715 &Datei",
    "  7716 &Projektexplorer\tSTRG+P | Projektmanager starten",
    "  7717 Projekt &neu\tSTRG+N | Neues Projekt anlegen",
    "  7718 Projekt &löschen\tSTRG+L | Löschen eines Projektes",
    "  7719 Projekt &schließen\tSTRG+F4",
    "  ---",
    "  7721 &Beenden\tALT+F4 | Zonara Korvanel beenden",
    "7722 &Objektverwaltung",
    "  7723 &Aktuelles Profil bearbeiten\tSTRG+O",
    "  ---",
    "  7725 &Objektprofile verwalten",
    "  ---",
    "  7727 &Sicherheit",
    "7728 &Gesetzestexte",
    "  7729 &BauGB | Baugesetzbuch anzeigen",
    "  7730 Bau&NVO | Baunutzungsverordnung anzeigen",
    "  7731 BNat&SchG | Bundesnaturschutzgesetz anzeigen",
    "7732 &Extras",
    "  7733 &Voreinstellungen\tSTRG+X | Systemverzeichnisse festlegen",
    "  ---",
    "  7735 &Flächenbilanzen verwalten",
    "  ---",
    "  7737 &Datenreorganisation",
    "  ---",
    "  7740 &Lizenzbestimmungen",
    "  ---",
    "  7742 &Punktimport",
    "  ---",
    "  7744 &Anwendungen (disabled)",
    "    7745 &SICAD-Konvertierung",
    "    7746 &Windows-Explorer",
    "  ---",
    "7748 &Internet",
    "  7749 Online - Update | Prüft die Verfügbarkeit eines Updates im Internet",
    "  ---",
    "  7751 Zonara &Homepage | Direkter Link auf die Homepage von Zonara",
    "  ---",
    "  7753 Email an den Zonara-Support | Schicken Sie eine Email an das Zonara-Supportteam",
    "7754 &Fenster | Fenster anordnen",
    "  7755 &Überlappend | Fenster überlappend anordnen",
    "  7756 &Nebeneinander | Fenster nebeneinander anordnen",
    "  ---",
    "  7758 &AutoCAD anzeigen",
    "7759 &Hilfe",
    "  7760 Über &Zonara Korvanel | Über Zonara Korvanel",
    "  7761 &Technische Informationen",
    "    7762 Objektdatenbankstruktur drucken",
    "    7763 Speicher&informationen | Aktuelle Speicherinformationen",
});

const QStringList kMainRegistrations = lines({
    "7715 FILE", "7716 DATEIPROJEKTEXPLORER", "7717 DATEIPROJEKTNEU", "7718 WDLGPROJEKTLOESCHEN",
    "7719 CLOSEPROJEKT", "7721 AUSIS", "7722 _OBJEKTVERWALTUNG", "7723 EXTRASOBJEKTVERWALTUNG",
    "7725 OBJEKTPROFILE", "7727 OBJVERWSECURITY", "7728 _GESETZESTEXTE", "7729 GESETZEBAUGB",
    "7730 GESETZEBAUNVO", "7731 GESETZEBNATSCHG", "7732 _EXTRAS", "7733 EXTRASVOREINSTELLUNGEN",
    "7735 EXTRASFLBIL", "7737 EXTRASREORGANISATION", "7740 SHOWLIZENZ", "7742 PUNKTIMPORT",
    "7744 DATEI_SICAD", "7745 ANWENDUNGEN_SICAD", "7746 EXPLORER", "7748 _INTERNET", "7749 ONLINEUPDATE",
    "7751 GOWWW", "7753 MAILTOSUPPORT", "7754 WINDOW", "7755 WINDOWCASCADE", "7756 WINDOWTILE",
    "7758 AUTOCADANZEIGEN", "7759 HELP", "7760 VEMO_INFO", "7761 HILFE_TECHNISCHE_INFORMATIONEN",
    "7762 PRINTZANTSTRUCTURE", "7763 SHOWMEMORY",
});

const QStringList kMainToolBar = lines({
    "7721 Zonara Korvanel beenden", "|",
    "7717 Neues Projekt", "7716 Projektexplorer", "7718 Projekt löschen", "|",
    "7733 Zonara Korvanel Voreinstellungen", "7723 Objekte verwalten", "|",
    "7735 Flächenbilanzen verwalten", "|",
    "7737 Datenreorganisation", "|",
    "7719 Projekt schließen", "|",
    "7760 Info über Zonara Korvanel", "|", "|",
    "7758 Zu AutoCAD Map umschalten", "|", "|",
    "7753 Email an das Zonara-Supportteam", "7751 Zonara-Homepage",
});

// Image number of each main tool-bar button in the strip.
const QList<std::pair<int, int>> kMainImages = {{7721, 5},   {7717, 102}, {7716, 4},  {7718, 123}, {7733, 106},
                                                {7723, 15},  {7735, 1},   {7737, 37}, {7719, 6},   {7760, 110},
                                                {7758, 126}, {7753, 125}, {7751, 72}};

const QStringList kDataMenu = lines({
    "15203 &Datei",
    "  15204 &Schliessen",
    "15205 Daten&satz",
    "  15206 &Neu",
    "  15207 Löschen",
    "  15208 &Kopieren",
    "  ---",
    "  15210 &Erster",
    "  15211 &Vorheriger",
    "  15212 Nä&chster",
    "  15213 &Letzter",
    "15214 &Grafik",
    "  15215 &Elemente anzeigen",
    "15216 &Anzeige",
    "  15217 &Tabelle",
    "  15218 &Formular",
});

const QStringList kDataRegistrations = lines({
    "15203 EVENT_NAME", "15204 ENDWINDOW", "15205 _DATENSATZ", "15206 DS_NEU", "15207 DS_DELETE", "15208 DS_COPY",
    "15210 GOTOP", "15211 SKIPPREVIOUS", "15212 SKIPNEXT", "15213 GOBOTTOM", "15214 _GRAFIK", "15215 DDEOBJZEIG",
    "15216 _ANZEIGE", "15217 VIEWTABLE", "15218 VIEWFORM",
});

const QStringList kDataToolBar = lines({
    "15204 Datei beenden", "15206 Neuen Datensatz anlegen", "15207 Markierten Datensatz löschen", "|",
    "15208 Copy", "|",
    "15210 Zum ersten Datensatz springen", "15211 Zum vorherigen Datensatz springen",
    "15212 Zum nächsten Datensatz springen", "15213 Zum letzten Datensatz springen", "|",
    "15217 Datei als Tabelle anzeigen", "15218 Eingabemaske anzeigen", "15215 Elemente in Zeichnung anzeigen",
});

const QList<std::pair<int, int>> kDataImages = {{15204, 3},   {15206, 100}, {15207, 121}, {15208, 31},
                                                {15210, 129}, {15211, 127}, {15212, 128}, {15213, 130},
                                                {15217, 131}, {15218, 132}, {15215, 126}};

using MenusTest = FrameTest;

TEST_F(MenusTest, MainMenuOfTheShellIsTheCommandTable)
{
    STANDARDSHELLWINDOW shell;
    EXPECT_EQ(dumpBar(shell.menuBar()), kMainMenu);
    EXPECT_EQ(registrations(*shell.shellMenu()), kMainRegistrations);

    QToolBar *bar = shell.shellMenu()->ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), &shell);
    EXPECT_EQ(dumpToolBar(bar), kMainToolBar);
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(bar->iconSize(), QSize(16, 16));
    const frame::PictureStrip strip(frame::Pictures::bitmap(u"BMPTOOLBAR_EMPTYSHELLMENU"), QSize(16, 16));
    for (const auto &[id, image] : kMainImages) {
        const QAction *action = shell.shellMenu()->itemAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_FALSE(action->isIconVisibleInMenu()) << id;
        EXPECT_EQ(imageOf(action), strip.image(image).toImage().convertToFormat(QImage::Format_ARGB32)) << id;
    }
    EXPECT_EQ(shell.shellMenu()->windowListMenu(), shell.shellMenu()->popupMenu(7754));
}

TEST_F(MenusTest, MainMenuAcceleratorsAreTheSevenKeys)
{
    EMPTYSHELLMENU menu;
    ASSERT_NE(menu.accelerator(), nullptr);
    const QList<frame::Accelerator::Entry> expected = {
        {Qt::CTRL | Qt::Key_P, 7716}, {Qt::CTRL | Qt::Key_N, 7717}, {Qt::CTRL | Qt::Key_L, 7718},
        {Qt::CTRL | Qt::Key_F4, 7719}, {Qt::ALT | Qt::Key_F4, 7721}, {Qt::CTRL | Qt::Key_O, 7723},
        {Qt::CTRL | Qt::Key_X, 7733}};
    EXPECT_EQ(menu.accelerator()->entries(), expected);
}

TEST_F(MenusTest, DataWindowMenuIsItsCommandTable)
{
    QWidget owner;
    STANDARDSHELLMENU menu(&owner);
    QMenuBar bar;
    menu.fillMenuBar(&bar);
    EXPECT_EQ(dumpBar(&bar), kDataMenu);
    EXPECT_EQ(registrations(menu), kDataRegistrations);
    EXPECT_EQ(menu.accelerator(), nullptr);
    EXPECT_EQ(menu.windowListMenu(), nullptr);

    ASSERT_NE(menu.ToolBar(), nullptr);
    EXPECT_EQ(dumpToolBar(menu.ToolBar()), kDataToolBar);
    const frame::PictureStrip stock = frame::Pictures::stockImages();
    for (const auto &[id, image] : kDataImages) {
        const QImage expected = stock.image(image).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_FALSE(expected.isNull()) << image;
        EXPECT_EQ(imageOf(menu.itemAction(id)), expected) << id;
    }
}

TEST_F(MenusTest, ExplorerContextMenuHasOnePopupOfThreeItems)
{
    MNUEXPLFSTOP menu;
    EXPECT_EQ(menu.owner(), nullptr);
    EXPECT_EQ(menu.ToolBar(), nullptr);
    ASSERT_EQ(menu.popups().size(), 1);
    EXPECT_EQ(menu.contextMenu(), menu.popupMenu(10451));
    EXPECT_EQ(menu.contextMenu()->title(), QStringLiteral("X"));
    QStringList items;
    dumpMenu(menu.contextMenu(), 0, items);
    EXPECT_EQ(items, lines({"10452 &Ausblenden", "---", "10454 &Zeichnen", "---", "10456 &Objektverwaltung..."}));
    EXPECT_EQ(registrations(menu),
              lines({"10451 _X", "10452 AUSBLENDEN", "10454 ACADCMD", "10456 SHOWOBJEKTVERWALTUNG"}));
}

struct IdCase
{
    const char *symbol;
    int id;
};

TEST_F(MenusTest, MenuGetIdFindsTheFirstItemOfTheSymbol)
{
    EMPTYSHELLMENU menu;
    const IdCase cases[] = {
        {"AUSIS", 7721}, {"AUTOCADANZEIGEN", 7758}, {"DATEI_SICAD", 7744}, {"WINDOW", 7754},
        {"ausis", 7721}, {"KEINBEFEHL", 0},         {"EXTRASFESTSETZUNGEN", 0}, {"", 0},
    };
    for (const IdCase &c : cases)
        EXPECT_EQ(MENUGETID(&menu, QString::fromLatin1(c.symbol)), c.id) << c.symbol;
    EXPECT_EQ(MENUGETID(nullptr, u"AUSIS"), 0);

    // The hidden command exists once the start has inserted and registered it.
    const HyperLabel hidden{QStringLiteral("EXTRASFESTSETZUNGEN"), QStringLiteral("Festsetzungen überarbeiten"), {}};
    ASSERT_TRUE(menu.InsertItem(22848, hidden, 7723));
    EXPECT_EQ(MENUGETID(&menu, u"EXTRASFESTSETZUNGEN"), 0);
    menu.RegisterItem(22848, hidden);
    EXPECT_EQ(MENUGETID(&menu, u"EXTRASFESTSETZUNGEN"), 22848);
    EXPECT_EQ(menu.popupMenu(7722)->actions().first(), menu.itemAction(22848));
}

TEST_F(MenusTest, RecentProjectsAreInsertedBeforeExitWithOneSeparator)
{
    EMPTYSHELLMENU menu;
    const int exitId = MENUGETID(&menu, u"AUSIS");
    for (const auto &[slot, name] : {std::pair{1, "Hafenquartier Süd"}, std::pair{3, "Ortskern Altdorf"}}) {
        const HyperLabel label{QStringLiteral("OPENPROJECT%1").arg(slot),
                               QStringLiteral("&%1 %2").arg(slot).arg(QString::fromUtf8(name)),
                               QStringLiteral("Projekt %1 öffnen").arg(QString::fromUtf8(name))};
        ASSERT_TRUE(menu.InsertItem(slot + 1, label, exitId));
        menu.RegisterItem(slot + 1, label);
    }
    ASSERT_TRUE(menu.InsertItem(-1, QStringLiteral("---"), exitId));
    EXPECT_FALSE(menu.InsertItem(9, QStringLiteral("Nirgends"), 4711));

    QStringList file;
    dumpMenu(menu.popupMenu(7715), 0, file);
    EXPECT_EQ(file, lines({"7716 &Projektexplorer\tSTRG+P | Projektmanager starten",
                           "7717 Projekt &neu\tSTRG+N | Neues Projekt anlegen",
                           "7718 Projekt &löschen\tSTRG+L | Löschen eines Projektes", "7719 Projekt &schließen\tSTRG+F4",
                           "---", "2 &1 Hafenquartier Süd | Projekt Hafenquartier Süd öffnen",
                           "4 &3 Ortskern Altdorf | Projekt Ortskern Altdorf öffnen", "---",
                           "7721 &Beenden\tALT+F4 | Zonara Korvanel beenden"}));
    EXPECT_EQ(MENUGETID(&menu, u"OPENPROJECT3"), 4);
}

TEST_F(MenusTest, EnableAndDisableWorkOnItemsPopupsAndTheirButtons)
{
    EMPTYSHELLMENU menu;
    QAction *autocad = menu.itemAction(7758);
    ASSERT_TRUE(menu.DisableItem(MENUGETID(&menu, u"AUTOCADANZEIGEN")));
    EXPECT_FALSE(autocad->isEnabled());
    EXPECT_TRUE(menu.ToolBar()->actions().contains(autocad)); // the button is the item's own action
    ASSERT_TRUE(menu.EnableItem(7758));
    EXPECT_TRUE(autocad->isEnabled());

    // An id that no item has, 0 among them, changes nothing.
    EXPECT_FALSE(menu.DisableItem(0));
    EXPECT_FALSE(menu.EnableItem(MENUGETID(&menu, u"KEINBEFEHL")));

    // The popup "Anwendungen" stays closed to mouse and keys.
    EXPECT_FALSE(menu.popupMenu(7744)->menuAction()->isEnabled());
    ASSERT_TRUE(menu.DisableItem(7732));
    EXPECT_FALSE(menu.popupMenu(7732)->menuAction()->isEnabled());
}

} // namespace
