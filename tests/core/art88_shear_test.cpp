// Article 88 weight method: the self-weight table with the storey weights,
// the vibration factor Rt and the storey shear Qi, with their grids. Expected
// values worked out by hand (see the comments).
#include "core/results/art88_shear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/results/calc_run.h"
#include "core/results/calc_stop.h"
#include "core/text/numtext.h"
#include "checked.h"
#include "golden_project.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::At;
using test::GridRow;

using P = std::unique_ptr<Project>;

// Builds a fresh project with the given storey count. GeneralItems[1] is the plan number that
// CalcRt reads; "0" makes it take the current-state heights (Now), and the other plan values in
// these tests take the After heights.
P NewProject(int storeys) {
    P p = std::make_unique<Project>();
    p->StoreyCount = storeys;
    p->GeneralItems[1] = "0";
    return p;
}

// Writes a part's unit weight and area into the Value column of the two input tables that
// FillSelfWeightTable reads. The tests show a part gets a grid row only when both numbers are
// non-zero.
void SetPart(Project& p, Art88Part part, Real unit, Real area) {
    p.Art88UnitWeights[part][Art88Column::Value] = unit;
    p.Art88PartAreas[part][Art88Column::Value] = area;
}

// Part i, for the tests that walk all parts.
Art88Part Part(int i) { return static_cast<Art88Part>(i); }

using Row = std::vector<std::string>;

// Skips row 0, the fixed header row, and returns every data row as a vector of cell strings, so
// that a whole grid can be checked with one comparison.
std::vector<Row> GridRows(const TextGrid& g) {
    std::vector<Row> rows;
    for (int r = 1; r < g.rowCount(); ++r) rows.push_back(GridRow(g, r));
    return rows;
}

// ================================================================ self-weight table

const Row kWeightHeader = {"　部位", "単位自重", "面積(㎡)", "部位自重", "　計 (Wi)"};

// Two storeys, snow counted:
//   part 1  1.02 x 48.7316 = 49.706232 -> 49.706
//   part 4  1.00 x 16.8    = 16.800
//   part 7  0.50 x 48.7316 = 24.3658   -> 24.366      W2 = 90.872
//   part 10 1.00 x 14.0    = 14.000
//   part 15 0.60 x 49.686  = 29.8116   -> 29.812
//   part 18 0.60 x 10.0    =  6.000                   W1 = 49.812
struct SelfWeight2F : ::testing::Test {
    // owner must be declared before p. Members are initialised in declaration order, so p binds to
    // the project that owner already holds; swapping the two lines would dereference an empty
    // pointer.
    P owner = NewProject(2);
    Project& p = *owner;
    void SetUp() override {
        SetPart(p, Art88Part::Roof2F, 1.02L, 48.7316L);
        SetPart(p, Art88Part::OuterWall2FUpper, 1.00L, 16.8L);
        SetPart(p, Art88Part::Snow2F, 0.5L, 48.7316L);
        SetPart(p, Art88Part::OuterWall1FUpper, 1.00L, 14.0L);
        SetPart(p, Art88Part::Floor, 0.6L, 49.686L);
        SetPart(p, Art88Part::LiveDwelling, 0.6L, 10.0L);
        SetPart(p, Art88Part::OuterWall2FLower, 1.00L, 0);  // area 0: no row
        SetPart(p, Art88Part::GableOuter1F, 0, 3.5L);       // unit weight 0: no row
    }
    // The self-weight table's output grid, which FillSelfWeightTable resizes and refills on every
    // call.
    const TextGrid& grid() const { return p.Grids.Fes.StringGrid57; }
};

// On two storeys each part weight is rounded to three decimals and the storey weights add up the
// rounded values. W2 without rounding would be 49.706232 + 16.8 + 24.3658 = 90.872032, which lies
// far outside the 1e-12 tolerance used below.
TEST_F(SelfWeight2F, PartWeightsRoundedBeforeTheyAreSummedAndEachGroupClosedByItsWeight) {
    FillSelfWeightTable(p);
    const auto& t = p.Art88WeightTable;
    EXPECT_EQ(t[Art88WeightRow::UnitWeight][Art88Part::Roof2F], 1.02L);
    EXPECT_EQ(t[Art88WeightRow::Area][Art88Part::Roof2F], 48.7316L);
    EXPECT_EQ(t[Art88WeightRow::PartWeight][Art88Part::Roof2F], 49.706L);
    EXPECT_EQ(t[Art88WeightRow::PartWeight][Art88Part::Snow2F], 24.366L);
    EXPECT_EQ(t[Art88WeightRow::PartWeight][Art88Part::Floor], 29.812L);
    EXPECT_EQ(t[Art88WeightRow::PartWeight][Art88Part::OuterWall2FLower], 0);
    EXPECT_EQ(t[Art88WeightRow::PartWeight][Art88Part::GableOuter1F], 0);
    // EXPECT_NEAR is used because a sum of long double values rounded to three decimals need not
    // equal the literal 90.872 exactly.
    EXPECT_NEAR(static_cast<double>(t[Art88WeightRow::StoreyWeight][kArt88UpperWeightAt]), 90.872, 1e-12);
    EXPECT_NEAR(static_cast<double>(t[Art88WeightRow::StoreyWeight][kArt88LowerWeightAt]), 49.812, 1e-12);

    // 7 rows: the header plus the six parts whose unit weight and area are both non-zero. The two
    // parts with a zero factor set in SetUp add no row.
    EXPECT_EQ(grid().colCount(), 5);
    EXPECT_EQ(grid().rowCount(), 7);
    EXPECT_EQ(grid().fixedRows(), 1);
    EXPECT_EQ(grid().fixedCols(), 0);
    EXPECT_EQ(GridRow(grid(), 0), kWeightHeader);
    // The area column shows two decimals (48.7316 as 48.73, 49.686 as 49.69), while the table
    // keeps the full area (see the Area check above). A storey total appears only in the fifth
    // column of its group's last shown row.
    const std::vector<Row> expected = {
        {"屋根2F", "1.02", "48.73", "49.706", ""},
        {"外周壁(2F上)", "1.00", "16.80", "16.800", ""},
        {"積雪(2F)", "0.50", "48.73", "24.366", "90.872"},
        {"外周壁(1F上)", "1.00", "14.00", "14.000", ""},
        {"床", "0.60", "49.69", "29.812", ""},
        {"積載(居住・宿泊室)", "0.60", "10.00", "6.000", "49.812"},
    };
    EXPECT_EQ(GridRows(grid()), expected);
}

// Snow2F gets unit weight 0, so it drops out of the grid, W2 moves up to the last upper part that
// is still shown, and the row count falls from 7 to 6.
TEST_F(SelfWeight2F, WithoutSnowW2ClosesTheLastShownUpperPart) {
    SetPart(p, Art88Part::Snow2F, 0, 48.7316L);
    FillSelfWeightTable(p);
    // W2 = 49.706 + 16.800 = 66.506, on the row of 外周壁(2F上).
    EXPECT_EQ(GridRow(grid(), 2), (Row{"外周壁(2F上)", "1.00", "16.80", "16.800", "66.506"}));
    EXPECT_EQ(test::Nth(GridRow(grid(), 3), 0), "外周壁(1F上)");
    EXPECT_EQ(grid().rowCount(), 6);
}

TEST_F(SelfWeight2F, W1ClosesTheLastRowWhetherTheStoreroomShowsOrNot) {
    // LiveStorage is part 25, the last of the lower group. Once it shows, W1 moves to its row and
    // leaves the row of part 18 blank.
    SetPart(p, Art88Part::LiveStorage, 4.9L, 2.0L);  // 9.800; W1 = 49.812 + 9.8 = 59.612
    FillSelfWeightTable(p);
    EXPECT_EQ(grid().rowCount(), 8);
    EXPECT_EQ(GridRow(grid(), 6), (Row{"積載(居住・宿泊室)", "0.60", "10.00", "6.000", ""}));
    EXPECT_EQ(GridRow(grid(), 7), (Row{"積載(書庫・倉庫)", "4.90", "2.00", "9.800", "59.612"}));
}

TEST_F(SelfWeight2F, AnUpperStoreyWithoutWeightShowsNoW2) {
    // Parts 1 to 7 form the upper group on two storeys. With all of them zero, W2 is 0 and no
    // upper row or total is written. That leaves header, part 10, part 15 and part 18: 4 rows.
    for (int i = 1; i <= 7; ++i) SetPart(p, Part(i), 0, 0);
    FillSelfWeightTable(p);
    EXPECT_EQ(p.Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88UpperWeightAt], 0);
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(GridRow(grid(), 1), (Row{"外周壁(1F上)", "1.00", "14.00", "14.000", ""}));
    EXPECT_EQ(test::Nth(GridRow(grid(), 3), 4), "49.812");
}

TEST_F(SelfWeight2F, NoPartOfWeightLeavesTheHeaderOnly) {
    // The grid is first given a stale size and cell. The rows that follow show that
    // FillSelfWeightTable shrinks it to the header alone and writes both storey totals as 0.
    p.Grids.Fes.StringGrid57 = TextGrid(5, 9);
    p.Grids.Fes.StringGrid57.setCell(1, 1, "stale");
    for (int i = 1; i <= 25; ++i) SetPart(p, Part(i), 0, 0);
    FillSelfWeightTable(p);
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(GridRow(grid(), 0), kWeightHeader);
    EXPECT_EQ(p.Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88UpperWeightAt], 0);
    EXPECT_EQ(p.Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88LowerWeightAt], 0);
}

TEST(SelfWeight, EveryPartByNameInOrderWithItsGroup) {
    P p = NewProject(2);
    // Part i gets unit weight 1 and area i, so its part weight is i. W2 closes the group on part
    // 7, and W1 closes it on part 25 with 8 + ... + 25 = 297. This shows parts 8 and 9, though
    // named 2F, count toward W1.
    for (int i = 1; i <= 25; ++i) SetPart(*p, Part(i), 1, i);  // weight i: W2 = 1 + .. + 7 = 28, W1 = 325 - 28 = 297
    FillSelfWeightTable(*p);
    const char* const names[25] = {
        "屋根2F", "妻壁(外壁2F)", "妻壁(内壁2F)", "外周壁(2F上)", "間仕切壁(2F上)", "積載(2F小屋裏収納)",
        "積雪(2F)", "外周壁(2F下)", "間仕切壁(2F下)", "外周壁(1F上)", "間仕切壁(1F上)", "妻壁(外壁1F)",
        "妻壁(内壁1F)", "屋根1F", "床", "積雪(1F)", "積載(バルコニー)", "積載(居住・宿泊室)",
        "積載(1F小屋裏収納)", "積載(事務室)", "積載(教室)", "積載(売り場)", "積載(集会室固定席)",
        "積載(集会室その他)", "積載(書庫・倉庫)"};
    const TextGrid& g = p->Grids.Fes.StringGrid57;
    ASSERT_EQ(g.rowCount(), 26);
    for (int i = 1; i <= 25; ++i) {
        // cell takes the column first and the row second, so cell(0, i) is the name column of row
        // i.
        EXPECT_EQ(g.cell(0, i), names[i - 1]);
        EXPECT_EQ(Art88PartName(Part(i)), names[i - 1]);
        EXPECT_EQ(g.cell(3, i), FormatFloat("0.000", i));
        EXPECT_EQ(g.cell(4, i), i == 7 ? "28.000" : i == 25 ? "297.000" : "") << i;
    }
}

// One storey: parts 1 to 16 and the first storey's attic storage (19); the
// part weights are not rounded.
//   part 10 1.00 x 14.0    = 14.0
//   part 14 1.02 x 48.7316 = 49.706232
//   part 19 0.40 x 3.3124  =  1.32496                 W1 = 65.031192
TEST(SelfWeight, OneStoreyUnroundedWithTheAtticStorageClosingTheGroup) {
    P p = NewProject(1);
    SetPart(*p, Art88Part::OuterWall1FUpper, 1.00L, 14.0L);
    SetPart(*p, Art88Part::Roof1F, 1.02L, 48.7316L);
    SetPart(*p, Art88Part::AtticStorage1F, 0.4L, 3.3124L);
    // Part 17 lies outside the one-storey group (parts 1 to 16 and 19). The values of 7 preset for
    // it and for kArt88LowerWeightAt must survive. This shows the one-storey path writes only its
    // own group and the kArt88OneStoreyWeightAt slot.
    SetPart(*p, Art88Part::LiveBalcony, 0.3L, 5.0L);  // not a part of one storey
    p->Art88WeightTable[Art88WeightRow::PartWeight][Art88Part::LiveBalcony] = 7;
    p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88LowerWeightAt] = 7;
    FillSelfWeightTable(*p);
    const auto& t = p->Art88WeightTable;
    EXPECT_NEAR(static_cast<double>(t[Art88WeightRow::PartWeight][Art88Part::Roof1F]), 49.706232, 1e-12);
    // On one storey the part weight keeps all its decimals. The grid still shows it to three
    // decimals: 1.32496 appears as 1.325 below.
    EXPECT_NE(t[Art88WeightRow::PartWeight][Art88Part::Roof1F], 49.706L);
    EXPECT_NEAR(static_cast<double>(t[Art88WeightRow::PartWeight][Art88Part::AtticStorage1F]), 1.32496, 1e-12);
    EXPECT_NEAR(static_cast<double>(t[Art88WeightRow::StoreyWeight][kArt88OneStoreyWeightAt]), 65.031192, 1e-12);
    EXPECT_EQ(t[Art88WeightRow::PartWeight][Art88Part::LiveBalcony], 7);  // parts outside the group are left alone
    EXPECT_EQ(t[Art88WeightRow::StoreyWeight][kArt88LowerWeightAt], 7);
    const std::vector<Row> expected = {
        {"外周壁(1F上)", "1.00", "14.00", "14.000", ""},
        {"屋根1F", "1.02", "48.73", "49.706", ""},
        {"積載(1F小屋裏収納)", "0.40", "3.31", "1.325", "65.031"},
    };
    EXPECT_EQ(GridRows(p->Grids.Fes.StringGrid57), expected);

    // Without the attic storage W1 stands on the roof's row.
    SetPart(*p, Art88Part::AtticStorage1F, 0.4L, 0);
    FillSelfWeightTable(*p);
    EXPECT_EQ(p->Grids.Fes.StringGrid57.rowCount(), 3);
    EXPECT_EQ(p->Grids.Fes.StringGrid57.cell(4, 2), "63.706");
}

TEST(SelfWeight, NoStoreyCountDoesNothing) {
    // With a storey count of 0 the call writes nothing: the part weight stays 0, and the grid
    // keeps the 2 columns it was given here.
    P p = NewProject(0);
    SetPart(*p, Art88Part::OuterWall1FUpper, 1, 14);
    p->Grids.Fes.StringGrid57 = TextGrid(2, 2);
    FillSelfWeightTable(*p);
    EXPECT_EQ(p->Art88WeightTable[Art88WeightRow::PartWeight][Art88Part::OuterWall1FUpper], 0);
    EXPECT_EQ(p->Grids.Fes.StringGrid57.colCount(), 2);
}

// ================================================================ Rt

TEST(VibrationFactor, ByMeanHeightAndGroundClass) {
    // Each case gives the inputs, the table values h, T and Tc, the exact Rt expected in
    // VibrationRt (rt), the Rt stored in the table rounded to two decimals (rtShown), and the grid
    // row. The table keeps T rounded to three decimals, and the grid shows every value with two.
    struct Case {
        const char* what;
        const char* plan;
        Real maxNow, eavesNow, maxAfter, eavesAfter;
        int soil;
        Real h, T, Tc, rt, rtShown;
        Row row;
    };
    // Built with the same long double expression as the code's 1.6Tc/T range, so the 1e-15 check
    // of VibrationRt can hold for the case with T = 0.9.
    const Real r30 = 1.6L * 0.4L / 0.9L;  // 0.71111
    const Case cases[] = {
        // h = (7.0 + 5.8) / 2 = 6.4; T = 0.192 below every Tc: Rt = 1
        {"class 1", "0", 7.0L, 5.8L, 0, 0, 1, 6.4L, 0.192L, 0.4L, 1, 1, {"6.40", "0.19", "0.40", "1.00"}},
        {"class 2", "0", 7.0L, 5.8L, 0, 0, 2, 6.4L, 0.192L, 0.6L, 1, 1, {"6.40", "0.19", "0.60", "1.00"}},
        {"class 3", "0", 7.0L, 5.8L, 0, 0, 3, 6.4L, 0.192L, 0.8L, 1, 1, {"6.40", "0.19", "0.80", "1.00"}},
        // T = 0.6: 1 - 0.2 (0.6 / 0.4 - 1)² = 1 - 0.2 x 0.25 = 0.95
        {"h 20, class 1", "0", 20, 20, 0, 0, 1, 20, 0.6L, 0.4L, 0.95L, 0.95L, {"20.00", "0.60", "0.40", "0.95"}},
        // T = 0.9 ≥ 0.8: 1.6 x 0.4 / 0.9 = 0.7111
        {"h 30, class 1", "0", 30, 30, 0, 0, 1, 30, 0.9L, 0.4L, r30, 0.71L, {"30.00", "0.90", "0.40", "0.71"}},
        // h 24, T = 0.72 between 1.6Tc = 0.64 and 2Tc = 0.8, still the middle range:
        // 1 - 0.2 (0.72 / 0.4 - 1)² = 1 - 0.2 x 0.64 = 0.872 (1.6 x 0.4 / 0.72 would be 0.8889)
        {"h 24, class 1", "0", 24, 24, 0, 0, 1, 24, 0.72L, 0.4L, 0.872L, 0.87L, {"24.00", "0.72", "0.40", "0.87"}},
        // T = Tc = 0.6: the middle range from its start, Rt = 1
        {"T = Tc", "0", 20, 20, 0, 0, 2, 20, 0.6L, 0.6L, 1, 1, {"20.00", "0.60", "0.60", "1.00"}},
        // h = (27 + 26.32) / 2 = 26.66; T = 0.7998 -> 0.800 = 2Tc: 1.6 x 0.4 / 0.8 = 0.8
        {"T = 2Tc", "0", 27, 26.32L, 0, 0, 1, 26.66L, 0.8L, 0.4L, 0.8L, 0.8L, {"26.66", "0.80", "0.40", "0.80"}},
        // plan 2 takes the heights after reinforcement: h 20, T 0.6, Rt 0.95
        {"after reinforcement", "2", 7.0L, 5.8L, 20, 20, 1, 20, 0.6L, 0.4L, 0.95L, 0.95L,
         {"20.00", "0.60", "0.40", "0.95"}},
        // h = (0.02 + 0.015) / 2 = 0.0175; T = 0.000525 -> 0.001, the least T that goes on
        {"T 0.001", "0", 0.02L, 0.015L, 0, 0, 1, 0.0175L, 0.001L, 0.4L, 1, 1, {"0.02", "0.00", "0.40", "1.00"}},
        // a negative plan number chooses no height pair (the input check refuses it)
        {"plan -1", "-1", 7.0L, 5.8L, 7.0L, 5.8L, 1, 0, 0, 0.4L, 0, 0, {"0.00", "0.00", "0.40", "0.00"}},
    };
    for (const Case& c : cases) {
        // The trace names the failing case, because all eleven cases run inside this one test.
        SCOPED_TRACE(c.what);
        P p = NewProject(2);
        p->GeneralItems[1] = c.plan;
        p->Now.MaxHeight = c.maxNow;
        p->Now.EavesHeight = c.eavesNow;
        p->After.MaxHeight = c.maxAfter;
        p->After.EavesHeight = c.eavesAfter;
        p->SoilClass = c.soil;
        // Every table cell and VibrationRt start at 9. The checks below then prove that CalcRt
        // overwrites all of them, with results or zeros.
        for (auto& row : p->Art88RtTable.v) row = {9, 9, 9};
        p->VibrationRt = 9;
        CalcRt(*p);
        const auto& t = p->Art88RtTable;
        EXPECT_NEAR(static_cast<double>(t[Art88RtRow::MeanHeight][Art88Column::Value]), static_cast<double>(c.h),
                    1e-12);
        EXPECT_EQ(t[Art88RtRow::Period][Art88Column::Value], c.T);
        EXPECT_EQ(t[Art88RtRow::Tc][Art88Column::Value], c.Tc);
        EXPECT_EQ(t[Art88RtRow::Rt][Art88Column::Value], c.rtShown);
        EXPECT_NEAR(static_cast<double>(p->VibrationRt), static_cast<double>(c.rt), 1e-15);
        // Outside the Value column (column 1) of rows 1 to 4, every cell must be 0, and rows 0 and
        // 5 must be 0 in every column. So CalcRt clears the cells it does not fill.
        for (int r = 0; r <= 5; ++r)
            for (int col = 0; col <= 2; ++col)
                if (col != 1 || r == 0 || r == 5) {
                    EXPECT_EQ(t.v[At(r)].v[At(col)], 0) << r << "," << col;
                }
        const TextGrid& g = p->Grids.Fes.StringGrid58;
        EXPECT_EQ(g.colCount(), 4);
        EXPECT_EQ(g.rowCount(), 2);
        EXPECT_EQ(g.fixedRows(), 1);
        EXPECT_EQ(g.fixedCols(), 0);
        // The Rt grid has one fixed header row and a single data row with h, T, Tc and Rt.
        EXPECT_EQ(GridRow(g, 0), (Row{"　h", "　T", "　Tc", "　Rt"}));
        EXPECT_EQ(GridRow(g, 1), c.row);
    }
}

// Heights whose mean gives T = 0.03 h of 0.000 or less would give Rt 0 and a
// required strength of 0.00 kN; heights whose sum lies beyond the largest
// number (about 1.19E4932) give no mean and no period at all. The run stops
// with a message that names the stage, its two heights and the reason, and
// writes nothing.
TEST(VibrationFactor, HeightsWithoutAPositivePeriodStopTheRunAndWriteNothing) {
    struct Case {
        const char* what;
        int storeys;
        const char* plan;
        Real max, eaves;
        const char* message;
    };
    const Case cases[] = {
        {"one storey, heights 0", 1, "0", 0, 0,
         "現況の最高の高さ 0 m と軒高 0 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！"},
        {"two storeys, heights 0", 2, "0", 0, 0,
         "現況の最高の高さ 0 m と軒高 0 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！"},
        // h = (0 - 1) / 2 = -0.5; T = -0.015
        {"one storey, eaves -1", 1, "0", 0, -1,
         "現況の最高の高さ 0 m と軒高 -1 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！"},
        {"two storeys, both -1", 2, "0", -1, -1,
         "現況の最高の高さ -1 m と軒高 -1 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！"},
        // h = (0.01 + 0.02) / 2 = 0.015; T = 0.00045 -> 0.000
        {"T rounds to 0.000", 2, "0", 0.01L, 0.02L,
         "現況の最高の高さ 0.01 m と軒高 0.02 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！"},
        {"after reinforcement", 2, "1", 0, -1,
         "補強後の最高の高さ 0 m と軒高 -1 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！"},
        // 1E4932 + 1E4932 = 2E4932 overflows: h and T are no numbers.
        {"one storey, the mean overflows", 1, "1", 1E4932L, 1E4932L,
         "補強後の最高の高さ 1E4932 m と軒高 1E4932 m では固有周期Tを求められないため令88条の必要耐力を計算できません！"},
        {"two storeys, the mean overflows", 2, "1", 1E4932L, 1E4932L,
         "補強後の最高の高さ 1E4932 m と軒高 1E4932 m では固有周期Tを求められないため令88条の必要耐力を計算できません！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The project is fresh, so its Rt grid has 0 rows. The rowCount check after the call then
        // shows a stopped run does not even lay out the grid.
        P p = NewProject(c.storeys);
        p->GeneralItems[1] = c.plan;
        // The other stage's heights are good: only the stage used counts.
        HeightValues& used = std::string(c.plan) == "0" ? p->Now : p->After;
        HeightValues& other = std::string(c.plan) == "0" ? p->After : p->Now;
        other.MaxHeight = 7.0L;
        other.EavesHeight = 5.8L;
        used.MaxHeight = c.max;
        used.EavesHeight = c.eaves;
        p->SoilClass = 1;
        for (auto& row : p->Art88RtTable.v) row = {9, 9, 9};
        p->VibrationRt = 9;
        // The CalcStop handler comes first and checks the exact message. Any other exception is
        // turned into a test failure that carries its text, instead of ending the whole test.
        try {
            CalcRt(*p);
            ADD_FAILURE() << "no stop";
        } catch (const CalcStop& e) {
            EXPECT_STREQ(e.what(), c.message);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "no stop: " << e.what();
        }
        // The preset 9s must survive: a stopped CalcRt writes neither VibrationRt nor the table.
        EXPECT_EQ(p->VibrationRt, 9);
        EXPECT_EQ(p->Art88RtTable[Art88RtRow::Rt][Art88Column::Value], 9);
        EXPECT_EQ(p->Grids.Fes.StringGrid58.rowCount(), 0);
    }
}

TEST(VibrationFactor, APlanNumberThatIsNoIntegerWritesNothing) {
    P p = NewProject(2);
    p->GeneralItems[1] = "x";
    p->Art88RtTable[Art88RtRow::Rt][Art88Column::Value] = 5;
    p->VibrationRt = 5;
    // A plan number that does not parse as an integer throws ConvertError rather than CalcStop,
    // before any output is touched. The 5s stay and the grid stays empty.
    EXPECT_THROW(CalcRt(*p), ConvertError);
    EXPECT_EQ(p->Art88RtTable[Art88RtRow::Rt][Art88Column::Value], 5);
    EXPECT_EQ(p->VibrationRt, 5);
    EXPECT_EQ(p->Grids.Fes.StringGrid58.rowCount(), 0);
}

// ================================================================ storey shear

const Row kShearHeader2F = {"　階", "　Wi (kN)", " ΣWi", "　αi", "　Ai ", "　Z", "　Rt", " 0.2Ci", "Cg(地盤)", " Qi (kN)"};
// The one-storey header differs from the two-storey one in its spacing and in the units after ΣWi,
// 0.2Ci and Cg. CalcArt88Qi picks one of the two by the storey count.
const Row kShearHeader1F = {"　階",  "　Wi (kN)", "　ΣWi (kN)", "　αi",       "　Ai ",
                            "　Z",   "　Rt",      "　0.2Ci",    "　Cg(地盤)", "　Qi (kN)"};

// Seeds only what CalcArt88Qi reads: the storey weights in the slots for the storey count, T in
// the Rt table's period row, and Z, Rt and Cg. On one storey w2 is ignored, and w1 goes to
// kArt88OneStoreyWeightAt.
P ShearProject(int storeys, Real w2, Real w1, Real T, Real Z, Real Rt, Real Cg) {
    P p = NewProject(storeys);
    if (storeys == 2) {
        p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88UpperWeightAt] = w2;
        p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88LowerWeightAt] = w1;
    } else {
        p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88OneStoreyWeightAt] = w1;
    }
    p->Art88RtTable[Art88RtRow::Period][Art88Column::Value] = T;
    p->ZoneFactorZ = Z;
    p->VibrationRt = Rt;
    p->GroundFactorCg = Cg;
    return p;
}

TEST(StoreyShear, TwoStoreys) {
    // ΣW 140 and 400; α2 = 140 / 400 = 0.35;
    // A2 = 1 + (1/√0.35 - 0.35) x 0.384 / 1.576 = 1 + 1.340309 x 0.243655 = 1.32657 -> 1.327;
    // 0.2C2 = 0.2 x 1.327 = 0.2654 -> 0.265; Q2 = 140 x 0.265 = 37.100;
    // A1 = 1, 0.2C1 = 0.200, Q1 = 400 x 0.2 = 80.000.
    P p = ShearProject(2, 140, 260, 0.192L, 1, 1, 1);
    CalcArt88Qi(*p);
    const auto& t = p->Art88Table;
    // Rows 1 to 10 of a storey's column hold, in order, the storey number, Wi, ΣWi, αi, Ai, Z, Rt,
    // 0.2Ci, Cg and Qi, and rows 0 and 11 stay 0. The ratio 0.384 / 1.576 above is 2T / (1 + 3T)
    // with T = 0.192. Ai and 0.2Ci are each rounded to three decimals before they are used.
    const Real col1[12] = {0, 2, 140, 140, 0.35L, 1.327L, 1, 1, 0.265L, 1, 37.1L, 0};
    const Real col2[12] = {0, 1, 260, 400, 1, 1, 1, 1, 0.2L, 1, 80, 0};
    for (int r = 0; r <= 11; ++r) {
        // Column 0 of each row is left at 0; only the Second and First columns carry values.
        EXPECT_EQ(t.v[At(r)].v[0], 0) << r;
        EXPECT_EQ(t.v[At(r)][Art88Storey::Second], col1[r]) << r;
        EXPECT_EQ(t.v[At(r)][Art88Storey::First], col2[r]) << r;
    }
    const TextGrid& g = p->Grids.Fes.StringGrid59;
    EXPECT_EQ(g.colCount(), 10);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 0);
    EXPECT_EQ(GridRow(g, 0), kShearHeader2F);
    EXPECT_EQ(GridRow(g, 1),
              (Row{"　2", "140.000", "140.000", "0.350", "1.327", "1.000", "1.000", "0.265", "1.000", "37.100"}));
    EXPECT_EQ(GridRow(g, 2),
              (Row{"　1", "260.000", "400.000", "1.000", "1.000", "1.000", "1.000", "0.200", "1.000", "80.000"}));
}

TEST(StoreyShear, GroundFactorMultipliesAfterTheCoefficientIsRounded) {
    // 0.2C2 = 0.265 (from 0.2654): Q2 = 140 x 0.265 x 1.5 = 55.650 (not 55.734);
    // Q1 = 400 x 0.200 x 1.5 = 120.000.
    P p = ShearProject(2, 140, 260, 0.192L, 1, 1, 1.5L);
    CalcArt88Qi(*p);
    // Cg enters after 0.2Ci has been rounded to 0.265. With the unrounded 0.2654 the result would
    // be 55.734, not 55.650.
    EXPECT_EQ(p->Art88Table[Art88Row::RequiredShear][Art88Storey::Second], 55.65L);
    EXPECT_EQ(p->Art88Table[Art88Row::RequiredShear][Art88Storey::First], 120);
    EXPECT_EQ(p->Grids.Fes.StringGrid59.cell(8, 1), "1.500");
    EXPECT_EQ(p->Grids.Fes.StringGrid59.cell(9, 1), "55.650");
}

TEST(StoreyShear, OneStorey) {
    // 0.2C1 = 0.2 x 1 x 1 = 0.200; Q1 = 200 x 0.2 x 1.5 = 60.000.
    P p = ShearProject(1, 0, 200, 0.192L, 1, 1, 1.5L);
    // Stale two-storey weights are not read.
    p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88UpperWeightAt] = 50;
    p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88LowerWeightAt] = 50;
    p->Art88Table[Art88Row::ShearDistribution][Art88Storey::Second] = 9;
    CalcArt88Qi(*p);
    const auto& t = p->Art88Table;
    const Real col2[12] = {0, 1, 200, 200, 1, 1, 1, 1, 0.2L, 1.5L, 60, 0};
    for (int r = 0; r <= 11; ++r) {
        EXPECT_EQ(t.v[At(r)][Art88Storey::Second], r == 1 ? 2 : 0) << r;
        EXPECT_EQ(t.v[At(r)][Art88Storey::First], col2[r]) << r;
    }
    const TextGrid& g = p->Grids.Fes.StringGrid59;
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(GridRow(g, 0), kShearHeader1F);
    // On one storey the grid still has a row for storey 2, holding only its label; every other
    // cell is blank.
    EXPECT_EQ(GridRow(g, 1), (Row{"　2", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(GridRow(g, 2),
              (Row{"　1", "200.000", "200.000", "1.000", "1.000", "1.000", "1.000", "0.200", "1.500", "60.000"}));
}

TEST(StoreyShear, RtEntersUnrounded) {
    // Rt = 1.6 x 0.4 / 0.9 = 0.71111 (shown 0.71), Z 0.7: 0.2 x 0.7 x 0.71111 =
    // 0.099556 -> 0.100 (with 0.71 it would be 0.0994 -> 0.099); Q1 = 200 x 0.1 = 20.000.
    P p = ShearProject(1, 0, 200, 0.9L, 0.7L, 1.6L * 0.4L / 0.9L, 1);
    CalcArt88Qi(*p);
    // The table keeps the exact Rt. The shear coefficient uses it before rounding: 0.099556 rounds
    // to 0.100, whereas the shown 0.71 would give 0.0994 and 0.099.
    EXPECT_EQ(p->Art88Table[Art88Row::Rt][Art88Storey::First], 1.6L * 0.4L / 0.9L);
    EXPECT_EQ(p->Art88Table[Art88Row::ShearCoefficient][Art88Storey::First], 0.1L);
    EXPECT_EQ(p->Art88Table[Art88Row::RequiredShear][Art88Storey::First], 20);
    // The shear grid shows Rt to three decimals (0.711), unlike the Rt grid, which shows two.
    EXPECT_EQ(p->Grids.Fes.StringGrid59.cell(6, 2), "0.711");
}

TEST(StoreyShear, AWeightThatCannotBeDividedByStopsTheRunAndWritesNothing) {
    struct Case {
        const char* what;
        int storeys;
        Real w2, w1;
        const char* message;
    };
    // The upper ratio is rounded to two decimals before the check: 1 / 301 = 0.0033 becomes 0.00
    // and stops the run, just as W2 = 0 does.
    const Case cases[] = {
        {"no upper weight", 2, 0, 300, kArt88NoUpperRatioMessage},
        // 1 / 301 = 0.0033 -> 0.00
        {"upper ratio below 0.005", 2, 1, 300, kArt88NoUpperRatioMessage},
        {"no weight at all", 2, 0, 0, kArt88NoWeightMessage},
        {"one storey without weight", 1, 0, 0, kArt88NoWeightMessage},
    };
    EXPECT_STREQ(kArt88NoWeightMessage, "建物の重量ΣWiが0以下のため令88条の必要耐力を計算できません！");
    EXPECT_STREQ(kArt88NoUpperRatioMessage, "２階の重量比α2が0.00以下のため令88条の必要耐力を計算できません！");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last good run: 140 / 260.
        P p = ShearProject(2, 140, 260, 0.192L, 1, 1, 1);
        CalcArt88Qi(*p);
        // A copy, not a reference, so the comparison after the stop sees the last good run and not
        // the live table.
        const auto table = p->Art88Table;
        const std::vector<Row> rows = GridRows(p->Grids.Fes.StringGrid59);
        p->StoreyCount = c.storeys;
        p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88UpperWeightAt] = c.w2;
        p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88LowerWeightAt] = c.w1;
        // Both the lower slot and the one-storey slot get w1, so the case's weight is the one read
        // whichever storey count it runs with.
        p->Art88WeightTable[Art88WeightRow::StoreyWeight][kArt88OneStoreyWeightAt] = c.w1;
        try {
            CalcArt88Qi(*p);
            ADD_FAILURE() << "no stop";
        } catch (const CalcStop& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // A stop leaves the whole table and the grid, header included, exactly as the good run
        // left them.
        EXPECT_EQ(p->Art88Table, table);
        EXPECT_EQ(GridRow(p->Grids.Fes.StringGrid59, 0), kShearHeader2F);
        EXPECT_EQ(GridRows(p->Grids.Fes.StringGrid59), rows);
    }
}

TEST(StoreyShear, NoStoreyCountWritesTheStoreyNumbersOnly) {
    P p = ShearProject(2, 140, 260, 0.192L, 1, 1, 1);
    CalcArt88Qi(*p);
    const std::vector<Row> rows = GridRows(p->Grids.Fes.StringGrid59);
    p->StoreyCount = 0;
    // With no storey count the call clears the table except the storey numbers 2 and 1 in row 1,
    // and leaves the grid from the previous run untouched.
    CalcArt88Qi(*p);
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 2; ++c)
            EXPECT_EQ(p->Art88Table.v[At(r)].v[At(c)], r == 1 && c == 1 ? 2 : r == 1 && c == 2 ? 1 : 0) << r << c;
    EXPECT_EQ(GridRows(p->Grids.Fes.StringGrid59), rows);
}

// ================================================================ in the run

TEST(Art88Steps, StepsTwentyFourToTwentySixOfTheRunAreTheTableRtAndShear) {
    // One storey: part 10 of 1.00 x 50 = 50 kN; h (4.5 + 3.2) / 2, T 0.116,
    // Rt 1; Q1 = 50 x 0.200 x 1.0 = 10.000.
    P p = NewProject(1);
    SetPart(*p, Art88Part::OuterWall1FUpper, 1, 50);
    p->Now.MaxHeight = 4.5L;
    p->Now.EavesHeight = 3.2L;
    p->SoilClass = 1;
    p->ZoneFactorZ = 1;
    p->GroundFactorCg = 1;
    // The default steps are looked up by CalcStep, and each step takes the project and a form.
    // These three are run in the same order as in the full run, because each one reads what the
    // one before it wrote.
    const CalcSteps& s = DefaultCalcSteps();
    for (CalcStep step : {CalcStep::FillSelfWeightTable, CalcStep::CalcRt, CalcStep::CalcArt88Qi})
        s[step](*p, GeneralItemsForm{});
    EXPECT_EQ(p->Grids.Fes.StringGrid57.cell(4, 1), "50.000");
    // T = 0.03 x (4.5 + 3.2) / 2 = 0.1155, kept as 0.116 and shown as 0.12.
    EXPECT_EQ(p->Grids.Fes.StringGrid58.cell(1, 1), "0.12");
    EXPECT_EQ(p->Art88Table[Art88Row::RequiredShear][Art88Storey::First], 10);

    // The only part weight becomes 0, so the refilled table gives W1 = 0 and the shear step must
    // stop with CalcStop.
    SetPart(*p, Art88Part::OuterWall1FUpper, 1, 0);
    s[CalcStep::FillSelfWeightTable](*p, GeneralItemsForm{});
    EXPECT_THROW(s[CalcStep::CalcArt88Qi](*p, GeneralItemsForm{}), CalcStop);
}

// The whole run of every item stops on such heights, on one and on two
// storeys (a run that stops keeps nothing it computed); the steps before
// CalcRt (the weights) take the heights as they are.
TEST(Art88Steps, HeightsWithoutAPositivePeriodStopEveryItemOfTheRun) {
    struct Case {
        const char* plan;
        Real max, eaves;
        const char* message;
    };
    const Case cases[] = {
        {"0", 0, 0, "現況の最高の高さ 0 m と軒高 0 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！"},
        {"0", 0, -1, "現況の最高の高さ 0 m と軒高 -1 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！"},
        {"1", 1E4932L, 1E4932L,
         "補強後の最高の高さ 1E4932 m と軒高 1E4932 m では固有周期Tを求められないため令88条の必要耐力を計算できません！"},
    };
    for (const char* fixture : {"one_storey_finished", "two_storey_finished"}) {
        GeneralItemsForm f;
        // Each finished sample project is computed once. Every case then works on its own copy, so
        // one case's heights never reach the next.
        const P good = test::Calculated(fixture, 0, f);
        for (const Case& c : cases) {
            P p = std::make_unique<Project>(*good);
            // After is copied from Now so that plan "1" differs from the current state only in the
            // two heights set below.
            p->After = p->Now;  // a plan whose other values are those of the current state
            HeightValues& used = std::string(c.plan) == "0" ? p->Now : p->After;
            used.MaxHeight = c.max;
            used.EavesHeight = c.eaves;
            p->GeneralItems[1] = c.plan;
            // Score, Detail and NValue are each run in full through RunCalculation, and each must
            // stop with the same message that CalcRt gives for these heights.
            for (CalcItem item : {CalcItem::Score, CalcItem::Detail, CalcItem::NValue}) {
                SCOPED_TRACE(std::string(fixture) + " " + c.message + " item " + std::to_string(static_cast<int>(item)));
                try {
                    RunCalculation(*p, f, item, 0);
                    ADD_FAILURE() << "no stop";
                } catch (const CalcStop& e) {
                    EXPECT_STREQ(e.what(), c.message);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "no stop: " << e.what();
                }
            }
        }
    }
}

}  // namespace
}  // namespace rk
