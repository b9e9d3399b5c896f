// A variant chosen on the area page switches the halves and tab marks of the
// other representation pages at the window's next tick, before anything is
// saved.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"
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

    // The halves of the pages that follow the area page, each as "position b/w colour"
    // ("7 aus an").
    static QStringList halves(const WDTAOBJVERW &window)
    {
        const struct
        {
            int position;
            QStringList sw, colour;
        } pages[] = {
            {6, kEdgeSw, kEdgeColour},
            {7, kOffsetSw, kOffsetColour},
            {8, kWideSw, kWideColour},
            {9, kSectionSw, kSectionColour},
        };
        QStringList states;
        for (const auto &page : pages) {
            const QWidget &shown = *window.page(page.position);
            states.append(QStringLiteral("%1 %2 %3")
                              .arg(page.position)
                              .arg(halfState(shown, page.sw), halfState(shown, page.colour)));
        }
        return states;
    }
};

TEST_F(AcrossPagesTest, AVariantChosenOnTheAreaPageSwitchesTheOtherPagesWithinOneTick)
{
    const struct
    {
        const char *button;
        QStringList halves;
        QString mode;
    } steps[] = {
        {"RDBFUMGRENZUNG", {"6 aus an", "7 aus an", "8 aus aus", "9 aus aus"}, "FL_US"},
        {"RDBSWBREITSCHMAL", {"6 an an", "7 aus an", "8 an aus", "9 aus aus"}, "BS_US"},
        {"RDBSWRSPOLY", {"6 aus an", "7 aus an", "8 aus aus", "9 an aus"}, "PS_US"},
        {"RDBFRSPOLY", {"6 aus aus", "7 aus aus", "8 aus aus", "9 an an"}, "PS_PS"},
        {"RDBSWVPOLY", {"6 aus aus", "7 an aus", "8 aus aus", "9 aus an"}, "PO_PS"},
    };
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openOn(shell, kPlain, QStringLiteral("DARSTELLUNG"));
        ASSERT_TRUE(window);
        window->CHKPBSAVE();
        ASSERT_EQ(halves(*window), (QStringList{"6 aus aus", "7 aus aus", "8 aus aus", "9 aus aus"}));
        for (const auto &step : steps) {
            SCOPED_TRACE(step.button);
            const QStringList before = halves(*window);
            choose(*window, step.button);
            EXPECT_EQ(halves(*window), before) << "not before the tick";
            window->CHKPBSAVE(); // the timer's tick
            EXPECT_EQ(halves(*window), step.halves);
            const QList<int> images = tabImages(*window);
            for (const QString &page : step.halves) {
                const int position = page.section(u' ', 0, 0).toInt();
                EXPECT_EQ(images.at(position - 1), page.contains(QStringLiteral(" an")) ? kGreen : kRed) << position;
            }
            EXPECT_EQ(table(*window).valueTrimmed(catalogue::field::MODE).toString(), step.mode);
        }

        // "Schraffur" switches the hatch page on.
        choose(*window, "RDBSWSCHRAFF");
        window->CHKPBSAVE();
        EXPECT_EQ(window->TABCONTROL()->tabImage(QStringLiteral("SCHRAFFUR")), kGreen);

        // "Flächenfüllung" on both sides: no page beyond the area page applies.
        choose(*window, "RDBSWFFUELL");
        choose(*window, "RDBFFFUELL");
        window->CHKPBSAVE();
        const QList<int> images = tabImages(*window);
        for (int position = 5; position <= 9; ++position)
            EXPECT_EQ(images.at(position - 1), kRed) << position;
        EXPECT_EQ(images.at(1), kGreen) << "the area page itself";

        // Back at the mode the record was read with: nothing left to save.
        EXPECT_EQ(table(*window).valueTrimmed(catalogue::field::MODE).toString(), QStringLiteral("FL_FL"));
        EXPECT_FALSE(saveButtonOn(*window));
        EXPECT_EQ(storedValue(kPlain, catalogue::field::MODE).toString(), QStringLiteral("FL_FL")) << "nothing saved";
    });
}

} // namespace
