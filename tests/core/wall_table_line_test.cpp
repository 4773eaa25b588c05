// One complete X wall line of the first storey through the whole build, from
// the registers to the line subtotals and the table totals. Every cell of
// every row of the line was worked out by hand; each computed cell carries
// its calculation, each step from the rounded texts of the step before.
//
// Plan pixels: the line is y = 1188 (grid line Y2); 36 px make one grid
// module of 0.91 m (GridModule 910).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/tables/wall_table.h"
#include "test_helpers.h"

namespace rk {
namespace {

constexpr int kLine = 1188;

// The expected texts of cells [1]..[42] of one row.
using Cells = std::array<const char*, 42>;

struct ExpectedRow {
    const char* name;
    Cells cells;
};

template <class Reg>
void Add(Reg& reg, int x1, int x2, int code1, int code2) {
    reg[++reg.count] = TPlanSegment{x1, kLine, x2, kLine, code1, code2, 0};
}

void AddColumn(StoreyRegisters& s, int x, int jointKind) {
    s.Columns[++s.Columns.count] = TPlanColumn{x, kLine, jointKind, 0, 0, 0};
}

std::unique_ptr<Project> NewProject(int storeyCount) {
    auto p = test::NewProject(storeyCount);
    p->SnowCase = 0;
    p->CalcOpenFlag = 1;
    return p;
}

void ExpectLine(const Project& p, const ExpectedRow* rows, int n) {
    const WallTable& x = p.wallTable(Storey1F, DirX);
    ASSERT_EQ(x.count, n);
    for (int i = 1; i <= n; ++i) {
        const ExpectedRow& e = rows[i - 1];
        for (int k = 1; k <= TWallTableRow::cellCount; ++k)
            if (const char* want = e.cells[static_cast<size_t>(k - 1)]; want == nullptr)
                ADD_FAILURE() << "row " << i << " (" << e.name << "): no expected text for cell [" << k << "]";
            else
                EXPECT_EQ(x.row[static_cast<size_t>(i)].cell(k), want)
                << "row " << i << " (" << e.name << "), cell [" << k << "]";
    }
    // No Y elements: count 0, the totals on row 0.
    const WallTable& y = p.wallTable(Storey1F, DirY);
    EXPECT_EQ(y.count, 0);
    EXPECT_EQ(y.row[0][WallCell::TotalStrength], "0.00");
    EXPECT_EQ(y.row[0][WallCell::TotalStiffness], "0");
}

// One-storey building without snow. The line, left to right:
//
//   x:   72      144      216      288   324   360      432 450
//        |   A    |   B    |   C    |  D  |  E  |   F    | G |
//        外無     外マド    外無     外戸  外マド 外無      外無 (18 px)
//   column joint kinds at the ends: 3, 2, 3, 1, 2, 3, 3, 2
//   outer finishes: 72..144 M / ﾗ1, 144..288 S3 / S3, 288..450 P1 / G3
//   braces: B5 on C, B8 on F; foundations: 72..288 基Ⅰ, 288..450 基Ⅱ
//
// B touches wall A (and C), so it is marked; D touches wall C and E wall F,
// and D + E form a run of a door and a window (0.91 + 0.91 m) that the
// opening-run evaluation turns into one opening of 1.82 m on D.
TEST(WallTableLine, OneStoreyLineFromRegistersToTotals) {
    auto p = NewProject(1);
    StoreyRegisters& s = p->plan(Storey1F);
    // Registers out of line order: the build sorts them.
    Add(s.Walls[DirX], 360, 432, 1, 1);  // F 外無, 健全
    Add(s.Walls[DirX], 216, 288, 1, 2);  // C 外無, 分劣
    Add(s.Walls[DirX], 72, 144, 1, 1);   // A 外無, 健全
    Add(s.Walls[DirX], 432, 450, 1, 1);  // G 外無, 健全
    Add(s.Openings[DirX], 324, 360, 1, 1);  // E 外マド, 健全
    Add(s.Openings[DirX], 144, 216, 1, 1);  // B 外マド, 健全
    Add(s.Openings[DirX], 288, 324, 2, 3);  // D 外戸, 劣化
    for (auto [x, kind] : {std::pair{72, 3}, {144, 2}, {216, 3}, {288, 1}, {324, 2}, {360, 3}, {432, 3}, {450, 2}})
        AddColumn(s, x, kind);
    Add(s.OuterSpecs[DirX], 72, 144, 1, 1);    // M 2.2 / 610, ﾗ1 1.0 / 200
    Add(s.OuterSpecs[DirX], 144, 288, 2, 11);  // S3 1.7 / 260, S3 1.7 / 260
    Add(s.OuterSpecs[DirX], 288, 450, 3, 4);   // P1 5.2 / 860, G3 1.1 / 180
    Add(s.Braces[DirX], 216, 288, 3, 3);       // B5 1.9 / 390
    Add(s.Braces[DirX], 360, 432, 6, 1);       // B8 4.8 / 960
    Add(p->Foundations[DirX], 72, 288, 1, 0);  // 基Ⅰ
    Add(p->Foundations[DirX], 288, 450, 2, 0); // 基Ⅱ

    CalcWallTable1F(*p);

    // Cells [28]..[42] are, in order: wall mark, opening mark, column match,
    // outer finish, partition finish, brace, mud wall and foundation status,
    // run mark, storey-above band, end-column joints (second storey only),
    // brace code and direction, unused.
    // clang-format off
    const ExpectedRow rows[] = {
        {"A", {"72", "1188", "144", "1188", "外無",
               "Mﾗ1",   // [6]
               "1.82",  // [7]  72 / 36 × 0.91 = 1.82
               "3.20",  // [8]  2.2 + 1.0
               "810",   // [9]  610 + 200
               "1.0",   // [10] solid wall
               "3.20",  // [11] 3.20 × 1.0
               "810",   // [12] 810 × 1.0
               "VP",    // [13] min(3, 2) = 2
               "基Ⅰ",   // [14]
               "0.90",  // [15] VP 基Ⅰ, 3 ≤ 3.20 < 5: 0.20 × (0.85 − 0.90) / 2 + 0.90 = 0.895 -> 0.90
               "なし",  // [16] 健全
               "1.0",   // [17]
               "0.90",  // [18] 0.90 < 1.0: the text of [15]
               "2.88",  // [19] 3.20 × 0.90 = 2.88
               "729",   // [20] 810 × 0.90 = 729
               "1.82",  // [21]
               "5.24",  // [22] 1.82 × 2.88 = 5.2416
               "1327",  // [23] 1.82 × 729 = 1326.78
               "0", "0", "0", "0",
               "1", "0", "1", "1", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0"}},
        {"B", {"144", "1188", "216", "1188", "外マド",
               "S3S3",  // [6]
               "1.82",  // [7]  72 / 36 × 0.91
               "3.40",  // [8]  1.7 + 1.7
               "520",   // [9]  260 + 260
               "0.22",  // [10] 0.4 / 1.82 = 0.2198; a single opening, no run
               "0.75",  // [11] 3.40 × 0.22 = 0.748
               "114",   // [12] 520 × 0.22 = 114.4
               "VP",    // [13] min(2, 3) = 2
               "基Ⅰ",   // [14]
               "1.0",   // [15] 0.75 < 1
               "なし",  // [16]
               "1.0",   // [17] 健全, 0.75 < 2.5
               "1.0",   // [18] equal: the text of [17]
               "0.75",  // [19] 0.75 × 1.0
               "114",   // [20] 114 × 1.0
               "1.82",  // [21] marked: its own length
               "1.37",  // [22] 1.82 × 0.75 = 1.365 -> 1.37
               "207",   // [23] 1.82 × 114 = 207.48
               "0", "0", "0", "0",
               "0", "1", "1", "1", "0", "0", "0", "1", "3", "0", "0", "0", "0", "0", "0"}},
        {"C", {"216", "1188", "288", "1188", "外無",
               "S3B5S3",  // [6]  first face, brace, second face
               "1.82",    // [7]
               "5.30",    // [8]  1.7 + 1.9 = 3.60, + 1.7 = 5.30
               "910",     // [9]  260 + 390 + 260
               "1.0",     // [10]
               "5.30",    // [11]
               "910",     // [12]
               "釘",      // [13] min(3, 1) = 1
               "基Ⅰ",     // [14]
               "0.47",    // [15] 釘, 5 ≤ 5.30 < 7: 0.30 × (0.30 − 0.50) / 2 + 0.50 = 0.47
               "分劣",    // [16]
               "0.6",     // [17] 分劣, 4 ≤ 5.30 < 6
               "0.47",    // [18] 0.47 < 0.6
               "2.49",    // [19] 5.30 × 0.47 = 2.491
               "428",     // [20] 910 × 0.47 = 427.7
               "1.82",    // [21]
               "4.53",    // [22] 1.82 × 2.49 = 4.5318
               "779",     // [23] 1.82 × 428 = 778.96
               "0", "0", "0", "0",
               "1", "0", "1", "1", "0", "1", "0", "1", "0", "0", "0", "0", "3", "3", "0"}},
        {"D", {"288", "1188", "324", "1188", "外戸",
               "P1G3",  // [6]
               "1.82",  // [7]  run D + E: S = 0.91 + 0.91 = 1.82 (alone: 36 / 36 × 0.91 = 0.91)
               "6.30",  // [8]  5.2 + 1.1
               "1040",  // [9]  860 + 180
               "0.11",  // [10] a door in the run: 0.2 / 1.82 = 0.1099 (alone: 0.2 / 0.91 = 0.22)
               "0.69",  // [11] 6.30 × 0.11 = 0.693
               "114",   // [12] 1040 × 0.11 = 114.4
               "釘",    // [13] min(1, 2) = 1
               "基Ⅱ",   // [14]
               "1.0",   // [15] 0.69 < 1
               "劣化",  // [16]
               "0.7",   // [17] 劣化, 0.69 < 2.5
               "0.7",   // [18] 0.7 < 1.0
               "0.48",  // [19] 0.69 × 0.7 = 0.483
               "80",    // [20] 114 × 0.7 = 79.8
               "1.82",  // [21] the run's length S
               "0.87",  // [22] 1.82 × 0.48 = 0.8736
               "146",   // [23] 1.82 × 80 = 145.6
               "0", "0", "0", "0",
               "0", "1", "1", "1", "0", "0", "0", "1", "3", "0", "0", "0", "0", "0", "0"}},
        {"E", {"324", "1188", "360", "1188", "外マド",
               "P1G3",  // [6]
               "0.0",   // [7]  member of the run on D
               "6.30",  // [8]
               "1040",  // [9]
               "0.0",   // [10] member of the run
               "0.00",  // [11] 6.30 × 0.0
               "0",     // [12] 1040 × 0.0
               "VP",    // [13] min(2, 3) = 2
               "基Ⅱ",   // [14]
               "1.0",   // [15] 0.00 < 1
               "なし",  // [16]
               "1.0",   // [17]
               "1.0",   // [18] equal: [17]
               "0.00",  // [19]
               "0",     // [20]
               "0.0",   // [21] member of the run
               "0.00",  // [22]
               "0",     // [23]
               "0", "0", "0", "0",
               "0", "1", "1", "1", "0", "0", "0", "1", "3", "0", "0", "0", "0", "0", "0"}},
        {"F", {"360", "1188", "432", "1188", "外無",
               "P1B8G3",  // [6]
               "1.82",    // [7]
               "11.10",   // [8]  5.2 + 4.8 = 10.00, + 1.1 = 11.10
               "2000",    // [9]  860 + 960 + 180
               "1.0",     // [10]
               "11.10",   // [11]
               "2000",    // [12]
               "告",      // [13] min(3, 3) = 3
               "基Ⅱ",     // [14]
               "0.8",     // [15] 告 基Ⅱ, 11.10 ≥ 7
               "なし",    // [16]
               "1.0",     // [17]
               "0.8",     // [18] 0.8 < 1.0
               "8.88",    // [19] 11.10 × 0.8
               "1600",    // [20] 2000 × 0.8
               "1.82",    // [21]
               "16.16",   // [22] 1.82 × 8.88 = 16.1616
               "2912",    // [23] 1.82 × 1600
               "0", "0", "0", "0",
               "1", "0", "1", "1", "0", "1", "0", "1", "0", "0", "0", "0", "6", "1", "0"}},
        {"G", {"432", "1188", "450", "1188", "外無",
               "P1G3",   // [6]
               "0.46",   // [7]  18 / 36 × 0.91 = 0.455 -> 0.46
               "0",      // [8]  shorter than 24 px: "0" after 5.2 + 1.1
               "0",      // [9]
               "1.0",    // [10]
               "0.00",   // [11] 0 × 1.0
               "0",      // [12]
               "VP",     // [13] min(3, 2) = 2
               "基Ⅱ",    // [14]
               "1.0",    // [15] 0.00 < 1
               "なし",   // [16]
               "1.0",    // [17]
               "1.0",    // [18]
               "0.00",   // [19]
               "0",      // [20]
               "0.46",   // [21]
               "0.00",   // [22]
               "0",      // [23]
               "28.17",  // [24] 5.24 + 1.37 + 4.53 + 0.87 + 0.00 + 16.16 + 0.00
               "5371",   // [25] 1327 + 207 + 779 + 146 + 0 + 2912 + 0
               "28.17",  // [26] the only line: the total is its subtotal
               "5371",   // [27]
               "1", "0", "1", "1", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0"}},
    };
    // clang-format on
    ExpectLine(*p, rows, 7);
}

// Two-storey building without snow: the same line y = 1188 with three walls
// and a centre-of-gravity rectangle of kind 1 (1-2階床) from x = 144 to 288
// and y = 1152 to 1224. H and I lie inside it (band "2.0": upper-storey
// deterioration and joint tables); W reaches from outside onto its left side
// (band "1.0": the one-storey tables).
//
//   x:   72      144      216      288
//        |   W    |   H    |   I    |
//   column joint kinds 1, 2, 2, 3; foundation 72..288 基Ⅲ
//   outer finishes 72..216 P1 / ﾗ1, 216..288 P3 / none
TEST(WallTableLine, TwoStoreyLineTakesItsTablesByTheStoreyAboveBand) {
    auto p = NewProject(2);
    StoreyRegisters& s = p->plan(Storey1F);
    Add(s.Walls[DirX], 72, 144, 1, 1);   // W 健全
    Add(s.Walls[DirX], 144, 216, 1, 2);  // H 分劣
    Add(s.Walls[DirX], 216, 288, 1, 3);  // I 劣化
    for (auto [x, kind] : {std::pair{72, 1}, {144, 2}, {216, 2}, {288, 3}}) AddColumn(s, x, kind);
    Add(s.OuterSpecs[DirX], 72, 216, 3, 1);   // P1 5.2 / 860, ﾗ1 1.0 / 200
    Add(s.OuterSpecs[DirX], 216, 288, 5, 0);  // P3 3.1 / 470, no inside finish
    Add(p->Foundations[DirX], 72, 288, 3, 0); // 基Ⅲ
    s.GravityRects[++s.GravityRects.count] = TPlanRect{144, 1224, 288, 1152, 0, 0, 1};

    CalcWallTable1F(*p);

    // clang-format off
    const ExpectedRow rows[] = {
        {"W", {"72", "1188", "144", "1188", "外無",
               "P1ﾗ1",  // [6]
               "1.82",  // [7]
               "6.20",  // [8]  5.2 + 1.0
               "1060",  // [9]  860 + 200
               "1.0",   // [10]
               "6.20",  // [11]
               "1060",  // [12]
               "釘",    // [13] min(1, 2) = 1
               "基Ⅲ",   // [14]
               "0.38",  // [15] one-storey table, 釘, 5 ≤ 6.20 < 7: 1.20 × (0.30 − 0.50) / 2 + 0.50 = 0.38
               "なし",  // [16]
               "1.0",   // [17]
               "0.38",  // [18]
               "2.36",  // [19] 6.20 × 0.38 = 2.356
               "403",   // [20] 1060 × 0.38 = 402.8
               "1.82",  // [21]
               "4.30",  // [22] 1.82 × 2.36 = 4.2952
               "733",   // [23] 1.82 × 403 = 733.46
               "0", "0", "0", "0",
               "1", "0", "1", "1", "0", "0", "0", "1", "0",
               "1.0",   // [37] starts left of the rectangle, ends on its left side
               "0", "0", "0", "0", "0"}},
        {"H", {"144", "1188", "216", "1188", "外無",
               "P1ﾗ1",  // [6]
               "1.82",  // [7]
               "6.20",  // [8]
               "1060",  // [9]
               "1.0",   // [10]
               "6.20",  // [11]
               "1060",  // [12]
               "VP",    // [13] min(2, 2) = 2
               "基Ⅲ",   // [14]
               "0.64",  // [15] upper-storey table, VP 基Ⅲ, 5 ≤ 6.20 < 7: 1.20 × (0.60 − 0.70) / 2 + 0.70 = 0.64
               "分劣",  // [16]
               "0.8",   // [17] upper-storey table, 分劣, 6.20 ≥ 6
               "0.64",  // [18] 0.64 < 0.8
               "3.97",  // [19] 6.20 × 0.64 = 3.968
               "678",   // [20] 1060 × 0.64 = 678.4
               "1.82",  // [21]
               "7.23",  // [22] 1.82 × 3.97 = 7.2254
               "1234",  // [23] 1.82 × 678 = 1233.96
               "0", "0", "0", "0",
               "1", "0", "1", "1", "0", "0", "0", "1", "0",
               "2.0",   // [37] inside the rectangle
               "0", "0", "0", "0", "0"}},
        {"I", {"216", "1188", "288", "1188", "外無",
               "P3",     // [6]  P3 followed by the empty label of code 0
               "1.82",   // [7]
               "3.10",   // [8]  3.1 + 0.0
               "470",    // [9]  470 + 0
               "1.0",    // [10]
               "3.10",   // [11]
               "470",    // [12]
               "VP",     // [13] min(2, 3) = 2
               "基Ⅲ",    // [14]
               "0.80",   // [15] upper-storey table, VP 基Ⅲ, 3 ≤ 3.10 < 5: 0.10 × (0.70 − 0.80) / 2 + 0.80 = 0.795 -> 0.80
               "劣化",   // [16]
               "0.8",    // [17] upper-storey table, 劣化, 2.5 ≤ 3.10 < 4
               "0.8",    // [18] 0.80 = 0.8: the text of [17]
               "2.48",   // [19] 3.10 × 0.8
               "376",    // [20] 470 × 0.8
               "1.82",   // [21]
               "4.51",   // [22] 1.82 × 2.48 = 4.5136
               "684",    // [23] 1.82 × 376 = 684.32
               "16.04",  // [24] 4.30 + 7.23 + 4.51
               "2651",   // [25] 733 + 1234 + 684
               "16.04",  // [26]
               "2651",   // [27]
               "1", "0", "1", "1", "0", "0", "0", "1", "0",
               "2.0",    // [37] inside, ending on the right side
               "0", "0", "0", "0", "0"}},
    };
    // clang-format on
    ExpectLine(*p, rows, 3);
}

}  // namespace
}  // namespace rk
