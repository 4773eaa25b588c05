// Required strength by the floor-area load method and its six tables on the
// score window. Expected values are worked out by hand in the comments
// (half away from zero at each two-decimal text).
#include "core/results/floor_load_required.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/results/floor_load_tables.h"
#include "core/text/numtext.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;

// Expected values are parsed from their two-decimal text with StrToFloat, so a stored result that
// the code has rounded is compared exactly with the number read from that same text, not with a
// literal.
Real R(const char* text) { return StrToFloat(text); }

P NewProject(int storeys, int weightClass, int module = 910) {
    P p = std::make_unique<Project>();
    ClearProjectData(*p);
    p->StoreyCount = storeys;
    p->BuildingWeightClass = weightClass;
    p->GridModule = module;
    // Z and Cg of 1.0 drop out of every hand-worked product unless a case sets them.
    p->ZoneFactorZ = 1.0L;
    p->GroundFactorCg = 1.0L;
    return p;
}

// A rectangle of w x h plan px from the grid origin (72, 1260).
void AddRect(Project& p, Storey s, int w, int h, int kind) {
    // The register is filled from slot 1. The count is raised first and the rectangle is stored at
    // the new count, so the first rectangle lands at index 1.
    RectRegister& r = p.plan(s).ReqAreaRects;
    ++r.count;
    // The second corner's y is 1260 - h because plan y falls as the rectangle grows upward. For
    // example, 288 x 360 px at module 910 is 8 x 10 modules, or 7.28 x 9.10 m.
    r[r.count] = TPlanRect{72, 1260, 72 + w, 1260 - h, 0, 0, kind};
}

// The worked example at module 910: first storey 288 x 360 px (Kind 1,
// 7.28 x 9.10 = 66.248 -> 66.25) and a balcony 72 x 36 px (0.91 x 1.82 x 0.4
// = 0.66248 -> 0.66), A1 = 66.91; second storey 216 x 288 px (5.46 x 7.28 =
// 39.7488 -> 39.75), A2 = 39.75, L = 5.46 -> Cd 1.15.
P WorkedExample(int storeys, int weightClass) {
    P p = NewProject(storeys, weightClass);
    // Kind 1 on the first storey is its full-area kind. The tables label it "2階床・下屋".
    AddRect(*p, Storey1F, 288, 360, 1);
    // Kind 2 is a balcony, counted at 0.4 of its area: 1.82 x 0.91 x 0.4 = 0.66248, shown as 0.66.
    AddRect(*p, Storey1F, 72, 36, 2);
    // Kind 3 on the second storey is its full-area kind, "2階屋根". This rectangle alone gives A2 and
    // the short side 5.46.
    AddRect(*p, Storey2F, 216, 288, 3);
    return p;
}

GeneralItemsForm SnowForm(const char* depth, bool now = true, bool after = false) {
    GeneralItemsForm f;
    // Box 69 is the mark read as "now" and box 70 the "after" mark. In the snow tests, a listed
    // depth with either mark sets Ws from the depth. With neither mark, Ws keeps what applying the
    // general items left.
    f.CheckBox[69] = now;
    f.CheckBox[70] = after;
    // The depth text is looked up in the snow list ("一般地", " 1m" to " 1.9m"). In the tests, a text
    // outside the list, such as "2.0m", leaves Ws unchanged.
    f.ComboBox[35].text = depth;
    return f;
}

// The run's steps 7 to 14 in their order; the snow step's grid work by the
// snow case.
void RunSteps(Project& p, const GeneralItemsForm& f) {
    CalcRequiredAreas(p);
    FillAreaShapeTable(p);
    // The snow table is filled only in the snow case. Otherwise it is blanked, so a run without
    // snow clears a table left by an earlier snow run.
    if (p.SnowCase == 1) FillSnowTable(p); else EmptySnowTable(p);
    // This step reads A1, A2 and Cd, so the area and shape-factor steps must run before it. The
    // four table fills after it only show the results.
    CalcFloorLoadRequired(p, f);
    FillRflTable(p);
    FillRequiredAreaTable(p);
    FillRequiredFormulaTable(p);
    FillCdTable(p);
}

std::vector<std::string> Row(const TextGrid& g, int row) {
    std::vector<std::string> out;
    // cell takes the column first, then the row.
    for (int c = 0; c < g.colCount(); ++c) out.push_back(g.cell(c, row));
    return out;
}
using Cells = std::vector<std::string>;

// An area sum is kept as summed, not rounded again: compared by its text.
void ExpectArea(Real v, const char* text) { EXPECT_EQ(FormatGeneral(v), text); }

// The current cell is the one the fill steps select to mark the band or value in use.
void ExpectCurrent(const TextGrid& g, int col, int row) {
    EXPECT_EQ(g.currentCol(), col);
    EXPECT_EQ(g.currentRow(), row);
}

// ---- the calculation

TEST(FloorLoadRequired, WorkedExampleByClassAndSnow) {
    struct Case {
        const char* name;
        int weightClass;
        int snowCase;
        const char *qkfl1, *qkfl2, *fl2, *fl1;
    };
    const Case cases[] = {
        // Rfl = 39.75 / 66.91 = 0.5941 -> 0.59; QKfl1 = 0.4 + 0.354 = 0.754 -> 0.75;
        // QKfl2 = 1.3 + 0.07 / 0.59 = 1.4186 -> 1.42.
        // 2F: 0.28 x 39.75 x 1.42 = 15.8046 -> 15.80;
        // 1F: 0.72 x 66.91 x 0.75 x 1.15 = 41.5511 -> 41.55.
        {"class 1 without snow", 1, 0, "0.75", "1.42", "15.80", "41.55"},
        // Ws 0.26: 15.8046 + 39.75 x 0.26 = 26.1396 -> 26.14;
        // (36.1314 + 66.91 x 0.26) x 1.15 = 53.528 x 1.15 = 61.5572 -> 61.56.
        {"class 1 with 1.0m", 1, 1, "0.75", "1.42", "26.14", "61.56"},
        // Class 2 (heavy): QKfl1 and QKfl2 as class 1, coefficients 0.40 and 0.92.
        // 2F: 0.40 x 39.75 x 1.42 = 22.578 -> 22.58;
        // 1F: 0.92 x 66.91 x 0.75 x 1.15 = 46.1679 x 1.15 = 53.0931 -> 53.09.
        {"class 2 without snow", 2, 0, "0.75", "1.42", "22.58", "53.09"},
        // Ws 0.26: 22.578 + 39.75 x 0.26 = 22.578 + 10.335 = 32.913 -> 32.91;
        // (46.1679 + 66.91 x 0.26) x 1.15 = (46.1679 + 17.3966) x 1.15 = 63.5645 x 1.15
        // = 73.0992 -> 73.10.
        {"class 2 with 1.0m", 2, 1, "0.75", "1.42", "32.91", "73.10"},
        // QKfl1 = 0.53 + 0.47 x 0.59 = 0.8073 -> 0.81; QKfl2 = 1.06 + 0.15 / 0.59
        // = 1.3142 -> 1.31; 0.64 x 39.75 x 1.31 = 33.3264 -> 33.33;
        // 1.22 x 66.91 x 0.81 x 1.15 = 76.0385 -> 76.04.
        {"class 3 without snow", 3, 0, "0.81", "1.31", "33.33", "76.04"},
        // 33.3264 + 10.335 = 43.6614 -> 43.66; (66.120462 + 17.3966) x 1.15 = 96.0446 -> 96.04.
        {"class 3 with 1.0m", 3, 1, "0.81", "1.31", "43.66", "96.04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs on the two-storey worked example, with its A1 = 66.91, A2 = 39.75 and L =
        // 5.46.
        P p = WorkedExample(2, c.weightClass);
        p->SnowCase = c.snowCase;
        // The form is the same for all six cases. With SnowCase 0 the ticked 1.0m is ignored and
        // Ws stays 0; with SnowCase 1 it gives 0.26.
        RunSteps(*p, SnowForm("1.0m"));
        ExpectArea(p->AreaA1, "66.91");
        ExpectArea(p->AreaA2, "39.75");
        // L = 5.46 lies in the 4 m to 6 m band, hence Cd 1.15.
        EXPECT_EQ(p->ShapeFactorCd, 1.15L);
        // Rfl is stored already rounded to 0.59, not as 0.5941. Both factors below are worked from
        // the rounded 0.59.
        EXPECT_EQ(p->Rfl, R("0.59"));
        EXPECT_EQ(p->QKfl1, R(c.qkfl1));
        EXPECT_EQ(p->QKfl2, R(c.qkfl2));
        EXPECT_EQ(p->SnowLoadWs, c.snowCase ? 0.26L : 0.0L);
        EXPECT_EQ(p->ReqStrengthFL[Storey2F], R(c.fl2));
        EXPECT_EQ(p->ReqStrengthFL[Storey1F], R(c.fl1));
    }
}

TEST(FloorLoadRequired, RequiredAreaTablesOfTheWorkedExample) {
    P p = WorkedExample(2, 1);
    // Only the area step runs here. It alone fills ReqAreaTable and its row counts per storey.
    CalcRequiredAreas(*p);
    const auto& t1 = p->ReqAreaTable[Storey1F];
    const auto& t2 = p->ReqAreaTable[Storey2F];
    EXPECT_EQ(p->ReqAreaTableRows[Storey1F], 2);
    EXPECT_EQ(p->ReqAreaTableRows[Storey2F], 1);
    // Column 0 is left out of each comparison. On the second storey's last row, the sum 39.75 is
    // followed by the storey's longest short side, 5.46, which feeds the shape factor.
    EXPECT_EQ(Cells(t2[1].begin() + 1, t2[1].end()), (Cells{"(1)", "5.46", "7.28", "2階屋根", "39.75", "39.75", "5.46"}));
    // Row 1 of the first storey is compared only up to its area. Its sum cell belongs to the
    // storey's last row, row 2, where 66.25 + 0.66 = 66.91 appears.
    EXPECT_EQ(Cells(t1[1].begin() + 1, t1[1].begin() + 6), (Cells{"(1)", "7.28", "9.10", "2階床・下屋", "66.25"}));
    EXPECT_EQ(Cells(t1[2].begin() + 1, t1[2].begin() + 7), (Cells{"(2)", "0.91", "1.82", "バルコ", "0.66", "66.91"}));
}

TEST(FloorLoadRequired, SidesKindsAndSumsOfOtherRectangles) {
    // Module 1000: 216 x 360 px = 6.00 x 10.00 = 60.00, the sum in general
    // format "60"; a square 144 px writes 4.00 twice. A Kind that does not
    // belong to its storey counts as the storey's full-area kind.
    P p = NewProject(2, 1, 1000);
    // 360 x 216 px at module 1000 is 10.00 x 6.00. The short side is listed first, whichever way
    // the rectangle lies.
    AddRect(*p, Storey2F, 360, 216, 1);   // lying: short side is the height
    // Kind 2 on the second storey is not a balcony there. It is counted whole as "2階屋根", giving
    // 16.00 rather than 16.00 x 0.4.
    AddRect(*p, Storey2F, 144, 144, 2);
    // Kind 3 on the first storey is shown and counted as the first storey's full-area kind,
    // "2階床・下屋".
    AddRect(*p, Storey1F, 144, 144, 3);
    AddRect(*p, Storey1F, 72, 36, 2);     // balcony 2.00 x 1.00 x 0.4 = 0.80
    CalcRequiredAreas(*p);
    const auto& t1 = p->ReqAreaTable[Storey1F];
    const auto& t2 = p->ReqAreaTable[Storey2F];
    EXPECT_EQ(Cells(t2[1].begin() + 1, t2[1].begin() + 6), (Cells{"(1)", "6.00", "10.00", "2階屋根", "60.00"}));
    // The sum 60 + 16 = 76 and the longest short side 6 are written in general format, without
    // trailing zeros.
    EXPECT_EQ(Cells(t2[2].begin() + 1, t2[2].end()), (Cells{"(2)", "4.00", "4.00", "2階屋根", "16.00", "76", "6"}));
    EXPECT_EQ(Cells(t1[1].begin() + 1, t1[1].begin() + 6), (Cells{"(1)", "4.00", "4.00", "2階床・下屋", "16.00"}));
    EXPECT_EQ(ReqAreaCell(*p, Storey1F, 2, ReqAreaColumn::Area), "0.80");
    // 16.00 + 0.80 = 16.8, again in general format.
    EXPECT_EQ(ReqAreaCell(*p, Storey1F, 2, ReqAreaColumn::AreaSum), "16.8");
    ExpectArea(p->AreaA2, "76");
    ExpectArea(p->AreaA1, "16.8");
}

TEST(FloorLoadRequired, RflIsRoundedBeforeTheFactors) {
    struct Case {
        const char* a2;
        int weightClass;
        const char *rfl, *qkfl1, *qkfl2;
    };
    const Case cases[] = {
        // 9.49 / 100 = 0.0949 -> 0.09 < 0.1: QKfl2 2.0; QKfl1 0.4 + 0.054 = 0.454 -> 0.45.
        {"9.49", 1, "0.09", "0.45", "2.00"},
        {"9.49", 3, "0.09", "0.57", "2.00"},  // 0.53 + 0.0423 = 0.5723
        // 0.0951 -> 0.10: 1.3 + 0.07 / 0.10 = 2.0; class 3: 1.06 + 1.5 = 2.56.
        {"9.51", 1, "0.10", "0.46", "2.00"},
        {"9.51", 2, "0.10", "0.46", "2.00"},
        {"9.51", 3, "0.10", "0.58", "2.56"},  // 0.53 + 0.047 = 0.577
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a2) + " class " + std::to_string(c.weightClass));
        P p = NewProject(2, c.weightClass);
        // With A1 = 100, Rfl is just A2 / 100, so the A2 text sets which side of the 0.1 edge the
        // rounded ratio falls.
        p->AreaA1 = 100;
        p->AreaA2 = R(c.a2);
        // Cd plays no part in Rfl, QKfl1 or QKfl2. It is set only so the strength step has a
        // value.
        p->ShapeFactorCd = 1.3L;
        // An empty form with SnowCase left at its cleared value gives no snow load.
        CalcFloorLoadRequired(*p, GeneralItemsForm{});
        EXPECT_EQ(p->Rfl, R(c.rfl));
        EXPECT_EQ(p->QKfl1, R(c.qkfl1));
        EXPECT_EQ(p->QKfl2, R(c.qkfl2));
    }
}

TEST(FloorLoadRequired, WithoutFirstStoreyAreaRflKeepsItsRoundedValue) {
    P p = NewProject(2, 1);
    // This is a value left over from an earlier run.
    p->Rfl = 0.594L;
    p->AreaA1 = 0;
    p->AreaA2 = 10;
    // With A1 zero, the ratio is not recomputed from A2. The old 0.594 is only rounded to 0.59.
    CalcFloorLoadRequired(*p, GeneralItemsForm{});
    EXPECT_EQ(p->Rfl, R("0.59"));
}

TEST(FloorLoadRequired, ShapeFactorBands) {
    struct Case {
        const char* l;
        Real cd;
    };
    // The band edges are below 4.00 for 1.3, 4.00 up to below 6.00 for 1.15, and 6.00 and over for
    // 1.0. Each edge is checked on both sides.
    const Case cases[] = {{"3.99", 1.3L}, {"4.00", 1.15L}, {"5.99", 1.15L}, {"6.00", 1.0L}};
    for (const Case& c : cases) EXPECT_EQ(ShapeFactorOf(R(c.l)), c.cd) << c.l;
}

TEST(FloorLoadRequired, OnlySecondStoreyRectanglesDecideTheShapeFactor) {
    // Module 1000. 2F: short sides 3.00 and 4.00, the largest 4.00 -> 1.15;
    // the first storey's 7.00 plays no part.
    P p = NewProject(2, 1, 1000);
    // At module 1000 this is 3.00 x 10.00 m, and the next rectangle is 4.00 x 5.00 m. The largest
    // short side on the second storey is 4.00.
    AddRect(*p, Storey2F, 108, 360, 3);
    AddRect(*p, Storey2F, 144, 180, 3);
    // At 7.00 x 10.00 m, this first-storey rectangle would give Cd 1.0 if it were considered.
    AddRect(*p, Storey1F, 252, 360, 1);
    CalcRequiredAreas(*p);
    FillAreaShapeTable(*p);
    // The longest short side stands on row 2, the last second-storey row, in general format.
    EXPECT_EQ(ReqAreaCell(*p, Storey2F, 2, ReqAreaColumn::LongestShortSide), "4");
    EXPECT_EQ(p->ShapeFactorCd, 1.15L);
    // In the area and shape grid, the selected cell is column 2 of the 1F row, where L is written.
    ExpectCurrent(p->Grids.Fes.StringGrid52, 2, 2);
    FillCdTable(*p);
    // Column 2 of the Cd table is the 4 m to 6 m band.
    ExpectCurrent(p->Grids.Fes.StringGrid54, 2, 1);  // " 4m以上6m未満"

    // 216 px = 6.00 -> 1.0; a one-storey run leaves Cd as it is.
    P q = NewProject(2, 1, 1000);
    AddRect(*q, Storey2F, 216, 216, 3);
    AddRect(*q, Storey1F, 216, 216, 1);
    CalcRequiredAreas(*q);
    FillAreaShapeTable(*q);
    EXPECT_EQ(q->ShapeFactorCd, 1.0L);
    // After switching to one storey, a new run must not touch the Cd of 1.0 found by the
    // two-storey run.
    q->StoreyCount = 1;
    CalcRequiredAreas(*q);
    FillAreaShapeTable(*q);
    EXPECT_EQ(q->ShapeFactorCd, 1.0L);
}

TEST(FloorLoadRequired, OneStorey) {
    struct Case {
        const char* name;
        int weightClass;
        int snowCase;
        Real z, cg;
        const char* fl1;
    };
    const Case cases[] = {
        // 0.28 x 66.91 = 18.7348 -> 18.73, without Cd.
        {"class 1", 1, 0, 1.0L, 1.0L, "18.73"},
        // (0.40 x 66.91 + 66.91 x 0.26) x 0.9 x 1.5 = 44.1606 x 1.35 = 59.6168 -> 59.62.
        {"class 2, snow, Z 0.9, Cg 1.5", 2, 1, 0.9L, 1.5L, "59.62"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // WorkedExample with one storey still adds its second-storey rectangle. Only the
        // first-storey rectangles give A1.
        P p = WorkedExample(1, c.weightClass);
        p->SnowCase = c.snowCase;
        p->ZoneFactorZ = c.z;
        p->GroundFactorCg = c.cg;
        // With one storey the strength is 0.28 x A1 or 0.40 x A1, plus snow, times Z x Cg, with no
        // Cd. For class 2 with snow: (26.764 + 17.3966) x 1.35.
        p->ShapeFactorCd = 1.3L;  // an earlier run's: not used with one storey
        p->QKfl2 = 1.416L;        // an earlier run's: kept, rounded
        RunSteps(*p, SnowForm("1.0m"));
        ExpectArea(p->AreaA1, "66.91");
        // With one storey, Rfl and QKfl1 are set to 1.0. QKfl2 is not recomputed, only rounded
        // from 1.416 to 1.42.
        EXPECT_EQ(p->Rfl, 1.0L);
        EXPECT_EQ(p->QKfl1, 1.0L);
        EXPECT_EQ(p->QKfl2, R("1.42"));
        EXPECT_EQ(p->ShapeFactorCd, 1.3L);
        // The second-storey strength is zeroed, even though a second-storey rectangle was added.
        EXPECT_EQ(p->ReqStrengthFL[Storey2F], 0.0L);
        EXPECT_EQ(p->ReqStrengthFL[Storey1F], R(c.fl1));
    }
}

TEST(FloorLoadRequired, SnowLoadByCaseMarksAndText) {
    struct Case {
        const char* name;
        int snowCase;
        GeneralItemsForm form;
        Real applied;  // what applying the general items left
        Real ws;
    };
    const Case cases[] = {
        {"no snow with a depth entered", 0, SnowForm("1.5m"), 0.39L, 0.0L},
        {"snow, neither mark ticked", 1, SnowForm("1.5m", false, false), 0.31L, 0.31L},
        {"snow, 一般地", 1, SnowForm("一般地"), 0.26L, 0.0L},
        {"snow, after-reinforcement mark, 1.9m", 1, SnowForm("1.9m", false, true), 0.0L, 0.49L},
        {"snow, a text not in the list", 1, SnowForm("2.0m"), 0.34L, 0.34L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P p = NewProject(2, 1);
        p->AreaA1 = 10;
        p->AreaA2 = 5;
        p->ShapeFactorCd = 1.0L;
        p->SnowCase = c.snowCase;
        // This stands for the Ws left by applying the general items. Each case shows whether the
        // calculation keeps it, replaces it from the form, or zeroes it.
        p->SnowLoadWs = c.applied;
        // Only SnowLoadWs is checked. The areas and Cd are set just so the step has inputs.
        CalcFloorLoadRequired(*p, c.form);
        EXPECT_EQ(p->SnowLoadWs, c.ws);
    }
}

// ---- the tables

TEST(FloorLoadTables, WorkedExampleGrids) {
    P p = WorkedExample(2, 1);
    // Leftovers of a larger earlier fill must go.
    for (TextGrid* g : {&p->Grids.Fes.StringGrid51, &p->Grids.Fes.StringGrid52, &p->Grids.Fes.StringGrid53,
                        &p->Grids.Fes.StringGrid54, &p->Grids.Fes.StringGrid55}) {
        // Every cell of each grid is filled with "x" before the run. Any cell the fill steps do
        // not rewrite or clear would still show it.
        g->resize(8, 8);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) g->setCell(c, r, "x");
    }
    RunSteps(*p, GeneralItemsForm{});
    const FesGrids& g = p->Grids.Fes;

    EXPECT_EQ(g.StringGrid51.colCount(), 7);
    // There is one header row plus one row per rectangle, second storey first: 1 + 1 + 2 = 4.
    EXPECT_EQ(g.StringGrid51.rowCount(), 4);
    EXPECT_EQ(g.StringGrid51.fixedRows(), 1);
    EXPECT_EQ(g.StringGrid51.fixedCols(), 0);
    EXPECT_EQ(Row(g.StringGrid51, 0), (Cells{"　階", "矩形No", "短辺(m)", "長辺(m)", "種別", "矩形面積", "面積計(m2)"}));
    EXPECT_EQ(Row(g.StringGrid51, 1), (Cells{"2F", "(1)", "5.46", "7.28", "2階屋根", "39.75", "39.75"}));
    // A storey's sum is written only on its last rectangle row. Earlier rows get an empty cell.
    EXPECT_EQ(Row(g.StringGrid51, 2), (Cells{"1F", "(1)", "7.28", "9.10", "2階床・下屋", "66.25", ""}));
    EXPECT_EQ(Row(g.StringGrid51, 3), (Cells{"1F", "(2)", "0.91", "1.82", "バルコ", "0.66", "66.91"}));

    EXPECT_EQ(g.StringGrid52.colCount(), 3);
    EXPECT_EQ(g.StringGrid52.rowCount(), 3);
    EXPECT_EQ(Row(g.StringGrid52, 0), (Cells{"　　階", "算定用面積(m2)", "形状係数用短辺長さ(m)"}));
    EXPECT_EQ(Row(g.StringGrid52, 1), (Cells{"　　2F", " A2 =39.75", ""}));
    // The shape-factor short side is shown on the 1F row, and the 2F row's cell is blank.
    EXPECT_EQ(Row(g.StringGrid52, 2), (Cells{"　　1F", " A1 =66.91", "5.46"}));
    ExpectCurrent(g.StringGrid52, 2, 2);

    EXPECT_EQ(g.StringGrid53.colCount(), 3);
    EXPECT_EQ(g.StringGrid53.rowCount(), 2);
    EXPECT_EQ(Row(g.StringGrid53, 0), (Cells{"Rfl (2階面積/１階面積)", "QKfl1 (0.4+0.6Rfl)", "QKfl2 (1.3+0.07/Rfl)"}));
    EXPECT_EQ(Row(g.StringGrid53, 1), (Cells{"0.59", "0.75", "1.42"}));

    EXPECT_EQ(g.StringGrid54.colCount(), 4);
    EXPECT_EQ(g.StringGrid54.rowCount(), 2);
    EXPECT_EQ(Row(g.StringGrid54, 0), (Cells{"形状係数用短辺長さ", "　4m未満", " 4m以上6m未満", "　6m以上"}));
    // The Cd band texts carry leading spaces. Comparisons are exact, so the spacing matters.
    EXPECT_EQ(Row(g.StringGrid54, 1), (Cells{"形状割増係数(Cd)", "    1.3", "    1.15", "    1.0"}));
    ExpectCurrent(g.StringGrid54, 2, 1);

    EXPECT_EQ(g.StringGrid55.colCount(), 4);
    EXPECT_EQ(g.StringGrid55.rowCount(), 4);
    EXPECT_EQ(g.StringGrid55.fixedCols(), 1);
    EXPECT_EQ(g.StringGrid55.fixedRows(), 1);
    EXPECT_EQ(Row(g.StringGrid55, 0), (Cells{"　建物仕様", "２階建２Fの必要耐力", "２階建１Fの必要耐力", "　　平屋の必要耐力"}));
    // Only the row of the building's weight class gets formulas. Class 1 is row 1, and the other
    // class rows are blanked.
    EXPECT_EQ(Row(g.StringGrid55, 1),
              (Cells{"　軽い建物", "(0.28QKfl2+Ws)xA2xZxCg=15.80", "(0.72QKfl1+Ws)xA1xCdxZxCg=41.55", ""}));
    EXPECT_EQ(Row(g.StringGrid55, 2), (Cells{"　重い建物", "", "", ""}));
    EXPECT_EQ(Row(g.StringGrid55, 3), (Cells{"　非常に重い", "", "", ""}));
    ExpectCurrent(g.StringGrid55, 1, 1);
}

TEST(FloorLoadTables, ClassThreeHeadersAndFormulas) {
    P p = WorkedExample(2, 3);
    // The selection is set to (0, 0) before the run, to show that a class 3 run leaves it there.
    p->Grids.Fes.StringGrid55.setCurrent(0, 0);
    RunSteps(*p, GeneralItemsForm{});
    const FesGrids& g = p->Grids.Fes;
    EXPECT_EQ(Row(g.StringGrid53, 0),
              (Cells{"Rlf (2階面積/１階面積)", "QKfl1 (0.53+0.47Rfl)", "QKfl2 (1.06+0.15/Rfl)"}));
    // These are the rounded Rfl, QKfl1 and QKfl2 of the class 3 worked case.
    EXPECT_EQ(Row(g.StringGrid53, 1), (Cells{"0.59", "0.81", "1.31"}));
    EXPECT_EQ(Row(g.StringGrid55, 1), (Cells{"　軽い建物", "", "", ""}));
    EXPECT_EQ(Row(g.StringGrid55, 3),
              (Cells{"　非常に重い", "(0.64QKfl2+Ws)xA2xZxCg=33.33", "(1.22QKfl1+Ws)xA1xCdxZxCg=76.04", ""}));
    ExpectCurrent(g.StringGrid55, 0, 0);  // only class 1 selects a cell
}

TEST(FloorLoadTables, OneStoreyGrids) {
    P p = WorkedExample(1, 1);
    RunSteps(*p, GeneralItemsForm{});
    const FesGrids& g = p->Grids.Fes;
    // Only the two first-storey rectangles get rows. The second-storey rectangle is left out with
    // one storey.
    EXPECT_EQ(g.StringGrid51.rowCount(), 3);
    EXPECT_EQ(Row(g.StringGrid51, 1), (Cells{"1F", "(1)", "7.28", "9.10", "2階床・下屋", "66.25", ""}));
    EXPECT_EQ(Row(g.StringGrid51, 2), (Cells{"1F", "(2)", "0.91", "1.82", "バルコ", "0.66", "66.91"}));
    EXPECT_EQ(Row(g.StringGrid52, 1), (Cells{"　　2F", "", ""}));
    // With one storey the A1 cell has no " A1 =" prefix, and no short side is written.
    EXPECT_EQ(Row(g.StringGrid52, 2), (Cells{"　　1F", "66.91", ""}));
    ExpectCurrent(g.StringGrid52, 0, 2);
    // Only Rfl is shown, as 1.00. The QKfl cells are blank.
    EXPECT_EQ(Row(g.StringGrid53, 1), (Cells{"1.00", "", ""}));
    EXPECT_EQ(Row(g.StringGrid54, 1), (Cells{"形状割増係数(Cd)", "", "", ""}));
    // No band is selected, so the selection moves to column 0.
    ExpectCurrent(g.StringGrid54, 0, 1);
    // The one-storey formula goes in column 3 of the class row and takes no QKfl or Cd: 0.28 x
    // 66.91 = 18.73.
    EXPECT_EQ(Row(g.StringGrid55, 1), (Cells{"　軽い建物", "", "", "(0.28+Ws)xA1xZxCg=18.73"}));
    // The selection follows the formula to column 3.
    ExpectCurrent(g.StringGrid55, 3, 1);
}

TEST(FloorLoadTables, RowsOfThreeSecondAndTwoFirstStoreyRectangles) {
    P p = NewProject(2, 1);
    // Three 1.82 x 1.82 rectangles give 3 x 3.31 = 9.93 on the second storey. The sum adds the
    // rounded areas.
    for (int i = 0; i < 3; ++i) AddRect(*p, Storey2F, 72, 72, 3);  // 1.82 x 1.82 = 3.3124 -> 3.31
    // Two 3.64 x 1.82 rectangles give 2 x 6.62 = 13.24 on the first storey.
    for (int i = 0; i < 2; ++i) AddRect(*p, Storey1F, 144, 72, 1);  // 1.82 x 3.64 = 6.6248 -> 6.62
    RunSteps(*p, GeneralItemsForm{});
    const TextGrid& g = p->Grids.Fes.StringGrid51;
    EXPECT_EQ(g.rowCount(), 6);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(g.cell(0, r), r <= 3 ? "2F" : "1F") << r;
    EXPECT_EQ(g.cell(1, 3), "(3)");
    // Numbering starts again at (1) for each storey, so the first storey's second rectangle is
    // (2).
    EXPECT_EQ(g.cell(1, 5), "(2)");
    const Cells sums = {g.cell(6, 1), g.cell(6, 2), g.cell(6, 3), g.cell(6, 4), g.cell(6, 5)};
    // The sums stand only on rows 3 and 5, the last row of each storey.
    EXPECT_EQ(sums, (Cells{"", "", "9.93", "", "13.24"}));
}

TEST(FloorLoadTables, OneStoreyRunAfterATwoStoreyRun) {
    P p = NewProject(2, 1);
    for (int i = 0; i < 3; ++i) AddRect(*p, Storey2F, 72, 72, 3);
    AddRect(*p, Storey1F, 144, 72, 1);
    RunSteps(*p, GeneralItemsForm{});
    ASSERT_EQ(p->Grids.Fes.StringGrid51.rowCount(), 5);
    // The rectangles stay registered. Only the storey count changes between the two runs.
    p->StoreyCount = 1;
    RunSteps(*p, GeneralItemsForm{});
    const TextGrid& g = p->Grids.Fes.StringGrid51;
    // The second storey's row count is set to 0, so it adds no rows to the grid.
    EXPECT_EQ(p->ReqAreaTableRows[Storey2F], 0);
    ExpectArea(p->AreaA2, "9.93");  // kept; nothing reads it with one storey
    // The grid shrinks from 5 rows to a header plus the one first-storey row.
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(Row(g, 1), (Cells{"1F", "(1)", "1.82", "3.64", "2階床・下屋", "6.62", "6.62"}));
}

TEST(FloorLoadTables, SnowTable) {
    struct Case {
        const char* depth;
        int col;
    };
    const Case cases[] = {{"1.5m", 6}, {"一般地", 0}, {"1.0m", 1}, {"1.9m", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        P p = WorkedExample(2, 1);
        Real ws = -1;
        // SnowLoadOfText turns each listed depth text into its load and returns true for it.
        ASSERT_TRUE(SnowLoadOfText(c.depth, ws));
        p->SnowLoadWs = ws;  // as applying the general items set it
        FillSnowTable(*p);
        const TextGrid& g = p->Grids.Fes.StringGrid56;
        EXPECT_EQ(g.colCount(), 12);
        EXPECT_EQ(g.rowCount(), 2);
        EXPECT_EQ(g.fixedRows(), 1);
        EXPECT_EQ(Row(g, 0), (Cells{"一般地", " 1m", " 1.1m", " 1.2m", " 1.3m", " 1.4m", " 1.5m", " 1.6m", " 1.7m",
                                    " 1.8m", " 1.9m", ""}));
        EXPECT_EQ(Row(g, 1), (Cells{" 0.00", " 0.26", " 0.29", " 0.31", " 0.34", " 0.36", " 0.39", " 0.42",
                                    " 0.44", " 0.47", " 0.49", ""}));
        // The selected column is the one whose load equals Ws: 0.39 for 1.5m is column 6 and 0.49
        // for 1.9m is column 10.
        ExpectCurrent(g, c.col, 1);
    }
    // A load equal to none of them leaves the selection.
    P p = NewProject(2, 1);
    p->Grids.Fes.StringGrid56.setCurrent(3, 1);
    // 0.3 matches no value in the list, so no column is selected anew.
    p->SnowLoadWs = 0.3L;
    FillSnowTable(*p);
    ExpectCurrent(p->Grids.Fes.StringGrid56, 3, 1);
}

TEST(FloorLoadTables, RunWithoutSnowEmptiesTheSnowTable) {
    P p = WorkedExample(2, 1);
    p->SnowCase = 1;
    RunSteps(*p, SnowForm("1.5m"));
    // This checks that the snow run filled the table before the no-snow run blanks it.
    ASSERT_EQ(p->Grids.Fes.StringGrid56.cell(6, 1), " 0.39");
    p->SnowCase = 0;
    RunSteps(*p, SnowForm("1.5m"));
    const TextGrid& g = p->Grids.Fes.StringGrid56;
    EXPECT_EQ(g.colCount(), 12);
    EXPECT_EQ(g.rowCount(), 2);
    // The size stays 12 x 2, but every cell, header included, is blank.
    for (int r = 0; r < 2; ++r) EXPECT_EQ(Row(g, r), Cells(12, "")) << r;
    // The selection is removed as well.
    EXPECT_FALSE(g.hasCurrent());
}

}  // namespace
}  // namespace rk
