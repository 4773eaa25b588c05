// The plan's geometry and the texts that name a grid position: the input
// check's "Y3.5通 X2.0" and "X3,Y3.5", the result tables' and line lists'
// "X2.50", the 30 kN warning's "X3-Y3.5".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/model.h"
#include "core/model/plan_geometry.h"

namespace rk {
namespace {

TEST(PlanGeometryTest, TheAreasFollowFromTheGrid) {
    static_assert(kPlanLeft == 72 && kPlanRight == 756 && kPlanTop == 36 && kPlanBottom == 1260);
    static_assert(kRectLeft == 36 && kRectRight == 756 && kRectTop == 36 && kRectBottom == 1296);
    static_assert(kModuleAreaPx == 1296);
    // X19 and Y34 are the plan area's right and top.
    EXPECT_EQ(GridNumber(GridAxis::X, kPlanRight), kLastGridX);
    EXPECT_EQ(GridNumber(GridAxis::Y, kPlanTop), kLastGridY);
    // The rectangle area reaches one module past X0 and Y0.
    EXPECT_EQ(GridNumber(GridAxis::X, kRectLeft), -1);
    EXPECT_EQ(GridNumber(GridAxis::Y, kRectBottom), -1);
}

TEST(PlanGeometryTest, GridTextWritesTheAxisAndTheModulesFromX0OrY0) {
    struct Case {
        GridAxis axis;
        Real pos;
        std::string_view pattern;
        const char* expected;
    };
    const Case cases[] = {
        // Two decimals, as the result tables and line lists write them.
        {GridAxis::X, 72, "0.00", "X0.00"},            // on X0
        {GridAxis::X, 162, "0.00", "X2.50"},           // 90 / 36 = 2.5
        {GridAxis::X, 756, "0.00", "X19.00"},          // the plan's right edge
        {GridAxis::X, 73, "0.00", "X0.03"},            // 1 / 36 = 0.0277...
        {GridAxis::X, 90.5L, "0.00", "X0.51"},         // 18.5 / 36 = 0.5138...
        {GridAxis::X, 54, "0.00", "X-0.50"},           // half a module left of X0
        {GridAxis::X, 0, "0.00", "X-2.00"},            // -72 / 36
        {GridAxis::X, 100000, "0.00", "X2775.78"},     // 99928 / 36 = 2775.777...
        {GridAxis::X, -100000, "0.00", "X-2779.78"},   // -100072 / 36 = -2779.777...
        {GridAxis::Y, 1152, "0.00", "Y3.00"},          // 108 / 36 = 3
        {GridAxis::Y, 1260, "0.00", "Y0.00"},          // on Y0
        {GridAxis::Y, 36, "0.00", "Y34.00"},           // the plan's top
        // One decimal, as the input check writes a wall's start.
        {GridAxis::Y, 1134, "0.0", "Y3.5"},            // 126 / 36 = 3.5
        {GridAxis::X, 144, "0.0", "X2.0"},             // 72 / 36 = 2
        {GridAxis::Y, 1296, "0.0", "Y-1.0"},           // one module below Y0
        {GridAxis::Y, 1278, "0.0", "Y-0.5"},           // -18 / 36
        {GridAxis::Y, 1269, "0.0", "Y-0.3"},           // -9 / 36 = -0.25, half away from zero
        {GridAxis::Y, 1262, "0.0", "Y-0.1"},           // -2 / 36 = -0.0555...
        {GridAxis::Y, 1261, "0.0", "Y0.0"},            // -1 / 36 rounds to zero, without a sign
        {GridAxis::X, 81, "0.0", "X0.3"},              // 9 / 36 = 0.25, half away from zero
        // The general format, as the adjacency finding and the 30 kN warning write them.
        {GridAxis::X, 180, kGeneralFormat, "X3"},      // 108 / 36 = 3
        {GridAxis::Y, 1134, kGeneralFormat, "Y3.5"},
        {GridAxis::X, 54, kGeneralFormat, "X-0.5"},
        {GridAxis::Y, 1305, kGeneralFormat, "Y-1.25"}, // -45 / 36
        {GridAxis::X, 73, kGeneralFormat, "X0.0277777777777778"},        // 1 / 36 to 15 digits
        {GridAxis::Y, 100000, kGeneralFormat, "Y-2742.77777777778"},     // -98740 / 36
        {GridAxis::X, -100000, kGeneralFormat, "X-2779.77777777778"},    // -100072 / 36
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridText(c.axis, c.pos, c.pattern), c.expected)
            << (c.axis == GridAxis::X ? "X" : "Y") << " at " << static_cast<double>(c.pos) << " with \""
            << c.pattern << "\"";
}

TEST(PlanGeometryTest, GridNumberOfAnIntegerPositionIsTheIntegerDifferenceOverTheModule) {
    // The input check once took the difference in integers before dividing;
    // in long double the difference of two such integers is exact, so every
    // coordinate an element may have gives the same number either way.
    for (int64_t v = kCoordMin; v <= kCoordMax; ++v) {
        const Real p = static_cast<Real>(v);
        ASSERT_EQ(GridNumber(GridAxis::X, p), static_cast<Real>(v - 72) / 36) << v;
        ASSERT_EQ(GridNumber(GridAxis::Y, p), static_cast<Real>(1260 - v) / 36) << v;
    }
    for (int64_t v : {int64_t{INT32_MIN}, int64_t{INT32_MAX}}) {
        const Real p = static_cast<Real>(v);
        EXPECT_EQ(GridNumber(GridAxis::X, p), static_cast<Real>(v - 72) / 36) << v;
        EXPECT_EQ(GridNumber(GridAxis::Y, p), static_cast<Real>(1260 - v) / 36) << v;
    }
}

}  // namespace
}  // namespace rk
