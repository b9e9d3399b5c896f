// A variant chosen on the area page switches the halves and tab marks of the
// other representation pages at the window's next tick, before anything is
// saved.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"

#include "frame/mytabcontrol.h"
#include "frame/myshellwindow.h"

#include "xbase/table.h"

#include <QRadioButton>
#include <QTest>

namespace {

const QString kPlain = QStringLiteral("46110"); // FL_FL: no other page applies

constexpr int kRed = 1;
constexpr int kGreen = 2;

class AcrossPagesTest : public RepresentationTest
{
protected:
    AcrossPagesTest() { addDesignation(kPlain, 1, QStringLiteral("FL_FL")); }

    // Clicks a variant button of the area page on its round box.
    static void choose(const WDTAOBJVERW &window, const char *button)
    {
        auto *radio = control<QRadioButton>(*window.page(2), button);
        ASSERT_TRUE(radio);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }

    // The halves of the pages 7 and 9: "an" or "aus" each, b/w first.
    static QStringList halves(const WDTAOBJVERW &window)
    {
        return {halfState(*offsetPage(window), kOffsetSw), halfState(*offsetPage(window), kOffsetColour),
                halfState(*sectionPage(window), kSectionSw), halfState(*sectionPage(window), kSectionColour)};
    }
};

TEST_F(AcrossPagesTest, AVariantChosenOnTheAreaPageSwitchesTheOtherPagesWithinOneTick)
{
    const struct
    {
        const char *button;
        QStringList halves; // pages 7 and 9, b/w and colour each
        QString mode;
    } steps[] = {
        {"RDBFUMGRENZUNG", {"aus", "an", "aus", "aus"}, "FL_US"},
        {"RDBSWBREITSCHMAL", {"aus", "an", "aus", "aus"}, "BS_US"},
        {"RDBSWRSPOLY", {"aus", "an", "an", "aus"}, "PS_US"},
        {"RDBFRSPOLY", {"aus", "aus", "an", "an"}, "PS_PS"},
        {"RDBSWVPOLY", {"an", "aus", "aus", "an"}, "PO_PS"},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openOn(shell, kPlain, QStringLiteral("DARSTELLUNG"));
        ASSERT_TRUE(window);
        window->CHKPBSAVE();
        ASSERT_EQ(halves(*window), (QStringList{"aus", "aus", "aus", "aus"}));
        for (const auto &step : steps) {
            SCOPED_TRACE(step.button);
            const QStringList before = halves(*window);
            choose(*window, step.button);
            EXPECT_EQ(halves(*window), before) << "not before the tick";
            window->CHKPBSAVE(); // the timer's tick
            EXPECT_EQ(halves(*window), step.halves);
            EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("VP")),
                      step.halves.mid(0, 2).contains(QStringLiteral("an")) ? kGreen : kRed);
            EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("RSPOLY")),
                      step.halves.mid(2, 2).contains(QStringLiteral("an")) ? kGreen : kRed);
            EXPECT_EQ(table(*window).valueTrimmed(catalogue::field::MODE).toString(), step.mode);
        }

        // "Flächenfüllung" on both sides: no page beyond the area page applies.
        choose(*window, "RDBSWFFUELL");
        choose(*window, "RDBFFFUELL");
        window->CHKPBSAVE();
        const QList<int> images = tabImages(*window);
        for (int position = 5; position <= 9; ++position)
            EXPECT_EQ(images.at(position - 1), kRed) << position;
        EXPECT_EQ(images.at(1), kGreen) << "the area page itself";

        EXPECT_TRUE(saveButtonOn(*window));
        EXPECT_EQ(storedValue(kPlain, catalogue::field::MODE).toString(), QStringLiteral("FL_FL")) << "nothing saved";
    });
}

} // namespace
