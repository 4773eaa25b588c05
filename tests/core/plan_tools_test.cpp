// The tool panel state.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/edit/tools.h"

namespace rk {
namespace {

TEST(PlanToolsTest, StateAtCreation) {
    const PlanTools t;
    for (int n : kToolButtonNumbers) {
        const bool enabled = (n >= 1 && n <= 4) || (n >= 51 && n <= 54);
        EXPECT_EQ(t.SpeedButton(n), (ToolButton{enabled, false})) << "SpeedButton" << n;
    }
    for (int n : kToolListNumbers) EXPECT_EQ(t.ListBox(n), (ToolList{false, clBtnFace, -1})) << "ListBox" << n;
    EXPECT_FALSE(t.RadioButton1);
    EXPECT_FALSE(t.RadioButton2);
    EXPECT_EQ(t.ActivePage, 2);
    EXPECT_EQ(t.pressedTool(), 0);
}

TEST(PlanToolsTest, ControlsAreReachedByTheirNumbers) {
    PlanTools t;
    // Each number reaches its own slot in the fixed order.
    for (size_t k = 0; k < kToolButtonNumbers.size(); ++k) EXPECT_EQ(ToolButtonIndex(kToolButtonNumbers[k]), int(k));
    for (size_t k = 0; k < kToolListNumbers.size(); ++k) EXPECT_EQ(ToolListIndex(kToolListNumbers[k]), int(k));
    for (int n : {0, 11, 13, 50, 60, -1}) {
        EXPECT_THROW(t.SpeedButton(n), std::out_of_range) << n;
        if (n != 11) {
            EXPECT_THROW(t.ListBox(n), std::out_of_range) << n;
        }
    }
    EXPECT_NO_THROW(t.ListBox(11));  // ListBox11 (mud walls) exists, SpeedButton11 is the zoom button

    t.ListBox(53).ItemIndex = 4;
    t.ListBox(12).ItemIndex = 5;
    EXPECT_EQ(t.item(53), 4);
    EXPECT_EQ(t.item(12), 5);
    EXPECT_EQ(t.lists[14].ItemIndex, 4);  // ListBox53 is the 15th list
    EXPECT_EQ(t.lists[11].ItemIndex, 5);

    t.SpeedButton(56).Down = true;
    EXPECT_TRUE(t.down(56));
    EXPECT_EQ(t.buttons[15].Down, true);  // SpeedButton56 is the 16th button
    EXPECT_EQ(t.pressedTool(), 56);
    t.SpeedButton(7).Down = true;  // the first in the fixed order wins
    EXPECT_EQ(t.pressedTool(), 7);
}

TEST(PlanToolsTest, RadioButtonsExcludeEachOther) {
    PlanTools t;
    t.checkRadio(1);
    EXPECT_TRUE(t.RadioButton1);
    EXPECT_FALSE(t.RadioButton2);
    t.checkRadio(2);
    EXPECT_FALSE(t.RadioButton1);
    EXPECT_TRUE(t.RadioButton2);
    EXPECT_THROW(t.checkRadio(3), std::out_of_range);
    EXPECT_TRUE(t.RadioButton2);
}

}  // namespace
}  // namespace rk
