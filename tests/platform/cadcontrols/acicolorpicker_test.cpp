#include "platform/cadcontrols/acicolorpicker.h"
#include "platform/cadcontrols/acipalette.h"
#include "platform/cadcontrols/acipalettepanel.h"
#include "platform/cadcontrols/aciswatchgrid.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "qtprinters.h"

using namespace cadcontrols;

namespace {

QPushButton *metaButton(const AciColorPicker &picker, const char *name)
{
    return picker.paletteWindow()->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

TEST(AciColorPicker, TheLogicalColoursAreOfferedOnlyWithAllowMetaColor)
{
    AciColorPicker picker;
    picker.show();
    for (const bool allow : {false, true, false}) {
        picker.AllowMetaColor(allow);
        QTest::mousePress(&picker, Qt::LeftButton);
        ASSERT_TRUE(picker.paletteWindow()->isVisible());
        EXPECT_EQ(metaButton(picker, "ByLayer")->isVisible(), allow);
        EXPECT_EQ(metaButton(picker, "ByBlock")->isVisible(), allow);
        picker.paletteWindow()->hide();
    }
}

TEST(AciColorPicker, SettingTheSelectionFromCodeIsNoChoice)
{
    AciColorPicker picker;
    const QSignalSpy changes(&picker, &AciColorPicker::OnSelChange);
    for (const int colour : {0, 1, 255, 256}) {
        picker.SetSelColorIndex(colour);
        EXPECT_EQ(picker.GetSelColorIndex(), colour);
    }
    for (const int outside : {-1, 257}) {
        picker.SetSelColorIndex(outside);
        EXPECT_EQ(picker.GetSelColorIndex(), 256);
    }
    picker.AddColorIndex(30);
    EXPECT_EQ(picker.GetSelColorIndex(), 256);
    EXPECT_EQ(changes.count(), 0);
}

TEST(AciColorPicker, AChoiceInThePaletteSelectsItClosesThePaletteAndIsReportedOnce)
{
    AciColorPicker picker;
    picker.AllowMetaColor(true);
    picker.show();
    const QSignalSpy changes(&picker, &AciColorPicker::OnSelChange);

    QTest::mousePress(&picker, Qt::LeftButton);
    AciSwatchGrid *grid = picker.paletteWindow()->grid();
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->swatchRect(131).center());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(picker.GetSelColorIndex(), 131);
    EXPECT_FALSE(picker.paletteWindow()->isVisible());

    picker.showPalette();
    QTest::mouseClick(metaButton(picker, "ByLayer"), Qt::LeftButton);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(picker.GetSelColorIndex(), 256);

    // Escape closes the palette without a choice.
    picker.showPalette();
    QTest::keyClick(picker.paletteWindow(), Qt::Key_Escape);
    EXPECT_FALSE(picker.paletteWindow()->isVisible());
    EXPECT_EQ(changes.count(), 2);
}

TEST(AciPalette, TheAnchorsOfTheColourIndex)
{
    EXPECT_EQ(aciColor(1), QColor(255, 0, 0));
    EXPECT_EQ(aciColor(10), QColor(255, 0, 0));
    const QColor paler = aciColor(11);
    EXPECT_EQ(paler.red(), 255);
    EXPECT_GT(paler.green(), 0);
    EXPECT_EQ(paler.green(), paler.blue());
    EXPECT_EQ(aciColor(7), QColor(255, 255, 255));
    for (int grey = 250; grey <= 255; ++grey) {
        const QColor colour = aciColor(grey);
        EXPECT_TRUE(colour.red() == colour.green() && colour.green() == colour.blue()) << grey;
        if (grey > 250) {
            EXPECT_GT(colour.red(), aciColor(grey - 1).red()) << grey;
        }
    }
    // Each hue column: five brightness steps going darker, each in full and half saturation.
    for (int hue = 0; hue < 24; ++hue) {
        for (int step = 0; step < 5; ++step) {
            const int full = 10 + 10 * hue + 2 * step;
            EXPECT_EQ(aciColor(full).saturation(), 255) << full;
            EXPECT_LT(aciColor(full + 1).saturation(), 255) << full + 1;
            if (step > 0) {
                EXPECT_LT(aciColor(full).value(), aciColor(full - 2).value()) << full;
            }
        }
        EXPECT_NEAR(aciColor(10 + 10 * hue).hue(), 15 * hue, 1) << hue;
    }
    EXPECT_EQ(aciText(0), "VonBlock");
    EXPECT_EQ(aciText(256), "VonLayer");
    EXPECT_EQ(aciText(8), "Farbe 8");
}

TEST(AciPalette, EverySwatchHasAPlaceOfItsOwnInsideTheGrid)
{
    AciSwatchGrid grid;
    grid.resize(grid.sizeHint());
    const QRect area = grid.rect();
    for (int index = 1; index <= 255; ++index) {
        const QRect swatch = grid.swatchRect(index);
        ASSERT_FALSE(swatch.isEmpty()) << index;
        EXPECT_TRUE(area.contains(swatch)) << index;
        EXPECT_EQ(grid.indexAt(swatch.center()), index);
    }
    EXPECT_TRUE(grid.swatchRect(0).isEmpty());
    EXPECT_TRUE(grid.swatchRect(256).isEmpty());
}
