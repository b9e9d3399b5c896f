// Which halves of the offset-polyline page (7) and the polyline-section page
// (9) apply to a designation, and the tab marks the window's timer shows for
// them, on the real window over records of every kind.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"

#include "settings/isenabled.h"
#include "xbase/table.h"

namespace {

const QString kGroup = QStringLiteral("40000");
const QString kPoUs = QStringLiteral("40110");
const QString kPoFl = QStringLiteral("40120");
const QString kHaFl = QStringLiteral("40130");
const QString kPsFl = QStringLiteral("40140");
const QString kFlPs = QStringLiteral("40150");
const QString kLine = QStringLiteral("40160");
const QString kPoint = QStringLiteral("40170");

constexpr int kRed = 1;
constexpr int kGreen = 2;

class TabMarksTest : public RepresentationTest
{
protected:
    TabMarksTest()
    {
        addDesignation(kGroup, 0, QString());
        addDesignation(kPoUs, 1, QStringLiteral("PO_US"));
        addDesignation(kPoFl, 1, QStringLiteral("PO_FL"));
        addDesignation(kHaFl, 1, QStringLiteral("HA_FL"));
        addDesignation(kPsFl, 1, QStringLiteral("PS_FL"));
        addDesignation(kFlPs, 1, QStringLiteral("FL_PS"));
        addDesignation(kLine, 2, QStringLiteral("MARKI"));
        addDesignation(kPoint, 3, QStringLiteral("PUNKT"));
    }
};

TEST_F(TabMarksTest, EachRecordSwitchesTheHalvesAndMarksOfBothPagesAfterOneTick)
{
    const struct
    {
        const char *what;
        QString key; // empty: the server stands on no record
        QString offsetSw, offsetColour, sectionSw, sectionColour;
        int offsetMark, sectionMark;
    } cases[] = {
        {"group key", kGroup, "aus", "aus", "aus", "aus", kRed, kRed},
        {"PO_US", kPoUs, "an", "an", "aus", "aus", kGreen, kRed},
        {"PO_FL", kPoFl, "an", "aus", "aus", "aus", kGreen, kRed},
        {"HA_FL", kHaFl, "aus", "aus", "aus", "aus", kRed, kRed},
        {"PS_FL", kPsFl, "aus", "aus", "an", "aus", kRed, kGreen},
        {"FL_PS", kFlPs, "aus", "aus", "aus", "an", kRed, kGreen},
        {"line MARKI", kLine, "aus", "aus", "aus", "aus", kRed, kRed},
        {"point PUNKT", kPoint, "aus", "aus", "aus", "aus", kRed, kRed},
        {"no record", QString(), "aus", "aus", "aus", "aus", kRed, kRed},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openOn(shell, kHaFl, QStringLiteral("VP"));
        ASSERT_TRUE(window);
        catalogue::CataloguePage *offsets = offsetPage(*window);
        catalogue::CataloguePage *sections = sectionPage(*window);
        ASSERT_TRUE(offsets && sections);
        ASSERT_EQ(offsets->metaObject()->className(), QByteArray("WDTAOBJVERWVP"));
        ASSERT_EQ(sections->metaObject()->className(), QByteArray("WDTAOBJVERWDARSTRSPOLY"));
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            if (c.key.isEmpty()) {
                server(*window)->goBottom();
                server(*window)->skip(1);
                ASSERT_TRUE(server(*window)->isEof());
            } else {
                window->SELECTOBJECT(c.key);
            }
            window->CHKPBSAVE(); // the timer's tick
            EXPECT_EQ(halfState(*offsets, kOffsetSw), c.offsetSw);
            EXPECT_EQ(halfState(*offsets, kOffsetColour), c.offsetColour);
            EXPECT_EQ(halfState(*sections, kSectionSw), c.sectionSw);
            EXPECT_EQ(halfState(*sections, kSectionColour), c.sectionColour);
            EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("VP")), c.offsetMark);
            EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("RSPOLY")), c.sectionMark);
            // The hidden placeholder box never counts.
            for (const catalogue::CataloguePage *page : {offsets, sections}) {
                const QWidget *dummy = control<QWidget>(*page, "CHKDUMMY");
                EXPECT_FALSE(ISENABLED(dummy));
                EXPECT_TRUE(dummy->isHidden());
            }
            if (c.key == kGroup || c.key.isEmpty()) {
                EXPECT_EQ(tabImages(*window), QList<int>(11, kRed)) << "every tab red";
            }
        }
        // The server's own go-top notice reloads and checks the page in front at once.
        window->SELECTOBJECT(kPoUs);
        window->CHKPBSAVE();
        ASSERT_EQ(halfState(*offsets, kOffsetSw), QStringLiteral("an"));
        server(*window)->goTop(); // the first record of the profile is a group
        EXPECT_EQ(halfState(*offsets, kOffsetSw), QStringLiteral("aus"));
        EXPECT_EQ(window->NTOPO(), 99);

        // The line, symbol, hatch and wide/narrow pages do not serve a PO_US without a symbol.
        window->SELECTOBJECT(kPoUs);
        window->CHKPBSAVE();
        const QList<int> images = tabImages(*window);
        for (int position : {3, 4, 5, 8})
            EXPECT_EQ(images.at(position - 1), kRed) << position;
        EXPECT_EQ(images.at(6 - 1), kGreen) << "the edge-signature page serves a colour US";
    });
}

// What the area page's click does between record changes: it writes the
// window's flags, and the halves follow within one tick, before any save.
TEST_F(TabMarksTest, AFlagWrittenOnTheWindowSwitchesItsHalfWithinOneTick)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openOn(shell, kHaFl, QStringLiteral("VP"));
        ASSERT_TRUE(window);
        catalogue::CataloguePage *offsets = offsetPage(*window);
        catalogue::CataloguePage *sections = sectionPage(*window);
        window->CHKPBSAVE();
        ASSERT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("VP")), kRed);

        window->LFARBUS(true); // "Umgrenzungssignatur" chosen for the colour version
        EXPECT_EQ(halfState(*offsets, kOffsetColour), QStringLiteral("aus")) << "not before the tick";
        window->CHKPBSAVE();
        EXPECT_EQ(halfState(*offsets, kOffsetColour), QStringLiteral("an"));
        EXPECT_EQ(halfState(*offsets, kOffsetSw), QStringLiteral("aus"));
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("VP")), kGreen);

        window->LSWPS(true); // on a page that is not in front
        window->CHKPBSAVE();
        EXPECT_EQ(halfState(*sections, kSectionSw), QStringLiteral("an"));
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("RSPOLY")), kGreen);

        // The kind switched to a line on the type page: both pages go off.
        window->NTOPO(2);
        window->CHKPBSAVE();
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("VP")), kRed);
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("RSPOLY")), kRed);

        EXPECT_EQ(storedValue(kHaFl, catalogue::field::MODE).toString(), QStringLiteral("HA_FL")) << "nothing saved";
        EXPECT_FALSE(table(*window).isChanged());
    });
}

} // namespace
