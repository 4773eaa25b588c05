// The score window's core: the frames of the eccentricity views, the colour
// of the upper-structure score, the grids' shape at creation and the
// emptying of the gravity tables on deactivation.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/draw/eccentricity_frames.h"
#include "core/draw/eccentricity_views.h"
#include "core/draw/score_cell.h"
#include "core/results/fes_grids.h"
#include "core/model/model.h"
#include "checked.h"
#include "recorded_calls.h"

namespace rk {
namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;
using test::Of;

// Records one frame drawn right after BeginEccentricityView, so each frame is checked from the
// same starting canvas state.
std::vector<Call> Record(void (*frame)(Canvas&)) {
    RecordingCanvas c;
    BeginEccentricityView(c);
    frame(c);
    return c.calls();
}

// The blue lines and dots of the plan grid, checked call by call.
void ExpectPlanGrid(const std::vector<Call>& calls) {
    // Only blue LineTo calls belong to the plan grid; black lines belong to the tables.
    std::vector<Call> blue;
    for (const Call& c : Of(calls, Op::LineTo))
        if (c.pen.color == clBlue) blue.push_back(c);
    // There are 20 vertical lines first, then 35 horizontal ones.
    ASSERT_EQ(blue.size(), 20u + 35u);
    for (int i = 0; i < 20; ++i) {
        const Call& l = blue[static_cast<size_t>(i)];
        // Vertical lines run every 36 px from x 72 to 756, each from y 342 to 1566.
        EXPECT_EQ(l.points, (std::vector<Point>{{72 + 36 * i, 342}, {72 + 36 * i, 1566}})) << "X" << i;
        EXPECT_EQ(l.pen, (Pen{clBlue, 1, PenStyle::Solid, PenMode::Copy}));
    }
    // Horizontal lines fall at y 342 + 36 j, so j = 34 gives 342 + 1224 = 1566.
    for (int j = 0; j < 35; ++j)
        EXPECT_EQ(blue[static_cast<size_t>(20 + j)].points,
                  (std::vector<Point>{{72, 342 + 36 * j}, {756, 342 + 36 * j}}))
            << "row " << j;
    // Grid line Y0 lies at 1566 and Y34 at 342: 306 px below the plan.
    EXPECT_EQ(blue.back().points[0].y, 1566);

    std::vector<Call> dots = Of(calls, Op::Pixel);
    // Dots form an 18 px raster: (756 - 72) / 18 + 1 = 39 columns and (1566 - 342) / 18 + 1 = 69
    // rows.
    ASSERT_EQ(dots.size(), 39u * 69u);
    std::set<std::pair<int, int>> at;
    for (const Call& d : dots) {
        EXPECT_EQ(d.color, clBlue);
        at.insert({d.points[0].x, d.points[0].y});
    }
    // The set is as large as the list, so no dot is drawn twice.
    EXPECT_EQ(at.size(), dots.size());
    EXPECT_EQ(*at.begin(), std::make_pair(72, 342));
    EXPECT_EQ(*at.rbegin(), std::make_pair(756, 1566));
    EXPECT_TRUE(at.count({72 + 18, 342 + 18}));  // half-module raster
    EXPECT_TRUE(at.count({72 + 36 * 5, 342 + 36 * 7}));  // on a crossing
}

TEST(EccentricityFrameTest, EveryViewHasThePlanGrid) {
    ExpectPlanGrid(Record(DrawGravityGrid));
    ExpectPlanGrid(Record(DrawRigidityFrame));
    ExpectPlanGrid(Record(DrawTorsionFrame));
    // The gravity view has nothing else, and leaves the blue pen.
    RecordingCanvas c;
    BeginEccentricityView(c);
    DrawGravityGrid(c);
    EXPECT_TRUE(Of(c.calls(), Op::Text).empty());
    EXPECT_TRUE(Of(c.calls(), Op::Rectangle).empty());
    // The frame leaves the blue pen on the canvas for the view drawn after it.
    EXPECT_EQ(c.pen.color, clBlue);
}

TEST(EccentricityFrameTest, RigidityFrameHasTheTwoTablesAndTheirHeaders) {
    std::vector<Call> calls = Record(DrawRigidityFrame);
    std::vector<Call> rects = Of(calls, Op::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    // The right table runs from (792, 294) to (1020, 1602) and the top table from (8, 42) to (868,
    // 294); both use the line y 294.
    EXPECT_EQ(rects[0].points, (std::vector<Point>{{792, 294}, {1020, 1602}}));
    EXPECT_EQ(rects[1].points, (std::vector<Point>{{8, 42}, {868, 294}}));
    for (const Call& r : rects) {
        EXPECT_EQ(r.pen, (Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy}));
        EXPECT_EQ(r.brush, (Brush{clSilver, BrushStyle::Solid}));  // filled with the background
    }
    std::vector<std::vector<Point>> black;
    for (const Call& l : Of(calls, Op::LineTo))
        if (l.pen.color == clBlack) black.push_back(l.points);
    // Column lines at x 868 and 944 and a header line at y 330 belong to the right table. Row
    // lines at y 126 and 210 and the header-column line at x 47, drawn from bottom to top, belong
    // to the top table.
    EXPECT_EQ(black, (std::vector<std::vector<Point>>{{{868, 294}, {868, 1602}},
                                                      {{944, 294}, {944, 1602}},
                                                      {{792, 330}, {1020, 330}},
                                                      {{8, 126}, {868, 126}},
                                                      {{8, 210}, {868, 210}},
                                                      {{47, 294}, {47, 42}}}));
    std::vector<std::pair<Point, std::string>> texts;
    for (const Call& t : Of(calls, Op::Text)) {
        texts.push_back({t.points[0], t.text});
        EXPECT_EQ(t.font.size, 10);
        EXPECT_EQ(t.font.name, "ＭＳ Ｐゴシック");
    }
    // Each header text is drawn at size 10 in the named font, three across the right table's
    // header and three down the top table's header column.
    EXPECT_EQ(texts, (std::vector<std::pair<Point, std::string>>{{{816, 310}, "Lx"},
                                                                 {{892, 310}, "Y"},
                                                                 {{968, 310}, "Lx･Y"},
                                                                 {{15, 84}, "Ly･X"},
                                                                 {{15, 168}, "X"},
                                                                 {{15, 252}, "Ly"}}));
}

// The torsion frame is the rigidity frame with bars, squares and the top
// table's header line moved from x 47 to 51.
TEST(EccentricityFrameTest, TorsionFrameDiffersOnlyInTheHeaderMarks) {
    std::vector<Call> rigidity = Record(DrawRigidityFrame);
    std::vector<Call> torsion = Record(DrawTorsionFrame);
    auto lines = [](const std::vector<Call>& calls) {
        std::vector<std::vector<Point>> out;
        for (const Call& l : Of(calls, Op::LineTo))
            if (l.pen.color == clBlack) out.push_back(l.points);
        return out;
    };
    std::vector<std::vector<Point>> r = lines(rigidity), t = lines(torsion);
    // The torsion frame has exactly four more black lines, the bars.
    ASSERT_EQ(t.size(), r.size() + 4);
    // The first five lines match the rigidity frame; only the sixth, the header-column line, moves
    // to x 51.
    EXPECT_EQ(std::vector(t.begin(), t.begin() + 5), std::vector(r.begin(), r.begin() + 5));
    EXPECT_EQ(t[5], (std::vector<Point>{{51, 294}, {51, 42}}));
    EXPECT_EQ(std::vector(t.begin() + 6, t.end()), (std::vector<std::vector<Point>>{{{892, 309}, {899, 309}},
                                                                                  {{967, 309}, {977, 309}},
                                                                                  {{34, 81}, {41, 81}},
                                                                                  {{15, 166}, {22, 166}}}));
    // The two table rectangles keep the rigidity frame's corners.
    EXPECT_EQ(Of(torsion, Op::Rectangle).size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(test::Nth(Of(torsion, Op::Rectangle), i).points, test::Nth(Of(rigidity, Op::Rectangle), i).points);

    std::vector<std::tuple<int, int, std::string, int>> texts;
    for (const Call& c : Of(torsion, Op::Text)) texts.emplace_back(c.points[0].x, c.points[0].y, c.text, c.font.size);
    // "Lx･Y" moves left from x 968 to 948. A size 8 "2" is drawn 5 px higher beside "Lx･Y" and
    // beside "Ly･X", which keeps its place.
    EXPECT_EQ(texts, (std::vector<std::tuple<int, int, std::string, int>>{{816, 310, "Lx", 10},
                                                                          {892, 310, "Y", 10},
                                                                          {948, 310, "Lx･Y", 10},
                                                                          {980, 305, "2", 8},
                                                                          {15, 84, "Ly･X", 10},
                                                                          {42, 79, "2", 8},
                                                                          {15, 168, "X", 10},
                                                                          {15, 252, "Ly", 10}}));
}

// Compares every recorded field of each call in order: op, points, text, colour, pen, brush and
// font.
bool SameCalls(const std::vector<Call>& a, const std::vector<Call>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].op != b[i].op || a[i].points != b[i].points || a[i].text != b[i].text ||
            a[i].color != b[i].color || !(a[i].pen == b[i].pen) || !(a[i].brush == b[i].brush) ||
            !(a[i].font == b[i].font))
            return false;
    return true;
}

// A paint box keeps its canvas state from one paint to the next; a repaint
// (after scrolling, say) still makes the same calls.
TEST(EccentricityFrameTest, ARepaintMakesTheSameCalls) {
    Project p;
    p.StoreyCount = 1;
    struct View {
        void (*frame)(Canvas&);
        void (*view)(Canvas&, const Project&, Storey);
    };
    for (View v : {View{DrawRigidityFrame, DrawRigidityView}, View{DrawTorsionFrame, DrawTorsionView},
                   View{DrawGravityGrid, DrawGravityView}}) {
        RecordingCanvas c;
        // The canvas starts with a font name and brush colour unlike the frame's, so each paint
        // has to set them itself.
        c.font.name = "MS Pゴシック";
        c.brush.color = clRed;
        auto paint = [&] {
            // Clearing before each paint leaves calls() holding only that paint's calls, so the
            // two lists can be compared whole.
            c.clear();
            BeginEccentricityView(c);
            v.frame(c);
            v.view(c, p, Storey1F);
            return c.calls();
        };
        std::vector<Call> first = paint();
        c.pen.color = clFuchsia;  // whatever the last paint left
        c.font.size = 14;
        c.brush.style = BrushStyle::Clear;
        // Each call carries its pen, brush and font, so any state the frame or view leaves unset
        // would show up as a difference.
        EXPECT_TRUE(SameCalls(paint(), first));
    }
}

TEST(UpperScoreCellTest, GreenFromOneYellowBelowOnlyOnTheUpperScoreCell) {
    struct Case {
        int storeys, col, row;
        std::string text;
        bool drawn;
        Color colour;
    };
    // With two storeys only cell (4, 8) is coloured, with one storey only (2, 8), and with 0
    // storeys neither. A numeric text of 1 or more gives lime and a lower one yellow; an empty or
    // non-numeric text draws nothing.
    const Case cases[] = {
        {2, 4, 8, "1.00", true, clLime},   {2, 4, 8, "0.99", true, clYellow},
        {2, 4, 8, "1.5", true, clLime},    {2, 4, 8, "0.00", true, clYellow},
        {1, 2, 8, "1.00", true, clLime},   {1, 2, 8, "0.99", true, clYellow},
        {2, 4, 8, "", false, 0},           {2, 4, 8, "評点", false, 0},  // left to the grid
        {2, 2, 8, "1.00", false, 0},       {1, 4, 8, "1.00", false, 0},  // the other storey count's cell
        {2, 4, 7, "1.00", false, 0},       {1, 2, 7, "1.00", false, 0},
        {0, 2, 8, "1.00", false, 0},       {0, 4, 8, "1.00", false, 0},
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        c.font.size = 11;
        c.font.color = clWhite;  // the grid's highlighted text
        // The rectangle passed is (100, 50) to (247, 69), followed by the cell's text.
        DrawUpperScoreCell(c, k.storeys, k.col, k.row, 100, 50, 247, 69, k.text);
        const auto& calls = c.calls();
        std::string what = std::to_string(k.storeys) + " storeys, (" + std::to_string(k.col) + ", " +
                           std::to_string(k.row) + ") '" + k.text + "'";
        if (!k.drawn) {
            EXPECT_TRUE(calls.empty()) << what;
            continue;
        }
        // A drawn cell makes exactly two calls: a fill of the whole rectangle, then the text.
        ASSERT_EQ(calls.size(), 2u) << what;
        EXPECT_EQ(calls[0].op, Op::FillRect);
        EXPECT_EQ(calls[0].points, (std::vector<Point>{{100, 50}, {247, 69}}));
        EXPECT_EQ(calls[0].brush, (Brush{k.colour, BrushStyle::Solid})) << what;
        EXPECT_EQ(calls[1].op, Op::Text);
        // The text is placed 2 px in from the rectangle's top-left corner.
        EXPECT_EQ(calls[1].points[0], (Point{102, 52}));
        EXPECT_EQ(calls[1].text, k.text);
        // The text is drawn on a brush of the same colour as the fill, so its background matches
        // the cell.
        EXPECT_EQ(calls[1].brush.color, k.colour);
        EXPECT_EQ(calls[1].font.size, 11);  // the grid's font
        // The font size stays the grid's 11, but the colour is black in place of the white
        // highlighted text.
        EXPECT_EQ(calls[1].font.color, clBlack);
    }
}

TEST(FesGridsTest, ResetGivesEveryGridItsShapeAtCreationEmpty) {
    FesGrids g;
    // Each grid is scrambled in size, fixed rows and columns, cells, current cell and enabled
    // state, so the reset has to restore all of these.
    for (const FesGridShape& s : FesGridTable()) {
        TextGrid& t = g.*s.grid;
        t.resize(30, 50);
        t.setFixed(3, 3);
        for (int c = 0; c < 30; ++c)
            for (int r = 0; r < 50; ++r) t.setCell(c, r, "x");
        t.setCurrent(2, 2);
        t.setEnabled(false);
    }
    ResetFesGrids(g);
    struct Shape {
        std::string name;
        int cols, rows, fixedCols, fixedRows;
    };
    // Shapes follow FesGridTable's own order, not name order: StringGrid56 comes before 55 and 59
    // before 58.
    const std::vector<Shape> expected = {
        {"StringGrid13", 2, 25, 1, 0}, {"StringGrid23", 2, 25, 1, 0}, {"StringGrid51", 7, 3, 0, 1},
        {"StringGrid52", 3, 3, 0, 1},  {"StringGrid53", 3, 2, 0, 1},  {"StringGrid54", 4, 2, 0, 1},
        {"StringGrid56", 12, 2, 0, 1}, {"StringGrid55", 4, 4, 0, 1},  {"StringGrid57", 5, 13, 1, 1},
        {"StringGrid59", 10, 3, 0, 1}, {"StringGrid58", 4, 3, 0, 1},  {"StringGrid3", 6, 13, 1, 1},
        {"StringGrid4", 10, 4, 0, 1},  {"StringGrid2", 5, 9, 1, 2},   {"StringGrid1", 5, 9, 1, 2},
        {"StringGrid5", 5, 9, 1, 2},
    };
    ASSERT_EQ(FesGridTable().size(), expected.size());
    ResultGrids all;
    all.Fes = g;
    for (size_t i = 0; i < expected.size(); ++i) {
        const FesGridShape& s = FesGridTable()[i];
        const Shape& e = expected[i];
        EXPECT_EQ(s.name, e.name);
        // The member is the grid of that control name.
        EXPECT_EQ(&(all.Fes.*s.grid), FindResultGrid(all, "Form_Fes", e.name)) << e.name;
        const TextGrid& t = g.*s.grid;
        EXPECT_EQ(t.colCount(), e.cols) << e.name;
        EXPECT_EQ(t.rowCount(), e.rows) << e.name;
        EXPECT_EQ(t.fixedCols(), e.fixedCols) << e.name;
        EXPECT_EQ(t.fixedRows(), e.fixedRows) << e.name;
        // After the reset no grid has a current cell, and every grid is enabled.
        EXPECT_FALSE(t.hasCurrent()) << e.name;
        EXPECT_TRUE(t.enabled()) << e.name;
        for (int c = 0; c < t.colCount(); ++c)
            for (int r = 0; r < t.rowCount(); ++r) EXPECT_EQ(t.cell(c, r), "") << e.name << " " << c << "," << r;
    }
}

TEST(FesGridsTest, DeactivationEmptiesTheRectangleCellsByTheRectangleCounts) {
    struct Case {
        int storeys, rects1F, rects2F;
        int lastCol13, lastCol23;  // last emptied column, 0 for none
    };
    // A count n > 0 empties columns 1 to n + 1, so 3 gives 4 and 20 gives 21; 0 empties none.
    // StringGrid13 follows the first-storey count and StringGrid23 the second, which is used only
    // with two storeys. Storey counts 0 and 3 empty nothing.
    const Case cases[] = {
        {1, 3, 2, 4, 0}, {2, 3, 2, 4, 3}, {2, 0, 1, 0, 2}, {2, 20, 0, 21, 0},
        {0, 3, 2, 0, 0}, {3, 3, 2, 0, 0}, {1, 0, 5, 0, 0},
    };
    for (const Case& k : cases) {
        Project p;
        p.StoreyCount = k.storeys;
        p.plan(Storey1F).GravityRects.count = k.rects1F;
        p.plan(Storey2F).GravityRects.count = k.rects2F;
        for (TextGrid* g : {&p.Grids.Fes.StringGrid13, &p.Grids.Fes.StringGrid23}) {
            g->resize(23, 25);
            for (int c = 0; c < 23; ++c)
                for (int r = 0; r < 25; ++r) g->setCell(c, r, "x");
        }
        EmptyGravityRectCells(p);
        for (auto [g, last] : {std::pair{&p.Grids.Fes.StringGrid13, k.lastCol13},
                               std::pair{&p.Grids.Fes.StringGrid23, k.lastCol23}})
            for (int c = 0; c < 23; ++c)
                for (int r = 0; r < 25; ++r) {
                    // Only rows 0 to 8 of the emptied columns are cleared; column 0 and rows 9 and
                    // above keep "x".
                    bool emptied = c >= 1 && c <= last && r <= 8;
                    EXPECT_EQ(g->cell(c, r), emptied ? "" : "x")
                        << k.storeys << " storeys " << k.rects1F << "/" << k.rects2F << " cell " << c << "," << r;
                }
    }
    // A damaged count cannot reach past the grid.
    Project p;
    p.StoreyCount = 1;
    // With 2147483647 rectangles the emptying still stops at the last real column, 2, of the
    // three-column grid.
    p.plan(Storey1F).GravityRects.count = 2147483647;
    p.Grids.Fes.StringGrid13.resize(3, 25);
    p.Grids.Fes.StringGrid13.setCell(2, 0, "x");
    EmptyGravityRectCells(p);
    EXPECT_EQ(p.Grids.Fes.StringGrid13.cell(2, 0), "");
}

}  // namespace
}  // namespace rk
