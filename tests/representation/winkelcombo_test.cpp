/*
 * Checks that WINKELCOMBO starts as an editable list of whole angles in 30-degree steps, that
 * FILLWINKEL refills it with another step, and that a typed angle becomes the current text without
 * joining the list.
 */
#include "representation/winkelcombo.h"

#include <gtest/gtest.h>

#include <QLineEdit>

TEST(WinkelComboTest, FillsWholeAnglesRightAlignedInThreeCharacters)
{
    WINKELCOMBO angles(nullptr);
    ASSERT_EQ(angles.count(), 12);
    EXPECT_EQ(angles.itemText(0), QStringLiteral("  0"));
    EXPECT_EQ(angles.itemText(1), QStringLiteral(" 30"));
    EXPECT_EQ(angles.itemText(11), QStringLiteral("330"));
    EXPECT_EQ(angles.currentText(), QStringLiteral("  0"));
    EXPECT_TRUE(angles.isEditable());

    // The finer step replaces the items instead of adding to them.
    angles.FILLWINKEL(15);
    // 360 / 15 gives 24 items from 0 to 345, and the first 12 are gone rather than kept.
    ASSERT_EQ(angles.count(), 24);
    EXPECT_EQ(angles.itemText(1), QStringLiteral(" 15"));
    EXPECT_EQ(angles.itemText(23), QStringLiteral("345"));
}

TEST(WinkelComboTest, TypedAngleIsTheValueAndStaysOutOfTheList)
{
    WINKELCOMBO angles(nullptr);
    angles.lineEdit()->setText(QStringLiteral("45"));
    emit angles.lineEdit()->returnPressed();
    EXPECT_EQ(angles.currentText(), QStringLiteral("45"));
    EXPECT_EQ(angles.count(), 12);
}
