// Plan extents, centre of rigidity and torsional stiffness; expected values
// worked out by hand from the rules (see the comments).
#include "core/results/rigidity.h"

#include <gtest/gtest.h>

#include <memory>

#include "test_helpers.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;
using test::AddColumn;
using test::AddLineRow;
using test::NewProject;

Real& XSum(Project& p, Storey s, int i) { return test::Sum(p, s, DirX, i); }
Real& YSum(Project& p, Storey s, int i) { return test::Sum(p, s, DirY, i); }

TEST(PlanExtents, ReferencesAndColumnExtentsByStoreyCount) {
    struct Col {
        Storey s;
        int x, y;
    };
    struct Case {
        const char* name;
        int storeys;
        std::vector<Col> cols;
        int maxX, minY, maxX1F, minY1F, maxX2F, minY2F;
    };
    const Case cases[] = {
        {"one storey without columns", 1, {}, 72, 1260, 0, 0, 0, 0},
        {"two storeys", 2,
         {{Storey1F, 648, 500}, {Storey1F, 300, 108}, {Storey2F, 540, 324}, {Storey2F, 200, 600}},
         648, 108, 648, 108, 540, 324},
        {"second storey without columns", 2, {{Storey1F, 400, 700}}, 400, 700, 400, 700, 72, 1566},
        {"a coordinate 0 is ignored", 1, {{Storey1F, 0, 500}, {Storey1F, 300, 0}}, 300, 500, 0, 0, 0, 0},
        {"storey count 0", 0, {{Storey1F, 300, 500}}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        P p = NewProject(c.storeys, 910);
        for (const Col& col : c.cols) AddColumn(*p, col.s, col.x, col.y);
        CalcPlanExtents(*p);
        const PlanExtents& e = p->Extents;
        EXPECT_EQ(e.PlanRefLeft, 72) << c.name;
        EXPECT_EQ(e.PlanRefBottom, 1260) << c.name;
        EXPECT_EQ(e.ViewRefLeft, 72) << c.name;
        EXPECT_EQ(e.ViewRefBottom, 1566) << c.name;
        EXPECT_EQ(e.ColumnsMaxX, c.maxX) << c.name;
        EXPECT_EQ(e.ColumnsMinY, c.minY) << c.name;
        EXPECT_EQ(e.ColumnsMaxX1F, c.maxX1F) << c.name;
        EXPECT_EQ(e.ColumnsMinY1F, c.minY1F) << c.name;
        EXPECT_EQ(e.ColumnsMaxX2F, c.maxX2F) << c.name;
        EXPECT_EQ(e.ColumnsMinY2F, c.minY2F) << c.name;
    }
}

// The worked example at module 910: X lines at y 1260 (line 205) and 1116
// (line 181) with K 1000 each; Y lines at x 72 (line 1, K 600) and 288
// (line 37, K 1200); a column at (288, 540).
//   X distances: 0 and 144 px x 0.91 / 36 = 3.64; moments 0 and 3640.
//   Y distances: 0 and 216 px -> 5.46; moments 0 and 1200 x 5.46 = 6552.
//   Xs = 6552 / 1800 = 3.64, Ys = 3640 / 2000 = 1.82;
//   mark (72 + 3.64 x 36 / 0.91, 1260 - 1.82 x 36 / 0.91) = (216, 1188).
//   Torsion: X d = |1188 - 1260| and |1188 - 1116| = 72 px = 1.82,
//   K d² = 1000 x 3.3124 = 3312 each, 6624; Y d = |216 - 72| = 144 px = 3.64
//   and |216 - 288| = 72 px = 1.82: 600 x 13.2496 = 7949.76 and
//   1200 x 3.3124 = 3974.88, 11924.64; KR 18548.64. As a second storey the
//   Y values round to 7950 and 3975: 11925, KR 18549.
P WorkedExample(Storey s) {
    P p = NewProject(s == Storey1F ? 1 : 2, 910);
    AddColumn(*p, s, 288, 540);
    CalcPlanExtents(*p);
    XSum(*p, s, 205) = 1000;
    XSum(*p, s, 181) = 1000;
    XSum(*p, s, 206) = 2000;
    YSum(*p, s, 1) = 600;
    YSum(*p, s, 37) = 1200;
    YSum(*p, s, 116) = 1800;
    // Table rows by line: X by y ascending, Y by x ascending.
    AddLineRow(*p, s, DirX, 72, 1116);
    AddLineRow(*p, s, DirX, 72, 1260);
    AddLineRow(*p, s, DirY, 72, 1260);
    AddLineRow(*p, s, DirY, 288, 1260);
    CalcRigidityLines(*p, s);
    CalcRigidityCentre(*p, s);
    CalcTorsion(*p, s);
    return p;
}

TEST(Rigidity, WorkedExampleDistancesMomentsCentreAndMark) {
    P p = WorkedExample(Storey1F);
    const TRigidityWorksheet& w = p->RigidityWorksheet[Storey1F];
    EXPECT_EQ(w.XLineY[205], 0.0L);
    EXPECT_EQ(w.XLineY[181], 3.64L);
    EXPECT_EQ(w.XLineMoment[181], 3640.0L);
    EXPECT_EQ(w.XLineMoment[206], 3640.0L);
    EXPECT_EQ(w.YLineX[1], 0.0L);
    EXPECT_EQ(w.YLineX[37], 5.46L);
    EXPECT_EQ(w.YLineMoment[37], 6552.0L);
    EXPECT_EQ(w.YLineMoment[116], 6552.0L);
    EXPECT_EQ(p->res(Storey1F, DirX).Rigidity, 3.64L);
    EXPECT_EQ(p->res(Storey1F, DirY).Rigidity, 1.82L);
    EXPECT_EQ(p->res(Storey1F, DirX).RigidityMark, 216);
    EXPECT_EQ(p->res(Storey1F, DirY).RigidityMark, 1188);
}

TEST(Rigidity, DimensionListsLeaveOutTheLinesOnX0AndY0) {
    P p = WorkedExample(Storey1F);
    const TRigidityWorksheet& w = p->RigidityWorksheet[Storey1F];
    // Rows upwards from 36 px above the top-most column (540 + 306 - 36):
    // the first belongs to the line on X0, which has no entry of its own,
    // so the line at x 288 is drawn on it.
    EXPECT_EQ(w.YDimRowPx[1], 810);
    EXPECT_EQ(w.YDimRowPx[2], 792);
    EXPECT_EQ(w.YLinePx[1], 288);
    EXPECT_EQ(w.YLinePx[2], 0);
    EXPECT_EQ(w.YDimDist[1], 5.46L);
    EXPECT_EQ(w.YLineText[1], "5.46");
    EXPECT_EQ(w.YLineText[2], "0");
    EXPECT_EQ(w.YDimLabelX[1], 182);  // (288 + 72) / 2 + 2
    EXPECT_EQ(w.YDimLabelY[1], 806);
    EXPECT_EQ(w.YDimLabelX[2], 0);
    // Columns rightwards from 36 px right of the right-most column (288).
    EXPECT_EQ(w.XDimColPx[1], 324);
    EXPECT_EQ(w.XDimColPx[2], 342);
    // The line on Y0 is last in the list and has no text.
    EXPECT_EQ(w.XLinePx[1], 1422);
    EXPECT_EQ(w.XLinePx[2], 1566);
    EXPECT_EQ(w.XLineText[1], "3.64");
    EXPECT_EQ(w.XLineText[2], "0");
    EXPECT_EQ(w.XDimLabelY[1], 1496);  // (1422 + 1566) / 2 + 2
    EXPECT_EQ(w.XDimLabelX[1], 306);   // 324 - 18
    EXPECT_EQ(w.XDimLabelX[2], 0);
}

TEST(Rigidity, SecondStoreyLabelsStandThirteenPixelsLeftOfTheirColumn) {
    P p = WorkedExample(Storey2F);
    EXPECT_EQ(p->RigidityWorksheet[Storey2F].XDimLabelX[1], 311);
}

TEST(Rigidity, CentreOfMomentTotalsRoundsToTwoDecimals) {
    P p = NewProject(1, 910);
    CalcPlanExtents(*p);
    TRigidityWorksheet& w = p->RigidityWorksheet[Storey1F];
    w.YLineMoment[116] = 12345;
    YSum(*p, Storey1F, 116) = 4321;
    XSum(*p, Storey1F, 206) = 1;
    CalcRigidityCentre(*p, Storey1F);
    EXPECT_EQ(p->res(Storey1F, DirX).Rigidity, 2.86L);  // 2.8569...
}

TEST(Rigidity, NoWallsLeaveTheCentreAndMarkAtZero) {
    P p = NewProject(1, 910);
    CalcPlanExtents(*p);
    p->res(Storey1F, DirX).Rigidity = 9;
    p->res(Storey1F, DirY).RigidityMark = 9;
    CalcRigidityLines(*p, Storey1F);
    CalcRigidityCentre(*p, Storey1F);
    CalcTorsion(*p, Storey1F);
    EXPECT_EQ(p->res(Storey1F, DirX).Rigidity, 0.0L);
    EXPECT_EQ(p->res(Storey1F, DirY).Rigidity, 0.0L);
    EXPECT_EQ(p->res(Storey1F, DirX).RigidityMark, 0);
    EXPECT_EQ(p->res(Storey1F, DirY).RigidityMark, 0);
    EXPECT_EQ(p->RigidityWorksheet[Storey1F].XLineMoment[206], 0.0L);
    EXPECT_EQ(TorsionalStiffness(*p, Storey1F), 0.0L);
}

TEST(Rigidity, DistanceAndMarkAtEachModule) {
    // Y lines at x 72 and 144 with K 100 each, an X line on Y0 with K 100:
    // the second Y line lies 72 px from X0, Xs = half its distance.
    struct Case {
        int module;
        Real distance, xs;
    };
    for (Case c : {Case{910, 1.82L, 0.91L}, Case{940, 1.88L, 0.94L}, Case{985, 1.97L, 0.99L},
                   Case{1000, 2.00L, 1.00L}}) {
        P p = NewProject(1, c.module);
        CalcPlanExtents(*p);
        YSum(*p, Storey1F, 1) = 100;
        YSum(*p, Storey1F, 13) = 100;
        YSum(*p, Storey1F, 116) = 200;
        XSum(*p, Storey1F, 205) = 100;
        XSum(*p, Storey1F, 206) = 100;
        CalcRigidityLines(*p, Storey1F);
        CalcRigidityCentre(*p, Storey1F);
        EXPECT_EQ(p->RigidityWorksheet[Storey1F].YLineX[13], c.distance) << c.module;
        EXPECT_EQ(p->res(Storey1F, DirX).Rigidity, c.xs) << c.module;
        // 72 + Xs x 36 / m: 108, or 108.18 at module 985 (0.985 shows as 0.99).
        EXPECT_EQ(p->res(Storey1F, DirX).RigidityMark, 108) << c.module;
        EXPECT_EQ(p->res(Storey1F, DirY).RigidityMark, 1260) << c.module;
    }
}

TEST(Rigidity, OneModuleFromX0AndLineSumsRoundedInPlace) {
    // Module 910, a Y line at x 108: 36 px x 0.91 / 36 = 0.91, text "0.91".
    // The loaded sums become whole numbers (999.5 -> 1000, half away from
    // zero); an unloaded line keeps its value.
    P p = NewProject(1, 910);
    CalcPlanExtents(*p);
    YSum(*p, Storey1F, 7) = 999.5L;
    YSum(*p, Storey1F, 116) = 999.5L;
    XSum(*p, Storey1F, 205) = 10.4L;
    XSum(*p, Storey1F, 206) = 10.4L;
    XSum(*p, Storey1F, 100) = -3.5L;
    AddLineRow(*p, Storey1F, DirY, 108, 1260);
    CalcRigidityLines(*p, Storey1F);
    const TRigidityWorksheet& w = p->RigidityWorksheet[Storey1F];
    EXPECT_EQ(w.YLineX[7], 0.91L);
    EXPECT_EQ(w.YLinePx[1], 108);
    EXPECT_EQ(w.YLineText[1], "0.91");
    EXPECT_EQ(w.YLineMoment[7], 910.0L);  // 999.5 x 0.91 = 909.545
    EXPECT_EQ(YSum(*p, Storey1F, 7), 1000.0L);
    EXPECT_EQ(YSum(*p, Storey1F, 116), 1000.0L);
    EXPECT_EQ(XSum(*p, Storey1F, 205), 10.0L);
    EXPECT_EQ(XSum(*p, Storey1F, 206), 10.0L);
    EXPECT_EQ(XSum(*p, Storey1F, 100), -3.5L);
}

TEST(Rigidity, DimensionLabelsFollowEachStoreysThresholds) {
    // The top-most and right-most column at (108, 36), module 910. Y lines at
    // x 108 and 144, an X line on the top grid line (plan y 36, view 342).
    //   Y rows: 36 + 306 - 18n - 18 = 306 and 288; the first storey labels a
    //   row below 294 (306: label at ((108 + 72) / 2 + 2, 306 - 4) =
    //   (92, 302)), the second only from 342 on; 288 gets none on either.
    //   X column 108 + 36 = 144; the line at view 342 gets a label only on
    //   the second storey: ((342 + 1566) / 2 + 2 = 956, 144 - 13 = 131).
    for (Storey s : {Storey1F, Storey2F}) {
        P p = NewProject(2, 910);
        AddColumn(*p, s, 108, 36);
        CalcPlanExtents(*p);
        YSum(*p, s, 7) = 100;
        YSum(*p, s, 13) = 100;
        YSum(*p, s, 116) = 200;
        XSum(*p, s, 1) = 100;
        XSum(*p, s, 206) = 100;
        AddLineRow(*p, s, DirY, 108, 1260);
        AddLineRow(*p, s, DirY, 144, 1260);
        AddLineRow(*p, s, DirX, 72, 36);
        CalcRigidityLines(*p, s);
        const TRigidityWorksheet& w = p->RigidityWorksheet[s];
        const bool first = s == Storey1F;
        EXPECT_EQ(w.YDimRowPx[1], 306);
        EXPECT_EQ(w.YDimRowPx[2], 288);
        EXPECT_EQ(w.YDimLabelX[1], first ? 92 : 0);
        EXPECT_EQ(w.YDimLabelY[1], first ? 302 : 0);
        EXPECT_EQ(w.YDimLabelX[2], 0);
        EXPECT_EQ(w.YDimLabelY[2], 0);
        EXPECT_EQ(w.XDimColPx[1], 144);
        EXPECT_EQ(w.XLinePx[1], 342);
        EXPECT_EQ(w.XLineText[1], "30.94");  // 1224 px x 0.91 / 36
        EXPECT_EQ(w.XDimLabelX[1], first ? 0 : 131);
        EXPECT_EQ(w.XDimLabelY[1], first ? 0 : 956);
    }
}

TEST(Rigidity, ARightMostColumnOnX19LeavesNoXDimensionLine) {
    // Column at x 756: the rigidity columns start at 792, the torsion
    // columns at 792 too, both right of the plan.
    for (Storey s : {Storey1F, Storey2F}) {
        P p = WorkedExample(s);
        AddColumn(*p, s, 756, 540);
        CalcPlanExtents(*p);
        CalcRigidityLines(*p, s);
        CalcRigidityCentre(*p, s);
        CalcTorsion(*p, s);
        EXPECT_EQ(p->RigidityWorksheet[s].XDimColPx[1], 792);
        EXPECT_EQ(p->RigidityWorksheet[s].XDimLabelX[1], 0);
        EXPECT_EQ(p->RigidityWorksheet[s].XDimLabelY[1], 0);
        EXPECT_EQ(p->TorsionWorksheet[s].XColPx[0], 792);
        EXPECT_EQ(p->TorsionWorksheet[s].XLineText[0], "1.82");
        EXPECT_EQ(p->TorsionWorksheet[s].XMarkPx[0], 0);
        EXPECT_EQ(p->TorsionWorksheet[s].XTextPx[0], 0);
    }
}

TEST(Torsion, WorkedExampleBothStoreys) {
    P p1 = WorkedExample(Storey1F);
    const TTorsionWorksheet& w = p1->TorsionWorksheet[Storey1F];
    EXPECT_EQ(w.XLineDist[205], 1.82L);
    EXPECT_EQ(w.XLineDist[181], 1.82L);
    EXPECT_EQ(w.XLineKdd[205], 3312.0L);
    EXPECT_EQ(w.XLineKdd[181], 3312.0L);
    EXPECT_EQ(w.XLineKdd[206], 6624.0L);
    EXPECT_EQ(w.YLineDist[1], 3.64L);
    EXPECT_EQ(w.YLineDist[37], 1.82L);
    EXPECT_EQ(w.YLineKdd[1], 7949.76L);
    EXPECT_EQ(w.YLineKdd[37], 3974.88L);
    EXPECT_EQ(w.YLineKdd[116], 11924.64L);
    EXPECT_EQ(TorsionalStiffness(*p1, Storey1F), 18548.64L);

    P p2 = WorkedExample(Storey2F);
    const TTorsionWorksheet& u = p2->TorsionWorksheet[Storey2F];
    EXPECT_EQ(u.YLineKdd[1], 7950.0L);
    EXPECT_EQ(u.YLineKdd[37], 3975.0L);
    EXPECT_EQ(u.YLineKdd[116], 11925.0L);
    EXPECT_EQ(TorsionalStiffness(*p2, Storey2F), 18549.0L);
}

TEST(Torsion, EveryXLineGetsADistanceAndALineWithoutKNoKdd) {
    P p = WorkedExample(Storey1F);
    const TTorsionWorksheet& w = p->TorsionWorksheet[Storey1F];
    // Line 199 at y 1224: |1188 - 1224| = 36 px = 0.91 m.
    EXPECT_EQ(w.XLineDist[199], 0.91L);
    EXPECT_EQ(w.XLineKdd[199], 0.0L);
    // A Y line without K keeps 0.
    EXPECT_EQ(w.YLineDist[10], 0.0L);
}

TEST(Torsion, ListsAndLabelPlacesByStorey) {
    for (Storey s : {Storey1F, Storey2F}) {
        P p = WorkedExample(s);
        const TTorsionWorksheet& w = p->TorsionWorksheet[s];
        // Rows from 36 px above the top-most column (540 + 306), 18 px apart.
        EXPECT_EQ(w.YRowPx[0], 810);
        EXPECT_EQ(w.YRowPx[1], 792);
        EXPECT_EQ(w.YLinePx[0], 72);
        EXPECT_EQ(w.YLinePx[1], 288);
        EXPECT_EQ(w.YLinePx[2], 0);
        EXPECT_EQ(w.YLineText[0], "3.64");
        EXPECT_EQ(w.YLineText[1], "1.82");
        EXPECT_EQ(w.YMarkPx[0], 136);  // (72 + 216) / 2 - 8
        EXPECT_EQ(w.YMarkPx[1], 244);  // (288 + 216) / 2 - 8
        EXPECT_EQ(w.YTextPx[0], s == Storey1F ? 797 : 805);
        EXPECT_EQ(w.XColPx[0], 324);
        EXPECT_EQ(w.XColPx[1], 342);
        EXPECT_EQ(w.XLinePx[0], 1422);
        EXPECT_EQ(w.XLinePx[1], 1566);
        EXPECT_EQ(w.XLineText[0], "1.82");
        EXPECT_EQ(w.XLineText[1], "1.82");
        EXPECT_EQ(w.XMarkPx[0], 1464);  // (1422 + 1188 + 306) / 2 + 6
        EXPECT_EQ(w.XMarkPx[1], 1536);  // (1566 + 1494) / 2 + 6
        EXPECT_EQ(w.XTextPx[0], 311);
    }
}

TEST(Torsion, RoundingOfKddByStoreyAndACentreOnAWallLine) {
    // Module 1000, centre (0, 0): a Y line at x 108 and an X line at y 1224
    // lie 1.00 m from it; K 1234.567 gives K d² 1234.567.
    for (Storey s : {Storey1F, Storey2F}) {
        P p = NewProject(2, 1000);
        CalcPlanExtents(*p);
        YSum(*p, s, 7) = 1234.567L;
        YSum(*p, s, 1) = 50;  // on X0, where the centre stands: d 0
        XSum(*p, s, 199) = 1234.567L;
        // Rows on both Y lines; the mark of a centre on X0 at plan x 72.
        AddLineRow(*p, s, DirY, 72, 1260);
        AddLineRow(*p, s, DirY, 108, 1260);
        p->res(s, DirX).RigidityMark = 72;
        CalcTorsion(*p, s);
        const TTorsionWorksheet& w = p->TorsionWorksheet[s];
        EXPECT_EQ(w.YLineKdd[7], s == Storey1F ? 1234.57L : 1235.0L);
        EXPECT_EQ(w.XLineKdd[199], 1235.0L);
        EXPECT_EQ(w.YLineDist[1], 0.0L);
        EXPECT_EQ(w.YLineKdd[1], 0.0L);
        // The line the centre stands on gets "0.00" and no dimension line;
        // the other one its label at (108 + 72) / 2 - 8 = 82.
        EXPECT_EQ(w.YLineText[0], "0.00");
        EXPECT_EQ(w.YMarkPx[0], 0);
        EXPECT_EQ(w.YTextPx[0], 0);
        EXPECT_EQ(w.YLineText[1], "1.00");
        EXPECT_EQ(w.YMarkPx[1], 82);
    }
}

TEST(Torsion, ListsNeverWritePastTheirArrays) {
    // 208 rows on one damaged line each carry a subtotal.
    P p = NewProject(1, 910);
    CalcPlanExtents(*p);
    for (int r = 0; r < WallTable::lastRow; ++r) {
        AddLineRow(*p, Storey1F, DirX, 72, 1260);
        AddLineRow(*p, Storey1F, DirY, 72, 1260);
    }
    CalcRigidityLines(*p, Storey1F);
    CalcTorsion(*p, Storey1F);
    EXPECT_EQ(p->TorsionWorksheet[Storey1F].YLinePx[118], 72);
    EXPECT_EQ(p->TorsionWorksheet[Storey1F].XLinePx[207], 1566);
}

}  // namespace
}  // namespace rk
