// The printed centre-of-rigidity and torsional-stiffness plans, recorded call
// by call. Every position is worked out by hand in the comments beside it,
// from the sheets' rules: fixed places T(v) = Trunc(v × s); plan points
// Round((px × 2.846 + 256.38) × s), Round((py × 2.846 + 1100) × s); the
// torsion plan's lines and marks rounded once from unrounded device values.
// s = 1.0 on a page 3360 px wide, 1.4 on the program's A4 page (4758 px).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/print_run.h"
#include "core/draw/sheet_frame.h"
#include "core/results/rigidity.h"
#include "core/model/general_items.h"
#include "recorded_calls.h"
#include "test_helpers.h"

namespace rk {
namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;
using Lines = std::vector<std::string>;
using P = std::unique_ptr<Project>;
using test::Sum;

constexpr int kScale1 = 3360;  // page width that gives s = 1.0
constexpr int kScale14 = RecordingPrintJob::kA4Width;  // s = 1.4

// What these tests show of a call: lines with their pen, figures with pen
// and brush, texts with their font and background (the brush). Not the
// colour of a clear brush.
const test::Shown kShown{.penStyle = test::StyleShown::Name, .clearBrushColor = false};

// The grid of the plan block: 20 vertical and 35 horizontal lines, each with
// its stroke and label.
constexpr size_t kGridCalls = 20 * 3 + 35 * 3;

struct Printed {
    Lines all;   // every call after the frame (header, title, name box, empty box)
    Lines body;  // after the grid
    size_t pages = 0;
};

Printed Print(SheetRoutine routine, const Project& p, int width = kScale1) {
    RecordingPrintJob job(width, width * 6817 / 4758);
    SheetContext ctx{p, {}, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};
    PrintSheet(job, ctx, routine);
    Printed out;
    out.pages = job.pageStarts().size();
    EXPECT_TRUE(job.ended());
    size_t texts = 0;
    for (const Call& c : job.recording().calls()) {
        if (texts < 4) {
            texts += c.op == Op::Text;
            continue;
        }
        if (c.op != Op::MoveTo) out.all.push_back(test::Describe(c, kShown));
    }
    if (out.all.size() >= kGridCalls) out.body.assign(out.all.begin() + kGridCalls, out.all.end());
    return out;
}

Lines Slice(const Lines& l, size_t from, size_t n) {
    if (from >= l.size()) return {};
    return Lines(l.begin() + static_cast<long>(from), l.begin() + static_cast<long>(std::min(l.size(), from + n)));
}

Lines Matching(const Lines& l, const std::string& prefix, const std::string& part = {}) {
    Lines out;
    for (const std::string& s : l)
        if (s.rfind(prefix, 0) == 0 && s.find(part) != std::string::npos) out.push_back(s);
    return out;
}

bool Has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

P NewProject(int storeys) {
    P p = test::NewProject(storeys);
    p->SnowCase = 0;
    return p;
}

void SetExtents(Project& p, Storey s, int maxX, int minY) {
    if (s == Storey1F) {
        p.Extents.ColumnsMaxX = maxX;
        p.Extents.ColumnsMinY = minY;
    } else {
        p.Extents.ColumnsMaxX2F = maxX;
        p.Extents.ColumnsMinY2F = minY;
    }
}

// The table frames of an empty storey at s = 1.0, in drawing order.
const Lines kRigidityXFrame = {
    "Line (2600,931)-(3294,931) pen black/1/solid/copy", "Line (2600,1075)-(3294,1075) pen black/1/solid/copy",
    "Line (2600,4760)-(3294,4760) pen black/1/solid/copy",
    "Line (2600,4760)-(2600,931) pen black/1/solid/copy", "Line (2820,4760)-(2820,931) pen black/1/solid/copy",
    "Line (3040,4760)-(3040,931) pen black/1/solid/copy",
    "Line (3294,4760)-(3294,931) pen black/1/solid/copy", "Text (2680,992) \"Lx\" font MS Pゴシック/8/black brush clear",
    "Text (2870,992) \"Y\" font MS Pゴシック/8/black brush clear",
    "Text (3070,992) \"LxY\" font MS Pゴシック/8/black brush clear",
};
const Lines kRigidityYFrame = {
    "Line (300,1075)-(300,310) pen black/1/solid/copy", "Line (400,1075)-(400,310) pen black/1/solid/copy",
    "Line (2600,1075)-(2600,310) pen black/1/solid/copy",
    "Line (300,310)-(2600,310) pen black/1/solid/copy", "Line (300,565)-(2600,565) pen black/1/solid/copy",
    "Line (300,820)-(2600,820) pen black/1/solid/copy",
    "Line (300,1075)-(2600,1075) pen black/1/solid/copy", "Text (315,388) \"LyX\" font MS Pゴシック/8/black brush clear",
    "Text (315,675) \"X\" font MS Pゴシック/8/black brush clear",
    "Text (315,940) \"Ly\" font MS Pゴシック/8/black brush clear",
};

Lines Join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---- the plan block

TEST(RigidityPlanSheet, GridOfThePlanBlockAtScale14) {
    // Vertical line i at T((i × 102.46 + 460) × 1.4) from T(1200 s) = 1680
    // to T(4684 s) = 6557, its stroke from T(1176 s) = 1646 to 1680, its
    // label at (T((i × 102.46 + 437) × 1.4), T(1126 s) = 1576). X0 label:
    // 437 × 1.4 = 611.8. X1: 562.46 ×
    // 1.4 = 787.444, label 539.46 × 1.4 = 755.244. X19: 2406.74 × 1.4 =
    // 3369.436, label 3337.236. Horizontal line i at T((i × 102.46 + 1200) ×
    // 1.4) from T(460 s) = 644 to T(2406 s) = 3368, stroke to T(2415 s) = 3381,
    // label "Y" + (34 − i) at (T(2426 s) = 3396, T((i × 102.46 + 1174) × 1.4)).
    // Y0 (i = 34): 4683.64 × 1.4 = 6557.096, label 4657.64 × 1.4 = 6520.696.
    for (SheetRoutine r : {SheetRoutine::RigidityPlan1F, SheetRoutine::RigidityPlan2F, SheetRoutine::TorsionPlan1F,
                      SheetRoutine::TorsionPlan2F}) {
        P p = NewProject(2);
        const Lines grid = Slice(Print(r, *p, kScale14).all, 0, kGridCalls);
        EXPECT_EQ(Slice(grid, 0, 3), (Lines{"Line (644,1680)-(644,6557) pen black/1/dot/copy",
                                            "Line (644,1646)-(644,1680) pen black/1/dot/copy",
                                          "Text (611,1576) \"X0\" font MS Pゴシック/8/black brush clear"}));
        EXPECT_EQ(Slice(grid, 3, 3), (Lines{"Line (787,1680)-(787,6557) pen black/1/dot/copy",
                                            "Line (787,1646)-(787,1680) pen black/1/dot/copy",
                                          "Text (755,1576) \"X1\" font MS Pゴシック/8/black brush clear"}));
        EXPECT_EQ(Slice(grid, 57, 3), (Lines{"Line (3369,1680)-(3369,6557) pen black/1/dot/copy",
                                           "Line (3369,1646)-(3369,1680) pen black/1/dot/copy",
                                           "Text (3337,1576) \"X19\" font MS Pゴシック/8/black brush clear"}));
        EXPECT_EQ(Slice(grid, 60, 3), (Lines{"Line (644,1680)-(3368,1680) pen black/1/dot/copy",
                                             "Line (3368,1680)-(3381,1680) pen black/1/dot/copy",
                                           "Text (3396,1643) \"Y34\" font MS Pゴシック/8/black brush clear"}));
        EXPECT_EQ(Slice(grid, 162, 3), (Lines{"Line (644,6557)-(3368,6557) pen black/1/dot/copy",
                                            "Line (3368,6557)-(3381,6557) pen black/1/dot/copy",
                                            "Text (3396,6520) \"Y0\" font MS Pゴシック/8/black brush clear"}));
        EXPECT_EQ(Matching(grid, "Line ", "/1/dot/").size(), 110u);
        EXPECT_EQ(Matching(Matching(grid, "Text ", "/8/"), "Text ", " brush clear").size(), 55u);
    }
}

// One wall or opening of the first storey at s = 1.4: ends mapped and
// rounded, offsets T(13 s) = 18 along, T(8 s) = 11 across, ticks T(10 s) = 14
// long, door ticks T(4 s) = 5 before and T(4 s) = 5 (X) or T(6 s) = 8 (Y)
// after the middle. The wall pen keeps the grid's dotted style at width 2.
TEST(RigidityPlanSheet, WallsAndOpeningsByDirectionCodeAndPlace) {
    struct Case {
        const char* name;
        Dir d;
        bool opening;
        TPlanSegment seg;
        Lines calls;
    };
    const Case cases[] = {
        {"outer X wall 72..252 on y 1260: x 461.292 × 1.4 = 645.81 → 646, 973.572 × 1.4 = 1363.0 → 1363; "
         "y 4685.96 × 1.4 = 6560.34 → 6560",
         DirX, false, {72, 1260, 252, 1260, 1, 0, 0},
         {"Rectangle(664,6571,1345,6549) pen black/2/dot/copy brush black/solid"}},
        {"Y partition on x 288 (1076.028 × 1.4 → 1506) from y 1260 (6560) up to 1116 (4276.136 × 1.4 → 5987)",
         DirY, false, {288, 1260, 288, 1116, 2, 0, 0},
         {"Rectangle(1517,6542,1495,6005) pen black/2/dot/copy brush white/solid"}},
        {"wall left of X0 is drawn: x 36 → 358.836 × 1.4 → 502, 108 → 563.748 × 1.4 → 789",
         DirX, false, {36, 1260, 108, 1260, 1, 0, 0},
         {"Rectangle(520,6571,771,6549) pen black/2/dot/copy brush black/solid"}},
        {"wall of another code", DirX, false, {72, 1260, 144, 1260, 3, 0, 0}, {}},
        {"X outer window 108..180 on y 1116: 789, 768.66 × 1.4 → 1076, y 5987; middle 144 → 666.204 × 1.4 → 933",
         DirX, true, {108, 1116, 180, 1116, 1, 0, 0},
         {"Line (807,5987)-(1058,5987) pen black/6/solid/copy", "Line (933,6001)-(933,5973) pen black/6/solid/copy"}},
        {"X outer door 396..468 on y 540: 1383.396 × 1.4 → 1937, 1588.308 × 1.4 → 2224, y 2636.84 × 1.4 → 3692; "
         "middle 432 → 1485.852 × 1.4 → 2080, ticks at 2075 and 2085",
         DirX, true, {396, 540, 468, 540, 2, 0, 0},
         {"Line (1955,3692)-(2206,3692) pen black/6/solid/copy", "Line (2075,3706)-(2075,3678) pen black/6/solid/copy",
          "Line (2085,3706)-(2085,3678) pen black/6/solid/copy"}},
        {"Y partition door on x 360 (1280.94 × 1.4 → 1793) from 900 (5126) to 828 (4839); middle 864 → "
         "3558.944 × 1.4 → 4983, ticks 4 above (4978) and 6 below (4991)",
         DirY, true, {360, 900, 360, 828, 4, 0, 0},
         {"Line (1793,5108)-(1793,4857) pen black/3/solid/copy", "Line (1779,4978)-(1807,4978) pen black/3/solid/copy",
          "Line (1779,4991)-(1807,4991) pen black/3/solid/copy"}},
        {"Y partition window on X19 (2407.956 × 1.4 → 3371) from 576 (3835) to 540 (3692); middle 558 → 3763",
         DirY, true, {756, 576, 756, 540, 3, 0, 0},
         {"Line (3371,3817)-(3371,3710) pen black/3/solid/copy",
          "Line (3357,3763)-(3385,3763) pen black/3/solid/copy"}},
        {"partition full opening leaves a gap", DirX, true, {72, 1260, 144, 1260, 5, 0, 0}, {}},
        {"outer full opening leaves a gap", DirY, true, {72, 1260, 72, 1188, 6, 0, 0}, {}},
    };
    for (const Case& k : cases) {
        P p = NewProject(1);
        LineRegister100& reg = k.opening ? p->plan(Storey1F).Openings[k.d] : p->plan(Storey1F).Walls[k.d];
        reg[++reg.count] = k.seg;
        const Printed out = Print(SheetRoutine::RigidityPlan1F, *p, kScale14);
        EXPECT_EQ(Slice(out.body, 0, k.calls.size()), k.calls) << k.name;
        // The X table's first rule follows at once: T(2600 s) = 3640, T(931 s) = 1303.
        EXPECT_EQ(Slice(out.body, k.calls.size(), 1), Lines{"Line (3640,1303)-(4611,1303) pen black/1/solid/copy"})
            << k.name;
    }
}

// Partition openings are drawn at width 3 on the first-storey rigidity plan
// and at 2 on the second-storey one and on both torsion plans; outer ones at
// 6 everywhere. Walls come first (X, then Y), then openings (X, then Y).
TEST(RigidityPlanSheet, LayerOrderAndOpeningWidthsByPlanAndStorey) {
    const struct {
        SheetRoutine routine;
        Storey s;
        int partition;
    } plans[] = {{SheetRoutine::RigidityPlan1F, Storey1F, 3},
                 {SheetRoutine::RigidityPlan2F, Storey2F, 2},
                 {SheetRoutine::TorsionPlan1F, Storey1F, 2},
                 {SheetRoutine::TorsionPlan2F, Storey2F, 2}};
    for (const auto& plan : plans) {
        P p = NewProject(2);
        StoreyRegisters& r = p->plan(plan.s);
        r.Openings[DirY][++r.Openings[DirY].count] = {756, 576, 756, 540, 3, 0, 0};
        r.Openings[DirX][++r.Openings[DirX].count] = {108, 1116, 180, 1116, 1, 0, 0};
        r.Walls[DirY][++r.Walls[DirY].count] = {288, 1260, 288, 1116, 2, 0, 0};
        r.Walls[DirX][++r.Walls[DirX].count] = {72, 1260, 252, 1260, 1, 0, 0};
        const std::string w = " pen black/" + std::to_string(plan.partition) + "/solid/copy";
        EXPECT_EQ(Slice(Print(plan.routine, *p, kScale14).body, 0, 6),
                  (Lines{"Rectangle(664,6571,1345,6549) pen black/2/dot/copy brush black/solid",
                         "Rectangle(1517,6542,1495,6005) pen black/2/dot/copy brush white/solid",
                         "Line (807,5987)-(1058,5987) pen black/6/solid/copy",
                         "Line (933,6001)-(933,5973) pen black/6/solid/copy", "Line (3371,3817)-(3371,3710)" + w,
                         "Line (3357,3763)-(3385,3763)" + w}));
    }
}

// ---- the centre-of-rigidity plan

TEST(RigidityPlanSheet, EmptyStoreyPrintsTheFramesAndOnlyTheMomentSum) {
    for (SheetRoutine r : {SheetRoutine::RigidityPlan1F, SheetRoutine::RigidityPlan2F}) {
        P p = NewProject(2);
        const Printed out = Print(r, *p);
        EXPECT_EQ(out.pages, 1u);
        EXPECT_EQ(out.all.size(), kGridCalls + 21);
        EXPECT_EQ(out.body, Join({kRigidityXFrame, kRigidityYFrame,
                                  {"Text (2458,358) \"0\" font MS Pゴシック/7/black brush clear"}}));
    }
}

TEST(RigidityPlanSheet, XTableRowsByLineParityAndTheSums) {
    // Line 1 (grid line Y34) at y 990 + 18 = 1008, above the head rule at
    // 1075; line 2 at 1026 in the even columns; line 3 has stiffness 0; line
    // 205 (Y0) at 4680; the sums at 4716.
    P p = NewProject(1);
    Sum(*p, Storey1F, DirX, 1) = 512;
    Sum(*p, Storey1F, DirX, 2) = 48;
    Sum(*p, Storey1F, DirX, 205) = 1000;
    Sum(*p, Storey1F, DirX, 206) = 1560;
    TRigidityWorksheet& w = p->RigidityWorksheet[Storey1F];
    w.XLineY[1] = 30.94L;
    w.XLineMoment[1] = 15841;
    w.XLineY[2] = 30.78L;
    w.XLineMoment[2] = 1477;
    w.XLineY[3] = 30.63L;  // no row: the line has no stiffness
    w.XLineMoment[3] = 99;
    w.XLineMoment[206] = 17318;
    EXPECT_EQ(Slice(Print(SheetRoutine::RigidityPlan1F, *p).body, kRigidityXFrame.size(), 12),
              (Lines{"Text (2710,1008) \"512\" font MS Pゴシック/7/black brush clear",
                     "Text (2930,1008) \"30.94\" font MS Pゴシック/7/black brush clear",
                     "Text (3150,1008) \"15841\" font MS Pゴシック/7/black brush clear",
                     "Text (2604,1026) \"48\" font MS Pゴシック/7/black brush clear",
                     "Text (2824,1026) \"30.78\" font MS Pゴシック/7/black brush clear",
                     "Text (3044,1026) \"1477\" font MS Pゴシック/7/black brush clear",
                     "Text (2710,4680) \"1000\" font MS Pゴシック/7/black brush clear",
                     "Text (2930,4680) \"0.00\" font MS Pゴシック/7/black brush clear",
                     "Text (3150,4680) \"0\" font MS Pゴシック/7/black brush clear",
                     "Text (2604,4716) \"1560\" font MS Pゴシック/7/black brush clear",
                     "Text (3044,4716) \"17318\" font MS Pゴシック/7/black brush clear", kRigidityYFrame[0]}));
}

TEST(RigidityPlanSheet, YTableColumnsAndStaggeredRows) {
    // Column x = 17 n + 435; rows by n mod 6 (Ly, X, LyX): 1 → 1010, 765,
    // 510; 2 → 974, 727, 472; 5 → 866, 613, 358; 0 → 830, 575, 320; line
    // 115 (n mod 6 = 1) takes the first rows at x 2390.
    P p = NewProject(1);
    TRigidityWorksheet& w = p->RigidityWorksheet[Storey1F];
    for (int n : {1, 2, 5, 6, 115}) {
        Sum(*p, Storey1F, DirY, n) = 10 * n;
        w.YLineX[static_cast<size_t>(n)] = n / 100.0L;
        w.YLineMoment[static_cast<size_t>(n)] = n;
    }
    Sum(*p, Storey1F, DirY, 116) = 1290;
    w.YLineMoment[116] = 129;
    const Lines body = Print(SheetRoutine::RigidityPlan1F, *p).body;
    const size_t at = kRigidityXFrame.size() + kRigidityYFrame.size();
    EXPECT_EQ(Slice(body, at, 100),
              (Lines{"Text (452,1010) \"10\" font MS Pゴシック/7/black brush clear",
                     "Text (452,765) \"0.01\" font MS Pゴシック/7/black brush clear",
                     "Text (452,510) \"1\" font MS Pゴシック/7/black brush clear",
                     "Text (469,974) \"20\" font MS Pゴシック/7/black brush clear",
                     "Text (469,727) \"0.02\" font MS Pゴシック/7/black brush clear",
                     "Text (469,472) \"2\" font MS Pゴシック/7/black brush clear",
                     "Text (520,866) \"50\" font MS Pゴシック/7/black brush clear",
                     "Text (520,613) \"0.05\" font MS Pゴシック/7/black brush clear",
                     "Text (520,358) \"5\" font MS Pゴシック/7/black brush clear",
                     "Text (537,830) \"60\" font MS Pゴシック/7/black brush clear",
                     "Text (537,575) \"0.06\" font MS Pゴシック/7/black brush clear",
                     "Text (537,320) \"6\" font MS Pゴシック/7/black brush clear",
                     "Text (2390,830) \"1150\" font MS Pゴシック/7/black brush clear",
                     "Text (2390,575) \"1.15\" font MS Pゴシック/7/black brush clear",
                     "Text (2390,320) \"115\" font MS Pゴシック/7/black brush clear",
                     "Text (2458,866) \"1290\" font MS Pゴシック/7/black brush clear",
                     "Text (2458,358) \"129\" font MS Pゴシック/7/black brush clear"}));
}

// The worksheet's Y list at plan x 108, 144, .., 324 (texts 0.91 .. 6.37).
void FillYList(TRigidityWorksheet& w, int count) {
    for (int k = 1; k <= count; ++k) {
        w.YLinePx[static_cast<size_t>(k)] = 72 + 36 * k;
        w.YLineText[static_cast<size_t>(k)] = FormatFloat("0.00", k * 0.91L);
    }
}

TEST(RigidityPlanSheet, YDimensionsFitBetweenTheTopMostColumnAndTheGrid) {
    // Top-most column on Y30 (plan y 180): C_top = T(144 × 102.46 / 36 +
    // 1100) = T(1509.84) = 1509; y_k = 1509 − 51.23 (k + 1): 1406.54,
    // 1355.31, 1304.08, 1252.85, 1201.62, then 1150.39 < 1200: five lines.
    // Entry 1: x = Round(563.748) = 564, line (460, 1407)-(564, 1407); dots
    // (454, Round(1400.54), 466, Round(1412.54)) and (558, .., 570, ..); text
    // at (Round((564 + 460) / 2 + 2), Round(1406.54 − 26)) = (514, 1381), on
    // the second storey 13 above: Round(1393.54) = 1394.
    for (Storey s : {Storey1F, Storey2F}) {
        P p = NewProject(2);
        FillYList(p->RigidityWorksheet[s], 7);
        SetExtents(*p, s, 72, 180);
        const Printed out = Print(s == Storey1F ? SheetRoutine::RigidityPlan1F : SheetRoutine::RigidityPlan2F, *p);
        const Lines dims = Slice(out.body, kRigidityXFrame.size() + kRigidityYFrame.size() + 1, 100);
        EXPECT_EQ(Slice(dims, 0, 4),
                  (Lines{"Line (460,1407)-(564,1407) pen black/1/solid/copy",
                         "Ellipse(454,1401,466,1413) pen black/1/solid/copy brush black/solid",
                         "Ellipse(558,1401,570,1413) pen black/1/solid/copy brush black/solid",
                         std::string("Text (514,") + (s == Storey1F ? "1381" : "1394") +
                             ") \"0.91\" font MS Pゴシック/8/black brush white/solid"}));
        // Entry 5: y 1201.62 → 1202, x 252 → Round(973.572) = 974.
        const Lines lines = Matching(dims, "Line ");
        ASSERT_EQ(lines.size(), 5u) << s;
        EXPECT_EQ(lines[4], "Line (460,1202)-(974,1202) pen black/1/solid/copy");
        // The top-most column on Y34 leaves no room: C_top = 1100.
        SetExtents(*p, s, 72, 36);
        EXPECT_EQ(Print(s == Storey1F ? SheetRoutine::RigidityPlan1F : SheetRoutine::RigidityPlan2F, *p).body.size(),
                  kRigidityXFrame.size() + kRigidityYFrame.size() + 1);
    }
}

TEST(RigidityPlanSheet, YDimensionsSkipNegativeLabelsAndUseTheStoreysOwnColumns) {
    P p = NewProject(2);
    FillYList(p->RigidityWorksheet[Storey2F], 2);
    p->RigidityWorksheet[Storey2F].YLineText[1] = "-0.91";
    SetExtents(*p, Storey1F, 72, 36);   // the building's columns: no room
    SetExtents(*p, Storey2F, 72, 180);  // the storey's own
    const Lines lines = Matching(Print(SheetRoutine::RigidityPlan2F, *p).body, "Line (460,");
    // Entry 2 only: y 1355.31 → 1355, x Round(666.204) = 666.
    EXPECT_EQ(lines, Lines{"Line (460,1355)-(666,1355) pen black/1/solid/copy"});
}

TEST(RigidityPlanSheet, XDimensionsRightOfTheRightMostColumn) {
    // Right-most column at 288: C_right = T(216 × 102.46 / 36 + 460) =
    // T(1074.76) = 1074; u_1 = 1074 + 51.23 × 2 = 1176.46. Line on y 1116
    // (view 1422): v = Round(1502 × 2.846) = Round(4274.692) = 4275. Line from
    // (1176, T(4684)) to (1176, 4275); dots (Round(1170.46), 4678,
    // Round(1182.46), 4690) and around 4275; text at (Round(1163.46),
    // Round((4275 + 4684) / 2 + 2) = Round(4481.5), ties to even) = (1163, 4482).
    // The line on Y0 (view 1566) ends at Round(1646 × 2.846) = Round(4684.516)
    // = 4685 > 4684: skipped.
    P p = NewProject(1);
    TRigidityWorksheet& w = p->RigidityWorksheet[Storey1F];
    w.XLinePx[1] = 1422;
    w.XLineText[1] = "3.64";
    w.XLinePx[2] = 1566;
    w.XLineText[2] = "0";
    SetExtents(*p, Storey1F, 288, 1116);
    const Lines body = Print(SheetRoutine::RigidityPlan1F, *p).body;
    const size_t at = kRigidityXFrame.size() + kRigidityYFrame.size() + 1;
    EXPECT_EQ(Slice(body, at, 100),
              (Lines{"Line (1176,4684)-(1176,4275) pen black/1/solid/copy",
                     "Ellipse(1170,4678,1182,4690) pen black/1/solid/copy brush black/solid",
                     "Ellipse(1170,4269,1182,4281) pen black/1/solid/copy brush black/solid",
                     "Text (1163,4482) \"3.64\" font MS Pゴシック/8/black brush white/solid"}));
    // A column on X19: C_right = T(2406.74) = 2406, u_1 = 2508.46 > 2407.
    SetExtents(*p, Storey1F, 756, 1116);
    EXPECT_EQ(Print(SheetRoutine::RigidityPlan1F, *p).body.size(), at);
}

// A line without stiffness has neither a row nor a dimension line: the
// worksheet lists only the lines whose subtotal is not "0".
TEST(RigidityPlanSheet, ALineOfStiffnessZeroHasNoRowAndNoDimension) {
    P p = NewProject(1);
    auto row = [&](Dir d, int x, int y, const char* sub) {
        WallTable& t = p->wallTable(Storey1F, d);
        TWallTableRow& r = t.row[static_cast<size_t>(++t.count)];
        r[WallCell::X1] = std::to_string(x);
        r[WallCell::Y1] = std::to_string(y);
        r[WallCell::LineStrength] = sub;
        r[WallCell::LineStiffness] = sub;
    };
    // Y lines at x 144 (line 13, K 300) and 216 (line 25, K 0: a full opening).
    row(DirY, 144, 1260, "300");
    row(DirY, 216, 1260, "0");
    Sum(*p, Storey1F, DirY, 13) = 300;
    Sum(*p, Storey1F, DirY, 116) = 300;
    p->Extents.PlanRefLeft = 72;
    p->Extents.PlanRefBottom = 1260;
    SetExtents(*p, Storey1F, 216, 180);
    CalcRigidityLines(*p, Storey1F);
    const Lines body = Print(SheetRoutine::RigidityPlan1F, *p).body;
    // Line 13: x 656, rows by 13 mod 6 = 1; X = 2 × 0.91 = 1.82, Ly·X = 546.
    EXPECT_EQ(Matching(body, "Text (", "/7/"),
              (Lines{"Text (656,1010) \"300\" font MS Pゴシック/7/black brush clear",
                     "Text (656,765) \"1.82\" font MS Pゴシック/7/black brush clear",
                     "Text (656,510) \"546\" font MS Pゴシック/7/black brush clear",
                     "Text (2458,866) \"300\" font MS Pゴシック/7/black brush clear",
                     "Text (2458,358) \"546\" font MS Pゴシック/7/black brush clear"}));
    EXPECT_EQ(Matching(body, "Line (460,"), Lines{"Line (460,1407)-(666,1407) pen black/1/solid/copy"});
}

TEST(RigidityPlanSheet, ADimensionTextThatIsNotANumberStopsTheSheet) {
    P p = NewProject(1);
    FillYList(p->RigidityWorksheet[Storey1F], 1);
    p->RigidityWorksheet[Storey1F].YLineText[1] = "abc";
    SetExtents(*p, Storey1F, 72, 180);
    RecordingPrintRun run(kScale1, 4795);
    SheetContext ctx{*p, {}, NowLocal};
    try {
        PrintSheets(run, {[&](PrintJob& j) { PrintSheet(j, ctx, SheetRoutine::RigidityPlan1F); }});
        ADD_FAILURE() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.text(), "abc");
    }
    ASSERT_EQ(run.jobs().size(), 1u);
    EXPECT_TRUE(run.jobs()[0]->aborted());
    EXPECT_FALSE(run.jobs()[0]->ended());
    EXPECT_TRUE(run.discarded());
}

// ---- the torsional-stiffness plan

const Lines kTorsionXHead = {
    "Line (2600,931)-(3294,931) pen black/1/solid/copy", "Line (2600,1075)-(3294,1075) pen black/1/solid/copy",
    "Line (2600,4760)-(3294,4760) pen black/1/solid/copy",
    "Line (2600,4760)-(2600,931) pen black/1/solid/copy", "Line (2820,4760)-(2820,931) pen black/1/solid/copy",
    "Line (3040,4760)-(3040,931) pen black/1/solid/copy",
    "Line (3294,4760)-(3294,931) pen black/1/solid/copy",
    "Text (2680,992) \"Lx\" font MS Pゴシック/8/black brush white/solid",
    "Text (2870,992) \"Y\" font MS Pゴシック/8/black brush white/solid",
    "Text (3070,992) \"LxY\" font MS Pゴシック/8/black brush white/solid",
    "Line (2870,987)-(2900,987) pen black/2/solid/copy", "Line (3120,984)-(3150,984) pen black/2/solid/copy",
    "Text (3140,964) \"2\" font MS Pゴシック/7/black brush white/solid",
};

Lines TorsionYHead(Storey s) {
    const bool upper = s == Storey2F;
    return {"Line (280,1075)-(280,310) pen black/1/solid/copy",
            "Line (400,1075)-(400,310) pen black/1/solid/copy",
            "Line (2600,1075)-(2600,310) pen black/1/solid/copy",
            "Line (280,310)-(2600,310) pen black/1/solid/copy",
            "Line (280,565)-(2600,565) pen black/1/solid/copy",
            "Line (280,820)-(2600,820) pen black/1/solid/copy",
            "Line (280,1075)-(2600,1075) pen black/1/solid/copy",
            std::string("Text (295,") + (upper ? "948" : "940") + ") \"Ly\" font MS Pゴシック/8/black brush clear",
            "Text (295,675) \"X\" font MS Pゴシック/8/black brush clear",
            "Text (295,388) \"LyX\" font MS Pゴシック/8/black brush clear",
            "Line (290,670)-(320,670) pen black/2/solid/copy",
            std::string("Line (") + (upper ? "320" : "340") + ",380)-(370,380) pen black/2/solid/copy",
            "Text (370,360) \"2\" font MS Pゴシック/7/black brush clear"};
}

TEST(TorsionPlanSheet, XTableInTwoPassesWithNegativeValuesPrinted) {
    // Lines 1 to 4 at y 1008, 1026, 1044, 1062 (odd x 2710 / 2930 / 3150,
    // even 2604 / 2824 / 3044); line 6 has stiffness 0; line 205 at 4680 in
    // the odd columns; the sums at 4716. The Y table has no lines and no sum.
    for (Storey s : {Storey1F, Storey2F}) {
        P p = NewProject(2);
        TTorsionWorksheet& w = p->TorsionWorksheet[s];
        const int k[] = {0, 512, 48, 64, -50};
        for (int i = 1; i <= 4; ++i) {
            Sum(*p, s, DirX, i) = k[i];
            w.XLineDist[static_cast<size_t>(i)] = i / 4.0L;
            w.XLineKdd[static_cast<size_t>(i)] = 10 * k[i];
        }
        w.XLineDist[6] = 1.5L;
        Sum(*p, s, DirX, 205) = 1000;
        w.XLineDist[205] = 3;
        w.XLineKdd[205] = 9000;
        Sum(*p, s, DirX, 206) = 1574;
        w.XLineKdd[206] = 14740;
        const Lines body = Print(s == Storey1F ? SheetRoutine::TorsionPlan1F : SheetRoutine::TorsionPlan2F, *p).body;
        EXPECT_EQ(body, Join({kTorsionXHead,
                              {"Text (2710,1008) \"512\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2604,1026) \"48\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2710,1044) \"64\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2604,1062) \"-50\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2710,4680) \"1000\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2604,4716) \"1574\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2930,1008) \"0.25\" font MS Pゴシック/7/black brush white/solid",
                               "Text (3150,1008) \"5120\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2824,1026) \"0.50\" font MS Pゴシック/7/black brush white/solid",
                               "Text (3044,1026) \"480\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2930,1044) \"0.75\" font MS Pゴシック/7/black brush white/solid",
                               "Text (3150,1044) \"640\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2824,1062) \"1.00\" font MS Pゴシック/7/black brush white/solid",
                               "Text (3044,1062) \"-500\" font MS Pゴシック/7/black brush white/solid",
                               "Text (2930,4680) \"3.00\" font MS Pゴシック/7/black brush white/solid",
                               "Text (3150,4680) \"9000\" font MS Pゴシック/7/black brush white/solid",
                               "Text (3044,4716) \"14740\" font MS Pゴシック/7/black brush white/solid"},
                              TorsionYHead(s)}))
            << s;
    }
}

TEST(TorsionPlanSheet, YTableInTwoPassesWithLine115InTheFirstRows) {
    // Line 1 at x 452 in rows 1010 / 765 / 510, line 6 at 537 in 830 / 575 /
    // 320, line 114 at 2373 in the first rows too, line 115 at 2390 in the
    // first rows (its number would give the last ones); the sums at (2458,
    // 866) and (2458, 358).
    for (Storey s : {Storey1F, Storey2F}) {
        P p = NewProject(2);
        TTorsionWorksheet& w = p->TorsionWorksheet[s];
        for (int i : {1, 6, 114, 115}) {
            Sum(*p, s, DirY, i) = 10 * i;
            w.YLineDist[static_cast<size_t>(i)] = i / 100.0L;
            w.YLineKdd[static_cast<size_t>(i)] = i;
        }
        Sum(*p, s, DirY, 116) = 2360;
        w.YLineKdd[116] = 236;
        const Lines body = Print(s == Storey1F ? SheetRoutine::TorsionPlan1F : SheetRoutine::TorsionPlan2F, *p).body;
        EXPECT_EQ(Slice(body, kTorsionXHead.size(), 100),
                  Join({TorsionYHead(s),
                        {"Text (452,1010) \"10\" font MS Pゴシック/7/black brush clear",
                         "Text (537,830) \"60\" font MS Pゴシック/7/black brush clear",
                         "Text (2373,830) \"1140\" font MS Pゴシック/7/black brush clear",
                         "Text (2390,830) \"1150\" font MS Pゴシック/7/black brush clear",
                         "Text (2458,866) \"2360\" font MS Pゴシック/7/black brush clear",
                         "Text (452,765) \"0.01\" font MS Pゴシック/7/black brush clear",
                         "Text (452,510) \"1\" font MS Pゴシック/7/black brush clear",
                         "Text (537,575) \"0.06\" font MS Pゴシック/7/black brush clear",
                         "Text (537,320) \"6\" font MS Pゴシック/7/black brush clear",
                         "Text (2373,575) \"1.14\" font MS Pゴシック/7/black brush clear",
                         "Text (2373,320) \"114\" font MS Pゴシック/7/black brush clear",
                         "Text (2390,575) \"1.15\" font MS Pゴシック/7/black brush clear",
                         "Text (2390,320) \"115\" font MS Pゴシック/7/black brush clear",
                         "Text (2458,358) \"236\" font MS Pゴシック/7/black brush clear"}}))
            << s;
    }
}

// The dimension lines and labels after both tables (no line sums here, so
// the tables hold only their heads).
Lines TorsionAfterTables(const Printed& out, Storey s) {
    return Slice(out.body, kTorsionXHead.size() + TorsionYHead(s).size(), 1000);
}

// The torsion worksheet of a first storey whose rigidity mark stands at (216,
// 1188), top-most column at plan y 108 and right-most at x 288: Y entry 0 at
// x 144 on view row 378 (108 + 306 − 36), label at (172, 365); X entry 0 on
// view y 1422 at x 324 (288 + 36), label at (311, 1464).
P TorsionExample(Storey s) {
    P p = NewProject(2);
    SetExtents(*p, s, 288, 108);
    p->res(s, DirX).RigidityMark = 216;
    p->res(s, DirY).RigidityMark = 1188;
    TTorsionWorksheet& w = p->TorsionWorksheet[s];
    w.YLinePx[0] = 144;
    w.YRowPx[0] = 378;
    w.YMarkPx[0] = 172;
    w.YTextPx[0] = 365;
    w.YLineText[0] = "2.00";
    w.XColPx[0] = 324;
    w.XLinePx[0] = 1422;
    w.XTextPx[0] = 311;
    w.XMarkPx[0] = 1464;
    w.XLineText[0] = "1.82";
    return p;
}

TEST(TorsionPlanSheet, DimensionLinesRoundedOnceFromUnroundedDevicePlaces) {
    // s = 1.4. RX = 871.116 × 1.4 = 1219.5624, RY = 4481.048 × 1.4 =
    // 6273.4672. Y entry: AX = 666.204 × 1.4 = 932.6856, AY = (71 × 2.846 +
    // 1100) × 1.4 = 1822.8924 (T = T(1304.92 × 1.4) = 1826 ≥ AY). Dots of 6 s
    // = 8.4 around the unrounded places: Round(1211.1624) = 1211 where
    // Round(RX) − T(8.4) would give 1212. Label at (Round(745.892 × 1.4),
    // Round(1264.79 × 1.4)) = (1044, 1771).
    // X entry: BX = 1178.484 × 1.4 = 1649.8776 (R = T(1074.76 × 1.4) = 1504),
    // BY = (1115 × 2.846 + 1100) × 1.4 = 5982.606; label at
    // (Round(1141.486 × 1.4), Round(4392.544 × 1.4)) = (1598, 6150).
    P p = TorsionExample(Storey1F);
    const Lines dims = TorsionAfterTables(Print(SheetRoutine::TorsionPlan1F, *p, kScale14), Storey1F);
    EXPECT_EQ(Slice(dims, 0, 8),
              (Lines{"Line (1220,1823)-(933,1823) pen black/1/solid/copy",
                     "Ellipse(1211,1814,1228,1831) pen black/1/solid/copy brush black/solid",
                     "Ellipse(924,1814,941,1831) pen black/1/solid/copy brush black/solid",
                     "Text (1044,1771) \"2.00\" font MS Pゴシック/8/black brush white/solid",
                     "Line (1650,6273)-(1650,5983) pen black/1/solid/copy",
                     "Ellipse(1641,6265,1658,6282) pen black/1/solid/copy brush black/solid",
                     "Ellipse(1641,5974,1658,5991) pen black/1/solid/copy brush black/solid",
                     "Text (1598,6150) \"1.82\" font MS Pゴシック/8/black brush white/solid"}));
}

TEST(TorsionPlanSheet, SecondStoreyPlacesLinesAndMarks3UnitsFurtherRight) {
    // x origin 259.38 for the lines and marks: RX = 874.116 × 1.4 =
    // 1223.7624, AX = 669.204 × 1.4 = 936.8856, BX = 1181.484 × 1.4 =
    // 1654.0776; labels keep 256.38 (1044, 1598). The gravity mark (180,
    // 1494) maps like a dimension line: GX = 771.66 × 1.4 = 1080.324, GY =
    // (1187 × 2.846 + 1100) × 1.4 = 6269.4828.
    P p = TorsionExample(Storey2F);
    p->res(Storey2F, DirX).GravityMark = 180;
    p->res(Storey2F, DirY).GravityMark = 1494;
    const Lines after = TorsionAfterTables(Print(SheetRoutine::TorsionPlan2F, *p, kScale14), Storey2F);
    EXPECT_EQ(after, (Lines{
                         "Line (1224,1823)-(937,1823) pen black/1/solid/copy",
                         "Ellipse(1215,1814,1232,1831) pen black/1/solid/copy brush black/solid",
                         "Ellipse(928,1814,945,1831) pen black/1/solid/copy brush black/solid",
                         "Text (1044,1771) \"2.00\" font MS Pゴシック/8/black brush white/solid",
                         "Line (1654,6273)-(1654,5983) pen black/1/solid/copy",
                         "Ellipse(1646,6265,1662,6282) pen black/1/solid/copy brush black/solid",
                         "Ellipse(1646,5974,1662,5991) pen black/1/solid/copy brush black/solid",
                         "Text (1598,6150) \"1.82\" font MS Pゴシック/8/black brush white/solid",
                         "Ellipse(1196,6245,1252,6301) pen black/4/solid/copy brush clear",
                         "Ellipse(1210,6259,1238,6287) pen black/4/solid/copy brush clear",
                         "Line (1189,6273)-(1259,6273) pen black/4/solid/copy",
                         "Line (1224,6238)-(1224,6308) pen black/4/solid/copy",
                         "Text (1196,6189) \"剛\" font MS Pゴシック/8/black brush clear",
                         "Ellipse(1059,6248,1101,6290) pen black/4/solid/copy brush clear",
                         "Line (1045,6269)-(1115,6269) pen black/4/solid/copy",
                         "Line (1080,6234)-(1080,6304) pen black/4/solid/copy",
                         "Text (1052,6311) \"重\" font MS Pゴシック/8/black brush clear",
                     }));
}

TEST(TorsionPlanSheet, MarksOfRigidityAndGravity) {
    // s = 1.4, first storey: RX 1219.5624, RY 6273.4672; circles of 20 s =
    // 28 and 10 s = 14, arms of 25 s = 35, "剛" 60 s = 84 above and 28 left.
    // Gravity (180, 1494 in view coordinates): GX = 768.66 × 1.4 = 1076.124,
    // GY = (1494 × 2.846 + 226) × 1.4 = 6269.0936; circle of 15 s = 21, "重"
    // 30 s = 42 below.
    P p = NewProject(1);
    p->res(Storey1F, DirX).RigidityMark = 216;
    p->res(Storey1F, DirY).RigidityMark = 1188;
    p->res(Storey1F, DirX).GravityMark = 180;
    p->res(Storey1F, DirY).GravityMark = 1494;
    EXPECT_EQ(TorsionAfterTables(Print(SheetRoutine::TorsionPlan1F, *p, kScale14), Storey1F),
              (Lines{"Ellipse(1192,6245,1248,6301) pen black/4/solid/copy brush clear",
                     "Ellipse(1206,6259,1234,6287) pen black/4/solid/copy brush clear",
                     "Line (1185,6273)-(1255,6273) pen black/4/solid/copy",
                     "Line (1220,6238)-(1220,6308) pen black/4/solid/copy",
                     "Text (1192,6189) \"剛\" font MS Pゴシック/8/black brush clear",
                     "Ellipse(1055,6248,1097,6290) pen black/4/solid/copy brush clear",
                     "Line (1041,6269)-(1111,6269) pen black/4/solid/copy",
                     "Line (1076,6234)-(1076,6304) pen black/4/solid/copy",
                     "Text (1048,6311) \"重\" font MS Pゴシック/8/black brush clear"}));
}

TEST(TorsionPlanSheet, StoreyWithoutYWallsHasNoMarksAndStillItsXTable) {
    // The calculation leaves both marks at 0 when a direction has no walls.
    P p = NewProject(1);
    Sum(*p, Storey1F, DirX, 205) = 1000;
    Sum(*p, Storey1F, DirX, 206) = 1000;
    p->TorsionWorksheet[Storey1F].XLinePx[0] = 1566;
    p->TorsionWorksheet[Storey1F].XColPx[0] = 108;
    p->TorsionWorksheet[Storey1F].XLineText[0] = "1.00";
    SetExtents(*p, Storey1F, 72, 1260);
    const Lines body = Print(SheetRoutine::TorsionPlan1F, *p).body;
    EXPECT_TRUE(Has(body, "Text (2710,4680) \"1000\" font MS Pゴシック/7/black brush white/solid"));
    EXPECT_TRUE(Has(body, "Text (2604,4716) \"1000\" font MS Pゴシック/7/black brush white/solid"));
    // Its X dimension line still runs from the unplaced centre, page y 0 ×
    // 2.846 + 1100, to the line on Y0, (1566 − 307) × 2.846 + 1100 = 4683.114,
    // at x 108 × 2.846 + 256.38 = 563.748.
    EXPECT_EQ(Matching(body, "Line (564,1100)-(564,4683) pen ", "/1").size(), 1u);
    EXPECT_TRUE(Matching(body, "Ellipse", "/4/").empty());
    EXPECT_TRUE(Matching(body, "Text", "剛").empty());
    EXPECT_TRUE(Matching(body, "Text", "重").empty());
}

TEST(TorsionPlanSheet, WhichDimensionEntriesAreDrawn) {
    // s = 1.0. Y entry k of a list that starts one module above the top-most
    // column, view row minY + 270 − 18 k, stands at page y (row − 307) ×
    // 2.846 + 1100: with minY 90 only row 360 (1250.84) is at least 1200 (342
    // gives 1199.61); with minY 108 rows 378 and 360.
    for (int minY : {90, 108}) {
        P p = NewProject(1);
        SetExtents(*p, Storey1F, 72, minY);
        p->res(Storey1F, DirX).RigidityMark = 216;
        p->res(Storey1F, DirY).RigidityMark = 1188;
        TTorsionWorksheet& w = p->TorsionWorksheet[Storey1F];
        for (size_t k = 0; k < 4; ++k) {
            w.YLinePx[k] = static_cast<int32_t>(108 + 36 * k);
            w.YRowPx[k] = minY + 270 - 18 * static_cast<int32_t>(k);
            w.YLineText[k] = "1.00";
        }
        const Lines lines = Matching(Print(SheetRoutine::TorsionPlan1F, *p).body, "Line (871,", "/1");  // RX 871.116
        EXPECT_EQ(lines.size(), minY == 90 ? 1u : 2u) << minY;
    }
    // A label "0.00" (a line through the centre of rigidity) draws nothing;
    // an X line on Y34 (view 342: page y 1199.61) and a column on X19 (plan x
    // 756: page x 2407.956) neither. The one entry drawn: column x 324, y 1422.
    P p = NewProject(1);
    SetExtents(*p, Storey1F, 288, 108);
    p->res(Storey1F, DirX).RigidityMark = 216;
    p->res(Storey1F, DirY).RigidityMark = 1188;
    TTorsionWorksheet& w = p->TorsionWorksheet[Storey1F];
    w.YLinePx[0] = 144;
    w.YRowPx[0] = 378;
    w.YLineText[0] = "0.00";
    const int32_t cols[] = {324, 324, 756, 324}, ys[] = {342, 1422, 1422, 1440};
    const char* texts[] = {"5.00", "1.82", "1.82", "0.00"};
    for (size_t k = 0; k < 4; ++k) {
        w.XColPx[k] = cols[k];
        w.XLinePx[k] = ys[k];
        w.XLineText[k] = texts[k];
    }
    // BX = 324 × 2.846 + 256.38 = 1178.484, BY = 1115 × 2.846 + 1100 = 4273.29,
    // RY = 4481.048.
    const Lines body = Print(SheetRoutine::TorsionPlan1F, *p).body;
    EXPECT_EQ(Matching(body, "Line (", "/1"), Join({Matching(kTorsionXHead, "Line", "/1"),
                                                    Matching(TorsionYHead(Storey1F), "Line", "/1"),
                                                    {"Line (1178,4481)-(1178,4273) pen black/1/solid/copy"}}));
}

// ---- the golden projects

// The sums of the stiffness tables and the distance labels of the golden
// projects (their working: two_storey_finished.tables.md and
// one_storey_finished.tables.md), at s = 1.4: X sum at (T(2604 s),
// T(4716 s)) = (3645, 6602), Y sum at (T(2458 s), T(866 s)) = (3441, 1212).
TEST(RigidityPlanSheet, GoldenProjects) {
    const P two = test::Calculated("two_storey_finished");
    const P one = test::Calculated("one_storey_finished");
    // Rigidity: the X label of line y1116, 3.64 m from Y0, right of the
    // building: first storey C_right = T(1074.76 × 1.4) = 1504 (columns of both
    // storeys reach x 288), u = 1504 + 143.444 = 1647.444; second storey
    // C_right = T(869.84 × 1.4) = 1217, u = 1360.444; label x Round(u − 18.2)
    // = 1629 / 1342, y Round((Round(1502 × 2.846 × 1.4) + 6557) / 2 + 2) =
    // Round((5985 + 6557) / 2 + 2) = 6273. The Y label of line x216, 3.64 m
    // from X0 (the first storey): C_top = T(4173.8 × 1.4) = 5843, y =
    // 5843 − 143.444 = 5699.556, x = Round(871.116 × 1.4) = 1220: at
    // (Round((1220 + 644) / 2 + 2), Round(5699.556 − 36.4)) = (934, 5663).
    // One storey (columns to x 216, y 1152): X label of y1152, 2.73 m, at
    // (1342, Round((6128 + 6557) / 2 + 2) = Round(6344.5) = 6344), and the Y
    // label of x144, 1.82 m: C_top = T(4276.26 × 1.4) = 5986, y = 5842.556, x =
    // Round(666.204 × 1.4) = 933, at (Round(790.5) = 790, Round(5806.156) = 5806).
    const struct {
        const Project& p;
        SheetRoutine rigidity, torsion;
        const char* rigidityTitle;
        const char* torsionTitle;
        const char* xSum;
        const char* ySum;
        std::vector<std::string> labels;
    } sheets[] = {
        {*two, SheetRoutine::RigidityPlan1F, SheetRoutine::TorsionPlan1F, "1階剛心算定伏図（雪なし) ", "1階ねじり剛性伏図（雪なし) ", "8327",
         "3111", {"Text (1629,6273) \"3.64\" font MS Pゴシック/8/black brush white/solid",
                  "Text (934,5663) \"3.64\" font MS Pゴシック/8/black brush white/solid"}},
        {*two, SheetRoutine::RigidityPlan2F, SheetRoutine::TorsionPlan2F, "2階剛心算定伏図（雪なし) ", "2階ねじり剛性伏図（雪なし) ", "2516",
         "2037", {"Text (1342,6273) \"3.64\" font MS Pゴシック/8/black brush white/solid"}},
        {*one, SheetRoutine::RigidityPlan1F, SheetRoutine::TorsionPlan1F, "1階剛心算定伏図（雪なし) ", "1階ねじり剛性伏図（雪なし) ", "2751",
         "2096", {"Text (1342,6344) \"2.73\" font MS Pゴシック/8/black brush white/solid",
                  "Text (790,5806) \"1.82\" font MS Pゴシック/8/black brush white/solid"}},
    };
    for (const auto& k : sheets) {
        for (bool torsion : {false, true}) {
            RecordingPrintJob job;
            SheetContext ctx{k.p, {}, NowLocal};
            PrintSheet(job, ctx, torsion ? k.torsion : k.rigidity);
            EXPECT_EQ(job.pageStarts().size(), 1u);
            Lines all;
            for (const Call& c : job.recording().calls())
                if (c.op == Op::Text) all.push_back(test::Describe(c, kShown));
            const std::string title = torsion ? k.torsionTitle : k.rigidityTitle;
            EXPECT_TRUE(Has(all, "Text (364,252) \"" + title + "\" font MS Pゴシック/12/black brush clear")) << title;
            const std::string on =
                torsion ? "\" font MS Pゴシック/7/black brush white/solid" : "\" font MS Pゴシック/7/black brush clear";
            EXPECT_TRUE(Has(all, "Text (3645,6602) \"" + std::string(k.xSum) + on)) << title;
            EXPECT_TRUE(Has(all, "Text (3441,1212) \"" + std::string(k.ySum) + "\" font MS Pゴシック/7/black brush clear"))
                << title;
            if (!torsion) {
                for (const std::string& l : k.labels) EXPECT_TRUE(Has(all, l)) << title << " " << l;
            }
        }
    }
}

}  // namespace
}  // namespace rk
