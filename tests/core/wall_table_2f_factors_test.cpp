// The second-storey tables from the run marks on: marks, lengths and opening
// coefficients, the opening-run evaluation, corrected values, the second
// storey's joint factors (both snow cases) and deterioration, the minimum
// factor, products, line subtotals and totals; and a whole second storey
// from its registers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/wall_table.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::Add;
using test::Cells;
using test::DirName;
using test::Marks;

std::unique_ptr<Project> NewProject(int gridModule = 910) {
    auto p = test::NewProject(2, gridModule);
    p->CalcOpenFlag = 1;
    return p;
}

// An element of a table (its row as the row sort leaves it).
using El = test::TableRow;

// The rows in the second-storey table of dir.
WallTable& SetRows(Project& p, int dir, const std::vector<El>& els) { return test::SetRows(p, Storey2F, dir, els); }

// The same element along Y: the line y = 1044 becomes x = 288 (the line
// "0" stays "0") and the extent is mirrored so that rows still follow one
// another in table order (Y rows run from their lower end upwards, y
// decreasing).
El ToY(const El& e) { return {e.line == 0 ? 0 : e.line - 756, 1260 - e.a, 1260 - e.b, e.kind}; }

TEST(WallTable2FMarks, AnOpeningIsMarkedWhenAWallOfItsLineMeetsItDirectlyOrThroughOpenings) {
    struct Case {
        const char* name;
        std::vector<El> rows;  // X rows; the Y table gets the same rows mirrored
        const char* marks;
    };
    const Case cases[] = {
        {"window starting at the wall's end", {{1044, 72, 180, "外無"}, {1044, 180, 252, "外マド"}}, "03"},
        {"the same window 18 px away", {{1044, 72, 180, "外無"}, {1044, 198, 270, "外マド"}}, "00"},
        {"wall, window, sweep-out, window",
         {{1044, 72, 180, "外無"}, {1044, 180, 252, "外マド"}, {1044, 252, 396, "外戸"}, {1044, 396, 468, "外マド"}},
         "0333"},
        {"wall, window, full opening, window",
         {{1044, 72, 180, "外無"}, {1044, 180, 252, "外マド"}, {1044, 252, 288, "外全"}, {1044, 288, 360, "外マド"}},
         "0300"},
        {"openings leading up to a wall (backward passes)",
         {{1044, 72, 108, "間マド"}, {1044, 108, 180, "間戸"}, {1044, 180, 216, "間マド"}, {1044, 216, 324, "間無"}},
         "3330"},
        {"a gap before the openings that lead up to a wall",
         {{1044, 72, 108, "間マド"}, {1044, 126, 180, "間戸"}, {1044, 180, 216, "間マド"}, {1044, 216, 324, "間無"}},
         "0330"},
        {"a full opening never carries the mark",
         {{1044, 72, 180, "外無"}, {1044, 180, 216, "外全"}, {1044, 216, 324, "外無"}},
         "000"},
        {"points meet across two lines",
         {{1044, 72, 180, "外無"}, {1080, 180, 252, "外マド"}, {1080, 252, 324, "外マド"}},
         "000"},
        {"rows without a line", {{0, 72, 180, "外無"}, {0, 180, 252, "外マド"}}, "00"},
        {"one row", {{1044, 72, 180, "外マド"}}, "0"},
        {"no row", {}, ""},
        // Forward from a wall, either end meets: the wall stands first in the
        // table but begins where the window ends.
        {"wall first, meeting the window's end", {{1044, 252, 324, "外無"}, {1044, 180, 252, "外マド"}}, "03"},
        // Backward, only the opening's end at the wall's start counts: here the
        // wall after the window in the table ends where the window begins.
        {"window first, the wall ending at its start", {{1044, 180, 252, "外マド"}, {1044, 72, 180, "外無"}}, "00"},
    };
    for (const Case& c : cases) {
        for (int dir : {DirX, DirY}) {
            auto p = NewProject();
            std::vector<El> rows = c.rows;
            if (dir == DirY)
                for (El& e : rows) e = ToY(e);
            SetRows(*p, dir, rows);
            MarkOpeningRuns2F(*p);
            EXPECT_EQ(Marks(p->wallTable(Storey2F, dir)), c.marks) << DirName(dir) << ": " << c.name;
            EXPECT_EQ(Marks(p->wallTable(Storey1F, dir)), "") << c.name;  // the first storey is left alone
        }
    }
}

// The example line at module 910: wall 108 px, window 72, sweep-out 144, full
// opening 36, window 72, each beginning where the one before ends.
const std::vector<El> kExampleLine = {
    {1044, 72, 180, "外無"},  {1044, 180, 252, "外マド"}, {1044, 252, 396, "外戸"},
    {1044, 396, 432, "外全"}, {1044, 432, 504, "外マド"},
};

TEST(WallTable2FLengths, ExampleLineGetsItsMarksLengthsEffectiveLengthsAndCoefficients) {
    for (int dir : {DirX, DirY}) {
        auto p = NewProject(910);
        std::vector<El> rows = kExampleLine;
        if (dir == DirY)
            for (El& e : rows) e = ToY(e);
        WallTable& t = SetRows(*p, dir, rows);
        MarkOpeningRuns2F(*p);
        SetLengthsAndOpeningCoefficients2F(*p, dir);
        // [36] [7] [21] [10] of each row as the steps leave them.
        const char* before[] = {
            "[36]=0 [7]=2.73 [21]=2.73 [10]=1.0 ",
            "[36]=3 [7]=1.82 [21]=1.82 [10]=0.22 ",
            "[36]=3 [7]=3.00 [21]=3.00 [10]=0.07 ",  // 3.64 m, marked, so capped
            "[36]=0 [7]=0.91 [21]=0.00 [10]=0.0 ",
            "[36]=0 [7]=1.82 [21]=0.00 [10]=0.22 ",
        };
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(Cells(t.row[static_cast<size_t>(i)], {36, 7, 21, 10}), before[i - 1])
                << DirName(dir) << " row " << i;
        // The window and the sweep-out opening then count as one opening of
        // 5.46 m, capped at 3.0, on the window: 0.2 / 3.0.
        EvaluateOpeningRuns(t, dir, p->GridModule);
        const char* after[] = {
            "[36]=0 [7]=2.73 [21]=2.73 [10]=1.0 ",
            "[36]=3 [7]=3.0 [21]=3.0 [10]=0.07 ",
            "[36]=3 [7]=0.0 [21]=0.0 [10]=0.0 ",
            "[36]=0 [7]=0.91 [21]=0.00 [10]=0.0 ",
            "[36]=0 [7]=1.82 [21]=0.00 [10]=0.22 ",
        };
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(Cells(t.row[static_cast<size_t>(i)], {36, 7, 21, 10}), after[i - 1])
                << DirName(dir) << " row " << i << " after the run evaluation";
    }
}

TEST(WallTable2FLengths, CapCoefficientAndCorrectedValuesOfSingleOpenings) {
    struct Case {
        const char* name;
        int module;
        std::vector<El> rows;  // the row looked at is the last one
        const char* base8;
        const char* base9;
        const char* expected;  // [36] [7] [21] [10] [11] [12]
    };
    const Case cases[] = {
        {"unmarked 3.64 m sweep-out opening", 910, {{1044, 72, 216, "外戸"}}, "5.20", "860",
         "[36]=0 [7]=3.64 [21]=0.00 [10]=0.05 [11]=0.26 [12]=43 "},
        {"marked window of exactly 3.00 m", 1000, {{1044, 36, 72, "外無"}, {1044, 72, 180, "外マド"}}, "5.20", "860",
         "[36]=3 [7]=3.00 [21]=3.00 [10]=0.13 [11]=0.68 [12]=112 "},
        {"marked sweep-out opening of 2.955 m at 985", 985,
         {{1044, 36, 72, "外無"}, {1044, 72, 180, "外戸"}}, "3.00", "430",
         "[36]=3 [7]=2.96 [21]=2.96 [10]=0.07 [11]=0.21 [12]=30 "},
        {"marked window of 1.88 m at 940", 940, {{1044, 36, 72, "外無"}, {1044, 72, 144, "間マド"}}, "2.60", "450",
         "[36]=3 [7]=1.88 [21]=1.88 [10]=0.21 [11]=0.55 [12]=95 "},
        {"marked opening of length 0", 910, {{1044, 36, 72, "外無"}, {1044, 72, 72, "外マド"}}, "5.20", "860",
         "[36]=3 [7]=0.00 [21]=0.00 [10]=0 [11]=0.00 [12]=0 "},
        {"full opening of length 0", 910, {{1044, 72, 72, "外全"}}, "5.20", "860",
         "[36]=0 [7]=0.00 [21]=0.00 [10]=0 [11]=0.00 [12]=0 "},
        {"full opening after a wall", 910, {{1044, 36, 72, "外無"}, {1044, 72, 144, "外全"}}, "5.20", "860",
         "[36]=0 [7]=1.82 [21]=0.00 [10]=0.0 [11]=0.00 [12]=0 "},
    };
    for (const Case& c : cases) {
        for (int dir : {DirX, DirY}) {
            auto p = NewProject(c.module);
            std::vector<El> rows = c.rows;
            if (dir == DirY)
                for (El& e : rows) e = ToY(e);
            WallTable& t = SetRows(*p, dir, rows);
            for (int i = 1; i <= t.count; ++i) {
                t.row[static_cast<size_t>(i)][WallCell::BaseStrength] = c.base8;
                t.row[static_cast<size_t>(i)][WallCell::BaseStiffness] = c.base9;
            }
            MarkOpeningRuns2F(*p);
            SetLengthsAndOpeningCoefficients2F(*p, dir);
            EvaluateOpeningRuns(t, dir, p->GridModule);
            SetCorrectedValues(*p, Storey2F);
            const TWallTableRow& r = t.row[static_cast<size_t>(t.count)];
            EXPECT_EQ(Cells(r, {36, 7, 21, 10, 11, 12}), c.expected) << DirName(dir) << ": " << c.name;
        }
    }
}

// ---- joint and deterioration factors

struct JointCase {
    int snow;
    const char* v;      // [11]
    const char* code;   // [13] before
    const char* label;  // [13] after
    const char* factor; // [15]
};

// Bands, knots, half-way rounding ("0.00", half away from zero) and the
// fixed texts of both second-storey tables. 釘 with snow stays at the knot
// value at 7, 0.30, from v = 7 on.
const JointCase kJointCases[] = {
    // without snow
    {0, "0.00", "1", "釘", "1.0"},   {0, "0.99", "1", "釘", "1.0"},   {0, "0.99", "2", "VP", "1.0"},
    {0, "0.99", "3", "告", "1.0"},   {0, "1.00", "1", "釘", "0.7"},   {0, "1.99", "1", "釘", "0.7"},
    {0, "1.00", "2", "VP", "1.0"},   {0, "2.00", "1", "釘", "0.70"},  {0, "2.00", "2", "VP", "1.00"},
    {0, "2.00", "3", "告", "1.0"},   {0, "2.50", "1", "釘", "0.53"},  // 0.525
    {0, "2.50", "2", "VP", "0.90"},  {0, "2.99", "1", "釘", "0.35"},  // 0.3535
    {0, "3.00", "1", "釘", "0.35"},  {0, "3.00", "2", "VP", "0.80"},  {0, "4.00", "1", "釘", "0.30"},
    {0, "4.00", "2", "VP", "0.73"},  // 0.725
    {0, "4.50", "1", "釘", "0.28"},  // 0.275
    {0, "4.00", "3", "告", "1.0"},   {0, "5.00", "1", "釘", "0.25"},  {0, "5.00", "2", "VP", "0.65"},
    {0, "5.20", "1", "釘", "0.25"},  // 0.245
    {0, "6.00", "1", "釘", "0.23"},  // 0.225
    {0, "6.00", "2", "VP", "0.58"},  // 0.575
    {0, "6.99", "1", "釘", "0.20"},  // 0.20025
    {0, "6.99", "2", "VP", "0.50"},  // 0.50075
    {0, "6.00", "3", "告", "1.0"},   {0, "7.00", "1", "釘", "0.2"},   {0, "7.00", "2", "VP", "0.5"},
    {0, "7.00", "3", "告", "1.0"},   {0, "12.40", "1", "釘", "0.2"},  {0, "12.40", "2", "VP", "0.5"},
    // with snow
    {1, "0.99", "1", "釘", "1.0"},   {1, "0.99", "2", "VP", "1.0"},   {1, "0.99", "3", "告", "1.0"},
    {1, "1.00", "1", "釘", "1.0"},   {1, "1.99", "1", "釘", "1.0"},   {1, "1.99", "2", "VP", "1.0"},
    {1, "2.00", "1", "釘", "1.00"},  {1, "2.00", "2", "VP", "1.00"},  {1, "2.00", "3", "告", "1.0"},
    {1, "2.50", "1", "釘", "0.88"},  // 0.875
    {1, "2.90", "2", "VP", "0.91"},  {1, "3.00", "1", "釘", "0.75"},  {1, "3.00", "2", "VP", "0.90"},
    {1, "3.60", "1", "釘", "0.71"},  // 0.705
    {1, "4.00", "1", "釘", "0.68"},  // 0.675
    {1, "4.00", "2", "VP", "0.88"},  // 0.875
    {1, "4.00", "3", "告", "1.0"},   {1, "5.00", "1", "釘", "0.60"},  {1, "5.00", "2", "VP", "0.85"},
    {1, "5.50", "1", "釘", "0.53"},  // 0.525
    {1, "5.50", "2", "VP", "0.83"},  // 0.825
    {1, "6.00", "1", "釘", "0.45"},  {1, "6.00", "2", "VP", "0.80"},  {1, "6.99", "1", "釘", "0.30"},  // 0.3015
    {1, "6.99", "2", "VP", "0.75"},  // 0.7505
    {1, "7.00", "1", "釘", "0.3"},   {1, "7.00", "2", "VP", "0.75"},  {1, "7.00", "3", "告", "1.0"},
    {1, "9.00", "1", "釘", "0.3"},   {1, "12.40", "2", "VP", "0.75"},
    // no joint code: nothing changes
    {0, "3.00", "0", "0", "0"},      {1, "3.00", "0", "0", "0"},
};

TEST(WallTable2FFactors, JointFactorOfEitherSnowCaseByBandWithoutFoundationClass) {
    for (int snow : {0, 1}) {
        auto p = NewProject();
        p->SnowCase = snow;
        std::vector<const JointCase*> cases;
        for (const JointCase& c : kJointCases)
            if (c.snow == snow) cases.push_back(&c);
        for (int dir : {DirX, DirY}) {
            WallTable& t = p->wallTable(Storey2F, dir);
            t.count = static_cast<int>(cases.size());
            for (int i = 1; i <= t.count; ++i) {
                TWallTableRow& r = t.row[static_cast<size_t>(i)];
                r[WallCell::CorrectedStrength] = cases[static_cast<size_t>(i - 1)]->v;
                r[WallCell::Joint] = cases[static_cast<size_t>(i - 1)]->code;
                r[WallCell::Foundation] = i % 2 ? "基Ⅰ" : "0";  // the class plays no part up here
            }
        }
        ApplyFactors2F(*p);
        for (int dir : {DirX, DirY}) {
            const WallTable& t = p->wallTable(Storey2F, dir);
            for (int i = 1; i <= t.count; ++i) {
                const JointCase& c = *cases[static_cast<size_t>(i - 1)];
                EXPECT_EQ(Cells(t.row[static_cast<size_t>(i)], {13, 15}),
                          std::string("[13]=") + c.label + " [15]=" + c.factor + " ")
                    << DirName(dir) << (snow ? " with" : " without") << " snow, code " << c.code << ", v "
                    << c.v;
            }
        }
    }
}

TEST(WallTable2FFactors, DeteriorationFromTheOneStoreyTableForEveryRow) {
    struct Case {
        const char* v;
        const char* state;
        const char* after;
        const char* factor;
    };
    const Case cases[] = {
        {"0.00", "健全", "なし", "1.0"}, {"2.49", "健全", "なし", "1.0"}, {"6.00", "健全", "なし", "1.0"},
        {"2.49", "分劣", "分劣", "0.85"}, {"2.50", "分劣", "分劣", "0.7"}, {"3.99", "分劣", "分劣", "0.7"},
        {"4.00", "分劣", "分劣", "0.6"}, {"6.00", "分劣", "分劣", "0.6"}, {"2.49", "劣化", "劣化", "0.7"},
        {"2.50", "劣化", "劣化", "0.35"}, {"4.00", "劣化", "劣化", "0.25"}, {"5.99", "劣化", "劣化", "0.25"},
        {"6.00", "劣化", "劣化", "0.2"}, {"12.00", "劣化", "劣化", "0.2"}, {"3.00", "0", "0", "0"},
    };
    auto p = NewProject();
    WallTable& t = p->wallTable(Storey2F, DirY);
    t.count = static_cast<int>(std::size(cases));
    for (int i = 1; i <= t.count; ++i) {
        TWallTableRow& r = t.row[static_cast<size_t>(i)];
        r[WallCell::CorrectedStrength] = cases[i - 1].v;
        r[WallCell::Deterioration] = cases[i - 1].state;
        r[WallCell::StoreyAboveBand] = "2.0";  // no storey-above band up here: the cell is not read
    }
    ApplyFactors2F(*p);
    for (int i = 1; i <= t.count; ++i)
        EXPECT_EQ(Cells(t.row[static_cast<size_t>(i)], {16, 17}),
                  std::string("[16]=") + cases[i - 1].after + " [17]=" + cases[i - 1].factor + " ")
            << cases[i - 1].state << " at " << cases[i - 1].v;
}

// One row through the factors and the products: [11] [12] [13] [16] [21] in,
// the factor and product cells out.
TEST(WallTable2FFactors, SmallerFactorTextAndTheRowsProducts) {
    struct Case {
        const char* name;
        int snow;
        const char *v11, *v12, *code, *state, *len21;
        const char* expected;  // [13] [15] [16] [17] [18] [19] [20] [22] [23]
    };
    const Case cases[] = {
        {"劣化 and 釘 at 2.00: equal values take the deterioration text", 0, "2.00", "400", "1", "劣化", "1.82",
         "[13]=釘 [15]=0.70 [16]=劣化 [17]=0.7 [18]=0.7 [19]=1.40 [20]=280 [22]=2.55 [23]=510 "},
        {"告 against a sound element: the deterioration text", 0, "4.00", "700", "3", "健全", "2.73",
         "[13]=告 [15]=1.0 [16]=なし [17]=1.0 [18]=1.0 [19]=4.00 [20]=700 [22]=10.92 [23]=1911 "},
        {"告 against 分劣", 1, "2.49", "500", "3", "分劣", "1.00",
         "[13]=告 [15]=1.0 [16]=分劣 [17]=0.85 [18]=0.85 [19]=2.12 [20]=425 [22]=2.12 [23]=425 "},
        {"釘 at 4.00 below 分劣", 0, "4.00", "700", "1", "分劣", "1.82",
         "[13]=釘 [15]=0.30 [16]=分劣 [17]=0.6 [18]=0.30 [19]=1.20 [20]=210 [22]=2.18 [23]=382 "},
        {"no joint code: no strength whatever the deterioration", 0, "4.00", "700", "0", "健全", "2.73",
         "[13]=0 [15]=0 [16]=なし [17]=1.0 [18]=0 [19]=0.00 [20]=0 [22]=0.00 [23]=0 "},
        {"no deterioration state: no strength", 1, "4.00", "700", "2", "0", "2.73",
         "[13]=VP [15]=0.88 [16]=0 [17]=0 [18]=0 [19]=0.00 [20]=0 [22]=0.00 [23]=0 "},
        {"unmarked opening: effective length 0", 0, "0.44", "86", "2", "健全", "0.00",
         "[13]=VP [15]=1.0 [16]=なし [17]=1.0 [18]=1.0 [19]=0.44 [20]=86 [22]=0.00 [23]=0 "},
    };
    for (const Case& c : cases) {
        auto p = NewProject();
        p->SnowCase = c.snow;
        WallTable& t = p->wallTable(Storey2F, DirX);
        t.count = 1;
        TWallTableRow& r = t.row[1];
        r[WallCell::Y1] = "1044";
        r[WallCell::CorrectedStrength] = c.v11, r[WallCell::CorrectedStiffness] = c.v12, r[WallCell::Joint] = c.code, r[WallCell::Deterioration] = c.state, r[WallCell::EffectiveLength] = c.len21;
        ApplyFactors2F(*p);
        SetProductsAndSums(*p, Storey2F);
        EXPECT_EQ(Cells(r, {13, 15, 16, 17, 18, 19, 20, 22, 23}), c.expected) << c.name;
    }
}

// ---- line subtotals and totals

TEST(WallTable2FSums, SubtotalsOnTheLastRowOfEachLineAndTotalsOnRowN) {
    // [22] and [23] come from [11] [12] with both factors 1.0 and length 1.00.
    struct Row {
        const char* line;
        const char *v11, *v12;
        const char* sums;  // [24] [25] [26] [27]
    };
    const Row rows[] = {
        {"1044", "2.50", "500", "[24]=0 [25]=0 [26]=0 [27]=0 "},
        {"1044", "0.00", "0", "[24]=0 [25]=0 [26]=0 [27]=0 "},
        {"1044", "1.20", "240", "[24]=3.70 [25]=740 [26]=0 [27]=0 "},
        {"1080", "3.00", "610", "[24]=3.00 [25]=610 [26]=6.70 [27]=1350 "},
    };
    for (int dir : {DirX, DirY}) {
        auto p = NewProject();
        WallTable& t = p->wallTable(Storey2F, dir);
        t.count = 4;
        for (int i = 1; i <= 4; ++i) {
            TWallTableRow& r = t.row[static_cast<size_t>(i)];
            // The line is [2] in X and [1] in Y; the other cell differs row by row.
            r[dir == DirX ? WallCell::Y1 : WallCell::X1] = rows[i - 1].line;
            r[dir == DirX ? WallCell::X1 : WallCell::Y1] = std::to_string(100 + 36 * i);
            r[WallCell::CorrectedStrength] = rows[i - 1].v11, r[WallCell::CorrectedStiffness] = rows[i - 1].v12;
            r[WallCell::Joint] = "3", r[WallCell::Deterioration] = "健全", r[WallCell::EffectiveLength] = "1.00";
        }
        ApplyFactors2F(*p);
        SetProductsAndSums(*p, Storey2F);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Cells(t.row[static_cast<size_t>(i)], {24, 25, 26, 27}), rows[i - 1].sums)
                << DirName(dir) << " row " << i;
        EXPECT_EQ(Cells(t.row[0], {26, 27}), "[26]=0 [27]=0 ") << DirName(dir);
    }
}

TEST(WallTable2FSums, EmptyTablesPutTheirTotalsOnRowZero) {
    auto p = NewProject();
    CalcWallTable2F(*p);
    for (int dir : {DirX, DirY}) {
        const WallTable& t = p->wallTable(Storey2F, dir);
        EXPECT_EQ(t.count, 0);
        EXPECT_EQ(Cells(t.row[0], {1, 2, 5, 24, 25, 26, 27}), "[1]=0 [2]=0 [5]=0 [24]=0 [25]=0 [26]=0.00 [27]=0 ");
        EXPECT_EQ(t.row[1][WallCell::TotalStrength], "0");
    }
}

// ---- a whole second storey from its registers

void AddColumn(Project& p, int x, int y, int kind) {
    ColumnRegister& c = p.plan(Storey2F).Columns;
    c[++c.count] = TPlanColumn{x, y, kind, 0, 0, 0};
}

// X: on y = 540 a wall 外無 144-252 (2.73 m, 健全) and a window 外マド 252-324
// (1.82 m, 分劣) under an outer finish P1 (5.2 kN/m, 860); columns 釘 at 144,
// VP at 252, 告 at 324. On y = 720 a wall 間無 72-144 (1.82 m, 健全) under a
// partition finish P1 and without columns.
// Y: on x = 288 a window 間マド from y = 900 up to 828 (1.82 m, 劣化), then a
// wall 間無 from 828 up to 720 (2.73 m, 分劣), under a partition finish G1 +
// ﾗ1 (3.6 kN/m, 650); columns 告 at 900 and 828, 釘 at 720. The window meets
// the wall only at its end: the backward pass marks it.
std::unique_ptr<Project> WholeStorey(int snow) {
    auto p = NewProject(910);
    p->SnowCase = snow;
    StoreyRegisters& r = p->plan(Storey2F);
    Add(r.Walls[DirX], {72, 720, 144, 720, 2, 1, 0});
    Add(r.Walls[DirX], {144, 540, 252, 540, 1, 1, 0});
    Add(r.Openings[DirX], {252, 540, 324, 540, 1, 2, 0});
    Add(r.OuterSpecs[DirX], {144, 540, 324, 540, 3, 0, 0});
    Add(r.PartitionSpecs[DirX], {72, 720, 144, 720, 12, 0, 0});
    AddColumn(*p, 144, 540, 1);
    AddColumn(*p, 252, 540, 2);
    AddColumn(*p, 324, 540, 3);
    Add(r.Walls[DirY], {288, 828, 288, 720, 2, 2, 0});
    Add(r.Openings[DirY], {288, 900, 288, 828, 3, 3, 0});
    Add(r.PartitionSpecs[DirY], {288, 900, 288, 720, 8, 1, 0});
    AddColumn(*p, 288, 900, 3);
    AddColumn(*p, 288, 828, 3);
    AddColumn(*p, 288, 720, 1);
    return p;
}

TEST(WallTable2FBuild, WholeStoreyFromItsRegistersInBothSnowCases) {
    const std::initializer_list<int> kCells = {5, 36, 7, 21, 10, 11, 12, 13, 15, 16, 17,
                                               18, 19, 20, 22, 23, 24, 25, 26, 27};
    struct Expected {
        int snow, dir;
        std::vector<std::string> rows;
    };
    // Hand calculation, each value from the rounded texts before it.
    const Expected expected[] = {
        {0, DirX,
         {// 5.20 x 1.0; 釘 at 5.20: 0.25 - 0.2 x 0.05 / 2 = 0.245 -> 0.25; 2.73 x 1.30 = 3.549; 215 x 2.73 = 586.95
          "[5]=外無 [36]=0 [7]=2.73 [21]=2.73 [10]=1.0 [11]=5.20 [12]=860 [13]=釘 [15]=0.25 [16]=なし [17]=1.0 "
          "[18]=0.25 [19]=1.30 [20]=215 [22]=3.55 [23]=587 [24]=0 [25]=0 [26]=0 [27]=0 ",
          // 5.20 x 0.22 = 1.144; 860 x 0.22 = 189.2; 1.14 x 0.85 = 0.969; 189 x 0.85 = 160.65;
          // 1.82 x 0.97 = 1.7654; 161 x 1.82 = 293.02
          "[5]=外マド [36]=3 [7]=1.82 [21]=1.82 [10]=0.22 [11]=1.14 [12]=189 [13]=VP [15]=1.0 [16]=分劣 "
          "[17]=0.85 [18]=0.85 [19]=0.97 [20]=161 [22]=1.77 [23]=293 [24]=5.32 [25]=880 [26]=0 [27]=0 ",
          // no column at its start: no joint factor, no strength
          "[5]=間無 [36]=0 [7]=1.82 [21]=1.82 [10]=1.0 [11]=5.20 [12]=860 [13]=0 [15]=0 [16]=なし [17]=1.0 "
          "[18]=0 [19]=0.00 [20]=0 [22]=0.00 [23]=0 [24]=0.00 [25]=0 [26]=5.32 [27]=880 "}},
        {1, DirX,
         {// 釘 with snow at 5.20: 0.6 - 0.2 x 0.3 / 2 = 0.57; 5.20 x 0.57 = 2.964; 860 x 0.57 = 490.2;
          // 2.73 x 2.96 = 8.0808; 490 x 2.73 = 1337.7
          "[5]=外無 [36]=0 [7]=2.73 [21]=2.73 [10]=1.0 [11]=5.20 [12]=860 [13]=釘 [15]=0.57 [16]=なし [17]=1.0 "
          "[18]=0.57 [19]=2.96 [20]=490 [22]=8.08 [23]=1338 [24]=0 [25]=0 [26]=0 [27]=0 ",
          "[5]=外マド [36]=3 [7]=1.82 [21]=1.82 [10]=0.22 [11]=1.14 [12]=189 [13]=VP [15]=1.0 [16]=分劣 "
          "[17]=0.85 [18]=0.85 [19]=0.97 [20]=161 [22]=1.77 [23]=293 [24]=9.85 [25]=1631 [26]=0 [27]=0 ",
          "[5]=間無 [36]=0 [7]=1.82 [21]=1.82 [10]=1.0 [11]=5.20 [12]=860 [13]=0 [15]=0 [16]=なし [17]=1.0 "
          "[18]=0 [19]=0.00 [20]=0 [22]=0.00 [23]=0 [24]=0.00 [25]=0 [26]=9.85 [27]=1631 "}},
        {0, DirY,
         {// 3.60 x 0.22 = 0.792; 650 x 0.22 = 143; 0.79 x 0.7 = 0.553; 143 x 0.7 = 100.1; 1.82 x 0.55 = 1.001
          "[5]=間マド [36]=3 [7]=1.82 [21]=1.82 [10]=0.22 [11]=0.79 [12]=143 [13]=告 [15]=1.0 [16]=劣化 "
          "[17]=0.7 [18]=0.7 [19]=0.55 [20]=100 [22]=1.00 [23]=182 [24]=0 [25]=0 [26]=0 [27]=0 ",
          // 釘 at 3.60: 0.35 - 0.6 x 0.1 / 2 = 0.32; 3.60 x 0.32 = 1.152; 650 x 0.32 = 208;
          // 2.73 x 1.15 = 3.1395; 208 x 2.73 = 567.84
          "[5]=間無 [36]=0 [7]=2.73 [21]=2.73 [10]=1.0 [11]=3.60 [12]=650 [13]=釘 [15]=0.32 [16]=分劣 "
          "[17]=0.7 [18]=0.32 [19]=1.15 [20]=208 [22]=3.14 [23]=568 [24]=4.14 [25]=750 [26]=4.14 [27]=750 "}},
        {1, DirY,
         {"[5]=間マド [36]=3 [7]=1.82 [21]=1.82 [10]=0.22 [11]=0.79 [12]=143 [13]=告 [15]=1.0 [16]=劣化 "
          "[17]=0.7 [18]=0.7 [19]=0.55 [20]=100 [22]=1.00 [23]=182 [24]=0 [25]=0 [26]=0 [27]=0 ",
          // 釘 with snow at 3.60: 0.75 - 0.6 x 0.15 / 2 = 0.705 -> 0.71, above 0.7; 3.60 x 0.7 = 2.52;
          // 2.73 x 2.52 = 6.8796; 455 x 2.73 = 1242.15
          "[5]=間無 [36]=0 [7]=2.73 [21]=2.73 [10]=1.0 [11]=3.60 [12]=650 [13]=釘 [15]=0.71 [16]=分劣 "
          "[17]=0.7 [18]=0.7 [19]=2.52 [20]=455 [22]=6.88 [23]=1242 [24]=7.88 [25]=1424 [26]=7.88 [27]=1424 "}},
    };
    for (const Expected& e : expected) {
        auto p = WholeStorey(e.snow);
        CalcWallTable2F(*p);
        const WallTable& t = p->wallTable(Storey2F, e.dir);
        ASSERT_EQ(t.count, static_cast<int>(e.rows.size())) << DirName(e.dir);
        for (int i = 1; i <= t.count; ++i)
            EXPECT_EQ(Cells(t.row[static_cast<size_t>(i)], kCells), e.rows[static_cast<size_t>(i - 1)])
                << DirName(e.dir) << (e.snow ? " with" : " without") << " snow, row " << i;
        EXPECT_EQ(p->wallTable(Storey1F, e.dir).count, 0);
    }
}

}  // namespace
}  // namespace rk
