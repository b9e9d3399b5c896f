// The context menu of the pages' file lists: its table, and its commands
// reaching the page that owns it by name.

#include "projects/pm_menu.h"
#include "projects/pm_tab.h"

#include "gui/windowclasses.h"
#include "platform/ui/scriptedui.h"
#include "platform/ui/uiservices.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// "id caption" per item, "---" per separator, a sub-menu's items indented,
// and the symbol each item is registered with.
QStringList dump(const PM_MENU &menu, const QMenu *popup, int depth = 0)
{
    QStringList lines;
    for (const QAction *action : popup->actions()) {
        const QString indent(depth * 2, u' ');
        if (action->isSeparator()) {
            lines.append(indent + QStringLiteral("---"));
            continue;
        }
        const int id = action->data().toInt();
        lines.append(indent + QString::number(id) + u' ' + action->text() + u' ' + menu.label(id).NameSym);
        if (action->menu())
            lines += dump(menu, action->menu(), depth + 1);
    }
    return lines;
}

TEST(PmMenuTest, OnePopupAsItsTableHasIt)
{
    PM_MENU menu;
    ASSERT_EQ(menu.popups().size(), 1);
    EXPECT_EQ(dump(menu, menu.contextMenu()),
              (QStringList{"1431 Ö&ffnen PB_BEARBEITEN", "---", "1433 &Neu... PB_NEU", "---",
                           "1435 &Löschen... PB_LOESCHEN", "---", "1437 &Ansicht _ANSICHT",
                           "  1438 &Große Symbole VIEWICONS", "  1439 &Kleine Symbole VIEWSMALLICONS",
                           "  1440 &Liste VIEWLIST", "  1441 &Details VIEWDETAIL", "---",
                           "1443 Zeichnung &importieren... LOADDWG"}));
}

TEST(PmMenuTest, ACommandRunsThePagesMemberOfItsNameAndOneThePageLacksDoesNothing)
{
    kv::ScriptedUi ui;
    const kv::UiScope scope(ui.services());
    PM_TAB page(nullptr);
    auto *menu = page.findChild<PM_MENU *>();
    ASSERT_TRUE(menu);
    page.PFAD(QStringLiteral("C:\\PROJEKTE\\NORD\\TEXTE\\"));
    page.STARTDATEI(QStringLiteral("brief.doc"));

    // "Ö&ffnen" opens the start file with the desktop's program.
    menu->itemAction(1431)->trigger();
    EXPECT_EQ(ui.openedDocuments(), QStringList{"C:\\PROJEKTE\\NORD\\TEXTE\\brief.doc"});

    // A file page has no drawing import: nothing runs, no window opens.
    const qsizetype windows = QApplication::topLevelWidgets().size();
    menu->itemAction(1443)->trigger();
    EXPECT_EQ(ui.messages().size(), 0);
    EXPECT_EQ(ui.fileRequests().size(), 0);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(ui.pendingAnswers(), 0);
}

} // namespace
