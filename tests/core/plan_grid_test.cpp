// The plan grid on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/draw/plan_grid.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

using Op = RecordingCanvas::Op;
using Seg = std::pair<Point, Point>;

// Orders segments by both endpoints so std::set can hold them. A segment drawn twice counts once,
// and (a, b) and (b, a) stay distinct, so the expected sets below must give each line in the
// direction it is drawn.
struct SegLess {
    bool operator()(const Seg& a, const Seg& b) const {
        return std::tie(a.first.x, a.first.y, a.second.x, a.second.y) <
               std::tie(b.first.x, b.first.y, b.second.x, b.second.y);
    }
};
using SegSet = std::set<Seg, SegLess>;

// Orders dots by x, then y, for the set of distinct dot positions.
struct PointLess {
    bool operator()(const Point& a, const Point& b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};

// The recorded grid, sorted by kind.
struct Grid {
    // A LineTo goes to silver only when its pen is silver. Every other colour lands in blue, so
    // comparing blue with an exact expected set also catches a stray colour.
    SegSet blue, silver;
    // Holds every LineTo and Text call in drawing order, repeats included, for the count and order
    // checks that the sets cannot make.
    std::vector<RecordingCanvas::Call> lines, texts;
    std::set<Point, PointLess> dots;
    // Counts every Pixel call. It equals dots.size() only when no dot is drawn twice.
    size_t dotCalls = 0;
    bool dotsLast = true;  // no figure after the first dot
    bool allDotsBlue = true;

    // Walks the recorded calls once, in order, and sorts each one into the fields above.
    explicit Grid(const RecordingCanvas& c) {
        bool dotSeen = false;
        for (const auto& call : c.calls()) {
            if (call.op == Op::Pixel) {
                dotSeen = true;
                ++dotCalls;
                dots.insert(call.points[0]);
                allDotsBlue = allDotsBlue && call.color == clBlue;
                continue;
            }
            // Once a dot has been seen, any call other than another Pixel or a MoveTo marks that
            // figures were drawn after the dots.
            if (dotSeen && call.op != Op::MoveTo) dotsLast = false;
            if (call.op == Op::LineTo) {
                lines.push_back(call);
                (call.pen.color == clSilver ? silver : blue).insert({call.points[0], call.points[1]});
            } else if (call.op == Op::Text) {
                texts.push_back(call);
            }
        }
    }
    // Returns the first label with exactly this text at this origin, or nullptr, so EXPECT_TRUE on
    // the result checks the text and the position together.
    const RecordingCanvas::Call* text(const std::string& s, Point at) const {
        for (const auto& t : texts)
            if (t.text == s && t.points[0] == at) return &t;
        return nullptr;
    }
    // Counts labels by their text alone, wherever they stand.
    size_t textCount(const std::string& s) const {
        return static_cast<size_t>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == s; }));
    }
};

// Every recorded label must carry the given size and family, a blue font and a solid btnface
// brush. Streaming the text names the label that fails.
void ExpectLabelStyle(const Grid& g, int size, const std::string& family) {
    for (const auto& t : g.texts) {
        EXPECT_EQ(t.font.size, size) << t.text;
        EXPECT_EQ(t.font.color, clBlue) << t.text;
        EXPECT_EQ(t.font.name, family) << t.text;
        EXPECT_EQ(t.brush, (Brush{clBtnFace, BrushStyle::Solid})) << t.text;
    }
}

// A canvas whose state the grid must partly keep: a font family of its own,
// XOR mode (as after a rubber band) and a dashed, wide, red pen.
void Prepare(Canvas& c) {
    // This family must survive onto the labels, while the size 7 is replaced: 10 at 100 %, 11 at
    // 200 %.
    c.font.name = "ＭＳ Ｐゴシック";
    c.font.size = 7;
    // The grid replaces this colour, width and style but keeps the XOR mode, as the pen checks
    // below show.
    c.pen = Pen{clRed, 3, PenStyle::Dash, PenMode::Xor};
    c.brush = Brush{clYellow, BrushStyle::Clear};
}

TEST(PlanGridTest, At100) {
    test::FakePlanUi ui;
    Canvas& c = ui.PlanCanvas();
    Prepare(c);
    // Zoom 100 with no scroll. The later calls show the third argument as the vertical scroll that
    // moves the upper label row, and the second as a horizontal scroll.
    DrawPlanGrid(c, 100, 0, 0);
    const Grid g(ui.plan);

    // 20 vertical lines with two ticks each, 35 horizontal lines with one tick.
    SegSet expected;
    // Vertical lines stand at x = 72 + 36 i, from 72 to 756. Each spans y 36..1260, with a tick
    // above at 18..36 and a tick below at 1305..1314.
    for (int i = 0; i <= 19; ++i) {
        const int x = 72 + 36 * i;
        expected.insert({{x, 36}, {x, 1260}});
        expected.insert({{x, 18}, {x, 36}});
        expected.insert({{x, 1305}, {x, 1314}});
    }
    // Horizontal lines stand at y = 1260 - 36 j, from 1260 up to 36. Each spans x 72..756, with a
    // tick to the right at 756..774.
    for (int j = 0; j <= 34; ++j) {
        const int y = 1260 - 36 * j;
        expected.insert({{72, y}, {756, y}});
        expected.insert({{756, y}, {774, y}});
    }
    EXPECT_EQ(g.blue, expected);
    EXPECT_TRUE(g.silver.empty());
    // The set hides repeats, so the count 20 x 3 + 35 x 2 = 130 checks that no line is drawn
    // twice.
    EXPECT_EQ(g.lines.size(), 20u * 3 + 35u * 2);
    // X7 lies at 72 + 36 x 7 = 324, and Y7 at 1260 - 36 x 7 = 1008.
    EXPECT_TRUE(g.blue.count({{324, 36}, {324, 1260}}));  // X7
    EXPECT_TRUE(g.blue.count({{72, 1008}, {756, 1008}}));  // Y7
    for (const auto& l : g.lines) EXPECT_EQ(l.pen, (Pen{clBlue, 1, PenStyle::Solid, PenMode::Xor}));

    // 41 x 71 dots on the rectangle raster, after every line and label.
    EXPECT_EQ(g.dotCalls, 2911u);
    // The raster runs over x 36..756 and y 36..1296 in steps of 18, giving 41 x 71 = 2911
    // positions, none drawn twice.
    EXPECT_EQ(g.dots.size(), 2911u);
    EXPECT_TRUE(g.allDotsBlue);
    EXPECT_TRUE(g.dotsLast);
    for (Point p : {Point{36, 36}, Point{756, 1296}, Point{54, 1278}, Point{36, 1296}}) EXPECT_TRUE(g.dots.count(p));
    // 774 and 1314 lie past the raster's edges, and 45 falls between two of its steps.
    for (Point p : {Point{774, 36}, Point{36, 1314}, Point{45, 36}}) EXPECT_FALSE(g.dots.count(p));

    // Labels: two rows of X labels, one column of Y labels.
    EXPECT_EQ(g.texts.size(), 20u * 2 + 35u);
    // X labels start 8 left of their line (324 - 8 = 316). The lower row stands at y 1314 and the
    // upper row at y 4.
    EXPECT_TRUE(g.text("X7", {316, 1314}));
    EXPECT_TRUE(g.text("X7", {316, 4}));
    EXPECT_TRUE(g.text("X0", {64, 1314}));
    EXPECT_TRUE(g.text("X19", {748, 4}));
    // Y labels stand at x 774, 6 above their line: 1260 - 6 = 1254 for Y0, 36 - 6 = 30 for Y34.
    EXPECT_TRUE(g.text("Y0", {774, 1254}));
    EXPECT_TRUE(g.text("Y34", {774, 30}));
    EXPECT_EQ(g.textCount("X20"), 0u);
    EXPECT_EQ(g.textCount("Y35"), 0u);
    ExpectLabelStyle(g, 10, "ＭＳ Ｐゴシック");

    // What it set stays set; the mode is as it was.
    EXPECT_EQ(c.pen.mode, PenMode::Xor);
    EXPECT_EQ(c.pen.style, PenStyle::Solid);
    EXPECT_EQ(c.pen.width, 1);
    EXPECT_EQ(c.font.name, "ＭＳ Ｐゴシック");

    // Scrolled to row 780 (as after the zoom buttons): the upper row follows.
    ui.plan.clear();
    DrawPlanGrid(c, 100, 250, 780);
    const Grid s(ui.plan);
    // The upper row moves from y 4 to 780 + 4 = 784, while the lower row stays at 1314.
    EXPECT_TRUE(s.text("X7", {316, 784}));
    EXPECT_TRUE(s.text("X7", {316, 1314}));
    EXPECT_TRUE(s.text("Y12", {774, 822}));  // y 1260 - 432 = 828; the horizontal position has no part at 100 %
}

TEST(PlanGridTest, At200) {
    test::FakePlanUi ui;
    Canvas& c = ui.PlanCanvas();
    Prepare(c);
    c.pen.mode = PenMode::Copy;
    // Zoom 200, scrolled 300 across and 2100 down.
    DrawPlanGrid(c, 200, 300, 2100);
    const Grid g(ui.plan);

    SegSet blue, silver;
    for (int i = 0; i <= 19; ++i) {
        // Blue verticals stand at x = 144 + 72 i (144..1512) and span y 72..2520, with ticks at
        // 63..72 and 2601..2610.
        const int x = 144 + 72 * i;
        blue.insert({{x, 72}, {x, 2520}});
        blue.insert({{x, 63}, {x, 72}});
        blue.insert({{x, 2601}, {x, 2610}});
    }
    // Blue horizontals stand at y = 2520 - 72 j and span x 144..1512, with a tick at 1512..1521.
    for (int j = 0; j <= 34; ++j) {
        const int y = 2520 - 72 * j;
        blue.insert({{144, y}, {1512, y}});
        blue.insert({{1512, y}, {1521, y}});
    }
    // Silver lines run midway between the blue ones across the whole plan area: 19 verticals from
    // x 180 to 1476 and 34 horizontals from y 108 to 2484.
    for (int i = 0; i <= 18; ++i) silver.insert({{180 + 72 * i, 72}, {180 + 72 * i, 2520}});
    for (int i = 0; i <= 33; ++i) silver.insert({{144, 108 + 72 * i}, {1512, 108 + 72 * i}});
    EXPECT_EQ(g.blue, blue);
    EXPECT_EQ(g.silver, silver);
    EXPECT_EQ(silver.size(), 19u + 34u);
    // This is an ASSERT, not an EXPECT, because the indexing below reads up to lines[149] out of
    // 183.
    ASSERT_EQ(g.lines.size(), 20u * 3 + 35u * 2 + 19u + 34u);
    for (const auto& l : g.lines) {
        EXPECT_EQ(l.pen.width, 1);
        EXPECT_EQ(l.pen.style, PenStyle::Solid);
        // The mode is Copy here because the canvas was switched to Copy before the call, so the
        // grid keeps whatever mode it finds.
        EXPECT_EQ(l.pen.mode, PenMode::Copy);
    }
    // The silver verticals come after every X line, the silver horizontals after every Y line.
    auto firstOf = [&](Color col) {
        // Gives the index of the first line in that colour, or lines.size() when there is none.
        return std::find_if(g.lines.begin(), g.lines.end(), [&](const auto& l) { return l.pen.color == col; }) -
               g.lines.begin();
    };
    // The 60 blue X lines come first, then the 19 silver verticals at 60..78. Index 79 starts the
    // 70 blue Y lines, and index 149 starts the silver horizontals.
    EXPECT_EQ(firstOf(clSilver), 60);
    EXPECT_EQ(g.lines[60 + 19].pen.color, clBlue);
    EXPECT_EQ(g.lines[60 + 19 + 70].pen.color, clSilver);

    // Dots fall every 12 over x 72..1512 and y 72..2592, giving 121 x 211 = 25531.
    EXPECT_EQ(g.dotCalls, 25531u);
    EXPECT_EQ(g.dots.size(), 25531u);
    EXPECT_TRUE(g.allDotsBlue);
    EXPECT_TRUE(g.dotsLast);
    for (Point p : {Point{72, 72}, Point{1512, 2592}, Point{84, 2580}}) EXPECT_TRUE(g.dots.count(p));
    // 78 falls between two steps of 12, while 1524 and 2604 lie past the edges.
    for (Point p : {Point{1524, 72}, Point{72, 2604}, Point{78, 72}}) EXPECT_FALSE(g.dots.count(p));

    EXPECT_EQ(g.texts.size(), 20u * 2 + 35u);
    // The x of Y12 is 300 + 774, so at 200 % it follows the horizontal scroll. Its y is 2520 - 72
    // x 12 - 6 = 1650.
    EXPECT_TRUE(g.text("Y12", {300 + 774, 1650}));
    EXPECT_TRUE(g.text("Y0", {1074, 2514}));
    EXPECT_TRUE(g.text("X7", {640, 2610}));  // 144 + 504 - 8
    // The upper X row sits at 2100 + 4.
    EXPECT_TRUE(g.text("X7", {640, 2104}));
    // Labels grow to size 11 at 200 %.
    ExpectLabelStyle(g, 11, "ＭＳ Ｐゴシック");
}

TEST(PlanGridTest, OtherZoomsDrawNothingAndChangeNothing) {
    // Only 100 and 200 are drawn. Zoom 0 and these zooms on either side of 100 and 200 are not.
    for (int zoom : {0, 150, 99, 201}) {
        test::FakePlanUi ui;
        Canvas& c = ui.PlanCanvas();
        Prepare(c);
        DrawPlanGrid(c, zoom, 0, 0);
        EXPECT_TRUE(ui.plan.calls().empty()) << zoom;
        // The canvas state set by Prepare comes back untouched.
        EXPECT_EQ(c.pen, (Pen{clRed, 3, PenStyle::Dash, PenMode::Xor})) << zoom;
        EXPECT_EQ(c.font.size, 7) << zoom;
        EXPECT_EQ(c.brush.style, BrushStyle::Clear) << zoom;
    }
}

}  // namespace
}  // namespace rk
