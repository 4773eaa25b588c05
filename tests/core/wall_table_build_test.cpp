// The wall-table build: register sort, fill, row sort, column match,
// corrected values, minimum factor, products, line subtotals and totals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tables/build_tables.h"
#include "core/tables/wall_table.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::Add;
using test::Cells;
using test::GX;
using test::GY;

// Every test starts from a project with CalcOpenFlag set to 1, because CalcWallTable1F clears all
// four tables and builds nothing when the flag is 0.
std::unique_ptr<Project> NewProject() {
    auto p = test::NewProject(1);
    p->CalcOpenFlag = 1;
    return p;
}

// The register is 1-based. The count is pre-incremented before the store, so the first column
// lands in slot 1 and slot 0 is never written.
void AddColumn(Project& p, int x, int y, int kind) {
    ColumnRegister& c = p.plan(Storey1F).Columns;
    c[++c.count] = TPlanColumn{x, y, kind, 0, 0, 0};
}
// The direction value indexes the storey's per-direction register array. Openings below uses the
// same indexing.
LineRegister100& Walls(Project& p, int dir) { return p.plan(Storey1F).Walls[static_cast<size_t>(dir)]; }
LineRegister100& Openings(Project& p, int dir) { return p.plan(Storey1F).Openings[static_cast<size_t>(dir)]; }

// With no records the last row is row 0, so the totals land on row 0 of both direction tables.
TEST(WallTableBuild, EmptyStoreyGivesCountZeroAndItsTotalsOnRowZero) {
    auto p = NewProject();
    CalcWallTable1F(*p);
    for (int d : {DirX, DirY}) {
        const WallTable& t = p->wallTable(Storey1F, d);
        EXPECT_EQ(t.count, 0);
        // Total strength is written with two decimals even when it is zero. Total stiffness is
        // written as a bare integer.
        EXPECT_EQ(t.row[0][WallCell::TotalStrength], "0.00");
        EXPECT_EQ(t.row[0][WallCell::TotalStiffness], "0");
        // Cells 26 and 27 are skipped by these loops because they hold the totals checked above.
        // Every other cell of row 0 stays "0".
        for (int k = 1; k <= 25; ++k) EXPECT_EQ(t.row[0].cell(k), "0") << k;
        for (int k = 28; k <= 42; ++k) EXPECT_EQ(t.row[0].cell(k), "0") << k;
        // Row 1 is untouched, so its total cell keeps the cleared value "0" rather than "0.00".
        EXPECT_EQ(t.row[1][WallCell::TotalStrength], "0");
    }
}

// The tables are seeded with junk so the test can show that a zero flag clears every row of both
// storeys, not just the 1F tables.
TEST(WallTableBuild, WithoutTheOpenFlagAllFourTablesAreClearedAndNothingIsBuilt) {
    auto p = NewProject();
    Add(Walls(*p, DirX), {GX(0), GY(0), GX(2), GY(0), 1, 1, 0});
    for (auto& storey : p->WallTables)
        for (auto& t : storey) {
            t.count = 5;
            t.row[3][WallCell::Length] = "1.82";
            t.row[0][WallCell::TotalStrength] = "9.99";
        }
    // The flag is cleared only after the junk is written. Any leftover content would therefore
    // come from the build, not from the setup.
    p->CalcOpenFlag = 0;
    CalcWallTable1F(*p);
    for (int s : {Storey1F, Storey2F})
        for (int d : {DirX, DirY}) {
            const WallTable& t = p->wallTable(s, d);
            EXPECT_EQ(t.count, 0);
            for (const auto& row : t.row)
                for (int k = 1; k <= 42; ++k) ASSERT_EQ(row.cell(k), "0");
        }
    // Clearing touches only the tables: the wall register keeps its first record as entered.
    EXPECT_EQ(Walls(*p, DirX)[1].X1, GX(0));
}

// Walls fill rows first, in register order, then openings. Each row holds X1, Y1, X2 and Y2 in
// cells 1 to 4, a kind text from Code1 in cell 5, a deterioration text from Code2 in cell 16, and
// the source marks in cells 28 and 29.
TEST(WallTableBuild, FillWritesPositionKindDeteriorationAndSourceMarks) {
    auto p = NewProject();
    Add(Walls(*p, DirX), {GX(0), GY(2), GX(2), GY(2), 1, 1, 0});
    Add(Walls(*p, DirX), {GX(2), GY(2), GX(3), GY(2), 2, 3, 0});
    Add(Walls(*p, DirX), {GX(3), GY(2), GX(4), GY(2), 7, 0, 0});  // no kind of its own
    const char* openingKinds[] = {"外マド", "外戸", "間マド", "間戸", "間全", "外全"};
    for (int code = 1; code <= 6; ++code)
        Add(Openings(*p, DirX), {GX(code), GY(4), GX(code + 1), GY(4), code, 2, 0});
    Add(Openings(*p, DirX), {0, GY(5), GX(1), GY(5), 1, 1, 0});  // no start: no position

    FillWallTable(*p, Storey1F, DirX);
    const WallTable& t = p->wallTable(Storey1F, DirX);
    // The count is 3 walls plus all 7 openings, including the one with no start.
    ASSERT_EQ(t.count, 10);
    // GX(0) gives 72 and GY(2) gives 1188. Wall Code1 1 maps to 外無 and Code2 1 maps to 健全.
    EXPECT_EQ(Cells(t.row[1], {1, 2, 3, 4, 5, 16, 28, 29}),
              "[1]=72 [2]=1188 [3]=144 [4]=1188 [5]=外無 [16]=健全 [28]=1 [29]=0 ");
    EXPECT_EQ(t.row[2][WallCell::Kind], "間無");
    EXPECT_EQ(t.row[2][WallCell::Deterioration], "劣化");
    // A Code1 with no kind text and a Code2 of 0 both leave "0". The row is still marked as a
    // wall.
    EXPECT_EQ(t.row[3][WallCell::Kind], "0");
    EXPECT_EQ(t.row[3][WallCell::Deterioration], "0");
    EXPECT_EQ(t.row[3][WallCell::IsWall], "1");
    for (int code = 1; code <= 6; ++code) {
        const TWallTableRow& r = t.row[static_cast<size_t>(3 + code)];
        EXPECT_EQ(r[WallCell::Kind], openingKinds[code - 1]) << code;
        EXPECT_EQ(r[WallCell::Deterioration], "分劣");
        EXPECT_EQ(r[WallCell::IsWall], "0");
        EXPECT_EQ(r[WallCell::IsOpening], "1");
        EXPECT_EQ(r[WallCell::X1], std::to_string(GX(code)));
    }
    const TWallTableRow& bare = t.row[10];
    // An opening whose X1 is 0 keeps its kind text from Code1 1, but gets no coordinates and no
    // opening mark in cell 29.
    EXPECT_EQ(Cells(bare, {1, 2, 3, 4, 5, 29}), "[1]=0 [2]=0 [3]=0 [4]=0 [5]=外マド [29]=0 ");
    EXPECT_EQ(t.row[11][WallCell::Kind], "0");
}

// X rows sort by Y1 ascending and then X1 ascending. Y rows sort by X1 ascending and then Y1
// descending. At an equal start the wall row comes before the opening row.
TEST(WallTableBuild, RowSortOrdersByLineThenStartAndKeepsWallBeforeOpeningAtOneStart) {
    auto p = NewProject();
    // X: lines from the top of the plan down, left to right along a line.
    Add(Walls(*p, DirX), {GX(2), GY(1), GX(4), GY(1), 1, 1, 0});
    Add(Walls(*p, DirX), {GX(0), GY(3), GX(2), GY(3), 1, 1, 0});
    Add(Walls(*p, DirX), {GX(0), GY(1), GX(2), GY(1), 2, 1, 0});
    Add(Openings(*p, DirX), {GX(2), GY(1), GX(3), GY(1), 1, 1, 0});  // same start as a wall
    // Y: lines from left to right, bottom of the plan up along a line.
    Add(Walls(*p, DirY), {GX(3), GY(0), GX(3), GY(2), 1, 1, 0});
    Add(Walls(*p, DirY), {GX(1), GY(2), GX(1), GY(4), 1, 1, 0});
    Add(Walls(*p, DirY), {GX(1), GY(0), GX(1), GY(2), 2, 1, 0});
    Add(Openings(*p, DirY), {GX(1), GY(2), GX(1), GY(3), 2, 1, 0});  // same start as a wall

    for (int d : {DirX, DirY}) {
        FillWallTable(*p, Storey1F, d);
        SortWallTableRows(p->wallTable(Storey1F, d), d);
    }
    struct Expect {
        int dir, row;
        std::string x1, y1, kind;
    };
    // Expected X rows: Y1 1152 comes before the 1224 line. On 1224 the row at X1 72 comes first,
    // then the wall at 144, then the opening at 144. Expected Y rows: X1 108 has Y1 1260 before
    // 1188, and X1 180 comes last.
    const Expect expected[] = {
        {DirX, 1, "72", "1152", "外無"},  {DirX, 2, "72", "1224", "間無"},
        {DirX, 3, "144", "1224", "外無"}, {DirX, 4, "144", "1224", "外マド"},
        {DirY, 1, "108", "1260", "間無"}, {DirY, 2, "108", "1188", "外無"},
        {DirY, 3, "108", "1188", "外戸"}, {DirY, 4, "180", "1260", "外無"},
    };
    for (const Expect& e : expected) {
        const TWallTableRow& r = p->wallTable(Storey1F, e.dir).row[static_cast<size_t>(e.row)];
        EXPECT_EQ(r[WallCell::X1] + " " + r[WallCell::Y1] + " " + r[WallCell::Kind], e.x1 + " " + e.y1 + " " + e.kind)
            << (e.dir == DirX ? "X" : "Y") << " row " << e.row;
    }
}

// The joint cell takes the smaller column kind when both ends have a column, and the match mark is
// then 1. A start column alone gives its own kind and 0.5. An end column alone, or no column,
// gives 0 and 0.
TEST(WallTableBuild, ColumnMatchGivesTheWeakerJointAndTheMatchMark) {
    struct Case {
        const char* name;
        int startKind, endKind;  // 0: no column there
        const char* joint;
        const char* match;
    };
    const Case cases[] = {
        {"kinds 3 and 1", 3, 1, "1", "1"},
        {"kinds 1 and 3", 1, 3, "1", "1"},
        {"kinds 2 and 2", 2, 2, "2", "1"},
        {"end only", 0, 2, "0", "0"},
        {"start only", 2, 0, "2", "0.5"},
        {"none", 0, 0, "0", "0"},
    };
    // A fresh project is built for each case and direction, so columns from one case cannot match
    // in another.
    for (const Case& c : cases)
        for (int d : {DirX, DirY}) {
            auto p = NewProject();
            // X wall from X1 to X3 on Y2; Y wall on X2 from Y0 up to Y2.
            const TPlanSegment wall = d == DirX ? TPlanSegment{GX(1), GY(2), GX(3), GY(2), 1, 1, 0}
                                                : TPlanSegment{GX(2), GY(0), GX(2), GY(2), 1, 1, 0};
            Add(Walls(*p, d), wall);
            // This column sits away from both ends. It is there to show that a column only counts
            // when it lies exactly on X1,Y1 or X2,Y2.
            AddColumn(*p, GX(5), GY(5), 1);  // elsewhere
            if (c.startKind) AddColumn(*p, wall.X1, wall.Y1, c.startKind);
            if (c.endKind) AddColumn(*p, wall.X2, wall.Y2, c.endKind);
            FillWallTable(*p, Storey1F, d);
            MatchColumns(*p, Storey1F, d);
            const WallTable& t = p->wallTable(Storey1F, d);
            EXPECT_EQ(t.count, 1);
            EXPECT_EQ(t.row[1][WallCell::Joint], c.joint) << c.name << (d == DirX ? " X" : " Y");
            EXPECT_EQ(t.row[1][WallCell::ColumnMatch], c.match) << c.name << (d == DirX ? " X" : " Y");
        }
}

// Cell 18 gets the text of whichever of cells 15 and 17 is numerically smaller. The text is
// copied, not reformatted.
TEST(WallTableBuild, MinimumFactorCopiesTheTextOfTheSmallerFactor) {
    struct Case {
        const char* f15;
        const char* f17;
        const char* min;
    };
    // Ties are decided by value, not by text. For example, "0.93" against "0.930" is a tie, so
    // cell 18 takes cell 17's "0.930".
    const Case cases[] = {
        {"0.85", "0.85", "0.85"}, {"1.00", "1.0", "1.0"},  // equal values take [17]
        {"1.0", "0.7", "0.7"},    {"0.7", "1.0", "0.7"},   {"1.0", "1.0", "1.0"},
        {"0.93", "0.930", "0.930"},
    };
    auto p = NewProject();
    WallTable& t = p->wallTable(Storey1F, DirY);
    t.count = static_cast<int>(std::size(cases));
    for (int i = 1; i <= t.count; ++i) {
        t.row[static_cast<size_t>(i)][WallCell::JointFactor] = cases[i - 1].f15;
        t.row[static_cast<size_t>(i)][WallCell::DeteriorationFactor] = cases[i - 1].f17;
    }
    // One call per storey fills both direction tables, which is why the Y table set up here is
    // filled too.
    SetProductsAndSums(*p, Storey1F);
    for (int i = 1; i <= t.count; ++i)
        EXPECT_EQ(t.row[static_cast<size_t>(i)][WallCell::MinFactor], cases[i - 1].min)
            << cases[i - 1].f15 << " / " << cases[i - 1].f17;
}

// 2.2 × 1.0 gives 2.20 and 610. With a minimum factor of 1.0, cells 19 and 20 repeat those values.
// Multiplying by 1.82 gives 4.004, rounded to 4.00, and 1110.2, rounded to 1110. As the only row,
// it also carries its line subtotal and the totals.
TEST(WallTableBuild, OuterWallOf182GetsItsProductsEachRoundedByItsPattern) {
    auto p = NewProject();
    WallTable& t = p->wallTable(Storey1F, DirX);
    t.count = 1;
    TWallTableRow& r = t.row[1];
    r[WallCell::Y1] = "540";
    r[WallCell::BaseStrength] = "2.2";
    r[WallCell::BaseStiffness] = "610";
    r[WallCell::OpeningFactor] = "1.0";
    r[WallCell::JointFactor] = "1.0";
    r[WallCell::DeteriorationFactor] = "1.0";
    r[WallCell::EffectiveLength] = "1.82";
    // Corrected values must be set before products, because cells 19 to 27 are derived from cells
    // 11 and 12.
    SetCorrectedValues(*p, Storey1F);
    SetProductsAndSums(*p, Storey1F);
    EXPECT_EQ(Cells(r, {11, 12, 18, 19, 20, 22, 23, 24, 25, 26, 27}),
              "[11]=2.20 [12]=610 [18]=1.0 [19]=2.20 [20]=610 [22]=4.00 [23]=1110 [24]=4.00 [25]=1110 "
              "[26]=4.00 [27]=1110 ");
}

// Cell 11 is base strength times the opening factor rounded to two decimals, and cell 12 is
// stiffness times the same factor rounded to an integer. Halves round up, as the cases 0.105,
// 0.625 and 2.5 show.
TEST(WallTableBuild, CorrectedValuesRoundTheProductOfTheTexts) {
    struct Case {
        const char* base;
        const char* stiff;
        const char* coeff;
        const char* c11;
        const char* c12;
    };
    const Case cases[] = {
        {"2.2", "610", "0.22", "0.48", "134"},    // 0.484, 134.2
        {"1.5", "390", "0.07", "0.11", "27"},     // 0.105 -> 0.11, 27.3
        {"3.5", "1090", "0.13", "0.46", "142"},   // 0.455 -> 0.46, 141.7
        {"2.5", "750", "0.0", "0.00", "0"},
        {"0", "0", "1.0", "0.00", "0"},
        {"1.25", "5", "0.5", "0.63", "3"},        // 0.625 -> 0.63, 2.5 -> 3
    };
    auto p = NewProject();
    WallTable& t = p->wallTable(Storey1F, DirX);
    t.count = static_cast<int>(std::size(cases));
    for (int i = 1; i <= t.count; ++i) {
        TWallTableRow& r = t.row[static_cast<size_t>(i)];
        r[WallCell::BaseStrength] = cases[i - 1].base;
        r[WallCell::BaseStiffness] = cases[i - 1].stiff;
        r[WallCell::OpeningFactor] = cases[i - 1].coeff;
    }
    SetCorrectedValues(*p, Storey1F);
    for (int i = 1; i <= t.count; ++i) {
        const TWallTableRow& r = t.row[static_cast<size_t>(i)];
        EXPECT_EQ(r[WallCell::CorrectedStrength] + " " + r[WallCell::CorrectedStiffness], std::string(cases[i - 1].c11) + " " + cases[i - 1].c12)
            << cases[i - 1].base << " x " << cases[i - 1].coeff;
    }
}

// Rows must already be grouped by line. A line's subtotal sits only on its last row, and the other
// rows of that line hold "0".
TEST(WallTableBuild, LineSubtotalsSitOnTheLastRowOfEachLineAndTotalsOnTheLastRow) {
    // Strength and stiffness given through [11] and [12] with all factors 1.
    struct Row {
        const char* line;
        const char* strength;
        const char* stiffness;
        const char* sub24;
        const char* sub25;
    };
    const Row rows[] = {
        {"540", "0.10", "100", "0", "0"},
        {"540", "0.20", "201", "0", "0"},
        {"540", "0.35", "5", "0.65", "306"},
        {"576", "4.00", "1110", "0", "0"},
        {"576", "1.37", "7", "5.37", "1117"},
        {"612", "0.01", "1", "0.01", "1"},
    };
    for (int d : {DirX, DirY}) {
        auto p = NewProject();
        WallTable& t = p->wallTable(Storey1F, d);
        t.count = static_cast<int>(std::size(rows));
        for (int i = 1; i <= t.count; ++i) {
            TWallTableRow& r = t.row[static_cast<size_t>(i)];
            r[d == DirX ? WallCell::Y1 : WallCell::X1] = rows[i - 1].line;
            r[WallCell::CorrectedStrength] = rows[i - 1].strength;
            r[WallCell::CorrectedStiffness] = rows[i - 1].stiffness;
            r[WallCell::JointFactor] = r[WallCell::DeteriorationFactor] = "1.0";
            r[WallCell::EffectiveLength] = "1.00";
        }
        SetProductsAndSums(*p, Storey1F);
        for (int i = 1; i <= t.count; ++i) {
            const TWallTableRow& r = t.row[static_cast<size_t>(i)];
            const bool last = i == t.count;
            // The totals appear only on the last table row. On every other row cells 26 and 27
            // stay "0".
            EXPECT_EQ(Cells(r, {24, 25, 26, 27}), std::string("[24]=") + rows[i - 1].sub24 + " [25]=" +
                                                      rows[i - 1].sub25 + " [26]=" + (last ? "6.03" : "0") +
                                                      " [27]=" + (last ? "1424" : "0") + " ")
                << (d == DirX ? "X" : "Y") << " row " << i;
        }
    }
}

// A line value of "0" keeps a row out of every line subtotal, but its product still counts toward
// the totals.
TEST(WallTableBuild, RowsWithoutALineTakeNoPartInTheSubtotals) {
    auto p = NewProject();
    WallTable& t = p->wallTable(Storey1F, DirX);
    t.count = 3;
    const char* lines[] = {"0", "0", "540"};
    for (int i = 1; i <= 3; ++i) {
        TWallTableRow& r = t.row[static_cast<size_t>(i)];
        r[WallCell::Y1] = lines[i - 1];
        r[WallCell::CorrectedStrength] = "1.00";
        r[WallCell::CorrectedStiffness] = "10";
        r[WallCell::JointFactor] = r[WallCell::DeteriorationFactor] = "1.0";
        r[WallCell::EffectiveLength] = "1.00";
    }
    SetProductsAndSums(*p, Storey1F);
    // The product is still formed for this row (1.00 × 1.0 × 1.00), even though no subtotal is
    // written.
    EXPECT_EQ(Cells(t.row[1], {22, 24, 25}), "[22]=1.00 [24]=0 [25]=0 ");
    EXPECT_EQ(Cells(t.row[2], {22, 24, 25}), "[22]=1.00 [24]=0 [25]=0 ");
    // The subtotal covers only row 3 (1.00 and 10), while the totals add up all three rows, giving
    // 3.00 and 30.
    EXPECT_EQ(Cells(t.row[3], {24, 25, 26, 27}), "[24]=1.00 [25]=10 [26]=3.00 [27]=30 ");
}

// The build sorts the registers themselves, and each record moves as a whole. Code2 and
// VacatedMark stay with their coordinates.
TEST(WallTableBuild, BuildLeavesTheRegistersSortedWithTheVacatedMarksInTheirSlots) {
    auto p = NewProject();
    // X walls by Y1; a record with X1 outside 72..756 is never compared.
    Add(Walls(*p, DirX), {GX(0), GY(1), GX(1), GY(1), 1, 1, 11});
    Add(Walls(*p, DirX), {GX(0), GY(5), GX(1), GY(5), 1, 1, 12});
    Add(Walls(*p, DirX), {GX(0), GY(3), GX(1), GY(3), 2, 2, 13});
    // Y walls by X1.
    Add(Walls(*p, DirY), {GX(4), GY(0), GX(4), GY(1), 1, 1, 21});
    Add(Walls(*p, DirY), {GX(1), GY(0), GX(1), GY(1), 1, 1, 22});
    // X openings by Y1, then by X1 along a line.
    Add(Openings(*p, DirX), {GX(3), GY(1), GX(4), GY(1), 1, 1, 31});
    Add(Openings(*p, DirX), {GX(2), GY(4), GX(3), GY(4), 2, 1, 32});
    Add(Openings(*p, DirX), {GX(1), GY(1), GX(2), GY(1), 3, 1, 33});
    // Y openings by X1.
    Add(Openings(*p, DirY), {GX(6), GY(2), GX(6), GY(3), 1, 1, 41});
    Add(Openings(*p, DirY), {GX(2), GY(2), GX(2), GY(3), 1, 1, 42});

    CalcWallTable1F(*p);

    auto order = [](const LineRegister100& r) {
        std::string s;
        for (int i = 1; i <= r.count; ++i)
            s += "(" + std::to_string(r[i].X1) + "," + std::to_string(r[i].Y1) + "," + std::to_string(r[i].Code1) +
                 "|" + std::to_string(r[i].VacatedMark) + ")";
        return s;
    };
    // X walls come out as Y1 1080, 1152, 1224, with their marks 11, 12, 13 carried along.
    EXPECT_EQ(order(Walls(*p, DirX)), "(72,1080,1|11)(72,1152,2|12)(72,1224,1|13)");
    EXPECT_EQ(order(Walls(*p, DirY)), "(108,1260,1|21)(216,1260,1|22)");
    // X openings are ordered by Y1 first: 1116 comes ahead of the 1224 line, and within that line
    // X1 108 precedes 180.
    EXPECT_EQ(order(Openings(*p, DirX)), "(144,1116,2|31)(108,1224,3|32)(180,1224,1|33)");
    EXPECT_EQ(order(Openings(*p, DirY)), "(144,1188,1|41)(288,1188,1|42)");
    // Code2 travels with the record: the wall that ended in slot 3 was entered with Code2 1, and
    // the one in slot 2 with Code2 2.
    EXPECT_EQ(Walls(*p, DirX)[3].Code2, 1);
    EXPECT_EQ(Walls(*p, DirX)[2].Code2, 2);
}

// Without the blocking record, an ascending Y1 sort would put GY(3), at 1152, ahead of GY(1), at
// 1224.
TEST(WallTableBuild, RegisterPairsOutsideTheirRangeAreNotCompared) {
    auto p = NewProject();
    // The record between the two has X1 = 0, so neither of its pairs is
    // compared and the register keeps its order.
    Add(Walls(*p, DirX), {GX(0), GY(1), GX(1), GY(1), 1, 1, 0});
    Add(Walls(*p, DirX), {0, 0, 0, 0, 1, 1, 0});
    Add(Walls(*p, DirX), {GX(0), GY(3), GX(1), GY(3), 1, 1, 0});
    // X openings: a second pass along the line needs equal Y1 and the second X1 >= 72.
    Add(Openings(*p, DirX), {GX(2), GY(1), GX(3), GY(1), 1, 1, 0});
    Add(Openings(*p, DirX), {36, GY(1), GX(0), GY(1), 1, 1, 0});
    SortWallRegisters1F(*p);
    EXPECT_EQ(Walls(*p, DirX)[1].Y1, GY(1));
    EXPECT_EQ(Walls(*p, DirX)[3].Y1, GY(3));
    // The second opening starts at 36, below 72, so the along-line pass leaves the GX(2) opening
    // first.
    EXPECT_EQ(Openings(*p, DirX)[1].X1, GX(2));
    EXPECT_EQ(Openings(*p, DirX)[2].X1, 36);
}

// A grid module with no length factor makes BuildWallTables throw. The failure clears all four
// tables, including the seeded 2F Y count, and resets CalcOpenFlag to 0.
TEST(WallTableBuild, AFailedBuildClearsTheTablesAndTheOpenFlag) {
    auto p = NewProject();
    Add(Walls(*p, DirX), {GX(0), GY(1), GX(1), GY(1), 1, 1, 0});
    p->wallTable(Storey2F, DirY).count = 3;
    p->GridModule = 900;  // no length factor: the build stops at the lengths
    EXPECT_THROW(BuildWallTables(*p), std::exception);
    EXPECT_EQ(p->CalcOpenFlag, 0);
    for (int s : {Storey1F, Storey2F})
        for (int d : {DirX, DirY}) {
            EXPECT_EQ(p->wallTable(s, d).count, 0);
            for (const auto& row : p->wallTable(s, d).row)
                for (int k = 1; k <= 42; ++k) ASSERT_EQ(row.cell(k), "0");
        }

    // Both the module and the flag must be restored before a rebuild, because the failed build
    // left the flag at 0.
    p->GridModule = 910;
    p->CalcOpenFlag = 1;
    BuildWallTables(*p);
    EXPECT_EQ(p->CalcOpenFlag, 1);
    EXPECT_EQ(p->wallTable(Storey1F, DirX).count, 1);
}

}  // namespace
}  // namespace rk
