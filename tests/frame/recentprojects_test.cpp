// The recent-projects list as opening a project leaves it: the values "1" to
// "5" of the registry, whatever becomes of the project window.

#include "frame/emptyshellmenu.h"
#include "gui/menugetid.h"
#include "frame/myshellwindow.h"
#include "frame/recentprojects.h"
#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

#include "framefixture.h"

namespace {

const QString kProjects = frame::kProductKey + QStringLiteral("\\Projekte");

class RecentProjectsTest : public FrameTest
{
protected:
    void setList(const QStringList &names) const
    {
        for (int slot = 1; slot <= 5; ++slot)
            RegistryWrite(QStringLiteral("CU"), kProjects, QString::number(slot), names.value(slot - 1));
    }
};

TEST_F(RecentProjectsTest, OpeningAProjectPutsItOnTopOfTheFive)
{
    struct Case
    {
        const char *what;
        QStringList before;
        const char *opened;
        QStringList after;
    };
    const Case cases[] = {
        {"from the middle", {"B", "C", "A", "D", "E"}, "A", {"A", "B", "C", "D", "E"}},
        {"new name", {"A", "B", "C", "D", "E"}, "F", {"F", "A", "B", "C", "D"}},
        {"already on top", {"F", "A", "B", "C", "D"}, "F", {"F", "A", "B", "C", "D"}},
        {"from the bottom", {"F", "A", "B", "C", "D"}, "D", {"D", "F", "A", "B", "C"}},
        {"whole names", {"Projekt 10", "", "", "", ""}, "Projekt 1", {"Projekt 1", "Projekt 10", "", "", ""}},
        {"case counts", {"PROJEKT A", "", "", "", ""}, "projekt a", {"projekt a", "PROJEKT A", "", "", ""}},
        {"kept as passed", {"", "", "", "", ""}, " Nord ", {" Nord ", "", "", "", ""}},
        {"free slots", {"A", "", "B", "", ""}, "C", {"C", "A", "", "B", ""}},
    };
    MYSHELLWINDOW shell; // no project window class: only the list changes
    for (const Case &c : cases) {
        setList(c.before);
        shell.DATEIPROJEKTBEARBEITEN(QString::fromUtf8(c.opened));
        EXPECT_EQ(frame::recentProjects(), c.after) << c.what;
    }
    EXPECT_TRUE(shell.APROJEKTE().isEmpty());
}

TEST_F(RecentProjectsTest, AnItemShowsTheNameAsItIsAndGivesItBack)
{
    for (const char *name : {"Nord", "Bau & Grün", "A&&B", "&"}) {
        const QString project = QString::fromUtf8(name);
        const HyperLabel label = frame::recentProjectLabel(3, project);
        EXPECT_EQ(label.NameSym, QStringLiteral("OPENPROJECT3"));
        EXPECT_EQ(label.Caption, QStringLiteral("&3 ") + QString(project).replace(u'&', QStringLiteral("&&")));
        EXPECT_EQ(label.Description, QStringLiteral("Projekt ") + project + QStringLiteral(" öffnen"));
        EXPECT_EQ(frame::recentProjectName(label), project) << name;
    }
}

TEST_F(RecentProjectsTest, ChoosingAnItemOfTheFileMenuOpensTheProjectItShows)
{
    setList({"Nord", "Bau & Grün", "", "", ""});
    MYSHELLWINDOW shell; // no project window class: only the list changes
    EMPTYSHELLMENU *menu = shell.shellMenu();
    // The items as the start adds them: the slot's item has the id slot + 1.
    const int exitId = MENUGETID(menu, u"AUSIS");
    for (int slot = 1; slot <= 2; ++slot) {
        const HyperLabel label = frame::recentProjectLabel(slot, frame::recentProjects().at(slot - 1));
        ASSERT_TRUE(menu->InsertItem(slot + 1, label, exitId));
        menu->RegisterItem(slot + 1, label);
    }

    menu->choose(3);
    EXPECT_EQ(frame::recentProjects(), (QStringList{"Bau & Grün", "Nord", "", "", ""}));

    // A slot without an item opens nothing.
    shell.OPENPROJECT4();
    EXPECT_EQ(frame::recentProjects(), (QStringList{"Bau & Grün", "Nord", "", "", ""}));
}

} // namespace
