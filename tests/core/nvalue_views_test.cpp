// The 30 kN warning, the frame elevation and the hardware plans of the
// N-value window, drawn on a recording canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/draw/nvalue_views.h"
#include "core/results/pull_out_check.h"
#include "core/model/model.h"
#include "checked.h"
#include "recorded_calls.h"

namespace rk {
namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;
using test::Of;

// Each case needs its own project, cleared after construction so no mark or frame record from
// another case is present.
std::unique_ptr<Project> Fresh() {
    auto p = std::make_unique<Project>();
    ClearProjectData(*p);
    return p;
}

// ---- the 30 kN warning

TEST(PullOut30kN, TheFirstFirstStoreyXMarkOfHd35OrAbove) {
    // Shared message for the marks at x 180, y 1134: the label counts 36 px per grid from X0 at x
    // 72 and Y0 at y 1260, so (180 - 72) / 36 = 3 and (1260 - 1134) / 36 = 3.5.
    const std::string x3y35 = "X3-Y3.5等で引抜力30kNを超えました。\rしかし計算を続行します。";
    // One entry of HardwareMarks: where it is stored (storey, direction, index) and the value
    // written there, whose third field is the code the case names.
    struct Mark {
        Storey s;
        Dir d;
        int index;
        THardwareMark m;
    };
    // An empty expected text means no warning. Only first-storey X marks with code 11 or more
    // produce one; when several do, the lower index names the place.
    const struct {
        const char* what;
        std::vector<Mark> marks;
        std::string expected;
    } cases[] = {
        {"Code 12", {{Storey1F, DirX, 4, {180, 1134, 12}}}, x3y35},
        {"two marks: the lower entry",
         {{Storey1F, DirX, 7, {252, 1260, 15}}, {Storey1F, DirX, 2, {180, 1134, 11}}}, x3y35},
        {"Code 11 on a grid line", {{Storey1F, DirX, 1, {72, 1260, 11}}}, "X0-Y0等で引抜力30kNを超えました。\rしかし計算を続行します。"},
        {"Code 10 (HDB-30)", {{Storey1F, DirX, 1, {180, 1134, 10}}}, ""},
        {"second storey Code 15", {{Storey2F, DirX, 1, {180, 1134, 15}}}, ""},
        {"Y direction Code 15", {{Storey1F, DirY, 1, {180, 1134, 15}}}, ""},
        {"beyond the 100th entry", {{Storey1F, DirX, 150, {180, 1134, 12}}}, x3y35},
    };
    for (const auto& c : cases) {
        auto p = Fresh();
        // Writes straight into the array, so an index like 150 tests that the search is not
        // limited to the first 100 entries.
        for (const Mark& m : c.marks) p->HardwareMarks[m.s][m.d][static_cast<size_t>(m.index)] = m.m;
        // Streaming c.what names the failing case, because all cases share one assertion.
        EXPECT_EQ(PullOut30kNMessage(*p), c.expected) << c.what;
    }
}

// ---- the frame elevation

void SetRecord(Project& p, Storey s, Dir d, int i, Real line, Real pos, Real end, Real pw, Real kind = 0,
               Real braceDir = 0) {
    // Fills every field the elevation reads. WallEnd 0 makes the record an end point, Kind 1 an
    // opening, and BraceDirection 1, 2 or 3 selects a rising, falling or crossed brace.
    TFrameRecord& r = p.FrameRecords[s][d][static_cast<size_t>(i)];
    r[FrameField::Line] = line;
    r[FrameField::Storey] = s == Storey2F ? 2 : 1;
    r[FrameField::Position] = pos;
    r[FrameField::WallEnd] = end;
    r[FrameField::Pw] = pw;
    r[FrameField::Kind] = kind;
    r[FrameField::BraceDirection] = braceDir;
}

// Each recorded LineTo call carries both its start and end points. Filtering by pen colour and
// width separates the dotted grid (navy, 1) from the frame members (black, 2).
std::vector<std::vector<Point>> Lines(const RecordingCanvas& c, Color color, int width) {
    std::vector<std::vector<Point>> out;
    for (const Call& k : Of(c, Op::LineTo))
        if (k.pen.color == color && k.pen.width == width) out.push_back(k.points);
    return out;
}

TEST(FrameElevation, ColumnsBeamsPanelsBracesAndLabelsOfBothStoreys) {
    auto p = Fresh();
    // Line Y3.00 (y 1152): second storey x 90 (X0.5) -> 144 wall rising,
    // 144 -> 216 opening, 216 end; first storey 72 -> 216 wall falling, 216
    // end point, 252 a wall with a crossed brace (direction 3) to 288.
    SetRecord(*p, Storey2F, DirX, 1, 1152, 90, 144, 1.96, 0, 1);
    SetRecord(*p, Storey2F, DirX, 2, 1152, 144, 216, 0.35, 1);
    SetRecord(*p, Storey2F, DirX, 3, 1152, 216, 0, 3.92);
    SetRecord(*p, Storey2F, DirX, 4, 1260, 72, 108, 9);  // another line: not drawn
    SetRecord(*p, Storey1F, DirX, 1, 1152, 72, 216, 2.5, 0, 2);
    SetRecord(*p, Storey1F, DirX, 2, 1152, 216, 0, 0);
    SetRecord(*p, Storey1F, DirX, 3, 1152, 252, 288, 1, 0, 3);
    RecordingCanvas c;
    DrawFrameElevation(c, *p, DirX, "Y3.00通");

    // Grid: 20 dotted navy verticals with labels, then three storey lines.
    const auto grid = Lines(c, clNavy, 1);
    // 20 X grid verticals, 28 px apart (28 + 19 × 28 = 560), followed by the three horizontal
    // storey lines; the last is the ground at y 230.
    ASSERT_EQ(grid.size(), 23u);
    EXPECT_EQ(grid[0], (std::vector<Point>{{28, 32}, {28, 230}}));
    EXPECT_EQ(grid[19], (std::vector<Point>{{560, 32}, {560, 230}}));
    EXPECT_EQ(grid[22], (std::vector<Point>{{28, 230}, {560, 230}}));
    // Every navy line, grid or storey line, must be dotted.
    for (const Call& k : Of(c, Op::LineTo)) {
        if (k.pen.color == clNavy) {
            EXPECT_EQ(k.pen.style, PenStyle::Dot);
        }
    }
    const auto texts = Of(c, Op::Text);
    ASSERT_GT(texts.size(), 1u);
    EXPECT_EQ(texts[1].text, "X1");
    EXPECT_EQ(texts[1].points[0], (Point{48, 15}));
    // A clear brush leaves the label's background unpainted.
    EXPECT_EQ(texts[1].brush.style, BrushStyle::Clear);

    // x 90 -> 70 - 28 = 42; 144 -> 84; 216 -> 140; 72 -> 28; 252 -> 168; 288 -> 196.
    EXPECT_EQ(Lines(c, clBlack, 2),
              (std::vector<std::vector<Point>>{
                  {{42, 50}, {42, 140}}, {{42, 50}, {84, 50}}, {{42, 140}, {84, 50}},  // column, beam, rising
                  {{84, 50}, {84, 140}}, {{84, 50}, {140, 50}},                          // opening: beam only
                  {{140, 50}, {140, 140}},                                               // last column
                  {{28, 140}, {28, 230}}, {{28, 140}, {140, 140}}, {{28, 140}, {140, 230}},  // falling
                  {{140, 140}, {140, 230}},
                  {{168, 140}, {168, 230}}, {{168, 140}, {196, 140}},  // crossed: no diagonal
              }));
    // Only walls get a white panel; the opening spanning 84 to 140 on the second storey gets a
    // beam but no panel.
    const auto panels = Of(c, Op::Rectangle);
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0].points, (std::vector<Point>{{42, 50}, {84, 140}}));
    EXPECT_EQ(panels[0].brush, (Brush{clWhite, BrushStyle::Solid}));
    EXPECT_EQ(panels[0].pen.style, PenStyle::InsideFrame);
    EXPECT_EQ(panels[1].points, (std::vector<Point>{{28, 140}, {140, 230}}));

    std::vector<std::pair<Point, std::string>> labels;
    for (const Call& k : texts)
        if (k.font.color == clBlack) labels.push_back({k.points[0], k.text});
    // Each Pw label sits 8 px left of its column (42 - 8 = 34, 168 - 8 = 160), at mid-height of
    // its storey band. An opening's label sits lower, at 110.
    EXPECT_EQ(labels, (std::vector<std::pair<Point, std::string>>{{{34, 90}, "1.96"},
                                                                  {{76, 110}, "0.35"},
                                                                  {{132, 90}, "3.92"},
                                                                  {{20, 180}, "2.5"},
                                                                  {{132, 200}, "0"},
                                                                  {{160, 180}, "1"}}));
    // The last text drawn is the one with a silver background.
    EXPECT_EQ(test::Last(texts).brush, (Brush{clSilver, BrushStyle::Solid}));
}

TEST(FrameElevation, YLinesReadFromY0AndALineOfTheFirstStoreyOnly) {
    auto p = Fresh();
    SetRecord(*p, Storey1F, DirY, 1, 144, 1260, 1188, 1.27);  // X2.00, Y0 -> Y2
    SetRecord(*p, Storey1F, DirY, 2, 144, 1188, 0, 1.27);
    RecordingCanvas c;
    DrawFrameElevation(c, *p, DirY, "X2.00通");
    const auto grid = Lines(c, clNavy, 1);
    // 35 Y grid verticals (Y0 to Y34) plus the three storey lines; the ground line ends at 28 + 34
    // × 28 = 980.
    ASSERT_EQ(grid.size(), 38u);
    EXPECT_EQ(grid[37], (std::vector<Point>{{28, 230}, {980, 230}}));
    EXPECT_EQ(test::Nth(Of(c, Op::Text), 34).text, "Y34");
    // y 1260 -> 1008 - 980 = 28; 1188 -> 1008 - 924 = 84; nothing in the second band.
    EXPECT_EQ(Lines(c, clBlack, 2), (std::vector<std::vector<Point>>{
                                        {{28, 140}, {28, 230}}, {{28, 140}, {84, 140}}, {{84, 140}, {84, 230}}}));

    RecordingCanvas none;
    // X3.00 names x 180, which has no records: the grid is still drawn, but no member is.
    DrawFrameElevation(none, *p, DirY, "X3.00通");
    EXPECT_TRUE(Lines(none, clBlack, 2).empty());
    EXPECT_EQ(Lines(none, clNavy, 1).size(), 38u);
}

// ---- the hardware plans

TEST(HardwarePlan, MarksOfBothDirectionsAtAColumn) {
    auto p = Fresh();
    p->HardwareMarks[Storey1F][DirX][5] = {144, 1188, 6};
    p->HardwareMarks[Storey1F][DirY][2] = {144, 1188, 2};
    p->HardwareMarks[Storey1F][DirY][3] = {20, 1188, 9};     // X below 36: nothing
    p->HardwareMarks[Storey2F][DirX][1] = {216, 1260, 15};  // the other storey
    RecordingCanvas c;
    DrawHardwarePlan(c, *p, Storey1F);
    const auto squares = Of(c, Op::Rectangle);
    ASSERT_EQ(squares.size(), 2u);
    for (const Call& k : squares) {
        // The mark square spans 3 px before and 4 px after the column point: 144 - 3 = 141 and 144
        // + 4 = 148. The X and Y marks at the same column draw identical squares.
        EXPECT_EQ(k.points, (std::vector<Point>{{141, 1185}, {148, 1192}}));
        EXPECT_EQ(k.pen, (Pen{clFuchsia, 2, PenStyle::Solid, PenMode::Copy}));
        EXPECT_EQ(k.brush, (Brush{clWhite, BrushStyle::Solid}));
    }
    const auto texts = Of(c, Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "10");
    // Offset 17 px left of and 16 px above the column: 144 - 17 = 127 and 1188 - 16 = 1172.
    EXPECT_EQ(texts[0].points[0], (Point{127, 1172}));
    EXPECT_EQ(texts[1].text, "PL");
    EXPECT_EQ(texts[1].points[0], (Point{147, 1191}));
    EXPECT_EQ(texts[1].brush, (Brush{clSilver, BrushStyle::Solid}));
    EXPECT_EQ(texts[1].font.size, 10);
}

TEST(HardwarePlan, BeforeAnyRunGridLabelsTitleLegendAndWallsOnly) {
    auto p = Fresh();
    // Only walls are set, with no hardware marks, so the plan can only show walls.
    p->plan(Storey2F).Walls[DirX].count = 1;
    p->plan(Storey2F).Walls[DirX][1] = {72, 1260, 216, 1260, 1, 1, 0};
    p->plan(Storey2F).Walls[DirY].count = 1;
    p->plan(Storey2F).Walls[DirY][1] = {72, 1260, 72, 1116, 1, 1, 0};
    RecordingCanvas frame;
    DrawHardwarePlanFrame(frame, Storey2F, 600);
    RecordingCanvas plan;
    DrawHardwarePlan(plan, *p, Storey2F);

    EXPECT_EQ(Lines(plan, clGray, 3),
              (std::vector<std::vector<Point>>{{{72, 1260}, {216, 1260}}, {{72, 1260}, {72, 1116}}}));
    // Each wall is one MoveTo plus one LineTo, so four calls means nothing else was drawn.
    EXPECT_EQ(plan.calls().size(), 4u);  // two moves, two lines: no mark

    EXPECT_EQ(Lines(frame, clBlue, 1).size(), 20u * 3 + 35u * 2);
    // The frame draws 41 × 71 = 2911 single pixels.
    EXPECT_EQ(Of(frame, Op::Pixel).size(), 41u * 71);
    std::vector<std::pair<Point, std::string>> texts;
    for (const Call& k : Of(frame, Op::Text)) texts.push_back({k.points[0], k.text});
    const auto has = [&](Point at, const std::string& t) {
        for (const auto& x : texts)
            if (x.first == at && x.second == t) return true;
        return false;
    };
    EXPECT_TRUE(has({64, 1314}, "X0"));
    // Labels are spaced 36 px from x 64 (64 + 19 × 36 = 748). Y0 sits at 1260 - 6 = 1254, and Y34
    // at 1254 - 34 × 36 = 30.
    EXPECT_TRUE(has({64, 420}, "X0"));  // the floating row: scroll position 600 - 180
    EXPECT_TRUE(has({748, 1314}, "X19"));
    EXPECT_TRUE(has({774, 1254}, "Y0"));
    EXPECT_TRUE(has({774, 30}, "Y34"));
    EXPECT_TRUE(has({868, 1276}, "2階告示金物伏図"));
    EXPECT_TRUE(has({868, 792}, "凡例"));
    // Legend row r has its leader at y 792 + 16 r, and its text sits 6 px higher: row 9 gives 936
    // - 6 = 930.
    EXPECT_TRUE(has({880, 930}, "釘"));           // row 9
    EXPECT_TRUE(has({916, 994}, "(ｽｸﾘｭｳ釘なし)"));  // row 13
    EXPECT_TRUE(has({880, 1186}, "55"));          // row 25
    EXPECT_TRUE(has({916, 1186}, "HD-55"));
    // Leader lines: the sample column's, then rows 9-12 and 16-25; the
    // second 羽子板 row (14) has none.
    std::vector<std::vector<Point>> leaders = {{{900, 840}, {908, 840}}};
    for (int r : {9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})
        leaders.push_back({{900, 792 + 16 * r}, {908, 792 + 16 * r}});
    EXPECT_EQ(Lines(frame, clBlack, 1), leaders);
    const auto legendSquare = Of(frame, Op::Rectangle);
    ASSERT_EQ(legendSquare.size(), 1u);
    // The legend's sample square is centred on (884, 840) with the same -3/+4 extent as a mark,
    // and the first leader runs from it at y 840.
    EXPECT_EQ(legendSquare[0].points, (std::vector<Point>{{881, 837}, {888, 844}}));

    RecordingCanvas scrolled;
    DrawHardwarePlanFrame(scrolled, Storey1F, 570);
    bool floating = false;
    // With scroll position 570, the floating row moves to 570 - 180 = 390. X3 lies at 64 + 3 × 36
    // = 172.
    for (const Call& k : Of(scrolled, Op::Text)) floating = floating || (k.text == "X3" && k.points[0] == Point{172, 390});
    EXPECT_TRUE(floating);
}

}  // namespace
}  // namespace rk
