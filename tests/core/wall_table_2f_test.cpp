// The second-storey wall tables: gate, register sort, rows, row order, row
// counts, column match with the end-column joints, and the finish, brace and
// mud-wall values of the second-storey plan.
//
// Cells that later steps of the build rewrite ([13] becomes a joint text,
// "健全" in [16] becomes "なし") are checked on the steps that write them; the
// other cells on the whole build.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/tables/build_tables.h"
#include "core/tables/wall_table.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::Add;
using test::At;
using test::Cells;
using test::DirName;
using test::GX;
using test::GY;

std::unique_ptr<Project> NewProject(int storeyCount = 2) {
    auto p = test::NewProject(storeyCount);
    p->CalcOpenFlag = 1;
    return p;
}

LineRegister100& Walls(Project& p, int dir, int storey = Storey2F) { return p.plan(storey).Walls[At(dir)]; }
LineRegister100& Openings(Project& p, int dir, int storey = Storey2F) {
    return p.plan(storey).Openings[At(dir)];
}
void AddColumn(Project& p, int x, int y, int kind, int storey = Storey2F) {
    ColumnRegister& c = p.plan(storey).Columns;
    c[++c.count] = TPlanColumn{x, y, kind, 0, 0, 0};
}

// An element along grid line `line` from grid point a to grid point b: an X
// element on y = GY(line) from x = GX(a) to GX(b); a Y element on x = GX(line)
// from its lower end y = GY(a) up to GY(b).
TPlanSegment Seg(int dir, int line, int a, int b, int code1, int code2 = 1, int vacated = 0) {
    if (dir == DirX) return {GX(a), GY(line), GX(b), GY(line), code1, code2, vacated};
    return {GX(line), GY(a), GX(line), GY(b), code1, code2, vacated};
}
// The same with the ends given in plan pixels from the start of the grid
// (for elements shorter than a module).
TPlanSegment SegPx(int dir, int line, int a, int b, int code1, int code2 = 1) {
    if (dir == DirX) return {72 + a, GY(line), 72 + b, GY(line), code1, code2, 0};
    return {GX(line), 1260 - a, GX(line), 1260 - b, code1, code2, 0};
}

// Line and start of a row: X rows lie on y = [2] from x = [1]; Y rows on
// x = [1] from their lower end y = [2].
std::pair<std::string, std::string> LineStart(const TWallTableRow& r, int dir) {
    return dir == DirX ? std::pair{r[WallCell::Y1], r[WallCell::X1]} : std::pair{r[WallCell::X1], r[WallCell::Y1]};
}

// ---------------------------------------------------------------- gate

TEST(WallTable2F, BuildsForStoreyCountOtherThanOneOnlyWithTheOpenFlag) {
    struct Case {
        int storeyCount, openFlag;
        bool builds;
    };
    const Case cases[] = {{2, 1, true}, {0, 1, true}, {1, 1, false}, {2, 0, false}};
    for (const Case& c : cases) {
        auto p = NewProject(c.storeyCount);
        p->CalcOpenFlag = c.openFlag;
        Add(Walls(*p, DirX), Seg(DirX, 1, 0, 2, 1));
        Add(Walls(*p, DirX), Seg(DirX, 3, 0, 2, 1));  // out of line order
        Add(Openings(*p, DirY), Seg(DirY, 2, 0, 1, 1));
        CalcWallTable2F(*p);
        const std::string at = "StoreyCount " + std::to_string(c.storeyCount) + ", flag " +
                               std::to_string(c.openFlag);
        EXPECT_EQ(p->wallTable(Storey2F, DirX).count, c.builds ? 2 : 0) << at;
        EXPECT_EQ(p->wallTable(Storey2F, DirY).count, c.builds ? 1 : 0) << at;
        EXPECT_EQ(p->wallTable(Storey2F, DirX).row[1][WallCell::Kind], c.builds ? "外無" : "0") << at;
        // The register is put in line order only by a build.
        EXPECT_EQ(Walls(*p, DirX)[1].Y1, c.builds ? GY(3) : GY(1)) << at;
    }
}

TEST(WallTable2F, StoreyWithoutWallsAndOpeningsHasNoRowsAndNoMatch) {
    auto p = NewProject();
    AddColumn(*p, GX(0), GY(0), 3);
    AddColumn(*p, 0, 0, 2);  // where an empty row would have its ends
    CalcWallTable2F(*p);
    for (int d : {DirX, DirY}) {
        const WallTable& t = p->wallTable(Storey2F, d);
        EXPECT_EQ(t.count, 0) << DirName(d);
        for (int r = 0; r <= 2; ++r)
            EXPECT_EQ(Cells(t.row[At(r)], {1, 2, 5, 13, 14, 30, 38, 39}),
                      "[1]=0 [2]=0 [5]=0 [13]=0 [14]=0 [30]=0 [38]=0 [39]=0 ")
                << DirName(d) << " row " << r;
    }
}

TEST(WallTable2F, InputCheckBuildMakesTheSecondStoreyAfterTheFirst) {
    for (int storeyCount : {2, 1}) {
        auto p = NewProject(storeyCount);
        Add(Walls(*p, DirX, Storey1F), Seg(DirX, 1, 0, 2, 1));
        Add(Walls(*p, DirX), Seg(DirX, 2, 0, 2, 2));
        Add(Walls(*p, DirY), Seg(DirY, 2, 0, 2, 2));
        // Left over from an earlier build: the first-storey build clears it.
        p->wallTable(Storey2F, DirY).row[150][WallCell::BaseStrength] = "9.99";
        BuildWallTables(*p);
        EXPECT_EQ(p->wallTable(Storey1F, DirX).count, 1);
        const int rows2F = storeyCount == 2 ? 1 : 0;
        EXPECT_EQ(p->wallTable(Storey2F, DirX).count, rows2F) << storeyCount;
        EXPECT_EQ(p->wallTable(Storey2F, DirY).count, rows2F) << storeyCount;
        EXPECT_EQ(p->wallTable(Storey2F, DirX).row[1][WallCell::Kind], storeyCount == 2 ? "間無" : "0");
        EXPECT_EQ(p->wallTable(Storey2F, DirY).row[150][WallCell::BaseStrength], "0");
    }
}

// ---------------------------------------------------------------- register sort

std::string Order(const LineRegister100& r) {
    std::string s;
    for (int i = 1; i <= r.count; ++i)
        s += "(" + std::to_string(r[i].X1) + "," + std::to_string(r[i].Y1) + "," + std::to_string(r[i].X2) + "," +
             std::to_string(r[i].Y2) + "," + std::to_string(r[i].Code1) + "," + std::to_string(r[i].Code2) + "|" +
             std::to_string(r[i].VacatedMark) + ")";
    return s;
}

TEST(WallTable2F, RegisterSortPutsRecordsInLineOrderOnlyWithTheVacatedMarksInTheirSlots) {
    auto p = NewProject();
    // X walls by Y1 (lines from the top of the plan down, y ascending); equal
    // lines keep their order.
    Add(Walls(*p, DirX), {108, 1116, 180, 1116, 1, 3, 11});
    Add(Walls(*p, DirX), {144, 1224, 216, 1224, 2, 2, 12});
    Add(Walls(*p, DirX), {72, 1116, 108, 1116, 2, 1, 13});
    // Y walls by X1.
    Add(Walls(*p, DirY), {216, 1224, 216, 1152, 1, 1, 21});
    Add(Walls(*p, DirY), {108, 1260, 108, 1188, 2, 3, 22});
    // X openings by Y1 only: along a line they keep their order, and a start
    // of 36 lies outside the range, so its pairs are not compared.
    Add(Openings(*p, DirX), {180, 1188, 216, 1188, 1, 1, 31});
    Add(Openings(*p, DirX), {108, 1188, 144, 1188, 3, 2, 32});
    Add(Openings(*p, DirX), {144, 1152, 180, 1152, 2, 1, 33});
    Add(Openings(*p, DirX), {36, 1116, 72, 1116, 4, 1, 34});
    // Y openings by X1.
    Add(Openings(*p, DirY), {180, 1188, 180, 1152, 6, 1, 41});
    Add(Openings(*p, DirY), {144, 1188, 144, 1152, 5, 2, 42});

    CalcWallTable2F(*p);

    EXPECT_EQ(Order(Walls(*p, DirX)),
              "(108,1116,180,1116,1,3|11)(72,1116,108,1116,2,1|12)(144,1224,216,1224,2,2|13)");
    EXPECT_EQ(Order(Walls(*p, DirY)), "(108,1260,108,1188,2,3|21)(216,1224,216,1152,1,1|22)");
    EXPECT_EQ(Order(Openings(*p, DirX)),
              "(144,1152,180,1152,2,1|31)(180,1188,216,1188,1,1|32)(108,1188,144,1188,3,2|33)"
              "(36,1116,72,1116,4,1|34)");
    EXPECT_EQ(Order(Openings(*p, DirY)), "(144,1188,144,1152,5,2|41)(180,1188,180,1152,6,1|42)");
}

// ---------------------------------------------------------------- rows

TEST(WallTable2F, RowsCarryPositionKindAndDeteriorationButNoSourceMarks) {
    struct Case {
        bool wall;
        int code1, code2;
        const char* kind;
        const char* deterioration;
    };
    const Case cases[] = {
        {true, 1, 1, "外無", "健全"},   {true, 2, 3, "間無", "劣化"},   {true, 7, 4, "0", "0"},
        {false, 1, 2, "外マド", "分劣"}, {false, 2, 1, "外戸", "健全"},  {false, 3, 3, "間マド", "劣化"},
        {false, 4, 2, "間戸", "分劣"},   {false, 5, 1, "間全", "健全"},  {false, 6, 2, "外全", "分劣"},
        {false, 0, 0, "0", "0"},
    };
    for (int d : {DirX, DirY}) {
        auto p = NewProject();
        int walls = 0;
        for (const Case& c : cases) walls += c.wall;
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
            const Case& c = cases[i];
            Add(c.wall ? Walls(*p, d) : Openings(*p, d), Seg(d, i, 0, 1, c.code1, c.code2));
        }
        FillWallTable(*p, Storey2F, d);
        const WallTable& t = p->wallTable(Storey2F, d);
        ASSERT_EQ(t.count, static_cast<int>(std::size(cases)));
        // Walls fill rows 1..walls in register order, the openings follow.
        int opening = 0;
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
            const Case& c = cases[i];
            const int r = c.wall ? i + 1 : walls + ++opening;
            const TPlanSegment s = Seg(d, i, 0, 1, 0);
            EXPECT_EQ(Cells(t.row[At(r)], {1, 2, 3, 4, 5, 16, 28, 29}),
                      "[1]=" + std::to_string(s.X1) + " [2]=" + std::to_string(s.Y1) + " [3]=" +
                          std::to_string(s.X2) + " [4]=" + std::to_string(s.Y2) + " [5]=" + c.kind +
                          " [16]=" + c.deterioration + " [28]=0 [29]=0 ")
                << DirName(d) << " case " << i;
        }
    }
}

TEST(WallTable2F, AnOpeningWritesEachPositiveCoordinateAsAWallDoes) {
    // The first storey gives an opening without a start no position at all
    // and marks its rows' source; the second storey writes what is positive.
    struct Case {
        int storey;
        const char* wallRow;
        const char* openingRow;
    };
    const Case cases[] = {
        {Storey1F, "[1]=0 [2]=1224 [3]=108 [4]=1224 [28]=1 [29]=0 ",
         "[1]=0 [2]=0 [3]=0 [4]=0 [28]=0 [29]=0 "},
        {Storey2F, "[1]=0 [2]=1224 [3]=108 [4]=1224 [28]=0 [29]=0 ",
         "[1]=0 [2]=1188 [3]=108 [4]=1188 [28]=0 [29]=0 "},
    };
    for (const Case& c : cases) {
        auto p = NewProject();
        Add(Walls(*p, DirX, c.storey), {0, 1224, 108, 1224, 1, 1, 0});
        Add(Openings(*p, DirX, c.storey), {-36, 1188, 108, 1188, 1, 1, 0});
        FillWallTable(*p, c.storey, DirX);
        const WallTable& t = p->wallTable(c.storey, DirX);
        EXPECT_EQ(Cells(t.row[1], {1, 2, 3, 4, 28, 29}), c.wallRow) << "storey " << c.storey + 1;
        EXPECT_EQ(Cells(t.row[2], {1, 2, 3, 4, 28, 29}), c.openingRow) << "storey " << c.storey + 1;
    }
}

// ---------------------------------------------------------------- row order

TEST(WallTable2F, RowsByLineThenStartWithTheWallBeforeAnOpeningAtTheSameStart) {
    auto p = NewProject();
    for (int d : {DirX, DirY}) {
        Add(Walls(*p, d), Seg(d, 3, 2, 4, 1));
        Add(Walls(*p, d), Seg(d, 1, 2, 4, 1));
        Add(Walls(*p, d), Seg(d, 1, 0, 2, 2));
        Add(Openings(*p, d), Seg(d, 1, 2, 3, 1));  // same start as the second wall
        Add(Openings(*p, d), Seg(d, 3, 0, 2, 3));
    }
    CalcWallTable2F(*p);
    // X: lines from the top of the plan down, starts from left to right.
    // Y: lines from left to right, starts from the bottom of the plan up.
    struct Expect {
        int dir, row;
        std::string line, start, kind;
    };
    const Expect expected[] = {
        {DirX, 1, "1152", "72", "間マド"}, {DirX, 2, "1152", "144", "外無"},
        {DirX, 3, "1224", "72", "間無"},  {DirX, 4, "1224", "144", "外無"},
        {DirX, 5, "1224", "144", "外マド"}, {DirY, 1, "108", "1260", "間無"},
        {DirY, 2, "108", "1188", "外無"}, {DirY, 3, "108", "1188", "外マド"},
        {DirY, 4, "180", "1260", "間マド"}, {DirY, 5, "180", "1188", "外無"},
    };
    for (const Expect& e : expected) {
        const TWallTableRow& r = p->wallTable(Storey2F, e.dir).row[At(e.row)];
        const auto [line, start] = LineStart(r, e.dir);
        EXPECT_EQ(line + " " + start + " " + r[WallCell::Kind], e.line + " " + e.start + " " + e.kind)
            << DirName(e.dir) << " row " << e.row;
    }
    EXPECT_EQ(p->wallTable(Storey2F, DirX).count, 5);
    EXPECT_EQ(p->wallTable(Storey2F, DirY).count, 5);
}

// Every wall and opening has its row, however many walls a direction has,
// and the whole used range is ordered: walls beyond the fiftieth included.
TEST(WallTable2F, EveryWallHasItsRowAndAllRowsAreOrdered) {
    struct Case {
        int dir, walls, openings;
    };
    const Case cases[] = {{DirX, 60, 2}, {DirY, 60, 2}, {DirX, 100, 100}, {DirY, 100, 100}};
    for (const Case& c : cases) {
        auto p = NewProject();
        const char* openingKinds[] = {"外マド", "外戸", "間マド", "間戸", "間全", "外全"};
        // (line, start along the line, kind) of every element; a Y start is
        // negated so that ascending keys give the bottom-up order.
        using Key = std::tuple<int, int, std::string>;
        std::vector<Key> expected, actual;
        auto key = [&](const TPlanSegment& s, const std::string& kind) {
            return c.dir == DirX ? Key{s.Y1, s.X1, kind} : Key{s.X1, -s.Y1, kind};
        };
        // Walls in reverse line order, ten to a line, one module each; the
        // openings on the lines after them.
        for (int n = c.walls - 1; n >= 0; --n) {
            const TPlanSegment s = Seg(c.dir, n / 10, n % 10, n % 10 + 1, 1 + n % 2, 1);
            Add(Walls(*p, c.dir), s);
            expected.push_back(key(s, n % 2 == 0 ? "外無" : "間無"));
        }
        for (int n = c.openings - 1; n >= 0; --n) {
            const TPlanSegment s = Seg(c.dir, 10 + n / 10, n % 10, n % 10 + 1, 1 + n % 6, 2);
            Add(Openings(*p, c.dir), s);
            expected.push_back(key(s, openingKinds[n % 6]));
        }
        const std::string at = std::string(DirName(c.dir)) + " " + std::to_string(c.walls) + "+" +
                               std::to_string(c.openings);

        CalcWallTable2F(*p);

        const WallTable& t = p->wallTable(Storey2F, c.dir);
        ASSERT_EQ(t.count, c.walls + c.openings) << at;
        // The rows hold exactly the elements, in line order and, along a
        // line, from the start (X: left to right, Y: bottom up).
        std::sort(expected.begin(), expected.end());
        for (int r = 1; r <= t.count; ++r) {
            const TWallTableRow& row = t.row[At(r)];
            const auto [line, start] = LineStart(row, c.dir);
            actual.push_back(Key{std::stoi(line), c.dir == DirX ? std::stoi(start) : -std::stoi(start), row[WallCell::Kind]});
            ASSERT_EQ(row[WallCell::Foundation], "基Ⅰ") << at << " row " << r;
        }
        EXPECT_EQ(actual, expected) << at;
        EXPECT_EQ(Cells(t.row[At(t.count + 1)], {1, 2, 5, 14}), "[1]=0 [2]=0 [5]=0 [14]=0 ") << at;
        // The register is in line order over all its records.
        const LineRegister100& walls = Walls(*p, c.dir);
        for (int i = 1; i < walls.count; ++i) {
            const int a = c.dir == DirX ? walls[i].Y1 : walls[i].X1;
            const int b = c.dir == DirX ? walls[i + 1].Y1 : walls[i + 1].X1;
            ASSERT_LE(a, b) << at << " record " << i;
        }
    }
}

// ---------------------------------------------------------------- column match

TEST(WallTable2F, ColumnMatchKeepsTheWeakerJointAndTheJointOfEachEndColumn) {
    struct Case {
        const char* name;
        int startKind, endKind;  // 0: no column there
        const char* joint;       // [13]
        const char* match;       // [30]
        const char* start;       // [38]
        const char* end;         // [39]
    };
    const Case cases[] = {
        {"kinds 3 and 1", 3, 1, "1", "1", "3", "1"},  {"kinds 1 and 3", 1, 3, "1", "1", "1", "3"},
        {"kinds 2 and 2", 2, 2, "2", "1", "2", "2"},  {"end only", 0, 2, "0", "0", "0", "2"},
        {"start only", 3, 0, "3", "0.5", "3", "0"},   {"none", 0, 0, "0", "0", "0", "0"},
    };
    for (const Case& c : cases)
        for (int d : {DirX, DirY}) {
            auto p = NewProject();
            const TPlanSegment wall = Seg(d, 2, 1, 3, 1);
            Add(Walls(*p, d), wall);
            Add(Walls(*p, d, Storey1F), wall);
            for (int storey : {Storey1F, Storey2F}) {
                AddColumn(*p, GX(5), GY(5), 1, storey);  // elsewhere
                if (c.startKind) AddColumn(*p, wall.X1, wall.Y1, c.startKind, storey);
                if (c.endKind) AddColumn(*p, wall.X2, wall.Y2, c.endKind, storey);
                FillWallTable(*p, storey, d);
                SortWallTableRows(p->wallTable(storey, d), d);
                MatchColumns(*p, storey, d);
            }
            const std::string at = std::string(c.name) + " " + DirName(d);
            const TWallTableRow& r2 = p->wallTable(Storey2F, d).row[1];
            EXPECT_EQ(Cells(r2, {13, 30, 38, 39}), std::string("[13]=") + c.joint + " [30]=" + c.match +
                                                       " [38]=" + c.start + " [39]=" + c.end + " ")
                << at;
            // The first storey has the same match but no end-column joints.
            const TWallTableRow& r1 = p->wallTable(Storey1F, d).row[1];
            EXPECT_EQ(Cells(r1, {13, 30, 38, 39}),
                      std::string("[13]=") + c.joint + " [30]=" + c.match + " [38]=0 [39]=0 ")
                << at;
        }
}

TEST(WallTable2F, TheWholeBuildKeepsTheEndColumnJointsOnTheirRows) {
    auto p = NewProject();
    // Registered against the line order; columns of the first storey do not count.
    Add(Walls(*p, DirX), Seg(DirX, 2, 0, 2, 2));
    Add(Walls(*p, DirX), Seg(DirX, 4, 0, 2, 1));
    AddColumn(*p, GX(0), GY(2), 2);
    AddColumn(*p, GX(2), GY(2), 3);
    AddColumn(*p, GX(2), GY(4), 1);
    AddColumn(*p, GX(0), GY(4), 3, Storey1F);
    CalcWallTable2F(*p);
    const WallTable& t = p->wallTable(Storey2F, DirX);
    EXPECT_EQ(Cells(t.row[1], {2, 30, 38, 39}), "[2]=1116 [30]=0 [38]=0 [39]=1 ");
    EXPECT_EQ(Cells(t.row[2], {2, 30, 38, 39}), "[2]=1188 [30]=1 [38]=2 [39]=3 ");
}

// ---------------------------------------------------------------- finishes, braces, mud walls

// One wall or opening on its own line of the second-storey plan, with what
// lies on that line, through the whole build.
struct FinishCase {
    const char* name;
    int rowKind;  // wall or opening Code1
    bool wall;
    int lengthPx;
    std::vector<TPlanSegment> outer, partition, braces, mudWalls;  // along the row's line
    const char* label;
    const char* strength;
    const char* stiffness;
    const char* status;  // [31] [32] [33] [34]
    const char* brace;   // [40] [41]
};

TEST(WallTable2F, FinishBraceAndMudWallValuesOfTheSecondStorey) {
    // Records are given along the line in plan pixels from the row's start
    // (the row runs from 0 to its length).
    auto rec = [](int a, int b, int code1, int code2 = 0) { return TPlanSegment{a, 0, b, 0, code1, code2, 0}; };
    const FinishCase cases[] = {
        {"M + G3 on an outer wall", 1, true, 72, {rec(0, 72, 1, 4)}, {}, {}, {},
         "MG3", "3.30", "790", "1 0 0 0", "0 0"},
        {"ﾗ1 + ﾗ1 on a partition", 2, true, 72, {}, {rec(0, 72, 1, 1)}, {}, {},
         "ﾗ1ﾗ1", "2.00", "400", "0 1 0 0", "0 0"},
        {"no strength + ﾗ2, specification longer than the row", 1, true, 72, {rec(-36, 108, 7, 2)}, {}, {}, {},
         "ﾗ2", "1.30", "250", "1 0 0 0", "0 0"},
        {"2.2 + no strength reads 2.20", 1, true, 72, {rec(0, 72, 1, 7)}, {}, {}, {},
         "M", "2.20", "610", "1 0 0 0", "0 0"},
        {"window within an outer specification", 1, false, 72, {rec(0, 72, 3, 4)}, {}, {}, {},
         "P1G3", "6.30", "1040", "1 0 0 0", "0 0"},
        {"specification in the middle of the row", 1, true, 108, {rec(36, 72, 1, 4)}, {}, {}, {},
         "0", "0", "0", "2 0 0 0", "0 0"},
        {"specification over one end only", 1, true, 108, {rec(36, 144, 1, 4)}, {}, {}, {},
         "0", "0", "0", "0 0 0 0", "0 0"},
        {"outer specification over a partition", 2, true, 72, {rec(0, 72, 1, 4)}, {}, {}, {},
         "0", "0", "0", "0 0 0 0", "0 0"},
        {"outer specification inside a partition", 2, true, 108, {rec(36, 72, 1, 4)}, {}, {}, {},
         "0", "0", "0", "2 0 0 0", "0 0"},
        {"brace alone", 1, true, 36, {}, {}, {rec(0, 36, 1, 2)}, {},
         "0B1", "1.60", "320", "0 0 1 0", "1 2"},
        {"brace on a 36 px window", 1, false, 36, {rec(0, 36, 1, 7)}, {}, {rec(0, 36, 3, 3)}, {},
         "MB5", "4.10", "1000", "1 0 1 0", "3 3"},
        {"brace on an 18 px window adds nothing", 1, false, 18, {rec(0, 18, 1, 7)}, {}, {rec(0, 18, 3, 3)}, {},
         "MB5", "2.20", "610", "1 0 1 0", "3 3"},
        {"brace over the row and beyond", 1, true, 72, {rec(0, 72, 1, 7)}, {}, {rec(0, 108, 1, 1)}, {},
         "M", "2.20", "610", "1 0 2 0", "0 0"},
        {"brace, mud wall and both faces", 1, true, 72, {rec(0, 72, 3, 1)}, {}, {rec(0, 72, 5, 3)},
         {rec(0, 72, 7)}, "P1B7T2ﾗ1", "12.80", "2400", "1 0 1 1", "5 3"},
        {"mud wall on an 18 px window keeps its value", 1, false, 18, {}, {}, {}, {rec(0, 18, 11)},
         "0T4", "3.90", "750", "0 0 0 1", "0 0"},
        {"mud wall over one end", 2, true, 72, {}, {rec(0, 72, 8, 9)}, {}, {rec(36, 108, 5)},
         "G1G2", "4.20", "760", "0 1 0 2", "0 0"},
        {"code outside the outer table reads as none", 1, true, 72, {rec(0, 72, 21, 29)}, {}, {}, {},
         "", "0.00", "0", "1 0 0 0", "0 0"},
        {"codes outside the brace and mud-wall tables read as none", 1, true, 72, {rec(0, 72, 1, 7)}, {},
         {rec(0, 72, 15, 4)}, {rec(0, 72, 6)}, "M", "2.20", "610", "1 0 1 1", "0 0"},
    };
    for (const FinishCase& c : cases)
        for (int d : {DirX, DirY}) {
            auto p = NewProject();
            StoreyRegisters& regs = p->plan(Storey2F);
            const int line = 3, start = 36;  // plan pixels from the start of the grid
            Add(c.wall ? Walls(*p, d) : Openings(*p, d), SegPx(d, line, start, start + c.lengthPx, c.rowKind, 1));
            auto place = [&](LineRegister50& reg, const std::vector<TPlanSegment>& records) {
                for (const TPlanSegment& r : records) {
                    TPlanSegment s = SegPx(d, line, start + r.X1, start + r.X2, r.Code1, r.Code2);
                    Add(reg, s);
                }
            };
            place(regs.OuterSpecs[At(d)], c.outer);
            place(regs.PartitionSpecs[At(d)], c.partition);
            place(regs.Braces[At(d)], c.braces);
            place(regs.MudWalls[At(d)], c.mudWalls);
            CalcWallTable2F(*p);
            const TWallTableRow& r = p->wallTable(Storey2F, d).row[1];
            const std::string got = r[WallCell::Spec] + " | " + r[WallCell::BaseStrength] + " | " + r[WallCell::BaseStiffness] + " | " + r[WallCell::OuterFinishStatus] + " " + r[WallCell::PartitionFinishStatus] + " " +
                                    r[WallCell::BraceStatus] + " " + r[WallCell::MudWallStatus] + " | " + r[WallCell::BraceSpec] + " " + r[WallCell::BraceDirection] + " | " + r[WallCell::Foundation];
            const std::string want = std::string(c.label) + " | " + c.strength + " | " + c.stiffness + " | " +
                                     c.status + " | " + c.brace + " | 基Ⅰ";
            EXPECT_EQ(got, want) << c.name << " " << DirName(d);
        }
}

TEST(WallTable2F, BraceOverTwoRowsMarksBothAndAddsToNeither) {
    for (int d : {DirX, DirY}) {
        auto p = NewProject();
        Add(Walls(*p, d), Seg(d, 2, 0, 1, 1));
        Add(Walls(*p, d), Seg(d, 2, 1, 2, 1));
        Add(p->plan(Storey2F).OuterSpecs[At(d)], Seg(d, 2, 0, 2, 2, 7));  // S3
        Add(p->plan(Storey2F).Braces[At(d)], Seg(d, 2, 0, 2, 14, 3));    // B16
        CalcWallTable2F(*p);
        for (int r : {1, 2})
            EXPECT_EQ(Cells(p->wallTable(Storey2F, d).row[At(r)], {6, 8, 9, 33, 40, 41}),
                      "[6]=S3 [8]=1.70 [9]=260 [33]=2 [40]=0 [41]=0 ")
                << DirName(d) << " row " << r;
    }
}

TEST(WallTable2F, UserElementsEnterAsTheirRoundedTexts) {
    // U1 3.46 / 612.4 enters as "3.5" / "612" wherever it stands; sums use
    // those texts (3.5 + 3.5 = 7.00 where the raw values give 6.92, and
    // 612 + 612 = 1224 where they give 1224.8 -> 1225).
    for (int d : {DirX, DirY}) {
        auto p = NewProject();
        p->UserStrength[1] = 3.46L;
        p->UserStiffness[1] = 612.4L;
        p->UserStrength[12] = 0.05L;
        p->UserStiffness[12] = 0.5L;
        Add(Walls(*p, d), Seg(d, 2, 0, 2, 1));
        Add(Walls(*p, d), Seg(d, 3, 0, 2, 2));
        Add(Walls(*p, d), Seg(d, 4, 0, 2, 1));
        StoreyRegisters& regs = p->plan(Storey2F);
        Add(regs.OuterSpecs[At(d)], Seg(d, 2, 0, 2, 9, 7));        // U1 + none
        Add(regs.PartitionSpecs[At(d)], Seg(d, 3, 0, 2, 17, 17));  // U1 + U1
        Add(regs.OuterSpecs[At(d)], Seg(d, 4, 0, 2, 20, 28));      // U12 + U12
        CalcWallTable2F(*p);
        const WallTable& t = p->wallTable(Storey2F, d);
        // Rows in line order: X lines from the top down, Y lines left to right.
        const int first = d == DirX ? 3 : 1, last = d == DirX ? 1 : 3;
        EXPECT_EQ(Cells(t.row[At(first)], {6, 8, 9}), "[6]=U1 [8]=3.50 [9]=612 ") << DirName(d);
        EXPECT_EQ(Cells(t.row[2], {6, 8, 9}), "[6]=U1U1 [8]=7.00 [9]=1224 ") << DirName(d);
        // 0.05 -> "0.1" and 0.5 -> "1", half away from zero.
        EXPECT_EQ(Cells(t.row[At(last)], {6, 8, 9}), "[6]=U12U12 [8]=0.20 [9]=2 ") << DirName(d);
    }
}

TEST(WallTable2F, ShortSolidWallsLoseTheirValuesOpeningsKeepThem) {
    struct Case {
        int code1;
        bool wall;
        int lengthPx;
        const char* strength;
        const char* stiffness;
    };
    // P1 5.2 / 860 with a G3 face 1.1 / 180: 6.30 / 1040.
    const Case cases[] = {
        {1, true, 18, "0", "0"},   {2, true, 18, "0", "0"},     {1, true, 23, "0", "0"},
        {1, true, 24, "6.30", "1040"}, {2, true, 24, "6.30", "1040"}, {1, false, 18, "6.30", "1040"},
        {4, false, 18, "6.30", "1040"},
    };
    for (const Case& c : cases)
        for (int d : {DirX, DirY}) {
            auto p = NewProject();
            Add(c.wall ? Walls(*p, d) : Openings(*p, d), SegPx(d, 2, 36, 36 + c.lengthPx, c.code1));
            const bool outer = c.wall ? c.code1 == 1 : c.code1 <= 2;
            StoreyRegisters& regs = p->plan(Storey2F);
            Add(outer ? regs.OuterSpecs[At(d)] : regs.PartitionSpecs[At(d)],
                SegPx(d, 2, 0, 108, outer ? 3 : 12, 4));
            CalcWallTable2F(*p);
            const TWallTableRow& r = p->wallTable(Storey2F, d).row[1];
            EXPECT_EQ(Cells(r, {6, 8, 9, 31, 32}),
                      std::string("[6]=P1G3 [8]=") + c.strength + " [9]=" + c.stiffness +
                          (outer ? " [31]=1 [32]=0 " : " [31]=0 [32]=1 "))
                << (c.wall ? "wall " : "opening ") << c.code1 << ", " << c.lengthPx << " px " << DirName(d);
        }
}

}  // namespace
}  // namespace rk
