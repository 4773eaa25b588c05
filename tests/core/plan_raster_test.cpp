// The plan rasters, the 200 % conversions, the two areas and the slots a
// loop over a register visits.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/edit/raster.h"
#include "core/model/slots.h"
#include "core/model/model.h"
#include "checked.h"

namespace rk {
namespace {

// Each case pairs a snap function with an input and the point it must give. The plan X raster at
// 100 % runs from 72 to 756 in steps of 18. So 81, exactly halfway between 72 and 90, goes down to
// 72, while 82 goes up to 90. Inputs of -5 and 900 clamp to the two ends.
TEST(PlanRasterTest, SnapFunctionsClampAndRoundHalvesDown) {
    struct Case {
        const char* fn;
        int (*snap)(int);
        int v, expected;
    };
    // At 200 % the step is 12, so SnapPlanX200 maps 150, halfway between 144 and 156, to 144. The
    // rectangle rasters reach further out: SnapRectX100(0) gives 36 and SnapRectY200(3000) gives
    // 2592. The last two rows check that the extremes of int clamp instead of wrapping.
    const Case cases[] = {
        {"SnapPlanX100", SnapPlanX100, -5, 72},      {"SnapPlanX100", SnapPlanX100, 72, 72},
        {"SnapPlanX100", SnapPlanX100, 81, 72},      {"SnapPlanX100", SnapPlanX100, 82, 90},
        {"SnapPlanX100", SnapPlanX100, 747, 738},    {"SnapPlanX100", SnapPlanX100, 748, 756},
        {"SnapPlanX100", SnapPlanX100, 900, 756},    {"SnapPlanY100", SnapPlanY100, 45, 36},
        {"SnapPlanY100", SnapPlanY100, 46, 54},      {"SnapPlanY100", SnapPlanY100, 1251, 1242},
        {"SnapPlanY100", SnapPlanY100, 1252, 1260},  {"SnapPlanY100", SnapPlanY100, 1300, 1260},
        {"SnapPlanX200", SnapPlanX200, 150, 144},    {"SnapPlanX200", SnapPlanX200, 151, 156},
        {"SnapPlanX200", SnapPlanX200, 1600, 1512},  {"SnapPlanY200", SnapPlanY200, 78, 72},
        {"SnapPlanY200", SnapPlanY200, 79, 84},      {"SnapPlanY200", SnapPlanY200, 2526, 2520},
        {"SnapPlanY200", SnapPlanY200, 2600, 2520},  {"SnapRectX100", SnapRectX100, 0, 36},
        {"SnapRectX100", SnapRectX100, 45, 36},      {"SnapRectX100", SnapRectX100, 46, 54},
        {"SnapRectX100", SnapRectX100, 757, 756},    {"SnapRectY100", SnapRectY100, 1288, 1296},
        {"SnapRectY100", SnapRectY100, 1287, 1278},  {"SnapRectX200", SnapRectX200, -100, 72},
        {"SnapRectX200", SnapRectX200, 78, 72},      {"SnapRectX200", SnapRectX200, 79, 84},
        {"SnapRectY200", SnapRectY200, 2526, 2520},  {"SnapRectY200", SnapRectY200, 2527, 2532},
        {"SnapRectY200", SnapRectY200, 2587, 2592},  {"SnapRectY200", SnapRectY200, 3000, 2592},
        {"SnapPlanX100", SnapPlanX100, INT32_MIN, 72}, {"SnapRectY200", SnapRectY200, INT32_MAX, 2592},
    };
    // The function name and the input go into the failure message, so a failing row can be told
    // apart from the others.
    for (const Case& c : cases) EXPECT_EQ(c.snap(c.v), c.expected) << c.fn << "(" << c.v << ")";
}

TEST(PlanRasterTest, PressBelowAndLeftOfThePlanSnapsByRaster) {
    // The rectangle raster reaches x 36 and y 1296, the plan raster only 72 and 1260.
    EXPECT_EQ((Point{SnapRectX100(40), SnapRectY100(1290)}), (Point{36, 1296}));
    EXPECT_EQ((Point{SnapPlanX100(40), SnapPlanY100(1290)}), (Point{72, 1260}));
    // At 200 % the same press (80, 2580) on both rasters.
    EXPECT_EQ((Point{SnapRectX200(80), SnapRectY200(2580)}), (Point{84, 2580}));
    // 80 lies past 78, the midpoint of 72 and 84, so the rectangle raster rounds it up to 84. The
    // plan raster instead clamps x to 144 and y to 2520.
    EXPECT_EQ((Point{SnapPlanX200(80), SnapPlanY200(2580)}), (Point{144, 2520}));
}

// Model200 halves a 200 % screen point and Screen200 doubles a model point, so even screen values
// convert exactly both ways.
TEST(PlanRasterTest, ConversionsBetween200AndModel) {
    EXPECT_EQ(Model200({864, 2088}), (Point{432, 1044}));  // on the 100 % raster too
    EXPECT_EQ(Model200({876, 2100}), (Point{438, 1050}));  // between 100 % raster points
    EXPECT_EQ(Screen200({432, 1044}), (Point{864, 2088}));
    EXPECT_EQ(Screen200({438, 1050}), (Point{876, 2100}));
    EXPECT_EQ(Screen200({72, 36}), (Point{144, 72}));
    // Odd screen values: the half is rounded to even.
    //   X 145: 0.5 -> 0;  147: 1.5 -> 2;  149: 2.5 -> 2;  143: -0.5 -> 0;  141: -1.5 -> -2
    EXPECT_EQ(ModelX200(145), 72);
    EXPECT_EQ(ModelX200(147), 74);
    EXPECT_EQ(ModelX200(149), 74);
    EXPECT_EQ(ModelX200(143), 72);
    EXPECT_EQ(ModelX200(141), 70);
    //   Y 73: 0.5 -> 0;  75: 1.5 -> 2
    EXPECT_EQ(ModelY200(73), 36);
    EXPECT_EQ(ModelY200(75), 38);
    // Every raster point at 200 % converts to its half and back.
    for (int X = 72; X <= 1512; X += 12) EXPECT_EQ(ScreenX200(ModelX200(X)), X);
    for (int Y = 72; Y <= 2592; Y += 12) EXPECT_EQ(ScreenY200(ModelY200(Y)), Y);
}

// The expectations place the plan area at x 72..756, y 36..1260 and the rectangle area at x
// 36..756, y 36..1296, with both edges included. (71, 600) and (400, 1261) lie only in the
// rectangle area, while (35, 600) and (757, 600) lie in neither.
TEST(PlanRasterTest, PlanAndRectangleAreas) {
    struct Case {
        int x, y;
        bool plan, rect;
    };
    const Case cases[] = {
        {72, 36, true, true},     {756, 1260, true, true}, {71, 600, false, true}, {36, 1296, false, true},
        {400, 1261, false, true}, {35, 600, false, false}, {757, 600, false, false},
        {400, 35, false, false},  {400, 1297, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InPlanArea(c.x, c.y), c.plan) << c.x << "," << c.y;
        EXPECT_EQ(InRectArea(c.x, c.y), c.rect) << c.x << "," << c.y;
    }
}

// Copies the indices that UsedSlots yields into a vector, so a whole visit can be compared in one
// expectation.
template <class Reg>
std::vector<int> Visited(const Reg& r) {
    std::vector<int> v;
    for (int i : UsedSlots(r)) v.push_back(i);
    return v;
}

// A negative or zero count visits nothing. A count above the capacity stops at the capacity, so
// 150 walls give slots 1..100 and 21 rectangles give only 20 slots.
TEST(PlanRasterTest, UsedSlotsStopAtTheCapacityAndSkipNonPositiveCounts) {
    LineRegister100 walls;
    walls.count = -3;
    EXPECT_TRUE(Visited(walls).empty());
    walls.count = 0;
    EXPECT_TRUE(Visited(walls).empty());
    walls.count = 3;
    EXPECT_EQ(Visited(walls), (std::vector<int>{1, 2, 3}));
    walls.count = 150;  // beyond the capacity: slots 1..100, never 101
    const std::vector<int> all = Visited(walls);
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 100);

    RectRegister rects;
    rects.count = 21;
    EXPECT_EQ(Visited(rects).size(), 20u);
    ColumnRegister columns;
    // A count of 200 reaches slot 200 in the column register.
    columns.count = 200;
    EXPECT_EQ(test::Last(Visited(columns)), 200);
}

}  // namespace
}  // namespace rk
