// The printed plans on a recording print job: the plan mapping, the module
// grid, captions and room names, the column and wall plans and the
// foundation plan, each call with its device coordinates worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/draw/plan_print.h"
#include "core/draw/sheet_frame.h"
#include "core/model/project_file.h"
#include "recorded_calls.h"
#include "test_helpers.h"

namespace rk {
namespace {

using Op = RecordingCanvas::Op;
using Calls = std::vector<std::string>;
using test::Add;
using test::AddRoom;
using test::Described;
using test::Texts;

// What these tests show of a call: lines with their pen, figures with pen
// and brush, texts with their size and background (the brush). Not the
// font's face and colour, nor the colour of a clear brush.
const test::Shown kShown{
    .penStyle = test::StyleShown::Name, .clearBrushColor = false, .fontName = false, .fontColor = false};

// The index just after the module grid's last label, "Y0".
size_t AfterGrid(const std::vector<RecordingCanvas::Call>& calls) {
    // Scans from the front and stops at the first "Y0" text. This relies on the grid drawing its
    // rows from Y34 down to Y0, so that "Y0" is the grid's last label.
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].op == Op::Text && calls[i].text == "Y0") return i + 1;
    // With no "Y0" the test is marked failed but keeps running. Returning the size makes the list
    // of element calls that follows come out empty, rather than starting at a wrong index.
    ADD_FAILURE() << "no grid";
    return calls.size();
}

// Returns the first Text call whose text matches exactly, or null when none does. The pointer
// points into the given vector, so it is valid only while that vector is left unchanged.
const RecordingCanvas::Call* FindText(const std::vector<RecordingCanvas::Call>& calls, const std::string& text) {
    for (const auto& c : calls)
        if (c.op == Op::Text && c.text == text) return &c;
    return nullptr;
}

// Builds a horizontal segment on plan row y from x1 to x2. The fields go x1, y, x2, y, then the
// two codes, with code2 defaulting to 1 and the last field 0.
TPlanSegment X(int x1, int x2, int y, int code1, int code2 = 1) { return {x1, y, x2, y, code1, code2, 0}; }
// The vertical counterpart: a segment on plan column x from y1 to y2, kept in the order given. The
// tests pass y1 larger than y2, so the segments run upward.
TPlanSegment Y(int x, int y1, int y2, int code1, int code2 = 1) { return {x, y1, x, y2, code1, code2, 0}; }

// MapPlan must scale the exact plan position and round only at the end. Rounding 363.748 to 364
// first would give 364 x 1.4 = 509.6, hence 510 instead of 509.
TEST(PlanMappingTest, RoundsTheWholeExpressionOnce) {
    // Every expected point below is worked at exactly 1.4. The ASSERT stops the test if
    // PageScale(4758) does not give the long double 1.4L.
    const PageUnits s14{PageScale(4758)};
    ASSERT_EQ(s14.s, 1.4L);
    // Grid crossing X1, Y1: (363.748 x 1.4, 3933.194 x 1.4) = (509.2472, 5506.4716).
    EXPECT_EQ(MapPlan(s14, kColumnWallOrigin, 108, 1224), (Point{509, 5506}));
    // (90, 1242): (312.52 s, 3984.422 s); at 1.4 (437.528, 5578.1908).
    EXPECT_EQ(MapPlan(s14, kColumnWallOrigin, 90, 1242), (Point{438, 5578}));
    // At s = 1 the same point rounds 312.52 to 313 and 3984.422 to 3984. This is the mapping the
    // fixture's sheets use at page width 3360.
    EXPECT_EQ(MapPlan(PageUnits{1.0L}, kColumnWallOrigin, 90, 1242), (Point{313, 3984}));
    // The mark origin 449.692 and the foundation origin 446.69: 3933.196 and 3930.194.
    EXPECT_EQ(MapPlanY(s14, kColumnWallMarkOrigin, 1224), 5506);
    // With the foundation origin 446.69, row 1224 maps to 3930.194 x 1.4 = 5502.2716, which rounds
    // to 5502. That puts foundation rows four device units above the column-wall rows at this
    // scale.
    EXPECT_EQ(MapPlanY(s14, kFoundationOrigin, 1224), 5502);
    // t(k) truncates and r(k) rounds: the foundation insets and stone arms at 1.4.
    EXPECT_EQ(s14.R(6), 8);
    EXPECT_EQ(s14.T(6), 8);
    EXPECT_EQ(s14.T(10), 14);
    EXPECT_EQ(s14.R(4), 6);  // 5.6
    EXPECT_EQ(s14.T(4), 5);
}

// At scale 1.4 the grid draws 20 columns, X0 to X19, and 35 rows, Y34 down to Y0. Every line uses
// a dotted black pen of width 1 with a clear brush, and every label is black at size 8.
TEST(PrintedPlanGridTest, LinesAndLabelsAtScale14) {
    RecordingCanvas c;
    const PageUnits u{PageScale(4758)};
    DrawPrintedPlanGrid(c, u, kRowEndsColumnWall);
    const auto& calls = c.calls();
    std::vector<std::string> labels;
    int lines = 0;
    for (const auto& call : calls) {
        if (call.op == Op::Text) {
            labels.push_back(call.text);
            EXPECT_EQ(call.font.size, 8);
            EXPECT_EQ(call.font.color, clBlack);
        }
        if (call.op == Op::LineTo) {
            ++lines;
            EXPECT_EQ(test::PenText(call.pen, kShown), " pen black/1/dot/copy");
            EXPECT_EQ(call.brush.style, BrushStyle::Clear);
        }
    }
    // Each column gets a long line plus a short stub above the grid. Each row gets two segments
    // split at the given row ends. That makes 40 + 70 = 110 LineTo calls.
    EXPECT_EQ(lines, 20 * 2 + 35 * 2);
    std::vector<std::string> expected;
    for (int i = 0; i <= 19; ++i) expected.push_back("X" + std::to_string(i));
    // Row Y34 lies at the top (device 550 at s = 1) and Y0 at the bottom. Y0 is therefore the last
    // label drawn, which AfterGrid depends on.
    for (int j = 34; j >= 0; --j) expected.push_back("Y" + std::to_string(j));
    EXPECT_EQ(labels, expected);

    const Calls d = Described(calls, kShown);
    // Guarantees that index 164 exists. Columns add three calls each (60) and rows three each
    // (105), so the grid has 165 described calls in all.
    ASSERT_GT(d.size(), 164u);
    // X0: 260 x 1.4 = 364, from 550 x 1.4 = 770 to 4034 x 1.4 = 5647.6, and
    // 526..542 above it (736.4, 758.8); its label at (237 x 1.4, 476 x 1.4).
    EXPECT_EQ(d[0], "Line (364,770)-(364,5647) pen black/1/dot/copy");
    // The stub runs from 736.4 to 758.8, and both ends are truncated to 736 and 758.
    EXPECT_EQ(d[1], "Line (364,736)-(364,758) pen black/1/dot/copy");
    // The label lands at (331.8, 666.4), which becomes (331, 666). Grid positions are truncated,
    // not rounded, since 331.8 would otherwise round to 332.
    EXPECT_EQ(d[2], "Text (331,666) \"X0\" font 8 brush clear");
    // X1: Trunc(362.46 x 1.4) = 507, label Trunc(339.46 x 1.4) = 475.
    EXPECT_EQ(d[3], "Line (507,770)-(507,5647) pen black/1/dot/copy");
    // d[4] is X1's stub and is skipped. Each column contributes line, stub and label in that
    // order, so X1's label is d[5].
    EXPECT_EQ(d[5], "Text (475,666) \"X1\" font 8 brush clear");
    // X19: 260 + 1946.74 = 2206.74 x 1.4 = 3089.436.
    EXPECT_EQ(d[57], "Line (3089,770)-(3089,5647) pen black/1/dot/copy");
    // Row Y34 at 550: from 260 to 2166 (3032.4) and from 2076 (2906.4) to
    // 2223 (3112.2); label at (2241 x 1.4, 524 x 1.4) = (3137.4, 733.6).
    EXPECT_EQ(d[60], "Line (364,770)-(3032,770) pen black/1/dot/copy");
    // The second segment of a row overlaps the first from 2906 to 3032. Both segments are drawn as
    // given; neither is shortened to avoid the overlap.
    EXPECT_EQ(d[61], "Line (2906,770)-(3112,770) pen black/1/dot/copy");
    // 3137.4 and 733.6 truncate to (3137, 733), consistent with the column labels.
    EXPECT_EQ(d[62], "Text (3137,733) \"Y34\" font 8 brush clear");
    // Row Y0: 550 + 34 x 102.46 = 4033.64 x 1.4 = 5647.096; label at 4007.64 x 1.4 = 5610.696.
    EXPECT_EQ(d[162], "Line (364,5647)-(3032,5647) pen black/1/dot/copy");
    // d[163] is row Y0's second segment. The label at d[164] is the grid's last call.
    EXPECT_EQ(d[164], "Text (3137,5610) \"Y0\" font 8 brush clear");
}

// Each sheet family passes its own row ends, and only the two segments of each row depend on them.
// At 1.4: 2206 -> 3088.4 -> 3088 and 2234 -> 3127.6 -> 3127, each truncated.
TEST(PrintedPlanGridTest, TheThreeSetsOfRowEnds) {
    struct Case {
        GridRowEnds ends;
        const char* first;
        const char* second;
    };
    // At 1.4: 2166 -> 3032, 2076 -> 2906, 2223 -> 3112, 2206 -> 3088, 2234 -> 3127.
    for (const Case& k : {Case{kRowEndsColumnWall, "(364,770)-(3032,770)", "(2906,770)-(3112,770)"},
                          Case{kRowEndsFoundation, "(364,770)-(3088,770)", "(3032,770)-(3127,770)"},
                          Case{kRowEndsWallSpec, "(364,770)-(3088,770)", "(3088,770)-(3127,770)"}}) {
        RecordingCanvas c;
        DrawPrintedPlanGrid(c, PageUnits{PageScale(4758)}, k.ends);
        const Calls d = Described(c.calls(), kShown);
        ASSERT_GT(d.size(), 61u);
        // After the 60 column calls, d[60] and d[61] are row Y34's two segments, so checking them
        // covers the row ends for the whole grid.
        EXPECT_EQ(d[60], std::string("Line ") + k.first + " pen black/1/dot/copy");
        EXPECT_EQ(d[61], std::string("Line ") + k.second + " pen black/1/dot/copy");
    }
}

// The test pins the exact captions, character for character. Some differ between storeys in digit
// width or in word order, and the comparison catches any change to them.
TEST(PlanCaptionTest, EachPlanSheetHasItsOwnText) {
    EXPECT_EQ(PlanCaption(SheetRoutine::ColumnWallPlan1F), "１階壁・柱 伏図");
    EXPECT_EQ(PlanCaption(SheetRoutine::ColumnWallPlan2F), "2階柱・壁 伏図");
    EXPECT_EQ(PlanCaption(SheetRoutine::WallSpecPlan1F), "1階壁仕様 伏図");
    EXPECT_EQ(PlanCaption(SheetRoutine::WallSpecPlan2F), "2階壁仕様 伏図");
    EXPECT_EQ(PlanCaption(SheetRoutine::FramePlan1F), "１階軸組要素伏図");
    EXPECT_EQ(PlanCaption(SheetRoutine::FramePlan2F), "２階軸組要素伏図");
    EXPECT_EQ(PlanCaption(SheetRoutine::FoundationPlan), "基礎伏図");
    EXPECT_EQ(PlanCaption(SheetRoutine::HardwarePlan1F), "1階告示金物伏図");
    EXPECT_EQ(PlanCaption(SheetRoutine::HardwarePlan2F), "2階告示金物伏図");
    // Routines without a plan get an empty caption. DrawPlanCaption then records no call at all,
    // not even an empty text.
    for (SheetRoutine r : {SheetRoutine::GeneralItemsSheet, SheetRoutine::RigidityPlan1F, SheetRoutine::NValueSheet}) {
        EXPECT_EQ(PlanCaption(r), "");
        RecordingCanvas c;
        DrawPlanCaption(c, PageUnits{1.0L}, r);
        EXPECT_TRUE(c.calls().empty());
    }
    RecordingCanvas c;
    // On this fresh canvas the caption's brush comes out white/solid. On the printed sheet in
    // TheColumnWallLegend the same caption shows a clear brush.
    DrawPlanCaption(c, PageUnits{PageScale(4758)}, SheetRoutine::HardwarePlan2F);
    // (1686 x 1.4, 4110 x 1.4) = (2360.4, 5754).
    EXPECT_EQ(Described(c.calls(), kShown), (Calls{"Text (2360,5754) \"2階告示金物伏図\" font 9 brush white/solid"}));
}

// Room positions are stored as text. Entries that do not parse fully, are empty, exceed 32 bits or
// map beyond device coordinates are skipped. Negative or left-of-grid positions are still drawn.
TEST(PrintedRoomNamesTest, BadPositionsAreSkippedAndNoClipTest) {
    RoomNameRegister names;
    AddRoom(names, "90", "1242", "居間");
    // The trailing letter makes the whole entry invalid; a numeric prefix is not accepted.
    AddRoom(names, "12a", "1242", "壊れ");
    AddRoom(names, "54", "1242", "外");      // left of X0: still drawn
    AddRoom(names, "90", "", "空");
    AddRoom(names, "3000000000", "90", "遠");  // beyond 32 bits
    AddRoom(names, "900000000", "90", "彼方");  // maps beyond any device coordinate
    // A leading space and a negative Y are both accepted. -36 maps above the plan origin but still
    // inside the page.
    AddRoom(names, " 90", "-36", "上");
    RecordingCanvas c;
    // The canvas starts with a solid brush, yet the names come out with a clear one. The drawing
    // therefore sets the brush itself rather than inheriting it.
    c.brush.style = BrushStyle::Solid;
    DrawPrintedRoomNames(c, PageUnits{PageScale(4758)}, kColumnWallOrigin, names);
    // 54: (153.684 + 56.38) x 1.4 = 294.0896; -36: (-102.456 + 449.69) x 1.4 = 486.1276.
    EXPECT_EQ(Described(c.calls(), kShown), (Calls{"Text (438,5578) \"居間\" font 8 brush clear",
                                          "Text (294,5578) \"外\" font 8 brush clear",
                                          "Text (438,486) \"上\" font 8 brush clear"}));
    // Every name that is drawn uses the named font and leaves a solid black pen of width 1.
    for (const auto& call : c.calls()) {
        EXPECT_EQ(call.font.name, "MS Pゴシック");
        EXPECT_EQ(test::PenText(call.pen, kShown), " pen black/1/solid/copy");
    }
    // Only records 1..count, whatever the array holds beyond.
    names.count = 1;
    c.clear();
    // With count 1 only record 1 is read, although six more entries remain filled in the array.
    DrawPrintedRoomNames(c, PageUnits{1.0L}, kFoundationOrigin, names);
    // With origin 446.69: 3981.422.
    EXPECT_EQ(Described(c.calls(), kShown), (Calls{"Text (313,3981) \"居間\" font 8 brush clear"}));
    // A negative count is treated like zero: the loop over 1..count never runs.
    names.count = -3;
    c.clear();
    DrawPrintedRoomNames(c, PageUnits{1.0L}, kFoundationOrigin, names);
    EXPECT_TRUE(c.calls().empty());
}

// Columns are hidden only when x < 72 or y < 36. There is no upper bound, so (5000, 5000) still
// counts as shown.
TEST(PrintedColumnTest, ClipOnlyOnTheLeftAndTop) {
    EXPECT_TRUE(PrintedColumnShown({72, 36, 1}));
    EXPECT_TRUE(PrintedColumnShown({5000, 5000, 1}));
    EXPECT_FALSE(PrintedColumnShown({71, 1260, 1}));
    EXPECT_FALSE(PrintedColumnShown({54, 1242, 1}));
    EXPECT_FALSE(PrintedColumnShown({108, 35, 1}));
}

// The fixture holds an empty project and a sheet context whose clock always returns the same local
// time, so the frame header is fixed. Form field Edit[2] is the building name printed in that
// header.
struct PlanSheetFixture : ::testing::Test {
    Project project;
    SheetContext ctx{project, {}, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};
    PlanSheetFixture() { ctx.form.Edit[2] = "A棟"; }

    // Returns the storey's registers by reference, so tests fill the project in place before
    // printing.
    StoreyRegisters& plan(Storey s) { return project.plan(s); }

    // The calls after the grid of one sheet printed at s = 1 (page width 3360).
    Calls Elements(SheetRoutine routine, int width = 3360) {
        RecordingPrintJob job(width, 4760);
        PrintSheet(job, ctx, routine);
        // Each sheet must end its job and start exactly one page.
        EXPECT_TRUE(job.ended());
        EXPECT_EQ(job.pageStarts().size(), 1u);
        // Skips everything up to the grid's last label. Frame, caption, legend and grid are left
        // out, so only the plan's own elements are compared.
        return Described(job.recording().calls(), kShown, AfterGrid(job.recording().calls()));
    }
};

// An empty storey prints the frame, caption, legend and grid, and nothing after the grid, on both
// storeys' sheets.
TEST_F(PlanSheetFixture, AnEmptyStoreyPrintsFrameCaptionLegendAndGrid) {
    for (auto routine : {SheetRoutine::ColumnWallPlan1F, SheetRoutine::ColumnWallPlan2F}) {
        RecordingPrintJob job(3360, 4760);
        PrintSheet(job, ctx, routine);
        const auto& calls = job.recording().calls();
        EXPECT_EQ(AfterGrid(calls), calls.size());
        std::vector<std::string> t = Texts(calls);
        // The texts are 4 frame texts, the caption, 16 legend texts and 55 grid labels (20 columns
        // plus 35 rows). So t[5] opens the legend and t[20] closes it.
        ASSERT_EQ(t.size(), 4u + 1 + 16 + 55);
        EXPECT_EQ(t[4], routine == SheetRoutine::ColumnWallPlan1F ? "１階壁・柱 伏図" : "2階柱・壁 伏図");
        EXPECT_EQ(t[5], "凡例");
        EXPECT_EQ(t[20], "数値は劣化度を示す");
        EXPECT_EQ(t[21], "X0");
        int rects = 0, lines = 0;
        for (const auto& c : calls) {
            rects += c.op == Op::Rectangle;
            lines += c.op == Op::LineTo;
        }
        // All three rectangles belong to the legend, so the frame itself adds none here.
        EXPECT_EQ(rects, 3);             // column, outer wall, partition
        // The legend's opening symbols use 2 + 3 + 1 lines for each of the two wall kinds, which
        // is 12. The grid uses 110, and the frame adds no LineTo calls.
        EXPECT_EQ(lines, 12 + 110);      // the legend's openings, the grid
    }
}

TEST_F(PlanSheetFixture, TheColumnWallLegend) {
    RecordingPrintJob job(3360, 4760);
    PrintSheet(job, ctx, SheetRoutine::ColumnWallPlan1F);
    const auto& calls = job.recording().calls();
    size_t from = 0;
    while (from < calls.size() && (calls[from].op != Op::Text || calls[from].text != "凡例")) ++from;
    ASSERT_LT(from, calls.size());
    // Makes sure calls[from - 1] exists for the caption check at the end.
    ASSERT_GT(from, 0u);
    Calls d = Described(calls, kShown, from);
    // Keeps just the 31 legend calls. If fewer followed, resize pads with empty strings, so the
    // comparison fails instead of reading past the end.
    d.resize(31);
    // In the legend, outer-wall openings use pen width 6 and partition openings width 3. A
    // window-type opening has one tick, a sweep-out two, and a full opening none.
    EXPECT_EQ(d, (Calls{
                     "Text (2400,500) \"凡例\" font 9 brush clear",
                     "Rectangle(2430,605,2460,635) pen black/3/solid/copy brush white/solid",
                     "Text (2550,585) \"柱を示す\" font 9 brush white/solid",
                     "Text (2550,645) \"(添字は接合金物を示す)\" font 9 brush white/solid",
                     "Text (2550,704) \"無記入- 釘打\" font 9 brush white/solid",
                     "Text (2550,764) \"V        -VP等\" font 9 brush white/solid",
                     "Text (2550,824) \"告       -告示接合\" font 9 brush white/solid",
                     "Rectangle(2420,910,2520,925) pen black/3/solid/copy brush black/solid",
                     "Text (2550,884) \"外周壁を示す\" font 9 brush white/solid",
                     "Line (2420,974)-(2520,974) pen black/6/solid/copy",
                     "Line (2470,964)-(2470,984) pen black/6/solid/copy",
                     "Text (2550,944) \"外周壁マド型開口を示す\" font 9 brush white/solid",
                     "Line (2420,1034)-(2520,1034) pen black/6/solid/copy",
                     "Line (2460,1024)-(2460,1044) pen black/6/solid/copy",
                     "Line (2480,1024)-(2480,1044) pen black/6/solid/copy",
                     "Text (2550,1004) \"外周壁掃出し開口を示す\" font 9 brush white/solid",
                     "Line (2420,1094)-(2520,1094) pen black/6/solid/copy",
                     "Text (2550,1064) \"外周壁全開口を示す\" font 9 brush white/solid",
                     "Rectangle(2420,1154,2520,1169) pen black/3/solid/copy brush white/solid",
                     "Text (2550,1124) \"間仕切壁を示す\" font 9 brush white/solid",
                     "Line (2420,1214)-(2520,1214) pen black/3/solid/copy",
                     "Line (2470,1204)-(2470,1224) pen black/3/solid/copy",
                     "Text (2550,1184) \"間仕切壁マド型開口を示す\" font 9 brush white/solid",
                     "Line (2420,1274)-(2520,1274) pen black/3/solid/copy",
                     "Line (2460,1264)-(2460,1284) pen black/3/solid/copy",
                     "Line (2480,1264)-(2480,1284) pen black/3/solid/copy",
                     "Text (2550,1244) \"間仕切壁掃出し開口を示す\" font 9 brush white/solid",
                     "Line (2420,1334)-(2520,1334) pen black/3/solid/copy",
                     "Text (2550,1304) \"間仕切壁全開口を示す\" font 9 brush white/solid",
                     "Text (2420,1364) \"共通：\" font 9 brush white/solid",
                     "Text (2550,1364) \"数値は劣化度を示す\" font 9 brush white/solid",
                 }));
    // The caption before the legend, under the plan.
    EXPECT_EQ(test::Describe(calls[from - 1], kShown), "Text (1686,4110) \"１階壁・柱 伏図\" font 9 brush clear");
}

// Elements are drawn by layer: columns, then walls (X before Y), then openings (X before Y), then
// room names, whatever order the registers were filled in.
TEST_F(PlanSheetFixture, ColumnsWallsOpeningsAndRoomNamesInLayerOrder) {
    StoreyRegisters& r = plan(Storey1F);
    // Added out of layer order: the sheet draws them by layer.
    AddRoom(r.RoomNames, "90", "1242", "居間");
    // In these tests code1 picks the kind and code2 the digit. Code2 prints as code2 minus one (3
    // gives "2", 2 gives "1"), and code2 1 prints no digit.
    Add(r.Openings[DirY], Y(288, 1188, 1152, 4, 3));  // partition sweep-out, 劣化
    Add(r.Openings[DirX], X(216, 252, 1224, 2, 2));   // outer sweep-out, 分劣
    Add(r.Walls[DirY], Y(108, 1260, 1188, 2, 3));     // partition, 劣化
    Add(r.Walls[DirX], X(72, 180, 1224, 1, 3));       // outer wall, 劣化
    Add(r.Walls[DirX], X(72, 180, 1152, 2, 1));       // partition, 健全: no digit
    Add(r.Walls[DirX], X(72, 180, 1116, 3, 3));       // unknown kind: nothing
    // Joint code 3 is the only one here that prints the "告" mark, 50 units up and to the left of
    // the square.
    Add(r.Columns, TPlanColumn{108, 1224, 3});
    Add(r.Columns, TPlanColumn{54, 1224, 2});         // left of X0: not drawn
    Add(r.Columns, TPlanColumn{180, 1224, 7});        // unknown joint: no mark
    Add(r.Columns, TPlanColumn{252, 1224, 1});        // 釘打: no mark
    // At s = 1, the column square spans 363.748 +- 12 = 351.748..375.748, which rounds to
    // 352..376. Wall rectangles are recorded with their corners as passed, so y1 is larger than
    // y2.
    EXPECT_EQ(Elements(SheetRoutine::ColumnWallPlan1F),
              (Calls{
                  // Column (108, 1224) at (363.748, 3933.194): square of 12 either
                  // side, joint mark 50 up and left.
                  "Rectangle(352,3921,376,3945) pen black/3/solid/copy brush white/solid",
                  "Text (314,3883) \"告\" font 7 brush white/solid",
                  // (180, 1224): 568.66.
                  "Rectangle(557,3921,581,3945) pen black/3/solid/copy brush white/solid",
                  // (252, 1224): 773.572.
                  "Rectangle(762,3921,786,3945) pen black/3/solid/copy brush white/solid",
                  // X wall 72..180 on 1224: 261.292 + 10, 568.66 - 10, 3933 +- 6;
                  // its digit at plan (114, 1211): (380.824, 3896.198).
                  "Rectangle(271,3939,559,3927) pen black/2/solid/copy brush black/solid",
                  "Text (381,3896) \"2\" font 7 brush white/solid",
                  // On 1152: 1152 x 2.846 + 449.69 = 3728.282.
                  "Rectangle(271,3734,559,3722) pen black/2/solid/copy brush white/solid",
                  // Y wall x 108 from 1260 (4035.65) to 1188 (3830.738); digit at
                  // plan (98, 1218): (335.288, 3916.118).
                  "Rectangle(370,4026,358,3841) pen black/2/solid/copy brush white/solid",
                  "Text (335,3916) \"2\" font 7 brush white/solid",
                  // X sweep-out 216..252: 671.116 + 10, 773.572 - 10; middle 234 at
                  // 722.344, ticks 4 either side from 3933 + 10 to 3933 - 10; digit at
                  // plan (222, 1211): (688.192, 3896.198).
                  "Line (681,3933)-(764,3933) pen black/6/solid/copy",
                  "Line (718,3943)-(718,3923) pen black/6/solid/copy",
                  "Line (726,3943)-(726,3923) pen black/6/solid/copy",
                  "Text (688,3896) \"1\" font 7 brush white/solid",
                  // Y sweep-out x 288 (876.028) from 1188 (3831) to 1152 (3728); middle
                  // 1170 at 3779.512 with 449.692; ticks at -4 and +6; digit at plan
                  // (280, 1176): (853.26, 3796.588).
                  "Line (876,3821)-(876,3738) pen black/3/solid/copy",
                  "Line (866,3776)-(886,3776) pen black/3/solid/copy",
                  "Line (866,3786)-(886,3786) pen black/3/solid/copy",
                  "Text (853,3797) \"2\" font 7 brush white/solid",
                  // Room name (90, 1242): (312.52, 3984.422).
                  "Text (313,3984) \"居間\" font 8 brush clear",
              }));
}

// Both storeys get the same openings, and the output differs in just one point. The outer full
// opening's digit sits 56.38 right of the mapped x on the first storey and 59.38 on the second.
TEST_F(PlanSheetFixture, OpeningTypesAndTheSecondStoreyFullOpeningMark) {
    for (Storey s : {Storey1F, Storey2F}) {
        StoreyRegisters& r = plan(s);
        Add(r.Openings[DirX], X(72, 144, 1224, 1, 1));  // outer window type: one tick
        // Code 5 draws a pen-3 bar with no tick, and its digit sits above the middle.
        Add(r.Openings[DirX], X(72, 144, 1152, 5, 2));  // partition full: no tick, digit at the middle
        // Code 7 matches no opening type, so nothing is drawn, not even a bar.
        Add(r.Openings[DirX], X(72, 144, 1116, 7, 2));  // unknown type: nothing
        Add(r.Openings[DirY], Y(360, 1188, 1152, 6, 2));  // outer full
        Add(r.Openings[DirY], Y(432, 1188, 1152, 3, 1));  // partition window type
    }
    // X 72..144 on 1224: 261.292 + 10, 466.204 - 10; middle 108 at 363.748.
    // Full opening 1152: 3728.282; digit at plan (108, 1139): (363.748, 3691.286).
    // Y outer full x 360 (1080.94) from 1188 (3831) to 1152 (3728); digit at
    // plan (352, 1176): 1001.792 + 56.38 = 1058.172 on the first storey,
    // + 59.38 = 1061.172 on the second. Y window x 432 (1285.852): tick at 3780.
    auto expected = [](int fullMarkX) {
        // The expected list takes as a parameter the one x that differs between storeys. The rest
        // must match exactly on both sheets.
        return Calls{
            "Line (271,3933)-(456,3933) pen black/6/solid/copy",
            "Line (364,3943)-(364,3923) pen black/6/solid/copy",
            "Line (271,3728)-(456,3728) pen black/3/solid/copy",
            "Text (364,3691) \"1\" font 7 brush white/solid",
            "Line (1081,3821)-(1081,3738) pen black/6/solid/copy",
            "Text (" + std::to_string(fullMarkX) + ",3797) \"1\" font 7 brush white/solid",
            "Line (1286,3821)-(1286,3738) pen black/3/solid/copy",
            "Line (1276,3780)-(1296,3780) pen black/3/solid/copy",
        };
    };
    // First storey: 1001.792 + 56.38 = 1058.172, which rounds to 1058.
    EXPECT_EQ(Elements(SheetRoutine::ColumnWallPlan1F), expected(1058));
    // Second storey: 1001.792 + 59.38 = 1061.172, which rounds to 1061.
    EXPECT_EQ(Elements(SheetRoutine::ColumnWallPlan2F), expected(1061));
}

// Only records 1..count are printed. A record written beyond count is ignored, a negative count
// draws nothing, and a count beyond capacity reads the 100 records, which are all empty here.
TEST_F(PlanSheetFixture, RecordsBeyondTheCountAreNotPrinted) {
    StoreyRegisters& r = plan(Storey2F);
    Add(r.Columns, TPlanColumn{108, 1224, 1});
    // After one Add the count is 1, so this second column at (144, 1224) is never printed.
    r.Columns[2] = TPlanColumn{144, 1224, 1};
    r.Walls[DirX][1] = X(72, 180, 1224, 1);  // count stays 0
    // A negative count on the Y walls draws no Y wall.
    r.Walls[DirY].count = -1;
    r.Openings[DirX].count = 500;  // beyond the capacity: the 100 records, all empty
    EXPECT_EQ(Elements(SheetRoutine::ColumnWallPlan2F),
              (Calls{"Rectangle(352,3921,376,3945) pen black/3/solid/copy brush white/solid"}));
}

// At 1.4 the foundation plan draws grey bars, class marks, footing-stone crosses and the first
// storey's room names. It draws no columns from either storey.
TEST_F(PlanSheetFixture, FoundationPlanAtScale14) {
    Add(project.Foundations[DirX], X(72, 144, 1224, 2));
    // An unknown class still draws its grey bar, but no mark above it.
    Add(project.Foundations[DirX], X(72, 144, 1152, 4));  // unknown class: bar, no mark
    Add(project.Foundations[DirY], Y(108, 1260, 1188, 3));
    // A footing stone is a segment that uses only its first point.
    Add(project.FootingStones, TPlanSegment{90, 1242});
    // Only the first storey's room names appear on the foundation plan, mapped with the foundation
    // origin.
    AddRoom(plan(Storey1F).RoomNames, "90", "1242", "和室");
    AddRoom(plan(Storey2F).RoomNames, "90", "1242", "二階");
    // The foundation plan draws no columns, so this column must not show up.
    Add(plan(Storey1F).Columns, TPlanColumn{108, 1224, 3});  // not on this plan
    // Width 4758 makes PageScale give 1.4. Insets round (R) and stone arms truncate (T), matching
    // PlanMappingTest.
    EXPECT_EQ(Elements(SheetRoutine::FoundationPlan, 4758),
              (Calls{
                  // (72, 1224) at ((204.912 + 56.38) x 1.4, (3483.504 + 446.69) x 1.4) =
                  // (365.8088, 5502.2716); (144, 1224) at 652.6856; insets Round(8.4) = 8.
                  "Rectangle(374,5510,645,5494) pen black/3/solid/copy brush gray/solid",
                  // Mark at plan (93, 1211): (321.058 x 1.4, 3893.196 x 1.4) = (449.48, 5450.47).
                  "Text (449,5450) \"Ⅱ\" font 8 brush white/solid",
                  // 1152: (3278.592 + 446.69) x 1.4 = 5215.3948.
                  "Rectangle(374,5223,645,5207) pen black/3/solid/copy brush gray/solid",
                  // Y x 108 (509.2472) from 1260 (5645.71) to 1188 (5358.8332).
                  "Rectangle(517,5638,501,5367) pen black/3/solid/copy brush gray/solid",
                  // Mark at plan (94, 1218): (453.4656, 5478.3652).
                  "Text (453,5478) \"Ⅲ\" font 8 brush white/solid",
                  // Stone (90, 1242): (437.528, 5573.9908), arms Trunc(14) = 14.
                  "Line (424,5574)-(452,5574) pen black/6/solid/copy",
                  "Line (438,5560)-(438,5588) pen black/6/solid/copy",
                  "Text (438,5574) \"和室\" font 8 brush clear",
              }));
}

// On an empty project the foundation sheet prints its caption, its legend and the grid with the
// foundation row ends, and nothing after the grid.
TEST_F(PlanSheetFixture, FoundationLegendCaptionAndGridEnds) {
    RecordingPrintJob job(3360, 4760);
    PrintSheet(job, ctx, SheetRoutine::FoundationPlan);
    const auto& calls = job.recording().calls();
    EXPECT_EQ(AfterGrid(calls), calls.size());  // nothing to draw after the grid
    size_t from = 0;
    // Requiring size 9 as well as the words picks out the caption from any other text with the
    // same words.
    while (from < calls.size() &&
           (calls[from].op != Op::Text || calls[from].text != "基礎伏図" || calls[from].font.size != 9))
        ++from;
    ASSERT_LT(from, calls.size());
    Calls d = Described(calls, kShown, from);
    // Keeps the caption, the 13 legend calls and the first three grid calls (X0's line, stub and
    // label).
    d.resize(17);
    EXPECT_EQ(d, (Calls{
                     "Text (1686,4110) \"基礎伏図\" font 9 brush clear",
                     "Text (2400,500) \"凡例\" font 9 brush clear",
                     "Text (2550,585) \"布、ベタ基礎立上り部を示す。\" font 9 brush clear",
                     "Text (2550,704) \"束石、玉石を示す。\" font 9 brush clear",
                     "Text (2400,824) \"仕様記号\" font 9 brush clear",
                     "Text (2400,884) \"Ⅰ-鉄筋コンクリート\" font 9 brush clear",
                     "Text (2400,944) \"Ⅱ-ひび割れ鉄筋コンクリート\" font 9 brush clear",
                     "Text (2400,1024) \"Ⅱ-無筋コンクリート\" font 9 brush clear",
                     "Text (2400,1084) \"Ⅱ-軽微なひび割れ無筋コンクリート\" font 9 brush clear",
                     "Text (2400,1144) \"Ⅱ-足固め玉石\" font 9 brush clear",
                     "Text (2400,1204) \"Ⅲ-その他の基礎\" font 9 brush clear",
                     "Rectangle(2400,595,2520,608) pen black/3/solid/copy brush gray/solid",
                     "Line (2450,707)-(2450,747) pen black/6/solid/copy",
                     "Line (2428,727)-(2470,727) pen black/6/solid/copy",
                     "Line (260,550)-(260,4034) pen black/1/dot/copy",
                     "Line (260,526)-(260,542) pen black/1/dot/copy",
                     "Text (237,476) \"X0\" font 8 brush clear",
                 }));
    // The foundation plan's row ends: 2206, then 2166..2234.
    const Calls all = Described(calls, kShown);
    // At s = 1 the foundation row ends show directly: the first segment ends at 2206.
    EXPECT_NE(std::find(all.begin(), all.end(), "Line (260,550)-(2206,550) pen black/1/dot/copy"), all.end());
    // The second segment runs from 2166 to 2234, overlapping the first from 2166 to 2206.
    EXPECT_NE(std::find(all.begin(), all.end(), "Line (2166,550)-(2234,550) pen black/1/dot/copy"), all.end());
    // The title and the header of the frame.
    EXPECT_NE(FindText(calls, "ロクサム　　　物件名：A棟 　 邸　　2024/3/05 pm 02:07:09"), nullptr);
}

// On a stored two-storey project, the printed column squares and wall bars must match exactly what
// the registers say should be shown.
TEST(PlanSheetsOnAFixture, EveryShownColumnAndKnownWallIsPrinted) {
    Project p;
    GeneralItemsForm f = DefaultGeneralItemsForm();
    // Reads the stored file and opens it into both the project and the general-items form, which
    // the context then uses.
    OpenLoadedProject(p, f, ReadProjectFile(std::string(RK_GOLDEN_DIR) + "/two_storey_finished.rk5"));
    SheetContext ctx{p, f, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};
    for (Storey s : {Storey1F, Storey2F}) {
        // A job of default size, so the scale differs from the fixture's s = 1.
        RecordingPrintJob job;
        PrintSheet(job, ctx, s == Storey1F ? SheetRoutine::ColumnWallPlan1F : SheetRoutine::ColumnWallPlan2F);
        const StoreyRegisters& r = p.plan(s);
        int squares = 0, bars = 0;
        for (const auto& c : job.recording().calls()) {
            if (c.op != Op::Rectangle) continue;
            // A column square is recognised as a white rectangle drawn with pen 3 and exactly 32
            // units wide. The width keeps other white pen-3 rectangles, such as the legend's, out
            // of the count.
            squares += c.pen.width == 3 && c.brush.color == clWhite && c.points[1].x - c.points[0].x == 2 * 16;
            // Only wall bars use pen width 2, so every pen-2 rectangle is counted as a wall.
            bars += c.pen.width == 2;
        }
        int shown = 0, walls = 0;
        // The expected counts apply the same PrintedColumnShown rule to the registers. Only wall
        // kinds 1 and 2 draw a bar.
        for (int i = 1; i <= r.Columns.count; ++i) shown += PrintedColumnShown(r.Columns[i]);
        for (Dir d : {DirX, DirY})
            for (int i = 1; i <= r.Walls[d].count; ++i) walls += r.Walls[d][i].Code1 == 1 || r.Walls[d][i].Code1 == 2;
        // Guards against the equalities passing trivially as 0 = 0.
        EXPECT_GT(shown, 0);
        EXPECT_GT(walls, 0);
        EXPECT_EQ(squares, shown) << s;
        EXPECT_EQ(bars, walls) << s;
    }
    RecordingPrintJob job;
    PrintSheet(job, ctx, SheetRoutine::FoundationPlan);
    int grey = 0;
    // Grey rectangles are the legend's one bar plus one bar for each foundation segment, whatever
    // its class.
    for (const auto& c : job.recording().calls()) grey += c.op == Op::Rectangle && c.brush.color == RGBColor(128, 128, 128);
    EXPECT_EQ(grey, 1 + p.Foundations[DirX].count + p.Foundations[DirY].count);
}

}  // namespace
}  // namespace rk
