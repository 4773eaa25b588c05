// What the eccentricity views draw over their frames, recorded call by call.
// Every position is worked out by hand in the comments beside it: a plan
// point (x, y) stands at (x, y + 306) on the views.
#include "core/draw/eccentricity_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/eccentricity_frames.h"
#include "core/results/gravity.h"
#include "core/results/rigidity.h"
#include "recorded_calls.h"
#include "test_helpers.h"

namespace rk {
namespace {

using Lines = std::vector<std::string>;
using P = std::unique_ptr<Project>;
using test::AddColumn;
using test::AddLineRow;
using test::NewProject;
using test::Sum;

// What these tests show of a call: lines with their pen, figures with pen
// and brush, texts with size, colour and background (the brush). Not the
// font's face, nor the colour of a clear brush.
const test::Shown kShown{.penStyle = test::StyleShown::Name, .clearBrushColor = false, .fontName = false};

// What `draw` records when a view's paint reaches it: the canvas as the
// paint starts, after the view's frame.
Lines Paint(void (*frame)(Canvas&), const std::function<void(Canvas&)>& draw) {
    RecordingCanvas c;
    BeginEccentricityView(c);
    frame(c);
    c.clear();
    draw(c);
    return test::Described(c, kShown);
}

// Dimension lines drawn: horizontal (above the plan) and vertical (right of it).
struct DimCount {
    int rows = 0, cols = 0;
};
DimCount Dimensions(const Lines& calls) {
    DimCount n;
    for (const std::string& l : calls) {
        if (l.rfind("Line ", 0) != 0 || l.find(" pen black/1") == std::string::npos) continue;
        int x1, y1, x2, y2;
        std::sscanf(l.c_str(), "Line (%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2);
        (y1 == y2 ? n.rows : n.cols) += 1;
    }
    return n;
}

// The rigidity chain of a storey over the line sums and table rows given.
void RunChain(Project& p, Storey s) {
    CalcRigidityLines(p, s);
    CalcRigidityCentre(p, s);
    CalcTorsion(p, s);
}

// The worked example at module 910, as the chain left it: X lines at plan y
// 1260 (line 205) and 1116 (line 181) with K 1000 each, Y lines at x 72
// (line 1, K 600) and 288 (line 37, K 1200), one column at (288, 540).
//   Distances 0.00 / 3.64 (X) and 0.00 / 5.46 (Y); moments 3640 and 6552;
//   Ys 1.82, Xs 3.64, rigidity mark (216, 1188), on the view y 1494.
//   Torsion: X d 1.82 each, K·d² 3312 + 3312 = 6624; Y d 3.64 and 1.82,
//   K·d² 7949.76 + 3974.88 = 11924.64 (second storey 7950 + 3975 = 11925).
//   Gravity: Xg 2.73, Yg 1.82 with both strength totals above 0, so the
//   mark lies at (72 + 2.73 x 36 / 0.91, 1566 - 1.82 x 36 / 0.91) = (180, 1494).
P WorkedExample(Storey s) {
    P p = NewProject(s == Storey1F ? 1 : 2);
    AddColumn(*p, s, 288, 540);
    CalcPlanExtents(*p);
    Sum(*p, s, DirX, 205) = 1000;
    Sum(*p, s, DirX, 181) = 1000;
    Sum(*p, s, DirX, 206) = 2000;
    Sum(*p, s, DirY, 1) = 600;
    Sum(*p, s, DirY, 37) = 1200;
    Sum(*p, s, DirY, 116) = 1800;
    AddLineRow(*p, s, DirX, 72, 1116);
    AddLineRow(*p, s, DirX, 72, 1260);
    AddLineRow(*p, s, DirY, 72, 1260);
    AddLineRow(*p, s, DirY, 288, 1260);
    RunChain(*p, s);
    p->LineStrength[s][DirX][206] = 9.5L;
    p->LineStrength[s][DirY][116] = 7.25L;
    p->res(s, DirX).Gravity = 2.73L;
    p->res(s, DirY).Gravity = 1.82L;
    PlaceGravityMark(*p, s);
    return p;
}

Lines RigidityTables(const Project& p, Storey s) {
    return Paint(DrawRigidityFrame, [&](Canvas& c) { DrawRigidityTables(c, p, s); });
}

Lines TorsionPart(const Project& p, Storey s) {
    return Paint(DrawTorsionFrame, [&](Canvas& c) {
        DrawRigidityMark(c, p, s);
        DrawTorsionTables(c, p, s);
        DrawGravityMark(c, p, s);
    });
}

TEST(EccentricityViews, WallsAndOpeningsByDirectionCodeAndPlace) {
    struct Case {
        const char* name;
        Dir d;
        bool opening;
        TPlanSegment seg;
        Lines calls;
    };
    const Case cases[] = {
        {"outer X wall from x 72 to 252 on y 1260: bar 3 px in from each end, 2 px each side of y 1566",
         DirX, false, {72, 1260, 252, 1260, 1, 0, 0},
         {"Rectangle(75,1568,249,1564) pen teal/1/solid/copy brush teal/solid"}},
        {"Y partition from y 1260 up to 1116 on x 288: bar 2 px each side, 3 px in from each end",
         DirY, false, {288, 1260, 288, 1116, 2, 0, 0},
         {"Rectangle(290,1563,286,1425) pen purple/1/solid/copy brush purple/solid"}},
        {"Y door-type partition opening at x 360 from y 900 to 828: middle of 1203 and 1137 is 1170",
         DirY, true, {360, 900, 360, 828, 4, 0, 0},
         {"Line (360,1203)-(360,1137) pen purple/2/solid/copy", "Line (356,1168)-(364,1168) pen purple/2/solid/copy",
          "Line (356,1173)-(364,1173) pen purple/2/solid/copy"}},
        {"X window-type outer opening from x 108 to 180 on y 1116: one tick at x 144",
         DirX, true, {108, 1116, 180, 1116, 1, 0, 0},
         {"Line (111,1422)-(177,1422) pen teal/2/solid/copy", "Line (144,1426)-(144,1418) pen teal/2/solid/copy"}},
        {"X door-type outer opening from x 396 to 468 on y 540: ticks at x 430 and 435",
         DirX, true, {396, 540, 468, 540, 2, 0, 0},
         {"Line (399,846)-(465,846) pen teal/2/solid/copy", "Line (430,850)-(430,842) pen teal/2/solid/copy",
          "Line (435,850)-(435,842) pen teal/2/solid/copy"}},
        {"Y window-type partition opening at x 756 from y 576 to 540: tick at y 864",
         DirY, true, {756, 576, 756, 540, 3, 0, 0},
         {"Line (756,879)-(756,849) pen purple/2/solid/copy", "Line (752,864)-(760,864) pen purple/2/solid/copy"}},
        {"partition full opening", DirX, true, {72, 1260, 144, 1260, 5, 0, 0}, {}},
        {"outer full opening", DirY, true, {72, 1260, 72, 1188, 6, 0, 0}, {}},
        {"wall starting left of X0", DirX, false, {36, 1260, 108, 1260, 1, 0, 0}, {}},
        {"wall ending right of X19", DirX, false, {720, 1260, 792, 1260, 1, 0, 0}, {}},
        {"opening right of X19", DirY, true, {774, 1260, 774, 1188, 1, 0, 0}, {}},
        {"wall of another code", DirX, false, {72, 1260, 144, 1260, 3, 0, 0}, {}},
    };
    for (const Case& k : cases)
        for (Storey s : {Storey1F, Storey2F}) {
            P p = NewProject(2);
            LineRegister100& reg = k.opening ? p->plan(s).Openings[k.d] : p->plan(s).Walls[k.d];
            reg[++reg.count] = k.seg;
            // Both views of the storey draw the same; the other storey nothing.
            for (auto frame : {DrawRigidityFrame, DrawTorsionFrame}) {
                EXPECT_EQ(Paint(frame, [&](Canvas& c) { DrawWallsOpenings(c, *p, s, k.d); }), k.calls)
                    << k.name << " storey " << s + 1;
                const Storey other = s == Storey1F ? Storey2F : Storey1F;
                EXPECT_EQ(Paint(frame, [&](Canvas& c) { DrawWallsOpenings(c, *p, other, k.d); }), Lines{});
                const Dir across = k.d == DirX ? DirY : DirX;
                EXPECT_EQ(Paint(frame, [&](Canvas& c) { DrawWallsOpenings(c, *p, s, across); }), Lines{});
            }
        }
}

TEST(EccentricityViews, RigidityViewOfTheWorkedExample) {
    P p = WorkedExample(Storey1F);
    const Lines expected = {
        // X table (lines 181 and 205 are odd: distance at 904, moment at 982;
        // view y 6i + 336), transparent.
        "Text (904,1422) \"3.64\" font 9/black brush clear",
        "Text (982,1422) \"3640\" font 9/black brush clear",
        "Text (904,1566) \"0.00\" font 9/black brush clear",
        "Text (982,1566) \"0\" font 9/black brush clear",
        "Text (982,1584) \"3640\" font 9/black brush clear",
        // Y table at the lines' x, row k = (6 - 37 mod 6) mod 6 = 5 (and 5
        // for line 1): distance at 129 + 55, moment at 45 + 55.
        "Text (72,184) \"0.00\" font 9/black brush clear",
        "Text (72,100) \"0\" font 9/black brush clear",
        "Text (288,184) \"5.46\" font 9/black brush clear",
        "Text (288,100) \"6552\" font 9/black brush clear",
        "Text (822,56) \"6552\" font 9/black brush clear",
        // The Y dimension of line x 288 on the first row, 36 px above the
        // top-most column (540 + 306 - 36 = 810); label at ((288 + 72) / 2 + 2, 810 - 4).
        "Line (72,810)-(288,810) pen black/1/solid/copy",
        "Ellipse(69,807,75,813) pen black/1/solid/copy brush black/solid",
        "Ellipse(285,807,291,813) pen black/1/solid/copy brush black/solid",
        "Text (182,806) \"5.46\" font 9/black brush silver/solid",
        // The X dimension of line y 1422 in the first column, 36 px right of
        // the right-most column (288 + 36); label at (324 - 18, (1422 + 1566) / 2 + 2).
        "Line (324,1566)-(324,1422) pen black/1/solid/copy",
        "Ellipse(321,1563,327,1569) pen black/1/solid/copy brush black/solid",
        "Ellipse(321,1419,327,1425) pen black/1/solid/copy brush black/solid",
        "Text (306,1496) \"3.64\" font 9/black brush silver/solid",
        // Stiffness columns, transparent: X at 824 for odd lines, total at
        // (796, 1584); Y at 213 + 55, total at (822, 213).
        "Text (824,1422) \"1000\" font 9/black brush clear",
        "Text (824,1566) \"1000\" font 9/black brush clear",
        "Text (796,1584) \"2000\" font 9/black brush clear",
        "Text (72,268) \"600\" font 9/black brush clear",
        "Text (288,268) \"1200\" font 9/black brush clear",
        "Text (822,213) \"1800\" font 9/black brush clear",
    };
    EXPECT_EQ(RigidityTables(*p, Storey1F), expected);
}

TEST(EccentricityViews, TorsionViewOfTheWorkedExample) {
    P p = WorkedExample(Storey1F);
    const Lines expected = {
        // Rigidity mark at (216, 1188 + 306), radius 5; "剛" at (216 - 5, 1494 - 18).
        "Ellipse(211,1489,221,1499) pen red/1/solid/copy brush red/solid",
        "Text (211,1476) \"剛\" font 10/red brush silver/solid",
        // X table on silver: K at 828, d at 904, K·d² at 982 (odd lines).
        "Text (828,1422) \"1000\" font 9/black brush silver/solid",
        "Text (904,1422) \"1.82\" font 9/black brush silver/solid",
        "Text (982,1422) \"3312\" font 9/black brush silver/solid",
        "Text (828,1566) \"1000\" font 9/black brush silver/solid",
        "Text (904,1566) \"1.82\" font 9/black brush silver/solid",
        "Text (982,1566) \"3312\" font 9/black brush silver/solid",
        "Text (796,1584) \"2000\" font 9/black brush silver/solid",
        "Text (950,1584) \"6624\" font 9/black brush silver/solid",
        // Y table, row 5: K·d² at 100, d at 184, K at 268; K·d² shown whole.
        "Text (72,100) \"7950\" font 9/black brush silver/solid",
        "Text (72,184) \"3.64\" font 9/black brush silver/solid",
        "Text (72,268) \"600\" font 9/black brush silver/solid",
        "Text (288,100) \"3975\" font 9/black brush silver/solid",
        "Text (288,184) \"1.82\" font 9/black brush silver/solid",
        "Text (288,268) \"1200\" font 9/black brush silver/solid",
        "Text (822,56) \"11925\" font 9/black brush silver/solid",
        "Text (822,224) \"1800\" font 9/black brush silver/solid",
        // Y dimensions from the rigidity mark's x 216, rows 540 + 306 - 36 - 18n:
        // x 72 (|72 - 144 - 72| = 144 px = 3.64) on 810, label at
        // ((72 + 216) / 2 - 8, 810 - 5); x 288 (1.82) on 792, label at (244, 787).
        "Line (216,810)-(72,810) pen black/1/solid/copy",
        "Ellipse(213,807,219,813) pen black/1/solid/copy brush black/solid",
        "Ellipse(69,807,75,813) pen black/1/solid/copy brush black/solid",
        "Text (136,805) \"3.64\" font 9/black brush silver/solid",
        "Line (216,792)-(288,792) pen black/1/solid/copy",
        "Ellipse(213,789,219,795) pen black/1/solid/copy brush black/solid",
        "Ellipse(285,789,291,795) pen black/1/solid/copy brush black/solid",
        "Text (244,787) \"1.82\" font 9/black brush silver/solid",
        // X dimensions from the mark's y 1494, columns 288 + 36 + 18n: y 1422
        // (72 px = 1.82) on 324, label at (324 - 13, (1422 + 1494) / 2 + 6);
        // y 1566 on 342, label at (329, (1566 + 1494) / 2 + 6).
        "Line (324,1494)-(324,1422) pen black/1/solid/copy",
        "Ellipse(321,1491,327,1497) pen black/1/solid/copy brush black/solid",
        "Ellipse(321,1419,327,1425) pen black/1/solid/copy brush black/solid",
        "Text (311,1464) \"1.82\" font 9/black brush silver/solid",
        "Line (342,1494)-(342,1566) pen black/1/solid/copy",
        "Ellipse(339,1491,345,1497) pen black/1/solid/copy brush black/solid",
        "Ellipse(339,1563,345,1569) pen black/1/solid/copy brush black/solid",
        "Text (329,1536) \"1.82\" font 9/black brush silver/solid",
        // Gravity mark at (180, 1494); "重" below it at (180 - 5, 1494 + 7).
        "Ellipse(175,1489,185,1499) pen black/1/solid/copy brush black/solid",
        "Text (175,1501) \"重\" font 10/black brush silver/solid",
    };
    EXPECT_EQ(TorsionPart(*p, Storey1F), expected);
}

// The second storey's rigidity view differs from the first only in its
// opaque table texts, the place of the Ly·X total and the X labels 13 px
// left of their column; its torsion view shows the same texts (the Y K·d²
// are stored whole, but shown whole on both).
TEST(EccentricityViews, SecondStoreyDifferencesFromTheFirst) {
    P first = WorkedExample(Storey1F);
    P second = WorkedExample(Storey2F);
    Lines expected = RigidityTables(*first, Storey1F);
    ASSERT_GE(expected.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const std::string clear = " brush clear";
        const size_t at = expected[i].rfind(clear);
        ASSERT_NE(at, std::string::npos) << expected[i];
        expected[i].replace(at, clear.size(), " brush silver/solid");
    }
    ASSERT_EQ(expected[9], "Text (822,56) \"6552\" font 9/black brush silver/solid");
    expected[9] = "Text (822,45) \"6552\" font 9/black brush silver/solid";
    ASSERT_EQ(expected[17], "Text (306,1496) \"3.64\" font 9/black brush silver/solid");
    expected[17] = "Text (311,1496) \"3.64\" font 9/black brush silver/solid";
    EXPECT_EQ(RigidityTables(*second, Storey2F), expected);
    EXPECT_EQ(TorsionPart(*second, Storey2F), TorsionPart(*first, Storey1F));
}

// The thresholds of the dimension lines by storey. Columns at (288, 36): the
// top-most column on the top grid line. Y lines at x 72, 288 and 432 give the
// rows 36 + 306 - 18n - 18 = 306, 288, 270 (the first for the line at x 288);
// X lines on the top grid line (view y 342) and on Y0.
//   First storey: row 306 > 294 drawn, 288 not; the X line at 342 is not > 342.
//   Second storey: no row reaches 342; the X line at 342 is drawn.
// The torsion rows start at 36 + 306 - 36 = 306 < 342: none on either storey.
TEST(EccentricityViews, TopMostColumnOnTheTopGridLine) {
    for (Storey s : {Storey1F, Storey2F}) {
        P p = NewProject(s == Storey1F ? 1 : 2);
        AddColumn(*p, s, 288, 36);
        CalcPlanExtents(*p);
        Sum(*p, s, DirX, 1) = 500;
        Sum(*p, s, DirX, 205) = 1000;
        Sum(*p, s, DirX, 206) = 1500;
        for (int i : {1, 37, 61}) Sum(*p, s, DirY, i) = 400;
        Sum(*p, s, DirY, 116) = 1200;
        AddLineRow(*p, s, DirX, 72, 36);
        AddLineRow(*p, s, DirX, 72, 1260);
        for (int x : {72, 288, 432}) AddLineRow(*p, s, DirY, x, 1260);
        RunChain(*p, s);
        const Lines rigidity = RigidityTables(*p, s);
        const DimCount dims = Dimensions(rigidity);
        if (s == Storey1F) {
            EXPECT_EQ(dims.rows, 1);
            EXPECT_EQ(dims.cols, 0);
            EXPECT_NE(std::find(rigidity.begin(), rigidity.end(), "Line (72,306)-(288,306) pen black/1/solid/copy"),
                      rigidity.end());
        } else {
            EXPECT_EQ(dims.rows, 0);
            EXPECT_EQ(dims.cols, 1);
            // Line 1 lies (1260 - 36) x 0.91 / 36 = 30.94 m from Y0; label at
            // (324 - 13, (342 + 1566) / 2 + 2).
            EXPECT_NE(std::find(rigidity.begin(), rigidity.end(), "Line (324,1566)-(324,342) pen black/1/solid/copy"),
                      rigidity.end());
            EXPECT_NE(std::find(rigidity.begin(), rigidity.end(),
                                "Text (311,956) \"30.94\" font 9/black brush silver/solid"),
                      rigidity.end());
        }
        EXPECT_EQ(Dimensions(TorsionPart(*p, s)).rows, 0) << "storey " << s + 1;
    }
}

// The right-most column on X19 puts the first X dimension column at 792 on
// the rigidity view (not < 792) and at 828 on the torsion view (> 756).
TEST(EccentricityViews, RightMostColumnOnX19DrawsNoXDimensions) {
    P p = NewProject(1);
    AddColumn(*p, Storey1F, 756, 540);
    CalcPlanExtents(*p);
    Sum(*p, Storey1F, DirX, 181) = 1000;
    Sum(*p, Storey1F, DirX, 205) = 1000;
    Sum(*p, Storey1F, DirX, 206) = 2000;
    Sum(*p, Storey1F, DirY, 1) = 600;
    Sum(*p, Storey1F, DirY, 37) = 1200;
    Sum(*p, Storey1F, DirY, 116) = 1800;
    AddLineRow(*p, Storey1F, DirX, 72, 1116);
    AddLineRow(*p, Storey1F, DirX, 72, 1260);
    AddLineRow(*p, Storey1F, DirY, 72, 1260);
    AddLineRow(*p, Storey1F, DirY, 288, 1260);
    RunChain(*p, Storey1F);
    const DimCount rigidity = Dimensions(RigidityTables(*p, Storey1F));
    const DimCount torsion = Dimensions(TorsionPart(*p, Storey1F));
    EXPECT_EQ(rigidity.cols, 0);
    EXPECT_EQ(rigidity.rows, 1);
    EXPECT_EQ(torsion.cols, 0);
    EXPECT_EQ(torsion.rows, 2);
}

// Line 115 (x 756) takes the first row of each band. Y lines at x 72 (K 300)
// and 756 (K 500), one X line on Y0 (K 1000).
//   Rigidity: 684 px x 0.91 / 36 = 17.29 m, moment 500 x 17.29 = 8645, shown
//   at (756, 129) and (756, 45), its stiffness at (756, 279).
//   Torsion: Xs = 8645 / 800 = 10.81; d = 17.29 - 10.81 = 6.48;
//   K·d² = 500 x 41.9904 = 20995.2, shown 20995 at (756, 45), d at (756, 129),
//   K at (756, 213).
TEST(EccentricityViews, LineOnX19TakesTheFirstRowOfEachBand) {
    P p = NewProject(1);
    AddColumn(*p, Storey1F, 756, 540);
    CalcPlanExtents(*p);
    Sum(*p, Storey1F, DirX, 205) = 1000;
    Sum(*p, Storey1F, DirX, 206) = 1000;
    Sum(*p, Storey1F, DirY, 1) = 300;
    Sum(*p, Storey1F, DirY, 115) = 500;
    Sum(*p, Storey1F, DirY, 116) = 800;
    AddLineRow(*p, Storey1F, DirX, 72, 1260);
    AddLineRow(*p, Storey1F, DirY, 72, 1260);
    AddLineRow(*p, Storey1F, DirY, 756, 1260);
    RunChain(*p, Storey1F);
    auto on756 = [](const Lines& calls) {
        Lines out;
        for (const std::string& l : calls)
            if (l.rfind("Text (756,", 0) == 0) out.push_back(l.substr(0, l.find(" font 9/")));
        return out;
    };
    EXPECT_EQ(on756(RigidityTables(*p, Storey1F)),
              (Lines{"Text (756,129) \"17.29\"", "Text (756,45) \"8645\"", "Text (756,279) \"500\""}));
    EXPECT_EQ(on756(TorsionPart(*p, Storey1F)),
              (Lines{"Text (756,45) \"20995\"", "Text (756,129) \"6.48\"", "Text (756,213) \"500\""}));
}

// Three rectangles on the first storey at module 910 with the column at
// (288, 540): rows 540 + 306 - 18 - 18i (810, 792, 774) and columns
// 288 + 18 + 18i (324, 342, 360).
//   1: (72, 1260)-(216, 1188), kind 6: view y 1566 / 1494, hw 72, hh 36;
//      centroid x 72 px = 1.82, label at ((72 + 72 + 72) div 2 - 10, 810 - 6);
//      centroid y 36 px = 0.91, label at (288 + 18, (1566 + 1530) div 2 - 4).
//   2: (216, 1116)-(288, 1044), kind 1: view y 1422 / 1350, hw = hh = 36;
//      180 px = 4.55 each; labels at (152, 786) and (324, 1472).
//   3: (432, 900)-(504, 828), kind 5: view y 1206 / 1134; 396 px = 10.01
//      each; labels at (260, 768) and (342, 1364).
TEST(EccentricityViews, GravityViewRectanglesLabelsAndCentroidDimensions) {
    P p = NewProject(1);
    AddColumn(*p, Storey1F, 288, 540);
    CalcPlanExtents(*p);
    RectRegister& r = p->plan(Storey1F).GravityRects;
    r[++r.count] = {72, 1260, 216, 1188, 0, 0, 6};
    r[++r.count] = {216, 1116, 288, 1044, 0, 0, 1};
    r[++r.count] = {432, 900, 504, 828, 0, 0, 5};
    CalcGravityEccentricity(*p, Storey1F);
    const std::string dot = " pen black/1/solid/copy brush black/solid";
    const std::string blue = " pen blue/4/inside/copy";
    const Lines expected = {
        "Rectangle(72,1566,216,1494)" + blue + " brush btnface/solid",
        "Line (76,1562)-(212,1498)" + blue,
        "Line (76,1498)-(212,1562)" + blue,
        "Text (80,1548) \"A1-1(6)\" font 10/black brush btnface/solid",
        "Line (72,810)-(144,810) pen black/1/solid/copy",
        "Ellipse(69,807,75,813)" + dot,
        "Ellipse(141,807,147,813)" + dot,
        "Text (98,804) \"1.82\" font 9/black brush silver/solid",
        "Line (324,1566)-(324,1530) pen black/1/solid/copy",
        "Ellipse(321,1563,327,1569)" + dot,
        "Ellipse(321,1527,327,1533)" + dot,
        "Text (306,1544) \"0.91\" font 9/black brush silver/solid",
        "Rectangle(216,1422,288,1350)" + blue + " brush btnface/solid",
        "Text (224,1404) \"A1-2(1)\" font 10/black brush btnface/solid",
        "Line (72,792)-(252,792) pen black/1/solid/copy",
        "Ellipse(69,789,75,795)" + dot,
        "Ellipse(249,789,255,795)" + dot,
        "Text (152,786) \"4.55\" font 9/black brush silver/solid",
        "Line (342,1566)-(342,1386) pen black/1/solid/copy",
        "Ellipse(339,1563,345,1569)" + dot,
        "Ellipse(339,1383,345,1389)" + dot,
        "Text (324,1472) \"4.55\" font 9/black brush silver/solid",
        "Rectangle(432,1206,504,1134)" + blue + " brush btnface/solid",
        "Text (440,1188) \"A1-3(5)\" font 10/black brush btnface/solid",
        "Line (72,774)-(468,774) pen black/1/solid/copy",
        "Ellipse(69,771,75,777)" + dot,
        "Ellipse(465,771,471,777)" + dot,
        "Text (260,768) \"10.01\" font 9/black brush silver/solid",
        "Line (360,1566)-(360,1170) pen black/1/solid/copy",
        "Ellipse(357,1563,363,1569)" + dot,
        "Ellipse(357,1167,363,1173)" + dot,
        "Text (342,1364) \"10.01\" font 9/black brush silver/solid",
    };
    EXPECT_EQ(Paint(DrawGravityGrid, [&](Canvas& c) { DrawGravityView(c, *p, Storey1F); }), expected);
}

// A mark is drawn only where the run placed it: without a stiffness total
// (rigidity) or a strength total (gravity) in one direction there is none,
// nor after a reset that cleared the marks but left the sums.
TEST(EccentricityViews, MarksOnlyWhereTheRunPlacedThem) {
    auto marks = [](const Project& p) {
        Lines out;
        for (const std::string& l : TorsionPart(p, Storey1F))
            if (l.find(" font 10/") != std::string::npos) out.push_back(l.substr(0, l.find(" font 10/")));
        return out;
    };
    P p = WorkedExample(Storey1F);
    EXPECT_EQ(marks(*p), (Lines{"Text (211,1476) \"剛\"", "Text (175,1501) \"重\""}));

    P noY = WorkedExample(Storey1F);
    Sum(*noY, Storey1F, DirY, 116) = 0;
    noY->LineStrength[Storey1F][DirY][116] = 0;
    EXPECT_EQ(marks(*noY), Lines{});

    P reset = WorkedExample(Storey1F);
    for (Dir d : {DirX, DirY}) reset->res(Storey1F, d) = StoreyDirResults{};
    EXPECT_EQ(marks(*reset), (Lines{}));
}

// After the run the plan may change: the walls follow it, everything else
// stays what the run stored, also with another module and the gravity
// rectangle moved.
TEST(EccentricityViews, OnlyTheWallsFollowEditsAfterTheRun) {
    P p = WorkedExample(Storey1F);
    LineRegister100& walls = p->plan(Storey1F).Walls[DirX];
    walls[++walls.count] = {72, 1260, 252, 1260, 1, 0, 0};
    RectRegister& r = p->plan(Storey1F).GravityRects;
    r[++r.count] = {72, 1260, 216, 1188, 0, 0, 6};
    CalcGravityEccentricity(*p, Storey1F);
    PlaceGravityMark(*p, Storey1F);

    auto views = [](const Project& q) {
        return std::vector<Lines>{
            Paint(DrawRigidityFrame, [&](Canvas& c) { DrawRigidityTables(c, q, Storey1F); }),
            TorsionPart(q, Storey1F),
            Paint(DrawGravityGrid, [&](Canvas& c) { DrawGravityView(c, q, Storey1F); }),
        };
    };
    const std::vector<Lines> before = views(*p);
    p->GridModule = 1000;
    r[1] = {108, 1224, 252, 1152, 0, 0, 4};
    AddColumn(*p, Storey1F, 720, 72);
    walls[1] = {144, 1116, 216, 1116, 2, 0, 0};
    EXPECT_EQ(views(*p), before);

    // The views put the walls as they are now before the stored drawing.
    const Lines walls1 = {"Rectangle(147,1424,213,1420) pen purple/1/solid/copy brush purple/solid"};
    Lines rigidity = walls1;
    const Lines tables = before[0];
    rigidity.insert(rigidity.end(), tables.begin(), tables.end());
    EXPECT_EQ(Paint(DrawRigidityFrame, [&](Canvas& c) { DrawRigidityView(c, *p, Storey1F); }), rigidity);
    Lines torsion = walls1;
    torsion.insert(torsion.end(), before[1].begin(), before[1].end());
    EXPECT_EQ(Paint(DrawTorsionFrame, [&](Canvas& c) { DrawTorsionView(c, *p, Storey1F); }), torsion);
}

}  // namespace
}  // namespace rk
