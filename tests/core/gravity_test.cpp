// Centre of gravity, eccentricity and the gravity table; expected values
// worked out by hand (see the comments).
#include "core/results/gravity.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/tables/module_factor.h"
#include "core/results/rigidity.h"
#include "test_helpers.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;

P NewProject(int storeys, int module) {
    P p = test::NewProject(storeys, module);
    CalcPlanExtents(*p);
    return p;
}

void AddRect(Project& p, Storey s, int x1, int y1, int x2, int y2, int kind) {
    RectRegister& r = p.plan(s).GravityRects;
    ++r.count;
    r[r.count] = TPlanRect{x1, y1, x2, y2, 0, 0, kind};
}

// Module 1000: a 2 x 2 module square from x0, on Y0; area 4.00, centroid
// (x0 - 72 + 36) / 36 and 1.00.
void AddSquare(Project& p, Storey s, int x0, int kind) { AddRect(p, s, x0, 1260, x0 + 72, 1188, kind); }

TEST(ModuleFactor, FactorsAndSquaresOfTheFourModules) {
    struct Case {
        int module;
        Real factor, square;
    };
    for (Case c : {Case{910, 0.91L, 0.8281L}, Case{940, 0.94L, 0.8836L}, Case{985, 0.985L, 0.970225L},
                   Case{1000, 1.0L, 1.0L}}) {
        EXPECT_EQ(ModuleFactor(c.module), c.factor) << c.module;
        EXPECT_EQ(ModuleFactorSquared(c.module), c.square) << c.module;
    }
    // Never 0: any other module is refused.
    EXPECT_THROW(ModuleFactor(900), std::runtime_error);
    EXPECT_THROW(ModuleFactorSquared(0), std::runtime_error);
}

TEST(Gravity, OneKind1RectangleAtModule910) {
    // 4 x 3 modules: 144 x 108 px; A = 144 x 108 x 0.8281 / 1296 = 9.937 -> 9.94,
    // W = 9.94 x 3.5 = 34.79; centroid 72 px = 1.82 and 54 px = 1.365 -> 1.37.
    P p = NewProject(1, 910);
    AddRect(*p, Storey1F, 72, 1260, 216, 1152, 1);
    CalcGravityEccentricity(*p, Storey1F);
    const GravitySums& g = p->Gravity[Storey1F];
    EXPECT_EQ(g.Area[1], 9.94L);
    EXPECT_EQ(g.StoreyTotal.Weight, 34.79L);
    EXPECT_EQ(g.CentroidXText[1], "1.82");
    EXPECT_EQ(g.CentroidYText[1], "1.37");
    EXPECT_EQ(g.StoreyTotal.MomentX, 63.32L);  // 1.82 x 9.94 x 3.5 = 63.3178
    EXPECT_EQ(g.StoreyTotal.MomentY, 47.66L);  // 1.37 x 9.94 x 3.5 = 47.6623
    EXPECT_EQ(p->res(Storey1F, DirX).Gravity, 1.82L);
    EXPECT_EQ(p->res(Storey1F, DirY).Gravity, 1.37L);
}

TEST(Gravity, CentroidTextsOfARectangleWithoutWidth) {
    // x 144..144, y 1188..1260 at module 910: no area, but both centroid
    // texts: 72 px = 1.82 and 36 px = 0.91.
    P p = NewProject(1, 910);
    AddRect(*p, Storey1F, 144, 1260, 144, 1188, 1);
    CalcGravityEccentricity(*p, Storey1F);
    const GravitySums& g = p->Gravity[Storey1F];
    EXPECT_EQ(g.Area[1], 0.0L);
    EXPECT_EQ(g.CentroidXText[1], "1.82");
    EXPECT_EQ(g.CentroidYText[1], "0.91");
    EXPECT_EQ(p->res(Storey1F, DirX).Gravity, 0.0L);
}

TEST(Gravity, WeightsByKind) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> squares;  // x0, kind
        Real weight, xg;
    };
    const Case cases[] = {
        // 4 x 1.8 + 4 x 4.0 = 23.2; Xg = (1 x 7.2 + 5 x 16) / 23.2 = 3.7586,
        // 4.0 / 5.8 of the way from 1.00 to 5.00.
        {"light and very heavy roof", {{72, 4}, {216, 6}}, 23.2L, 3.76L},
        {"open void weighs its area once", {{72, 3}}, 4.0L, 1.0L},
        {"attic storage twice", {{72, 7}}, 8.0L, 1.0L},
        {"an unknown kind weighs nothing", {{72, 9}, {216, 1}}, 14.0L, 5.0L},
    };
    for (const Case& c : cases) {
        P p = NewProject(1, 1000);
        for (auto [x0, kind] : c.squares) AddSquare(*p, Storey1F, x0, kind);
        CalcGravityEccentricity(*p, Storey1F);
        EXPECT_EQ(p->Gravity[Storey1F].StoreyTotal.Weight, c.weight) << c.name;
        EXPECT_EQ(p->res(Storey1F, DirX).Gravity, c.xg) << c.name;
    }
}

TEST(Gravity, FirstStoreyAddsTheSecondStoreysSumsOnlyInATwoStoreyBuilding) {
    // 1F: kind 4 at x 72 (W 7.2, Mx 7.2); 2F: kind 1 at x 216 (W 14, Mx 70).
    P p = NewProject(2, 1000);
    AddSquare(*p, Storey1F, 72, 4);
    AddSquare(*p, Storey2F, 216, 1);
    CalcGravityEccentricity(*p, Storey2F);
    CalcGravityEccentricity(*p, Storey1F);
    EXPECT_EQ(p->res(Storey2F, DirX).Gravity, 5.0L);  // own rectangles only
    EXPECT_EQ(p->Gravity[Storey1F].BuildingTotal.Weight, 21.2L);
    EXPECT_EQ(p->Gravity[Storey1F].BuildingTotal.MomentX, 77.2L);
    EXPECT_EQ(p->res(Storey1F, DirX).Gravity, 3.64L);  // 77.2 / 21.2 = 3.6415

    // A one-storey run on the same model: the second storey's old sums stay
    // but count nothing; the second storey has no centre.
    p->StoreyCount = 1;
    CalcGravityEccentricity(*p, Storey2F);
    CalcGravityEccentricity(*p, Storey1F);
    EXPECT_EQ(p->res(Storey1F, DirX).Gravity, 1.0L);
    EXPECT_EQ(p->Gravity[Storey1F].BuildingTotal.Weight, 7.2L);
    EXPECT_EQ(p->res(Storey2F, DirX).Gravity, 0.0L);
    EXPECT_EQ(p->res(Storey2F, DirY).Gravity, 0.0L);
}

// A square centred at (1.00, 1.00) at module 1000, the centre of rigidity
// at (1.60, 2.20): ex 0.60, ey 1.20. KR 900 with stiffness totals 100 (X)
// and 56.25 (Y): rex 3.00, rey 4.00.
P EccentricitySetUp() {
    P p = NewProject(1, 1000);
    AddSquare(*p, Storey1F, 72, 1);
    p->res(Storey1F, DirX).Rigidity = 1.60L;
    p->res(Storey1F, DirY).Rigidity = 2.20L;
    p->TorsionWorksheet[Storey1F].XLineKdd[206] = 900;
    p->LineStiffness[Storey1F][DirX][206] = 100;
    p->LineStiffness[Storey1F][DirY][116] = 56.25L;
    p->LineStrength[Storey1F][DirX][206] = 10;
    p->LineStrength[Storey1F][DirY][116] = 10;
    return p;
}

TEST(Gravity, RatiosPairEachDirectionsRadiusWithTheOtherDistance) {
    P p = EccentricitySetUp();
    CalcGravityEccentricity(*p, Storey1F);
    const StoreyDirResults& x = p->res(Storey1F, DirX);
    const StoreyDirResults& y = p->res(Storey1F, DirY);
    EXPECT_EQ(x.EccDist, 0.60L);
    EXPECT_EQ(y.EccDist, 1.20L);
    EXPECT_EQ(x.ElasticRadius, 3.0L);
    EXPECT_EQ(y.ElasticRadius, 4.0L);
    EXPECT_EQ(x.EccRatio, 0.40L);  // ey / rex
    EXPECT_EQ(y.EccRatio, 0.15L);  // ex / rey
}

TEST(Gravity, ADirectionWithStrengthButNoStiffnessHasNoRadius) {
    P p = EccentricitySetUp();
    p->LineStiffness[Storey1F][DirY][116] = 0;
    p->res(Storey1F, DirY).EccRatio = 9;
    CalcGravityEccentricity(*p, Storey1F);
    EXPECT_EQ(p->res(Storey1F, DirY).ElasticRadius, 0.0L);
    EXPECT_EQ(p->res(Storey1F, DirY).EccRatio, 0.0L);
    EXPECT_EQ(p->res(Storey1F, DirX).EccRatio, 0.40L);
}

TEST(Gravity, WorkedExampleOfTheRigidityChain) {
    // Lines and centre of rigidity as in the rigidity tests: Xs 3.64,
    // Ys 1.82, KR 18548.64, stiffness totals 2000 (X) and 1800 (Y); one
    // kind-1 rectangle x 72..288, y 1116..1260 at module 910:
    //   A = 216 x 144 x 0.8281 / 1296 = 19.8744 -> 19.87; centroid 108 px =
    //   2.73, 72 px = 1.82; W = 69.545 -> 69.55; Mx = 189.85755 -> 189.86;
    //   My = 126.5719 -> 126.57; Xg = 2.7298 -> 2.73; Yg = 1.8198 -> 1.82;
    //   ex 0.91, ey 0.00; rex = sqrt(9.27432) = 3.0454 -> 3.05,
    //   rey = sqrt(10.3048) = 3.2101 -> 3.21; Rex 0.00, Rey 0.91 / 3.21 = 0.28;
    //   mark (72 + 108, 1566 - 72) = (180, 1494).
    P p = NewProject(1, 910);
    Project& q = *p;
    q.plan(Storey1F).Columns.count = 1;
    q.plan(Storey1F).Columns[1] = TPlanColumn{288, 540, 1, 0, 0, 0};
    CalcPlanExtents(q);
    auto& xs = q.LineStiffness[Storey1F][DirX];
    auto& ys = q.LineStiffness[Storey1F][DirY];
    xs[205] = xs[181] = 1000;
    xs[206] = 2000;
    ys[1] = 600;
    ys[37] = 1200;
    ys[116] = 1800;
    q.LineStrength[Storey1F][DirX][206] = 20;
    q.LineStrength[Storey1F][DirY][116] = 18;
    AddRect(q, Storey1F, 72, 1260, 288, 1116, 1);
    CalcRigidityLines(q, Storey1F);
    CalcRigidityCentre(q, Storey1F);
    CalcTorsion(q, Storey1F);
    CalcGravityEccentricity(q, Storey1F);
    FillGravityTable1F(q);

    const GravitySums& g = q.Gravity[Storey1F];
    EXPECT_EQ(g.Area[1], 19.87L);
    EXPECT_EQ(g.CentroidXText[1], "2.73");
    EXPECT_EQ(g.CentroidYText[1], "1.82");
    EXPECT_EQ(g.StoreyTotal.Weight, 69.55L);
    EXPECT_EQ(g.StoreyTotal.MomentX, 189.86L);
    EXPECT_EQ(g.StoreyTotal.MomentY, 126.57L);
    const StoreyDirResults& x = q.res(Storey1F, DirX);
    const StoreyDirResults& y = q.res(Storey1F, DirY);
    EXPECT_EQ(x.Gravity, 2.73L);
    EXPECT_EQ(y.Gravity, 1.82L);
    EXPECT_EQ(x.EccDist, 0.91L);
    EXPECT_EQ(y.EccDist, 0.0L);
    EXPECT_EQ(x.ElasticRadius, 3.05L);
    EXPECT_EQ(y.ElasticRadius, 3.21L);
    EXPECT_EQ(x.EccRatio, 0.0L);
    EXPECT_EQ(y.EccRatio, 0.28L);
    EXPECT_EQ(x.GravityMark, 180);
    EXPECT_EQ(y.GravityMark, 1494);

    const TextGrid& t = q.Grids.Fes.StringGrid13;
    EXPECT_EQ(t.colCount(), 3);
    EXPECT_EQ(t.rowCount(), 25);
    EXPECT_EQ(t.fixedCols(), 1);
    EXPECT_EQ(t.fixedRows(), 0);
    const char* column1[] = {"A1-1", "2F床", "3.5", "19.87", "2.73", "189.86", "1.82", "126.57", "",
                             "69.55", "189.86", "126.57", "69.55", "189.86", "126.57", "2.73",
                             "1.82", "3.64", "1.82", "0.91", "0.00", "3.05", "3.21", "0.00", "0.28"};
    for (int r = 0; r < 25; ++r) EXPECT_EQ(t.cell(1, r), column1[r]) << r;
    EXPECT_EQ(t.cell(0, 12), "1,2階面積×係計");
    EXPECT_EQ(t.cell(0, 15), "1階重心(Xg)");
    for (int r = 0; r < 25; ++r) EXPECT_EQ(t.cell(2, r), "") << r;
}

TEST(GravityMark, PlacedOnlyWithBothStrengthTotals) {
    P p = NewProject(1, 910);
    p->res(Storey1F, DirX).Gravity = 3.64L;
    p->res(Storey1F, DirY).Gravity = 2.73L;
    p->LineStrength[Storey1F][DirX][206] = 5;
    p->LineStrength[Storey1F][DirY][116] = 5;
    PlaceGravityMark(*p, Storey1F);
    EXPECT_EQ(p->res(Storey1F, DirX).GravityMark, 216);   // 72 + 144
    EXPECT_EQ(p->res(Storey1F, DirY).GravityMark, 1458);  // 1566 - 108

    p->LineStrength[Storey1F][DirY][116] = 0;
    AddSquare(*p, Storey1F, 72, 1);
    FillGravityTable1F(*p);
    EXPECT_EQ(p->res(Storey1F, DirX).GravityMark, 0);
    EXPECT_EQ(p->res(Storey1F, DirY).GravityMark, 0);
    EXPECT_EQ(p->Grids.Fes.StringGrid13.cell(1, 15), "3.64");
}

TEST(GravityTable, ShapesAndCells) {
    // No rectangle: two columns, only the sums and results.
    {
        P p = NewProject(1, 1000);
        CalcGravityEccentricity(*p, Storey1F);
        TextGrid g;
        FillGravityTable(*p, Storey1F, g);
        EXPECT_EQ(g.colCount(), 2);
        for (int r = 0; r <= 8; ++r) EXPECT_EQ(g.cell(1, r), "") << r;
        EXPECT_EQ(g.cell(1, 9), "0.00");
        EXPECT_EQ(g.cell(1, 24), "0.00");
    }
    // Three rectangles on the second storey: five columns, the last empty;
    // a centroid on X0 shows no centroid or moment; kind texts and
    // coefficients; rows 12-14 blank. A smaller fill after leaves nothing old.
    P p = NewProject(2, 1000);
    AddRect(*p, Storey2F, 36, 1260, 108, 1188, 1);  // centroid X 0.00
    AddSquare(*p, Storey2F, 216, 6);
    AddSquare(*p, Storey2F, 360, 9);
    CalcGravityEccentricity(*p, Storey2F);
    TextGrid g;
    g.resize(8, 25);
    g.setCell(1, 13, "old");
    g.setCell(6, 3, "old");
    FillGravityTable(*p, Storey2F, g);
    EXPECT_EQ(g.colCount(), 5);
    EXPECT_EQ(g.cell(1, 0), "A2-1");
    EXPECT_EQ(g.cell(1, 1), "2F床");
    EXPECT_EQ(g.cell(1, 2), "3.5");
    EXPECT_EQ(g.cell(1, 3), "4.00");
    EXPECT_EQ(g.cell(1, 4), "");
    EXPECT_EQ(g.cell(1, 5), "");
    EXPECT_EQ(g.cell(1, 6), "1.00");
    EXPECT_EQ(g.cell(1, 7), "14.00");
    EXPECT_EQ(g.cell(2, 1), "非重屋根");
    EXPECT_EQ(g.cell(2, 2), "4.0");
    EXPECT_EQ(g.cell(2, 4), "5.00");
    EXPECT_EQ(g.cell(3, 1), "");
    EXPECT_EQ(g.cell(3, 2), "0.0");
    EXPECT_EQ(g.cell(3, 5), "");  // weighs nothing
    for (int r = 0; r < 25; ++r) EXPECT_EQ(g.cell(4, r), "") << r;
    for (int r = 12; r <= 14; ++r) {
        EXPECT_EQ(g.cell(0, r), "") << r;
        EXPECT_EQ(g.cell(1, r), "") << r;
    }
    EXPECT_EQ(g.cell(0, 15), "2階重心(Xg)");
    // 2F: W = 14 + 16 = 30 as summed; Mx = 0 + 5 x 16 = 80; Xg = 2.67.
    EXPECT_EQ(g.cell(1, 9), "30.00");
    EXPECT_EQ(g.cell(1, 15), "2.67");

    p->plan(Storey2F).GravityRects.count = 1;
    CalcGravityEccentricity(*p, Storey2F);
    FillGravityTable(*p, Storey2F, g);
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.cell(2, 1), "");
    EXPECT_EQ(g.cell(2, 0), "");
}

}  // namespace
}  // namespace rk
