// The detail window's lists of the wall-table rows.
#include "core/results/wall_detail.h"

#include <gtest/gtest.h>

#include <memory>

namespace rk {
namespace {

// A table row with its position, kind and specification; the value fields
// carry their own field number as text ("7" in field 7), so each column
// shows which field it copies.
TWallTableRow Row(int x1, int y1, const char* kind, const char* spec) {
    // Fields 1 to 42 start as their own numbers; position, kind and spec are then overwritten.
    TWallTableRow r;
    for (int f = 1; f <= 42; ++f) r.cell(f) = std::to_string(f);
    r[WallCell::X1] = std::to_string(x1);
    r[WallCell::Y1] = std::to_string(y1);
    r[WallCell::Kind] = kind;
    r[WallCell::Spec] = spec;
    return r;
}

// Rows are appended 1-based, with count raised before the write.
void Add(Project& p, Storey s, Dir d, const TWallTableRow& r) {
    WallTable& t = p.wallTable(s, d);
    t.row[static_cast<size_t>(++t.count)] = r;
}

// The grid starts default-built; FillWallDetail sizes it.
class WallDetailTest : public ::testing::Test {
protected:
    std::unique_ptr<Project> p = std::make_unique<Project>();
    TextGrid g;
};

// Seven rows are one header, three X rows, one separator and two Y rows.
TEST_F(WallDetailTest, ThreeXRowsAndTwoYRowsFillSevenRowsWithTotalsOnEachDirectionsLastRow) {
    Add(*p, Storey1F, DirX, Row(72, 1260, "外無", "MB5"));
    Add(*p, Storey1F, DirX, Row(180, 1134, "外全", "S3"));
    Add(*p, Storey1F, DirX, Row(288, 1134, "間全", "S3"));
    Add(*p, Storey1F, DirY, Row(72, 1260, "間無", "T2"));
    Add(*p, Storey1F, DirY, Row(396, 1116, "外マド", "G3"));
    p->wallTable(Storey1F, DirX).row[3][WallCell::TotalStrength] = "12.34";
    p->wallTable(Storey1F, DirX).row[3][WallCell::TotalStiffness] = "5678";
    p->wallTable(Storey1F, DirY).row[2][WallCell::TotalStrength] = "9.87";
    p->wallTable(Storey1F, DirY).row[2][WallCell::TotalStiffness] = "654";
    FillWallDetail(*p, Storey1F, g);

    EXPECT_EQ(g.colCount(), 25);
    EXPECT_EQ(g.rowCount(), 7);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 0);
    EXPECT_EQ(g.cell(0, 0), "方向");
    EXPECT_EQ(g.cell(11, 0), "金物");
    EXPECT_EQ(g.cell(24, 0), "剛計");

    // X0 on Y0, and a line 3.5 modules up.
    EXPECT_EQ(g.cell(0, 1), "X");
    // Positions are in modules of 36 px from x 72 and y 1260: y 1134 gives (1260 - 1134) / 36 =
    // 3.5 and x 180 gives (180 - 72) / 36 = 3.
    EXPECT_EQ(g.cell(2, 1), "Y0.00");
    EXPECT_EQ(g.cell(3, 1), "X0.00");
    EXPECT_EQ(g.cell(2, 2), "Y3.50");
    EXPECT_EQ(g.cell(3, 2), "X3.00");
    EXPECT_EQ(g.cell(1, 1), "");
    // The specification shows for a wall, not for a full opening.
    EXPECT_EQ(g.cell(4, 1), "外無");
    EXPECT_EQ(g.cell(5, 1), "MB5");
    // Rows 2 and 3 are 外全 and 間全, so column 5 stays empty even though their spec is S3.
    EXPECT_EQ(g.cell(5, 2), "");
    EXPECT_EQ(g.cell(5, 3), "");
    // Fields 7..11, 13..19 and 21..25 as they stand; 12 and 20 are not shown.
    const int fieldOfColumn[] = {0, 0, 0, 0, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25};
    for (int c = 6; c <= 22; ++c) EXPECT_EQ(g.cell(c, 1), std::to_string(fieldOfColumn[c])) << c;
    // Totals only on the direction's last row.
    EXPECT_EQ(g.cell(23, 1), "");
    // The X totals come from table row 3, the last X row, into columns 23 and 24.
    EXPECT_EQ(g.cell(23, 3), "12.34");
    EXPECT_EQ(g.cell(24, 3), "5678");
    // The separator row, then the Y rows: line from X0, start from Y0.
    for (int c = 0; c < 25; ++c) EXPECT_EQ(g.cell(c, 4), "") << c;
    EXPECT_EQ(g.cell(0, 5), "Y");
    // For a Y row the line is x and the start is y: x 396 gives (396 - 72) / 36 = 9 and y 1116
    // gives (1260 - 1116) / 36 = 4.
    EXPECT_EQ(g.cell(2, 5), "X0.00");
    EXPECT_EQ(g.cell(3, 5), "Y0.00");
    EXPECT_EQ(g.cell(2, 6), "X9.00");
    EXPECT_EQ(g.cell(3, 6), "Y4.00");
    EXPECT_EQ(g.cell(5, 6), "G3");
    EXPECT_EQ(g.cell(23, 5), "");
    EXPECT_EQ(g.cell(23, 6), "9.87");
    EXPECT_EQ(g.cell(24, 6), "654");
}

// Columns 21 and 22 show the row's line subtotals; a "0" shows as empty.
TEST_F(WallDetailTest, SubtotalsShowOnlyWhereTheRowCarriesThem) {
    TWallTableRow a = Row(72, 1260, "外無", "MB5");
    TWallTableRow b = Row(180, 1260, "外無", "MB5");
    a[WallCell::LineStrength] = "0";
    a[WallCell::LineStiffness] = "0";
    b[WallCell::LineStrength] = "3.20";
    b[WallCell::LineStiffness] = "410";
    Add(*p, Storey1F, DirX, a);
    Add(*p, Storey1F, DirX, b);
    FillWallDetail(*p, Storey1F, g);
    EXPECT_EQ(g.cell(21, 1), "");
    EXPECT_EQ(g.cell(22, 1), "");
    EXPECT_EQ(g.cell(21, 2), "3.20");
    EXPECT_EQ(g.cell(22, 2), "410");
}

// Four rows are the header, two X rows and the separator, with no Y rows; the blank row's X1 of
// "0" counts as no position.
TEST_F(WallDetailTest, ARowWithoutPositionStaysEmptyAndOnTheLastRowOnlyTheTotalsShow) {
    Add(*p, Storey2F, DirX, Row(72, 1260, "外無", "MB5"));
    TWallTableRow blank;  // every field "0"
    blank[WallCell::TotalStrength] = "4.00";
    blank[WallCell::TotalStiffness] = "300";
    Add(*p, Storey2F, DirX, blank);
    FillWallDetail(*p, Storey2F, g);
    EXPECT_EQ(g.rowCount(), 4);
    for (int c = 0; c < 23; ++c) EXPECT_EQ(g.cell(c, 2), "") << c;
    EXPECT_EQ(g.cell(23, 2), "4.00");
    EXPECT_EQ(g.cell(24, 2), "300");
}

// The row count is 1 + nX + 1 + nY, so the old 25 by 9 grid shrinks; the totals "26" and "27" come
// from the self-numbered fields.
TEST_F(WallDetailTest, ADirectionWithoutRowsGetsNoTotals) {
    struct Case {
        int nX, nY, rows;
    };
    for (Case c : {Case{0, 1, 3}, Case{1, 0, 3}, Case{0, 0, 2}}) {
        auto q = std::make_unique<Project>();
        for (int i = 0; i < c.nX; ++i) Add(*q, Storey2F, DirX, Row(72, 1260, "外無", "MB5"));
        for (int i = 0; i < c.nY; ++i) Add(*q, Storey2F, DirY, Row(72, 1260, "外無", "MB5"));
        TextGrid h(25, 9);
        for (int r = 0; r < 9; ++r)
            for (int col = 0; col < 25; ++col) h.setCell(col, r, "old");
        FillWallDetail(*q, Storey2F, h);
        EXPECT_EQ(h.rowCount(), c.rows);
        // The header keeps its texts; the separator row stays empty; the
        // direction that has a row carries its totals on it.
        EXPECT_EQ(h.cell(0, 0), "方向");
        EXPECT_EQ(h.cell(23, 0), "耐計");
        EXPECT_EQ(h.cell(24, 0), "剛計");
        // The separator always sits right after the X rows, at row nX + 1.
        for (int col = 0; col < 25; ++col) EXPECT_EQ(h.cell(col, c.nX + 1), "") << col;
        if (c.nX == 1) {
            EXPECT_EQ(h.cell(23, 1), "26");
        }
        if (c.nY == 1) {
            EXPECT_EQ(h.cell(24, c.nX + 2), "27");
        }
    }
}

// Both ends are off the module by 6 px for X and 30 px for Y; the Y row is grid row 3 because row
// 2 is the separator.
TEST_F(WallDetailTest, PositionsOffTheModuleShowTwoDecimals) {
    // 6 px = 1/6 module: 0.1666.. -> 0.17; 30 px: 0.8333.. -> 0.83.
    Add(*p, Storey1F, DirX, Row(78, 1254, "外無", "MB5"));
    Add(*p, Storey1F, DirY, Row(102, 1230, "間無", "S3"));
    FillWallDetail(*p, Storey1F, g);
    EXPECT_EQ(g.cell(2, 1), "Y0.17");
    EXPECT_EQ(g.cell(3, 1), "X0.17");
    EXPECT_EQ(g.cell(2, 3), "X0.83");
    EXPECT_EQ(g.cell(3, 3), "Y0.83");
}

// Setting row 1's X1 to "0" leaves that row without a position, and the refill clears the texts
// the first fill wrote there.
TEST_F(WallDetailTest, ARefillEmptiesWhatTheLastFillLeft) {
    Add(*p, Storey1F, DirX, Row(72, 1260, "外無", "MB5"));
    Add(*p, Storey1F, DirX, Row(180, 1260, "外無", "MB5"));
    FillWallDetail(*p, Storey1F, g);
    p->wallTable(Storey1F, DirX).row[1][WallCell::X1] = "0";
    FillWallDetail(*p, Storey1F, g);
    EXPECT_EQ(g.cell(0, 1), "");
    EXPECT_EQ(g.cell(2, 1), "");
}

// The 1F step fills StringGrid11 and the 2F step StringGrid21; with no X rows on 2F its Y row is
// grid row 2, and x 108 and y 1224 are one module each.
TEST_F(WallDetailTest, TheRunStepsFillTheirStoreysGridInTheModel) {
    Add(*p, Storey1F, DirX, Row(72, 1260, "外無", "MB5"));
    Add(*p, Storey2F, DirY, Row(108, 1224, "間無", "S3"));
    FillWallDetail1F(*p);
    FillWallDetail2F(*p);
    EXPECT_EQ(p->Grids.Hyouji.StringGrid11.cell(0, 1), "X");
    EXPECT_EQ(p->Grids.Hyouji.StringGrid21.cell(0, 2), "Y");
    EXPECT_EQ(p->Grids.Hyouji.StringGrid21.cell(2, 2), "X1.00");
    EXPECT_EQ(p->Grids.Hyouji.StringGrid21.cell(3, 2), "Y1.00");
}

}  // namespace
}  // namespace rk
