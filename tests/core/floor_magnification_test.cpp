// Floor-specification tables, the average floor magnification and its grid;
// expected values worked out by hand in the comments (module 910: 36 px =
// 0.91 m).
#include "core/results/floor_magnification.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/results/calc_stop.h"
#include "test_helpers.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;
using test::NewProject;

void AddRect(Project& p, Storey s, int w, int h, int code1, int code2) {
    RectRegister& r = p.plan(s).FloorSpecRects;
    ++r.count;
    r[r.count] = TPlanRect{72, 1260, 72 + w, 1260 - h, code1, code2, 0};
}

// Columns 1..8 of a table row; `last` false: columns 1..6 (the sums stand on
// the last row only).
std::vector<std::string> TableRow(const Project& p, Storey s, int n, bool last = true) {
    const auto& row = p.FloorMagTable[s][static_cast<size_t>(n)];
    return {row.begin() + 1, row.begin() + (last ? 9 : 7)};
}

void CalcAndFill(Project& p) {
    CalcFloorSpecRects(p);
    FillFloorMagnification(p);
}

TEST(FloorMagnification, FirstStoreyTwoRectangles) {
    // (1) 144 x 108 px = 3.64 x 2.73 m, codes 5 + 15 = 0.70: 9.9372 -> 9.94 m²,
    //     0.70 x 9.9372 = 6.956 -> 6.96;
    // (2) 72 x 72 px = 1.82 m square, codes 4 + 15 = 0: 3.3124 -> 3.31, 0.00.
    // Sums 13.25 and 6.96; average 6.96 / 13.25 = 0.5253 -> 0.53.
    P p = NewProject(1);
    AddRect(*p, Storey1F, 144, 108, 5, 15);
    AddRect(*p, Storey1F, 72, 72, 4, 15);
    CalcAndFill(*p);
    EXPECT_EQ(p->FloorMagTableRows[Storey1F], 2);
    using V = std::vector<std::string>;
    EXPECT_EQ(TableRow(*p, Storey1F, 1, false), (V{"(1)", "2.73", "3.64", "0.70", "9.94", "6.96"}));
    EXPECT_EQ(TableRow(*p, Storey1F, 2), (V{"(2)", "1.82", "1.82", "0.00", "3.31", "0.00", "13.25", "6.96"}));
    EXPECT_EQ(p->AvgFloorMag[Storey1F], 0.53L);

    const TextGrid& g = p->Grids.Fes.StringGrid4;
    EXPECT_EQ(g.colCount(), 10);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.fixedCols(), 0);
    EXPECT_EQ(g.fixedRows(), 1);
    const char* const heads[10] = {"階",       "矩形No",    "短辺(m)", "長辺(m)", "床倍率",
                                   "矩形面積", "面積x倍率", "面積計",  "面倍計",  "平均床倍率"};
    const char* const row1[10] = {"1F", "(1)", "2.73", "3.64", "0.70", "9.94", "6.96", "", "", ""};
    const char* const row2[10] = {"1F", "(2)", "1.82", "1.82", "0.00", "3.31", "0.00", "13.25", "6.96", "0.53"};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(g.cell(c, 0), heads[c]);
        EXPECT_EQ(g.cell(c, 1), row1[c]);
        EXPECT_EQ(g.cell(c, 2), row2[c]);
    }
}

TEST(FloorMagnification, SecondStoreyRoofAndSumsInGeneralFormat) {
    // 360 x 288 px = 9.10 x 7.28 m, codes 9 + 16 = 0.50 + 0.30 = 0.80:
    // 66.248 -> 66.25, 0.80 x 66.248 = 52.998 -> 53.00; sums "66.25" and "53";
    // average 53 / 66.25 = 0.80. First storey: one 72 x 36 px floor of code 7
    // with bracing 15: 1.4 + 0 shown "1.40"; second storey code 5 counts 0.70.
    P p = NewProject(2);
    AddRect(*p, Storey2F, 360, 288, 9, 16);
    AddRect(*p, Storey2F, 36, 36, 5, 15);
    AddRect(*p, Storey1F, 72, 36, 7, 15);
    CalcAndFill(*p);
    using V = std::vector<std::string>;
    EXPECT_EQ(TableRow(*p, Storey2F, 1, false), (V{"(1)", "7.28", "9.10", "0.80", "66.25", "53.00"}));
    // 0.91 m square: 0.8281 -> 0.83, 0.70 x 0.8281 = 0.5797 -> 0.58; sums 67.08, 53.58.
    EXPECT_EQ(TableRow(*p, Storey2F, 2), (V{"(2)", "0.91", "0.91", "0.70", "0.83", "0.58", "67.08", "53.58"}));
    EXPECT_EQ(TableRow(*p, Storey1F, 1)[3], "1.40");
    // 53.58 / 67.08 = 0.7988 -> 0.80; first storey 1.40.
    EXPECT_EQ(p->AvgFloorMag[Storey2F], 0.80L);
    EXPECT_EQ(p->AvgFloorMag[Storey1F], 1.40L);

    p->plan(Storey2F).FloorSpecRects.count = 1;
    CalcFloorSpecRects(*p);
    EXPECT_EQ(p->FloorMagTable[Storey2F][1][7], "66.25");
    EXPECT_EQ(p->FloorMagTable[Storey2F][1][8], "53");
}

TEST(FloorMagnification, TwoStoreyBlocks) {
    // 2 second-storey and 3 first-storey rectangles: 6 grid rows, the second
    // storey first, sums and averages on the last row of each block.
    P p = NewProject(2);
    for (int i = 0; i < 2; ++i) AddRect(*p, Storey2F, 72, 72, 9, 16);
    for (int i = 0; i < 3; ++i) AddRect(*p, Storey1F, 72, 72, 5, 15);
    CalcAndFill(*p);
    const TextGrid& g = p->Grids.Fes.StringGrid4;
    EXPECT_EQ(g.rowCount(), 6);
    const char* const storey[6] = {"階", "2F", "2F", "1F", "1F", "1F"};
    const char* const number[6] = {"矩形No", "(1)", "(2)", "(1)", "(2)", "(3)"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(g.cell(0, r), storey[r]);
        EXPECT_EQ(g.cell(1, r), number[r]);
        const bool last = r == 2 || r == 5;
        for (int c = 7; c <= 9; ++c) EXPECT_EQ(g.cell(c, r).empty(), r > 0 && !last) << c << "," << r;
    }
    // 1.82 m square: 3.31 m² each; 2F 0.80 x 3.3124 = 2.65 -> sums 6.62, 5.3;
    // 1F 0.70 x 3.3124 = 2.32 -> sums 9.93, 6.96.
    EXPECT_EQ(g.cell(7, 2), "6.62");
    EXPECT_EQ(g.cell(8, 2), "5.3");
    EXPECT_EQ(g.cell(9, 2), "0.80");
    EXPECT_EQ(g.cell(7, 5), "9.93");
    EXPECT_EQ(g.cell(8, 5), "6.96");
    EXPECT_EQ(g.cell(9, 5), "0.70");
}

TEST(FloorMagnification, OneStoreyWithLeftoverSecondStoreyRectangles) {
    // The second-storey table is rebuilt (a code outside the tables counts 0
    // there), but its rows are blank in the grid and its average is 0.
    P p = NewProject(1);
    for (int i = 0; i < 3; ++i) AddRect(*p, Storey1F, 72, 72, 5, 15);
    AddRect(*p, Storey2F, 72, 72, 9, 16);
    AddRect(*p, Storey2F, 72, 72, 9, 22);
    p->AvgFloorMag[Storey2F] = 0.5L;
    p->Grids.Fes.StringGrid4.resize(10, 6);
    for (int r = 1; r < 6; ++r) p->Grids.Fes.StringGrid4.setCell(0, r, "stale");
    CalcAndFill(*p);
    EXPECT_EQ(p->FloorMagTableRows[Storey2F], 2);
    EXPECT_EQ(p->FloorMagTable[Storey2F][2][4], "0.00");
    EXPECT_EQ(p->FloorMagTable[Storey2F][2][8], "2.65");
    const TextGrid& g = p->Grids.Fes.StringGrid4;
    EXPECT_EQ(g.rowCount(), 6);
    EXPECT_EQ(g.cell(0, 3), "1F");
    EXPECT_EQ(g.cell(9, 3), "0.70");
    for (int r = 4; r <= 5; ++r)
        for (int c = 0; c <= 9; ++c) EXPECT_EQ(g.cell(c, r), "") << c << "," << r;
    EXPECT_EQ(p->AvgFloorMag[Storey2F], 0);
}

TEST(FloorMagnification, ACodeOutsideTheTablesStopsBeforeAnythingIsWritten) {
    const struct {
        int storeys;
        Storey storey;
        int code1, code2;
        const char* message;
    } cases[] = {
        {1, Storey1F, 12, 15, "１階床仕様矩形(2)の仕様コードが正しくありません！"},
        {2, Storey1F, 0, 15, "１階床仕様矩形(2)の仕様コードが正しくありません！"},
        {2, Storey2F, 9, 22, "２階床仕様矩形(2)の仕様コードが正しくありません！"},
        {2, Storey2F, 9, 11, "２階床仕様矩形(2)の仕様コードが正しくありません！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        P p = NewProject(c.storeys);
        AddRect(*p, Storey1F, 72, 72, 5, 15);
        AddRect(*p, Storey2F, 72, 72, 9, 16);
        AddRect(*p, c.storey, 72, 72, c.code1, c.code2);
        p->FloorMagTable[Storey1F][1][1] = "kept";
        p->FloorMagTable[Storey2F][1][1] = "kept";
        try {
            CalcFloorSpecRects(*p);
            ADD_FAILURE() << "no stop";
        } catch (const CalcStop& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(p->FloorMagTable[Storey1F][1][1], "kept");
        EXPECT_EQ(p->FloorMagTable[Storey2F][1][1], "kept");
        EXPECT_EQ(p->FloorMagTableRows[Storey1F], 0);
        EXPECT_EQ(p->FloorMagTableRows[Storey2F], 0);
    }
}

TEST(FloorMagnification, ValueTables) {
    EXPECT_STREQ(FloorSpecValueText(1), "0.24");
    EXPECT_STREQ(FloorSpecValueText(7), "1.4");
    EXPECT_STREQ(FloorSpecValueText(11), "0.70");
    EXPECT_EQ(FloorSpecValueText(12), nullptr);
    EXPECT_STREQ(BracingValueText(12), "0.15");
    EXPECT_STREQ(BracingValueText(21), "0.80");
    EXPECT_EQ(BracingValueText(11), nullptr);
}

}  // namespace
}  // namespace rk
