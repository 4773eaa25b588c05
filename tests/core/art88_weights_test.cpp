// Article 88 weight method: unit weights of the 25 parts from the unit-load
// boxes, the roof pitch and the snow depth; part areas from the registers,
// storey heights, gable slopes and eaves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/art88_weights.h"
#include "core/text/numtext.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::At;
using test::GX;
using test::GY;

// Builds a project with the given storey count and plan number "0". Heights, slopes and eaves then
// come from p.Now unless a test sets another plan number.
std::unique_ptr<Project> NewProject(int storeys) {
    auto p = test::NewProject(storeys);
    p->GeneralItems[1] = "0";
    return p;
}

// Both helpers read only the Value column. The Spare column is checked on its own wherever a test
// needs it to be zero.
Real Weight(const Project& p, Art88Part part) { return p.Art88UnitWeights[part][Art88Column::Value]; }
Real Area(const Project& p, Art88Part part) { return p.Art88PartAreas[part][Art88Column::Value]; }

// Part i, for the tests that walk all parts.
Art88Part Part(int i) { return static_cast<Art88Part>(i); }

// ================================================================ unit weights

struct Weights : ::testing::Test {
    // Each test gets a fresh two-storey project, and p refers into the owned object so the
    // routines can take a plain Project.
    std::unique_ptr<Project> owner = NewProject(2);
    Project& p = *owner;
    GeneralItemsForm f = DefaultGeneralItemsForm();  // roofs 0.70, outer walls 1.00, inner walls 0.35, floor 0.60
    void Run() { CalcUnitWeights(p, f); }
};

// A roof weight is the box value times sqrt(1 + (pitch/10)^2), rounded to two decimals. For
// example, 0.70 at pitch 4.0 gives 0.70 x 1.07703 = 0.7539, which rounds to 0.75. A negative plan
// number uses angle 0, so the box value comes through unchanged.
TEST_F(Weights, RoofsPerPlanRoundedToTwoDecimalsByPitchAndPlanNumber) {
    struct Case {
        const char* what;
        const char* plan;
        Real slopeNow, slopeAfter;
        int roofIndex;            // -1: typed
        const char* typed;
        Real expected;            // part 1 and, with the same box in ComboBox61, part 14
    };
    const Case cases[] = {
        {"pitch 4.0, 0.95 / 0.92848 = 1.0232", "0", 4.0L, 0, 2, "", 1.02L},
        {"pitch 6.0, 0.70 x 1.16619 = 0.8163", "0", 6.0L, 0, 1, "", 0.82L},
        {"typed 1.20 at pitch 4.0 = 1.2924", "0", 4.0L, 0, -1, "1.20", 1.29L},
        {"plan 0 takes the current pitch: 0.70 x 1.07703", "0", 4.0L, 6.0L, 1, "", 0.75L},
        {"plan 2 takes the pitch after reinforcement", "2", 4.0L, 6.0L, 1, "", 0.82L},
        {"plan -1: angle 0, the box value", "-1", 4.0L, 6.0L, 3, "", 1.50L},
        {"plan -5 counts as not entered too", "-5", 4.0L, 6.0L, 2, "", 0.95L},
        {"pitch 20 (63.4 degrees): 0.70 x 2.23607", "0", 20.0L, 0, 1, "", 1.57L},
        {"blank entry", "0", 4.0L, 0, 0, "", 0.0L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plan number chooses which pitch is read: "0" reads p.Now, "2" reads p.After, and any
        // negative number reads neither.
        p.GeneralItems[1] = c.plan;
        p.Now.GableSlope2F = p.Now.GableSlope1F = c.slopeNow;
        p.After.GableSlope2F = p.After.GableSlope1F = c.slopeAfter;
        // Boxes 57 and 61 get the same entry, so parts 1 and 14 (Roof2F and Roof1F) must come out
        // equal in every case.
        for (int n : {57, 61}) {
            if (c.roofIndex >= 0) SetComboIndex(f, n, c.roofIndex);
            else SetComboTyped(f, n, c.typed);
        }
        Run();
        EXPECT_EQ(Weight(p, Art88Part::Roof2F), c.expected);
        EXPECT_EQ(Weight(p, Art88Part::Roof1F), c.expected);
    }
}

TEST_F(Weights, WallsFloorAndLiveLoadsAsTheyAre) {
    // One box fills several parts. Typed 0.75 in box 58 appears at parts 2, 4 and 8; index 2 of
    // box 59 (0.95) at 3, 5 and 9; 0.333 typed in box 63 at 11 and 13.
    SetComboTyped(f, 58, "0.75");
    SetComboIndex(f, 59, 2);
    SetComboIndex(f, 62, 1);
    SetComboTyped(f, 63, "0.333");
    Run();
    // Index 0 is unused because parts run from 1 to 25. Parts 17 to 25 hold fixed live-load values
    // taken from no box. expected[14] is never compared, because Roof1F is skipped in the loop.
    const Real expected[26] = {0,     0,     0.75L, 0.95L, 0.75L, 0.95L, 0.4L, 0,    0.75L, 0.95L,
                               0.60L, 0.333L, 0.60L, 0.333L, 0,   0.60L, 0,    0.3L, 0.6L,  0.4L,
                               0.8L,  1.1L,  1.3L,  1.6L,  2.1L,  4.9L};
    for (int i = 2; i <= 25; ++i) {
        if (Part(i) == Art88Part::Roof1F) continue;
        EXPECT_EQ(Weight(p, Part(i)), expected[i]) << "part " << i;
    }
    // At the default pitch of 0 the slope factor is 1, so Roof2F keeps the default 0.70 unrounded.
    EXPECT_EQ(Weight(p, Art88Part::Roof2F), 0.70L);  // pitch 0
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(p.Art88UnitWeights[Part(i)][Art88Column::Spare], 0) << i;
}

TEST_F(Weights, OneStoreyReadsNoSecondStoreyBoxAndTakesTheFloorAsFixed) {
    p.StoreyCount = 1;
    // These boxes hold text that cannot convert, yet no ConvertError is thrown. That shows none of
    // the second-storey boxes is read when there is one storey.
    for (int n = 57; n <= 60; ++n) SetComboTyped(f, n, "not read");
    Run();
    for (Art88Part i : {Art88Part::Roof2F, Art88Part::GableOuter2F, Art88Part::GableInner2F,
                        Art88Part::OuterWall2FUpper, Art88Part::Partition2FUpper, Art88Part::AtticStorage2F,
                        Art88Part::OuterWall2FLower, Art88Part::Partition2FLower})
        EXPECT_EQ(Weight(p, i), 0) << static_cast<int>(i);
    // With one storey the floor weight is a fixed 0.6. With two storeys box 60 is read instead,
    // and its blank index 0 gives the 0 checked below.
    EXPECT_EQ(Weight(p, Art88Part::Floor), 0.6L);
    EXPECT_EQ(Weight(p, Art88Part::OuterWall1FUpper), 1.00L);
    EXPECT_EQ(Weight(p, Art88Part::GableInner1F), 0.35L);
    EXPECT_EQ(Weight(p, Art88Part::LiveBalcony), 0.3L);
    EXPECT_EQ(Weight(p, Art88Part::LiveStorage), 4.9L);

    p.StoreyCount = 2;
    SetComboIndex(f, 60, 0);
    for (int n = 57; n <= 59; ++n) SetComboIndex(f, n, 1);
    Run();
    EXPECT_EQ(Weight(p, Art88Part::Floor), 0);  // the blank floor entry
}

// The snow weight is sqrt(cos(1.5 atan(pitch/10))) x 1.575 at 150 cm. At pitch 4.0: atan 0.4 =
// 21.8 degrees, times 1.5 is 32.7 degrees, cos = 0.8414, sqrt = 0.9173, and x 1.575 = 1.4448. At
// pitch 20, 1.5 x 63.4 = 95.1 degrees has a negative cosine, so the weight must be 0 rather than
// NaN.
TEST_F(Weights, Snow) {
    struct Case {
        const char* what;
        int storeys, snowCase, depth;
        const char* plan;
        Real slope;
        const char* snowText;  // both snow parts, "0.0000"
    };
    const Case cases[] = {
        {"pitch 4.0, 150 cm: 1.4448", 2, 1, 150, "0", 4.0L, "1.4448"},
        {"one storey has snow on both roofs too", 1, 1, 150, "0", 4.0L, "1.4448"},
        {"no storey count: only the snow parts", 0, 1, 150, "0", 4.0L, "1.4448"},
        {"without snow", 2, 0, 150, "0", 4.0L, "0.0000"},
        {"一般地", 2, 1, 0, "0", 4.0L, "0.0000"},
        {"plan -1: sqrt(cos 0) = 1, 10.5 x 1.5", 2, 1, 150, "-1", 4.0L, "1.5750"},
        {"pitch above 60 degrees holds no snow", 2, 1, 190, "0", 20.0L, "0.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.StoreyCount = c.storeys;
        p.SnowCase = c.snowCase;
        p.SnowDepthCm = c.depth;
        p.GeneralItems[1] = c.plan;
        p.Now.GableSlope2F = p.Now.GableSlope1F = c.slope;
        Run();
        EXPECT_EQ(FormatFloat("0.0000", Weight(p, Art88Part::Snow2F)), c.snowText);
        EXPECT_EQ(FormatFloat("0.0000", Weight(p, Art88Part::Snow1F)), c.snowText);
        EXPECT_FALSE(std::isnan(Weight(p, Art88Part::Snow2F)));
        // With a storey count of 0, only the two snow parts receive weights; every other part
        // stays 0.
        if (c.storeys == 0) {
            for (int i = 1; i <= 25; ++i)
                if (Part(i) != Art88Part::Snow2F && Part(i) != Art88Part::Snow1F) {
                    EXPECT_EQ(Weight(p, Part(i)), 0) << i;
                }
        }
    }
    // The snow load is not rounded: sqrt(cos(1.5 atan 0.4)) x 30 x 0.35 x 1.5.
    p.StoreyCount = 2;
    // Each snow part reads its own storey's pitch: Snow2F uses 4.0 and Snow1F uses 6.0. The 100 cm
    // case scales 1.575 down to 1.05, and 1.05 x sqrt(cos(46.44 degrees)) = 0.87159.
    p.SnowCase = 1;
    p.SnowDepthCm = 150;
    p.GeneralItems[1] = "0";
    p.Now.GableSlope2F = 4.0L;
    p.Now.GableSlope1F = 6.0L;
    Run();
    EXPECT_NEAR(static_cast<double>(Weight(p, Art88Part::Snow2F)), 1.444791760342434, 1e-14);
    p.SnowDepthCm = 100;
    Run();
    EXPECT_NEAR(static_cast<double>(Weight(p, Art88Part::Snow1F)), 0.8715901552173575, 1e-14);
}

TEST_F(Weights, ATextThatIsNotANumberLeavesEveryWeightAsItWas) {
    // Every weight is preset to 9 so that any partial write before the failure would show.
    for (int i = 1; i <= 25; ++i) p.Art88UnitWeights[Part(i)][Art88Column::Value] = 9;
    struct Case {
        const char* what;
        const char* plan;
        int box;
        const char* typed;
    };
    const Case cases[] = {{"typed roof", "0", 57, "abc"},       {"typed empty inner wall", "0", 63, ""},
                          {"plan number 1.5", "1.5", 0, nullptr}, {"plan number empty", "", 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeneralItemsForm form = DefaultGeneralItemsForm();
        if (c.box) SetComboTyped(form, c.box, c.typed);
        p.GeneralItems[1] = c.plan;
        EXPECT_THROW(CalcUnitWeights(p, form), ConvertError);
        for (int i = 1; i <= 25; ++i) EXPECT_EQ(Weight(p, Part(i)), 9) << i;
    }
}

// ================================================================ part areas

struct Areas : ::testing::Test {
    std::unique_ptr<Project> owner = NewProject(2);
    Project& p = *owner;
    void Run() { CalcWeightAreas(p); }
    // count is raised before the write, so registers fill from index 1 upward. code1 is the
    // specification code by which the area routines sort records.
    static void Add(RectRegister& reg, int i1, int j1, int i2, int j2, int code1) {
        ++reg.count;
        reg[reg.count] = TPlanRect{GX(i1), GY(j1), GX(i2), GY(j2), code1, 12, 0};
    }
    static void AddX(LineRegister100& reg, int i1, int i2, int j, int code1) {
        ++reg.count;
        reg[reg.count] = TPlanSegment{GX(i1), GY(j), GX(i2), GY(j), code1, 0, 0};
    }
    // From j1 up to j2 (j1 < j2): Y1 is the lower end.
    static void AddY(LineRegister100& reg, int i, int j1, int j2, int code1) {
        ++reg.count;
        reg[reg.count] = TPlanSegment{GX(i), GY(j1), GX(i), GY(j2), code1, 0, 0};
    }
    // FloorSpecRects holds both floor and roof records; code1 tells them apart (8 to 11 are roofs
    // here; 1, 2, 5 and 7 are floors).
    RectRegister& FloorSpec(int storey) { return p.plan(storey).FloorSpecRects; }
};

// The area a value is checked against: a hand-worked decimal, to 1e-12.
#define EXPECT_AREA(value, expected) EXPECT_NEAR(static_cast<double>(value), (expected), 1e-12)

// Roof area = plan modules x module^2 + outline length x eaves overhang. With module 910, one
// module is 0.8281 m2 and 0.91 m of outline. An edge shared by two roof rectangles drops out of
// both outlines, but touching corners and collinear edges that do not meet do not.
TEST_F(Areas, RoofOfTheSecondStoreyWithItsEavesStrip) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 5>> rects;  // i1, j1, i2, j2, code1
        double expected;
    };
    const Case cases[] = {
        // 60 x 0.8281 = 49.686; outline 32 modules = 29.12 m x 0.6
        {"10 x 6 modules", {{0, 0, 10, 6, 8}}, 67.158},
        // 99.372 + 52 modules 47.32 m x 0.6
        {"two sharing their 6-module edge", {{0, 0, 10, 6, 9}, {10, 0, 20, 6, 11}}, 127.764},
        {"the same, the right one first", {{10, 0, 20, 6, 11}, {0, 0, 10, 6, 9}}, 127.764},
        // 49.686 + 24.843 (30 modules), outline 32 + 26 = 58 modules less 2 x 10 shared: 38 -> 34.58 m x 0.6
        {"a 10 x 3 on the upper side of a 10 x 6, lower edge on upper edge", {{0, 0, 10, 6, 8}, {0, 6, 10, 9, 8}},
         49.686 + 24.843 + 34.58 * 0.6},
        {"the same, the upper one first", {{0, 6, 10, 9, 8}, {0, 0, 10, 6, 8}}, 49.686 + 24.843 + 34.58 * 0.6},
        // edges on one grid line (x = 10) that do not meet: 2 x (49.686 + 29.12 x 0.6)
        {"edges on one line without meeting", {{0, 0, 10, 6, 8}, {10, 7, 20, 13, 8}}, 2 * 67.158},
        {"corners touching only", {{0, 0, 10, 6, 8}, {10, 6, 20, 12, 8}}, 2 * 67.158},
        // floor specifications before and between the roofs are not roofs
        {"floor records between the roof records",
         {{20, 0, 30, 6, 1}, {0, 0, 10, 6, 8}, {30, 0, 40, 6, 7}, {10, 0, 20, 6, 10}},
         127.764},
        {"no roof", {{0, 0, 10, 6, 1}}, 0.0},
    };
    // The overhang is set once for all cases; only the register is reset per case.
    p.Now.EavesOverhang2F = 0.6L;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty register has count 0, so each case starts from nothing.
        FloorSpec(Storey2F) = RectRegister{};
        for (const auto& r : c.rects) Add(FloorSpec(Storey2F), r[0], r[1], r[2], r[3], r[4]);
        Run();
        EXPECT_AREA(Area(p, Art88Part::Roof2F), c.expected);
        // The Snow2F area always mirrors the Roof2F area.
        EXPECT_EQ(Area(p, Art88Part::Snow2F), Area(p, Art88Part::Roof2F));
    }
}

// A first-storey roof also loses the outline edges it shares with a floor rectangle of its own
// register. Example: a 10 x 3 roof on a 10 x 6 floor gives 30 x 0.8281 = 24.843, plus an outline
// of 26 - 10 = 16 modules = 14.56 m x 0.45 = 6.552, for a total of 31.395.
TEST_F(Areas, RoofOfTheFirstStoreyLosesTheEdgesItSharesWithTheFloor) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 5>> rects;
        int storeys;
        double expected;
    };
    const Case cases[] = {
        // 30 x 0.8281 = 24.843; outline 26 - 10 = 16 modules = 14.56 m x 0.45
        {"10 x 3 roof along a floor rectangle", {{0, 0, 10, 6, 1}, {0, 6, 10, 9, 8}}, 2, 31.395},
        {"the same, floor rectangle after the roof", {{0, 6, 10, 9, 8}, {0, 0, 10, 6, 5}}, 2, 31.395},
        {"roof below the floor rectangle", {{0, 3, 10, 9, 1}, {0, 0, 10, 3, 8}}, 2, 31.395},
        {"roof left of the floor rectangle", {{3, 0, 6, 10, 7}, {0, 0, 3, 10, 11}}, 2, 31.395},
        {"roof right of the floor rectangle", {{0, 0, 3, 10, 2}, {3, 0, 6, 10, 8}}, 2, 31.395},
        {"a roof specification is not a floor", {{0, 0, 10, 6, 8}, {0, 6, 10, 9, 8}}, 2,
         49.686 + 24.843 + 34.58 * 0.45},
        // 24.843 + 26 modules 23.66 m x 0.45
        {"single roof, nothing beside it", {{0, 6, 10, 9, 8}}, 1, 24.843 + 23.66 * 0.45},
        {"roof shorter than the floor edge: 6 modules shared", {{0, 0, 10, 6, 1}, {2, 6, 8, 9, 8}}, 2,
         18 * 0.8281 + 12 * 0.91 * 0.45},
        {"no storey count: the plain area", {{0, 0, 10, 6, 1}, {0, 6, 10, 9, 8}}, 0, 24.843},
    };
    // EavesOverhang2F is set, but no second-storey rectangle exists, so Roof2F must stay 0.
    p.Now.EavesOverhang1F = 0.45L;
    p.Now.EavesOverhang2F = 0.6L;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.StoreyCount = c.storeys;
        FloorSpec(Storey1F) = RectRegister{};
        for (const auto& r : c.rects) Add(FloorSpec(Storey1F), r[0], r[1], r[2], r[3], r[4]);
        Run();
        EXPECT_AREA(Area(p, Art88Part::Roof1F), c.expected);
        EXPECT_EQ(Area(p, Art88Part::Snow1F), Area(p, Art88Part::Roof1F));
        EXPECT_EQ(Area(p, Art88Part::Roof2F), 0);
    }
}

// Gable area = length x h / 2. For kinds 1 and 3, h = length/2 x pitch/10; the half-gable kinds 2
// and 4 have twice that h. Kinds 1 and 2 count as outer, 3 and 4 as inner. For example, 3.64 m at
// pitch 4.0 gives h = 0.728 and area 1.32496.
TEST_F(Areas, GableWallsByKindAndRoof) {
    auto add = [this](int storey, int dir, int modules, int kind) {
        LineRegister50& reg = p.plan(storey).GableWalls[At(dir)];
        ++reg.count;
        reg[reg.count] = dir == DirX ? TPlanSegment{GX(0), GY(0), GX(modules), GY(0), kind, 0, 0}
                                     : TPlanSegment{GX(0), GY(0), GX(0), GY(modules), kind, 0, 0};
    };
    p.Now.GableSlope2F = 4.0L;
    p.Now.GableSlope1F = 5.0L;
    add(Storey2F, DirX, 4, 1);  // 3.64 m, h = 0.728: 1.32496
    add(Storey2F, DirY, 4, 2);  // half gable: h = 1.456, 2.64992
    add(Storey2F, DirY, 4, 3);  // inner
    add(Storey2F, DirX, 4, 4);
    add(Storey1F, DirX, 4, 1);  // slope 5: h = 0.91, 1.6562
    add(Storey1F, DirY, 4, 4);  // h = 1.82, 3.3124
    // Kind 7 falls into neither the outer nor the inner sum.
    add(Storey1F, DirY, 4, 7);  // no such kind
    Run();
    EXPECT_AREA(Area(p, Art88Part::GableOuter2F), 1.32496 + 2.64992);
    EXPECT_AREA(Area(p, Art88Part::GableInner2F), 1.32496 + 2.64992);
    EXPECT_AREA(Area(p, Art88Part::GableOuter1F), 1.6562);
    EXPECT_AREA(Area(p, Art88Part::GableInner1F), 3.3124);

    // Clearing the walls and running again shows the area is rebuilt from the registers, not added
    // to the previous result.
    p.plan(Storey2F).GableWalls = {};
    add(Storey2F, DirX, 4, 1);
    Run();
    EXPECT_AREA(Area(p, Art88Part::GableOuter2F), 1.32496);
}

TEST_F(Areas, WallHalvesByStoreyHeight) {
    // A module of 1000 makes one module exactly 1 m, so wall lengths read directly in metres.
    p.GridModule = 1000;
    StoreyRegisters& s2 = p.plan(Storey2F);
    AddX(s2.Walls[DirX], 0, 4, 0, 1);      // outer 4 m
    AddY(s2.Walls[DirY], 0, 0, 3, 1);      // outer 3 m
    AddX(s2.Openings[DirX], 4, 6, 0, 1);   // window 2 m
    // Opening codes 1 and 2 add to the outer-wall length, 3 and 4 to the partition length, and 5
    // and 6 to neither. Wall code 1 is outer and 2 is partition.
    AddY(s2.Openings[DirY], 6, 0, 3, 2);   // sweep-out 3 m: outer 12 m
    AddX(s2.Openings[DirX], 6, 9, 0, 6);   // full openings count nowhere
    AddY(s2.Openings[DirY], 2, 0, 3, 5);
    AddX(s2.Walls[DirX], 0, 2, 3, 2);      // partition 2 m
    AddY(s2.Openings[DirY], 3, 0, 2, 3);   // partition window 2 m
    AddX(s2.Openings[DirX], 2, 3, 3, 4);   // partition sweep-out 1 m: partition 5 m
    StoreyRegisters& s1 = p.plan(Storey1F);
    AddX(s1.Walls[DirX], 0, 10, 0, 1);     // outer 10 m
    AddY(s1.Walls[DirY], 5, 0, 4, 2);      // partition 4 m
    p.Now.StoreyHeight2F = 2.8L;
    p.Now.StoreyHeight1F = 2.9L;
    p.After.StoreyHeight2F = 3.0L;
    p.After.StoreyHeight1F = 3.1L;

    // Each half is length x storey height / 2. Outer 2F is 12 m x 1.4 = 16.8 for both the upper
    // and lower halves, and partition 2F is 5 m x 1.4 = 7.0. On the first storey, 10 x 1.45 = 14.5
    // and 4 x 1.45 = 5.8.
    Run();
    EXPECT_AREA(Area(p, Art88Part::OuterWall2FUpper), 16.8);
    EXPECT_AREA(Area(p, Art88Part::OuterWall2FLower), 16.8);
    EXPECT_AREA(Area(p, Art88Part::Partition2FUpper), 7.0);
    EXPECT_AREA(Area(p, Art88Part::Partition2FLower), 7.0);
    EXPECT_AREA(Area(p, Art88Part::OuterWall1FUpper), 14.5);
    EXPECT_AREA(Area(p, Art88Part::Partition1FUpper), 5.8);

    // Plan "3" reads p.After: 12 x 1.5 = 18.0 and 4 x 1.55 = 6.2.
    p.GeneralItems[1] = "3";  // after reinforcement
    Run();
    EXPECT_AREA(Area(p, Art88Part::OuterWall2FUpper), 18.0);
    EXPECT_AREA(Area(p, Art88Part::Partition1FUpper), 6.2);
}

// A negative plan number leaves roofs at their plain plan area and sets every wall and gable area
// to 0, even though heights, slopes and eaves are filled in.
TEST_F(Areas, NegativePlanNumberLeavesOutEveryHeightSlopeAndEaves) {
    Add(FloorSpec(Storey2F), 0, 0, 10, 6, 8);
    Add(FloorSpec(Storey1F), 0, 6, 10, 9, 8);
    AddX(p.plan(Storey2F).Walls[DirX], 0, 4, 0, 1);
    AddX(p.plan(Storey1F).Walls[DirX], 0, 4, 0, 2);
    LineRegister50& gables = p.plan(Storey2F).GableWalls[DirX];
    gables.count = 1;
    gables[1] = TPlanSegment{GX(0), GY(0), GX(4), GY(0), 1, 0, 0};
    // Now and After hold equal values, so the result does not depend on which set a positive plan
    // number reads.
    for (HeightValues* h : {&p.Now, &p.After}) {
        h->StoreyHeight2F = h->StoreyHeight1F = 2.8L;
        h->GableSlope2F = h->GableSlope1F = 4.0L;
        h->EavesOverhang2F = h->EavesOverhang1F = 0.6L;
    }
    for (const char* plan : {"-1", "-5"}) {
        SCOPED_TRACE(plan);
        p.GeneralItems[1] = plan;
        Run();
        EXPECT_AREA(Area(p, Art88Part::Roof2F), 49.686);
        EXPECT_AREA(Area(p, Art88Part::Roof1F), 24.843);
        for (Art88Part i : {Art88Part::GableOuter2F, Art88Part::GableInner2F, Art88Part::OuterWall2FUpper,
                            Art88Part::Partition2FUpper, Art88Part::OuterWall2FLower, Art88Part::Partition2FLower,
                            Art88Part::OuterWall1FUpper, Art88Part::Partition1FUpper, Art88Part::GableOuter1F,
                            Art88Part::GableInner1F})
            EXPECT_EQ(Area(p, i), 0) << static_cast<int>(i);
    }
    // Plan "1" brings eaves and gables back: 49.686 + 29.12 x 0.6 = 67.158.
    p.GeneralItems[1] = "1";
    Run();
    EXPECT_AREA(Area(p, Art88Part::Roof2F), 67.158);
    EXPECT_AREA(Area(p, Art88Part::GableOuter2F), 1.32496);
}

// Floor area sums the first-storey floor codes 1 and 7 but not roof code 9. Live-load kinds sort
// as follows: 2 balcony, 4 attic storage, 8 and 9 the two assembly parts, and 1 nothing. On the
// second storey only kind 4 counts.
TEST_F(Areas, FloorAndLiveLoadRectanglesByStoreyCount) {
    Add(FloorSpec(Storey1F), 0, 0, 10, 6, 1);   // 49.686
    Add(FloorSpec(Storey1F), 10, 0, 12, 6, 7);  // 12 modules 9.9372
    Add(FloorSpec(Storey1F), 12, 0, 14, 6, 9);  // a roof: not floor
    RectRegister& live1 = p.plan(Storey1F).LiveLoadRects;
    Add(live1, 0, 0, 2, 1, 1);    // kind 1 goes nowhere
    Add(live1, 0, 0, 2, 2, 8);    // kind 8: 4 modules
    Add(live1, 2, 0, 4, 1, 9);    // kind 9: 2 modules
    Add(live1, 4, 0, 5, 1, 8);    // kind 8: 1 module
    Add(live1, 5, 0, 8, 1, 9);    // kind 9: 3 modules
    Add(live1, 8, 0, 9, 1, 9);    // kind 9: 1 module
    Add(live1, 0, 2, 3, 4, 4);    // kind 4: 6 modules
    Add(live1, 3, 2, 4, 4, 2);    // kind 2: 2 modules
    RectRegister& live2 = p.plan(Storey2F).LiveLoadRects;
    Add(live2, 0, 0, 2, 2, 4);    // kind 4: 4 modules
    Add(live2, 2, 0, 4, 2, 3);    // other kinds of the second storey: not counted

    const double mod = 0.8281;
    Run();
    EXPECT_AREA(Area(p, Art88Part::AtticStorage2F), 4 * mod);
    EXPECT_AREA(Area(p, Art88Part::Floor), 60 * mod + 12 * mod);
    EXPECT_AREA(Area(p, Art88Part::LiveBalcony), 2 * mod);
    EXPECT_AREA(Area(p, Art88Part::AtticStorage1F), 6 * mod);
    EXPECT_AREA(Area(p, Art88Part::LiveAssemblyFixed), 5 * mod);
    EXPECT_AREA(Area(p, Art88Part::LiveAssemblyOther), 6 * mod);
    for (Art88Part i : {Art88Part::LiveDwelling, Art88Part::LiveOffice, Art88Part::LiveClassroom,
                        Art88Part::LiveShop, Art88Part::LiveStorage})
        EXPECT_EQ(Area(p, i), 0) << static_cast<int>(i);

    // With one storey, attic storage for both storeys is kept, but floor and all live-load areas
    // become 0.
    p.StoreyCount = 1;
    Run();
    EXPECT_AREA(Area(p, Art88Part::AtticStorage1F), 6 * mod);
    EXPECT_AREA(Area(p, Art88Part::AtticStorage2F), 4 * mod);
    for (Art88Part i : {Art88Part::Floor, Art88Part::LiveBalcony, Art88Part::LiveDwelling, Art88Part::LiveOffice,
                        Art88Part::LiveClassroom, Art88Part::LiveShop, Art88Part::LiveAssemblyFixed,
                        Art88Part::LiveAssemblyOther, Art88Part::LiveStorage})
        EXPECT_EQ(Area(p, i), 0) << static_cast<int>(i);

    // A storey count of 0 zeroes attic storage as well.
    p.StoreyCount = 0;
    Run();
    EXPECT_EQ(Area(p, Art88Part::AtticStorage1F), 0);
}

// One module in m2 is (module/1000)^2, so 940 gives 0.8836 and 985 gives 0.970225. Rows preset to
// 7 must all be rewritten, with Spare set to 0 and parts without records set to 0.
TEST_F(Areas, ModulesAndTheWholeArrayOverwritten) {
    const struct {
        int module;
        double area;  // one 10 x 6 roof, no eaves
    } cases[] = {{910, 49.686}, {940, 60 * 0.8836}, {985, 60 * 0.970225}, {1000, 60.0}};
    Add(FloorSpec(Storey2F), 0, 0, 10, 6, 8);
    for (const auto& c : cases) {
        p.GridModule = c.module;
        for (auto& row : p.Art88PartAreas.v) row = {7, 7, 7};
        Run();
        EXPECT_AREA(Area(p, Art88Part::Roof2F), c.area) << c.module;
        for (int i = 1; i <= 25; ++i) EXPECT_EQ(p.Art88PartAreas[Part(i)][Art88Column::Spare], 0) << i;
        EXPECT_EQ(Area(p, Art88Part::LiveOffice), 0);
    }
    // "x" fails conversion, and the throw comes before any write, so every area stays 7.
    p.GeneralItems[1] = "x";
    for (auto& row : p.Art88PartAreas.v) row = {7, 7, 7};
    EXPECT_THROW(Run(), ConvertError);
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(Area(p, Part(i)), 7) << i;  // nothing written
}

}  // namespace
}  // namespace rk
