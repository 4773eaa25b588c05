// Fe by eccentricity band and floor-magnification class, and its band table;
// expected values worked out by hand (D = 3.33 Re + 0.5).
#include "core/results/fe.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/text/numtext.h"

namespace rk {
namespace {

TEST(Fe, FactorByBandAndClass) {
    const struct {
        const char *re, *a;  // as the model holds them: parsed two-decimal texts
        int band, cls;
        Real fe;             // hand value, to 4 decimals
        const char* shown;
    } cases[] = {
        {"0", "0", 1, 3, 1.0L, "1.00"},
        {"0.14", "1.00", 1, 1, 1.0L, "1.00"},
        {"0.15", "1.00", 2, 1, 1.0005L, "1.00"},      // 1 / 0.9995
        {"0.30", "0.50", 3, 2, 0.6671L, "0.67"},      // 2.0 / (2 x 1.499) = 2.0 / 2.998
        {"0.35", "1.00", 3, 1, 0.5904L, "0.59"},      // 2.95 / 4.9965
        {"0.35", "0.50", 3, 2, 0.5854L, "0.59"},      // 1.95 / 3.331
        {"0.35", "0.49", 3, 3, 0.5804L, "0.58"},      // 2.9 / 4.9965
        {"0.45", "1.00", 4, 1, 0.475L, "0.48"},       // 2.85 / 6, not band 3
        {"0.50", "1.20", 4, 1, 0.4667L, "0.47"},      // 2.8 / 6
        {"0.50", "0.80", 4, 2, 0.45L, "0.45"},        // 1.8 / 4
        {"0.50", "0.30", 4, 3, 0.4333L, "0.43"},      // 2.6 / 6
        {"0.60", "1.00", 5, 1, 0.45L, "0.45"},
        {"0.60", "0.50", 5, 2, 0.425L, "0.43"},
        {"0.95", "0.99", 5, 2, 0.425L, "0.43"},
        {"0.60", "0.49", 5, 3, 0.4L, "0.40"},
    };
    // Each case checks the band, the class, the factor to within 5e-5 and its "0.00" text. For
    // example, Re 0.15 gives D = 3.33 x 0.15 + 0.5 = 0.9995 and Fe = 1 / 0.9995 = 1.0005, shown as
    // "1.00".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.re) + " " + c.a);
        const Real re = StrToFloat(c.re), a = StrToFloat(c.a);
        // Band edges at 0.15, 0.3, 0.45 and 0.6 fall into the upper band: "0.14" is band 1, "0.15"
        // band 2 and "0.45" band 4. In band 1 the factor is 1.0 for every class, as the "0"/"0"
        // case shows.
        EXPECT_EQ(EccRatioBand(re), c.band);
        // The class is 1 from a magnification of 1.0, 2 from 0.5 up to below 1.0, and 3 below 0.5:
        // "1.20" gives 1, "0.99" and "0.50" give 2, and "0.49" and "0" give 3.
        EXPECT_EQ(FloorMagClass(a), c.cls);
        const Real fe = FeFactor(re, a);
        EXPECT_NEAR(static_cast<double>(fe), static_cast<double>(c.fe), 5e-5);
        // The "0.00" format rounds half up in these cases: 0.5854 -> "0.59", 0.475 -> "0.48",
        // 0.425 -> "0.43".
        EXPECT_EQ(FormatFloat("0.00", fe), c.shown);
    }
    // Unrounded, with 3.33 as written: 1 / (3.33 x 0.15 + 0.5).
    EXPECT_EQ(FeFactor(StrToFloat("0.15"), 1), 1.0L / (3.33L * StrToFloat("0.15") + 0.5L));
}

// Counts the non-empty cells outside header row 0 and header column 0. The tests use it to show
// that only the four storey-direction cells are written.
int FilledValueCells(const TextGrid& g) {
    int n = 0;
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 1; c < g.colCount(); ++c) n += g.cell(c, r).empty() ? 0 : 1;
    return n;
}

TEST(Fe, EachStoreyUsesItsOwnRatioAndMagnification) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 2;
    // Index 0 of AvgFloorMag is the first storey and index 1 the second: 0.8 puts X 1F in class 2,
    // and 1.2 puts 2F in class 1.
    p->AvgFloorMag = {0.8L, 1.2L};
    p->res(Storey1F, DirX).EccRatio = StrToFloat("0.35");
    p->res(Storey2F, DirY).EccRatio = StrToFloat("0.60");
    p->res(Storey1F, DirY).Fe = 7;  // every factor is recomputed
    CalcFe(*p);
    // X 1F: (2.3 - 0.35) / (2 x 1.6655) = 0.5854 in row 4 + 2 - 1 = 5, column 3.
    EXPECT_NEAR(static_cast<double>(p->res(Storey1F, DirX).Fe), 0.5854, 5e-5);
    // Cells are (column, row). The column is the band, and the rows form blocks of three: X 2F
    // rows 1 to 3, X 1F 4 to 6, Y 2F 7 to 9, Y 1F 10 to 12. Within a block the row is set by the
    // class.
    const TextGrid& g = p->Grids.Fes.StringGrid3;
    EXPECT_EQ(g.cell(3, 5), "0.59");
    EXPECT_EQ(g.cell(1, 1), "1.00");   // X 2F: Re 0, class 1
    EXPECT_EQ(g.cell(5, 7), "0.45");   // Y 2F: Re 0.60, class 1
    EXPECT_EQ(g.cell(1, 11), "1.00");  // Y 1F: Re 0, class 2
    // Y 1F was given no ratio, so Re 0 gives 1.0 and overwrites the preset 7.
    EXPECT_EQ(p->res(Storey1F, DirY).Fe, 1.0L);
    EXPECT_EQ(p->res(Storey2F, DirY).Fe, 0.45L);
    EXPECT_EQ(FilledValueCells(g), 4);
}

TEST(Fe, OneStoreyStillFillsTheSecondStoreyBlocks) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 1;
    // A second-storey magnification of 0 is class 3, and with Re 0 the 2F factors are 1.0 in rows
    // 3 and 9, even though the building has one storey.
    p->AvgFloorMag = {1.0L, 0};
    p->res(Storey1F, DirX).EccRatio = StrToFloat("0.20");
    p->res(Storey1F, DirY).EccRatio = StrToFloat("0.10");
    p->Grids.Fes.StringGrid3.resize(6, 13);
    // A count of four filled cells shows that this stale cell at (2, 2) was emptied.
    p->Grids.Fes.StringGrid3.setCell(2, 2, "stale");
    CalcFe(*p);
    const TextGrid& g = p->Grids.Fes.StringGrid3;
    EXPECT_EQ(g.cell(1, 3), "1.00");
    EXPECT_EQ(g.cell(1, 9), "1.00");
    EXPECT_EQ(p->res(Storey2F, DirX).Fe, 1.0L);
    EXPECT_EQ(p->res(Storey2F, DirY).Fe, 1.0L);
    EXPECT_EQ(g.cell(2, 4), "0.86");  // X 1F: 1 / 1.166 = 0.8576
    EXPECT_EQ(g.cell(1, 10), "1.00");
    EXPECT_EQ(FilledValueCells(g), 4);

    // The grid ends with its 6 x 13 shape and one fixed row and column, with the header texts
    // below.
    EXPECT_EQ(g.colCount(), 6);
    EXPECT_EQ(g.rowCount(), 13);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.fixedRows(), 1);
    const char* const row0[6] = {"平均床倍率",      "偏心率0.15未満",  "0.15以上0.3未満",
                                 "0.3以上0.45未満", "0.45以上0.6未満", "偏心率0.6以上"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g.cell(c, 0), row0[c]);
    EXPECT_EQ(g.cell(0, 1), "1.0以上");
    EXPECT_EQ(g.cell(0, 5), "0.5以上1．0未満");
    EXPECT_EQ(g.cell(0, 12), "0.5未満");
}

}  // namespace
}  // namespace rk
