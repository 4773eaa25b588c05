// Stiffness ratio, Fs and strength totals; expected values worked out by hand
// in the comments.
#include "core/results/stiffness_ratio.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/text/numtext.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;

// Stiffness totals (slots 206 and 116) and required strengths.
P NewProject(int storeys, Real q1, Real kx1, Real ky1, Real q2 = 0, Real kx2 = 0, Real ky2 = 0) {
    // Only total slot 206 of X and slot 116 of Y are filled, so these are the totals the
    // calculation reads; a second storey left at the default zeros looks like an empty one.
    P p = std::make_unique<Project>();
    p->StoreyCount = storeys;
    // One required strength per storey, shared by both directions: the grid test shows the same
    // 36.12 and 18.73 under X and Y.
    p->ReqStrengthFL = {q1, q2};
    p->LineStiffness[Storey1F][DirX][206] = kx1;
    p->LineStiffness[Storey1F][DirY][116] = ky1;
    p->LineStiffness[Storey2F][DirX][206] = kx2;
    p->LineStiffness[Storey2F][DirY][116] = ky2;
    return p;
}

// Exact equality against two-decimal values shows Fs comes back rounded to two places, and any Rs
// of 0.60 or more gives 1.00.
TEST(StiffnessRatio, FsByStiffnessRatio) {
    // D = 2 - Rs / 0.6 below 0.6: 0.59 -> 1.0167 -> 0.9836; 0.50 -> 1.1667 -> 0.857;
    // 0.33 -> 1.45 -> 0.6897; 0.30 -> 1.5 -> 0.667; 0 -> 2 -> 0.5.
    const struct {
        const char* rs;
        Real fs;
    } cases[] = {{"1.19", 1.0L}, {"0.60", 1.0L}, {"0.59", 0.98L}, {"0.50", 0.86L},
                 {"0.33", 0.69L}, {"0.30", 0.67L}, {"0", 0.5L}};
    // Rs goes through StrToFloat so the value matches what the text would parse to; the streamed
    // text names the failing case.
    for (const auto& c : cases) EXPECT_EQ(FsOfStiffRatio(StrToFloat(c.rs)), c.fs) << c.rs;
}

// rs is stiffness over required strength rounded to a whole number, its mean over the two storeys
// is rounded too, and Rs is rs over that mean to two places.
TEST(StiffnessRatio, TwoStoreys) {
    const struct {
        const char* name;
        Real q1, k1, q2, k2;
        Real rs1, rs2, mean, ratio1, ratio2, fs1, fs2;
        const char *drift1, *drift2;
    } cases[] = {
        // 5400 / 36.12 = 149.50 -> 150; 1890 / 18.73 = 100.91 -> 101; mean 125.5 -> 126;
        // 150 / 126 = 1.190, 101 / 126 = 0.802.
        {"ordinary", 36.12L, 5400, 18.73L, 1890, 150, 101, 126, 1.19L, 0.80L, 1.0L, 1.0L, "1/150", "1/101"},
        // 1500 / 10 = 150, 300 / 10 = 30; mean 90; 1.667 and 0.333; Fs2 = 1 / 1.45.
        {"soft upper storey", 10, 1500, 10, 300, 150, 30, 90, 1.67L, 0.33L, 1.0L, 0.69L, "1/150", "1/30"},
        // No required strength on the second storey: rs2 0, mean 150 / 2 = 75,
        // Rs1 = 2.00, Rs2 0 and Fs2 0.50.
        {"upper storey without required strength", 10, 1500, 0, 300, 150, 0, 75, 2.0L, 0, 1.0L, 0.5L, "1/150", ""},
        {"no stiffness", 10, 0, 10, 0, 0, 0, 0, 0, 0, 0.5L, 0.5L, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Y stiffness is left at zero here; only the X results are checked.
        P p = NewProject(2, c.q1, c.k1, 0, c.q2, c.k2, 0);
        CalcStiffnessRatio(*p);
        EXPECT_EQ(p->res(Storey1F, DirX).InvDrift, c.rs1);
        EXPECT_EQ(p->res(Storey2F, DirX).InvDrift, c.rs2);
        EXPECT_EQ(p->InvDriftMean[DirX], c.mean);
        EXPECT_EQ(p->res(Storey1F, DirX).StiffRatio, c.ratio1);
        EXPECT_EQ(p->res(Storey2F, DirX).StiffRatio, c.ratio2);
        EXPECT_EQ(p->res(Storey1F, DirX).Fs, c.fs1);
        EXPECT_EQ(p->res(Storey2F, DirX).Fs, c.fs2);
        // Column 1 is the first storey and column 2 the second for X; rows 4 to 8 hold drift, rs,
        // mean, Rs and Fs.
        const TextGrid& g = p->Grids.Fes.StringGrid2;
        EXPECT_EQ(g.cell(1, 4), c.drift1);
        EXPECT_EQ(g.cell(2, 4), c.drift2);
        // rs and the mean use the "0" pattern, with no decimals, while Rs and Fs use "0.00"; an rs
        // of 0 still prints "0" while its drift cell stays empty.
        EXPECT_EQ(g.cell(1, 5), FormatFloat("0", c.rs1));
        EXPECT_EQ(g.cell(2, 5), FormatFloat("0", c.rs2));
        EXPECT_EQ(g.cell(2, 6), FormatFloat("0", c.mean));
        EXPECT_EQ(g.cell(1, 7), FormatFloat("0.00", c.ratio1));
        EXPECT_EQ(g.cell(2, 8), FormatFloat("0.00", c.fs2));
    }
}

// Five columns hold the label, then X 1F, X 2F, Y 1F and Y 2F; nine rows; the label column and the
// two header rows are fixed.
TEST(StiffnessRatio, TwoStoreyGridColumns) {
    P p = NewProject(2, 36.12L, 5400, 2700, 18.73L, 1890, 945);
    CalcStiffnessRatio(*p);
    const TextGrid& g = p->Grids.Fes.StringGrid2;
    EXPECT_EQ(g.colCount(), 5);
    EXPECT_EQ(g.rowCount(), 9);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.fixedRows(), 2);
    // The direction name sits only over the first-storey column of its direction; the
    // second-storey header cell stays blank.
    const char* const row0[5] = {"方向", "X方向", "", "Y方向", ""};
    const char* const row1[5] = {"階", "1F", "2F", "1F", "2F"};
    const char* const row2[5] = {"必要耐力", "36.12", "18.73", "36.12", "18.73"};
    const char* const row3[5] = {"剛性", "5400", "1890", "2700", "945"};
    // Y: 2700 / 36.12 = 74.75 -> 75, 945 / 18.73 = 50.45 -> 50; mean 62.5 -> 63;
    // 1.19 and 0.79 -> Fs 1.00 both.
    const char* const row4[5] = {"層間変形角", "1/150", "1/101", "1/75", "1/50"};
    // The mean is repeated under both storeys of a direction.
    const char* const row6[5] = {"rsの1～2F平均", "126", "126", "63", "63"};
    const char* const row7[5] = {"剛性率(Rs=rs/rs平均)", "1.19", "0.80", "1.19", "0.79"};
    const char* const row8[5] = {"剛性率低減係数", "1.00", "1.00", "1.00", "1.00"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(g.cell(c, 0), row0[c]);
        EXPECT_EQ(g.cell(c, 1), row1[c]);
        EXPECT_EQ(g.cell(c, 2), row2[c]);
        EXPECT_EQ(g.cell(c, 3), row3[c]);
        EXPECT_EQ(g.cell(c, 4), row4[c]);
        EXPECT_EQ(g.cell(c, 6), row6[c]);
        EXPECT_EQ(g.cell(c, 7), row7[c]);
        EXPECT_EQ(g.cell(c, 8), row8[c]);
    }
    // Row 5 is checked here only for its label; its values are covered by the two-storey cases.
    EXPECT_EQ(g.cell(0, 5), "rs");
}

// With one storey Fs is 1.00 whatever the stiffness, and Rs is 1.00 when rs is above 0 but 0 when
// rs is 0.
TEST(StiffnessRatio, OneStoreyUsesFsOneEvenWithoutStiffness) {
    // X: 2000 / 20 = 100; Y has no stiffness: rs 0, Rs 0, Fs still 1.00.
    P p = NewProject(1, 20, 2000, 0);
    p->res(Storey2F, DirX).Fs = 0.7L;  // stale values of the second storey are cleared
    // The grid is sized beforehand (5 columns, 9 rows) so that the stale cell exists and its
    // clearing can be seen.
    p->Grids.Fes.StringGrid2.resize(5, 9);
    p->Grids.Fes.StringGrid2.setCell(2, 5, "stale");
    CalcStiffnessRatio(*p);
    EXPECT_EQ(p->res(Storey1F, DirX).InvDrift, 100);
    EXPECT_EQ(p->res(Storey1F, DirX).StiffRatio, 1.0L);
    EXPECT_EQ(p->res(Storey1F, DirX).Fs, 1.0L);
    EXPECT_EQ(p->res(Storey1F, DirY).InvDrift, 0);
    EXPECT_EQ(p->res(Storey1F, DirY).StiffRatio, 0);
    EXPECT_EQ(p->res(Storey1F, DirY).Fs, 1.0L);
    EXPECT_EQ(p->res(Storey2F, DirX).Fs, 0);
    const TextGrid& g = p->Grids.Fes.StringGrid2;
    EXPECT_EQ(g.cell(1, 4), "1/100");
    EXPECT_EQ(g.cell(3, 4), "");
    EXPECT_EQ(g.cell(3, 5), "0");
    for (int c : {1, 3}) {
        EXPECT_EQ(g.cell(c, 7), "1.00");
        EXPECT_EQ(g.cell(c, 8), "1.00");
    }
    // The second-storey columns are blanked from the required-strength row down to the Fs row,
    // while their "2F" labels in row 1 stay.
    for (int c : {2, 4})
        for (int r = 2; r <= 8; ++r) EXPECT_EQ(g.cell(c, r), "") << c << "," << r;
    EXPECT_EQ(g.cell(2, 1), "2F");
    EXPECT_EQ(g.cell(4, 1), "2F");
}

// Without storeys Fs is reset to 0 and the labels are still written, but value cells stay empty.
TEST(StiffnessRatio, NoStoreyCountLeavesLabelsAndZeros) {
    P p = NewProject(0, 20, 2000, 2000);
    p->res(Storey1F, DirX).Fs = 0.8L;
    CalcStiffnessRatio(*p);
    EXPECT_EQ(p->res(Storey1F, DirX).Fs, 0);
    EXPECT_EQ(p->Grids.Fes.StringGrid2.cell(0, 8), "剛性率低減係数");
    EXPECT_EQ(p->Grids.Fes.StringGrid2.cell(1, 5), "");
}

TEST(StrengthTotals, RoundedFromTheTotalSlotsOfTheStoreysInUse) {
    P p = std::make_unique<Project>();
    p->StoreyCount = 1;
    p->LineStrength[Storey1F][DirX][206] = 12.346L;
    p->LineStrength[Storey1F][DirY][116] = 7.004L;
    p->LineStrength[Storey2F][DirX][206] = 3;
    p->res(Storey2F, DirX).StrengthTotal = 5;
    CalcStrengthTotals(*p);
    EXPECT_EQ(p->res(Storey1F, DirX).StrengthTotal, 12.35L);
    EXPECT_EQ(p->res(Storey1F, DirY).StrengthTotal, 7.0L);
    EXPECT_EQ(p->res(Storey2F, DirX).StrengthTotal, 5);  // one storey: left as it was

    // Only once StoreyCount is 2 does the second storey's total take its slot value 3; its unset Y
    // slot gives 0.
    p->StoreyCount = 2;
    CalcStrengthTotals(*p);
    EXPECT_EQ(p->res(Storey2F, DirX).StrengthTotal, 3);
    EXPECT_EQ(p->res(Storey2F, DirY).StrengthTotal, 0);
}

}  // namespace
}  // namespace rk
