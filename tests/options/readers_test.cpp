// What the options dialog stores is what the rest of the program reads: the
// CAD start takes the profile, the unload choice and the plot-style folder the
// user applied, and the new-drawing dialog the drawing template.

#include "optionsfixture.h"

#include "acad/acadconnection.h"
#include "acad/acadstart.h"
#include "acad/newdrawingowner.h"
#include "acad/wdlgacadstart.h"
#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "cadsim/journal.h"
#include "gui/namedglobals.h"
#include "settings/initregistry.h"
#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/registry/registry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace optionstest;

class ReadersTest : public OptionsTest
{
protected:
    ReadersTest() { acad::connection() = {}; }
    ~ReadersTest() override
    {
        acad::connection() = {};
        system.reset();
        kv::NamedGlobals::instance().releaseAll();
    }

    kv::FakeClock clock;
    kv::ClockScope clockScope{clock};
    QList<kv::Error> handled;
    kv::ErrorHandlerScope handler{[this](const kv::Error &error) { handled.append(error); }};
    std::unique_ptr<cadsim::CadSystem> system;
};

TEST_F(ReadersTest, TheCadStartUsesTheProfileUnloadChoiceAndPlotStyleFolderApplied)
{
    struct Case
    {
        const char *name;
        std::function<void(WDLGEXTRAS &)> enter;  // what the user does in the dialog
        QString profile;
        QString plotStyleFolder;
        bool unloadsTbBasis;
    };
    const Case cases[] = {
        {"a profile and a free folder of the user's",
         [this](WDLGEXTRAS &d) {
             control<QLineEdit>(d, "SLEPROFIL")->setText(QStringLiteral("Planung"));
             control<QRadioButton>(d, "RBFREI")->click();
             control<QLineEdit>(d, "SLEFREI")->setText(QStringLiteral("C:\\PLOT\\"));
             control<QCheckBox>(d, "CHKTBBASIS")->click();
         },
         QStringLiteral("Planung"), QStringLiteral("C:\\PLOT\\"), true},
        {"the product's standard",
         [this](WDLGEXTRAS &d) { control<QPushButton>(d, "PBSTANDARD")->click(); },
         QStringLiteral("Zonara_Korvanel_5"), QStringLiteral("C:\\ZONARA\\USR"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kv::Registry::instance().deleteTree(kv::RegRoot::CurrentUser, kExtras);
        INITREGISTRY(QStringLiteral("C:\\ZONARA\\DBK\\"));
        {
            WDLGEXTRAS dialog(nullptr);
            c.enter(dialog);
            dialog.PBOK();
        }
        system = std::make_unique<cadsim::CadSystem>(kv::Registry::instance());
        system->install();
        cadsim::Installation &installation = system->installation();
        installation.copyProfile(cadsim::Installation::kDefaultProfile, c.profile);
        // The support path holds the product's folders already, so no restart.
        installation.setProfileValue(c.profile, cadsim::Installation::kSupportPathValue,
                                     QStringLiteral("C:\\ZONARA\\SYS;C:\\ZONARA\\PRG;C:\\ZONARA\\GFK;C:\\ZONARA\\USR;"
                                                    "C:\\ZONARA\\MNU;"));

        ACADSTART();

        EXPECT_EQ(installation.startProfile(), c.profile);
        ASSERT_TRUE(system->application());
        EXPECT_EQ(system->application()->activeProfile(), c.profile);
        EXPECT_EQ(installation.profileValue(c.profile, cadsim::Installation::kPlotStyleValue), c.plotStyleFolder);
        EXPECT_EQ(system->journal().commands().first() == u"(arxunload \"tbbasis\") ", c.unloadsTbBasis);
        EXPECT_TRUE(handled.isEmpty());
        acad::connection() = {};
        system.reset();
    }
}

TEST_F(ReadersTest, TheNewDrawingDialogOffersTheTemplateApplied)
{
    struct Owner : acad::NewDrawingOwner
    {
        QWidget window;
        QWidget *ownerWindow() override { return &window; }
        void CZEICHNUNG(const QString &) override {}
        void LPROTOTYP(bool) override {}
    } owner;
    struct Case
    {
        const char *name;
        std::function<void(WDLGEXTRAS &)> enter;  // what the user does in the options dialog
        QString shown;                            // the new-drawing dialog's template
    };
    const Case cases[] = {
        {"a template of the user's",
         [this](WDLGEXTRAS &d) {
             control<QLineEdit>(d, "SLEPROTOTYP")->setText(QStringLiteral("D:\\VORLAGEN\\PLAN.DWT"));
         },
         QStringLiteral("D:\\VORLAGEN\\PLAN.DWT")},
        {"the product's standard", [this](WDLGEXTRAS &d) { control<QPushButton>(d, "PBSTANDARD")->click(); },
         QStringLiteral("C:\\ZONARA\\SYS\\Korvanel.DWT")},
    };
    writeIni(QStringLiteral("[ACAD]\r\nPrototyp=C:\\ZONARA\\SYS\\ALT.DWT\r\n"));
    INITREGISTRY(QStringLiteral("C:\\ZONARA\\DBK\\"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            WDLGEXTRAS dialog(nullptr);
            c.enter(dialog);
            dialog.PBOK();
        }

        WDLGACADSTART newDrawing(owner);
        EXPECT_EQ(newDrawing.PROTOTYP(), c.shown);
    }
}
