// The context menu of the pages' file lists: its table, and its commands
// reaching the page that owns it by name.

#include "projects/placeholderpage.h"
#include "projects/pm_menu.h"

#include "frame/windowclasses.h"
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
    projects::PlaceholderPage page(nullptr);
    PM_MENU menu(&page);
    page.STARTDATEI(QStringLiteral("plan.dwg"));

    // The placeholder says that it opens nothing yet.
    kv::ScriptedUi ui;
    const kv::UiScope scope(ui.services());
    ui.answerMessage(kv::MessageAnswer::Ok);
    menu.itemAction(1431)->trigger();
    EXPECT_EQ(page.calls().last(), QStringLiteral("PB_BEARBEITEN plan.dwg"));
    EXPECT_EQ(ui.pendingAnswers(), 0);

    // The page has none of these: nothing runs, no window opens.
    const qsizetype calls = page.calls().size();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    for (const int id : {1433, 1435, 1438, 1441, 1443})
        menu.itemAction(id)->trigger();
    EXPECT_EQ(page.calls().size(), calls);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

} // namespace
