// The layers of the plan sheets on a recording canvas: the draw-all loops,
// columns, footing stones, room names, the underlay, the rectangles, and the
// paint of a whole sheet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/plan_elements.h"
#include "core/draw/plan_grid.h"
#include "core/draw/plan_rects.h"
#include "core/draw/plan_sheet.h"
#include "core/draw/plan_symbols.h"
#include "core/model/project_file.h"
#include "recorded_calls.h"
#include "test_helpers.h"

namespace rk {
namespace {

using namespace rk::test;

// Suffixes of the described calls: kFuchsia2 for a column's square, kLabel8 for its label, kNavy3
// for the cross of a footing stone.
const std::string kFuchsia2 = " pen fuchsia/2/solid/copy brush fuchsia/clear";
const std::string kLabel8 = " font MS Pゴシック/8/black brush btnface/solid";
const std::string kNavy3 = " pen navy/3/solid/copy";

// A fresh project with two storeys, so the registers of both storeys are in play.
std::unique_ptr<Project> NewProject() {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 2;
    return p;
}

// Fills slots 1..n and sets count to n. Slot 0 stays as it was, and the draw loops read only slots
// 1..count, as the next test shows.
template <class Reg, class Rec>
void Put(Reg& reg, std::vector<Rec> recs) {
    reg.count = static_cast<int32_t>(recs.size());
    for (size_t i = 0; i < recs.size(); ++i) reg[static_cast<int>(i) + 1] = recs[i];
}

// ---- the draw-all loops

TEST(PlanLayersTest, DrawAllVisitsTheUsedSlotsInOrder) {
    auto p = NewProject();
    LineRegister100& walls = p->plan(Storey2F).Walls[DirY];
    const TPlanSegment a{180, 504, 180, 360, 1, 2, 0}, b{216, 504, 216, 432, 2, 1, 0};
    walls[1] = a;
    walls[2] = b;
    // Slot 3 lies past the count and slot 0 is not a record, so neither may appear below.
    walls[3] = {288, 504, 288, 432, 1, 1, 0};  // above the count: never drawn
    walls[0] = {324, 504, 324, 432, 1, 1, 0};  // slot 0 is not a record
    const auto draw = [&](Canvas& c) { DrawSegments(c, 100, *p, SegmentKind::Walls, Storey2F, DirY); };

    // A count of zero or below draws nothing.
    for (int count : {0, -1}) {
        walls.count = count;
        EXPECT_TRUE(Record(draw).empty()) << count;
    }
    walls.count = 2;
    // With count 2 the loop draws, call for call, what the symbol routine draws for slot 1 and
    // then for slot 2.
    EXPECT_EQ(Record(draw), Record([&](Canvas& c) {
                  DrawWallSymbol(c, 100, DirY, a);
                  DrawWallSymbol(c, 100, DirY, b);
              }));
}

TEST(PlanLayersTest, EachSegmentKindReachesItsSymbol) {
    // One record per kind; what the loop draws is what its symbol routine
    // draws for that record, with the storey and direction handed on.
    auto p = NewProject();
    // x is a horizontal segment (equal y) and y a vertical one. Some rows use records of their own
    // instead.
    const TPlanSegment x{108, 216, 252, 216, 2, 3, 0}, y{180, 504, 180, 360, 6, 2, 0};
    struct Row {
        SegmentKind kind;
        Storey storey;
        Dir dir;
        TPlanSegment rec;
        std::function<void(Canvas&)> symbol;
    };
    const std::vector<Row> rows = {
        {SegmentKind::Walls, Storey1F, DirX, x, [&](Canvas& c) { DrawWallSymbol(c, 200, DirX, x); }},
        {SegmentKind::Openings, Storey1F, DirX, {108, 216, 252, 216, 6, 1, 0},
         [&](Canvas& c) { DrawOpeningSymbol(c, 200, Storey1F, DirX, {108, 216, 252, 216, 6, 1, 0}); }},
        {SegmentKind::Openings, Storey2F, DirY, y, [&](Canvas& c) { DrawOpeningSymbol(c, 200, Storey2F, DirY, y); }},
        {SegmentKind::OuterSpecs, Storey2F, DirX, x,
         [&](Canvas& c) { DrawFinishSymbol(c, 200, FinishWall::Outer, DirX, x); }},
        {SegmentKind::PartitionSpecs, Storey1F, DirY, y,
         [&](Canvas& c) { DrawFinishSymbol(c, 200, FinishWall::Partition, DirY, y); }},
        {SegmentKind::Braces, Storey2F, DirY, y, [&](Canvas& c) { DrawBraceSymbol(c, 200, DirY, y); }},
        {SegmentKind::MudWalls, Storey1F, DirX, x, [&](Canvas& c) { DrawMudWallSymbol(c, 200, DirX, x); }},
        {SegmentKind::Foundations, Storey1F, DirY, {180, 504, 180, 360, 2, 0, 0},
         [&](Canvas& c) { DrawFoundationSymbol(c, 200, DirY, {180, 504, 180, 360, 2, 0, 0}); }},
        {SegmentKind::GableWalls, Storey2F, DirX, {108, 216, 252, 216, 2, 1, 0},
         [&](Canvas& c) { DrawGableSymbol(c, 200, DirX, {108, 216, 252, 216, 2, 1, 0}); }},
    };
    // Each row gets a fresh project, so the one record is all the loop can find.
    for (const Row& r : rows) {
        auto q = NewProject();
        StoreyRegisters& s = q->plan(r.storey);
        // Walls and openings live in LineRegister100 and the other kinds in LineRegister50. Both
        // copies hold the same record, and the switch stores the one that fits the kind.
        LineRegister50 one;
        one.count = 1;
        one[1] = r.rec;
        LineRegister100 one100;
        one100.count = 1;
        one100[1] = r.rec;
        switch (r.kind) {
            case SegmentKind::Walls: s.Walls[r.dir] = one100; break;
            case SegmentKind::Openings: s.Openings[r.dir] = one100; break;
            case SegmentKind::OuterSpecs: s.OuterSpecs[r.dir] = one; break;
            case SegmentKind::PartitionSpecs: s.PartitionSpecs[r.dir] = one; break;
            case SegmentKind::Braces: s.Braces[r.dir] = one; break;
            case SegmentKind::MudWalls: s.MudWalls[r.dir] = one; break;
            // Foundations belong to the project, not to a storey. The empty result for the other
            // storey below therefore means they are drawn only for Storey1F.
            case SegmentKind::Foundations: q->Foundations[r.dir] = one; break;
            case SegmentKind::GableWalls: s.GableWalls[r.dir] = one; break;
        }
        const Calls expected = Record(r.symbol);
        // Without this check, an empty symbol would compare equal to an empty loop result and the
        // row would pass unnoticed.
        ASSERT_FALSE(expected.empty()) << static_cast<int>(r.kind);
        EXPECT_EQ(Record([&](Canvas& c) { DrawSegments(c, 200, *q, r.kind, r.storey, r.dir); }), expected)
            << static_cast<int>(r.kind);
        // The other direction and the other storey hold nothing.
        const Dir other = r.dir == DirX ? DirY : DirX;
        // The record exists only for its own direction and storey, so this draw and the one for
        // the other storey must both come out empty.
        EXPECT_TRUE(Record([&](Canvas& c) { DrawSegments(c, 200, *q, r.kind, r.storey, other); }).empty());
        const Storey otherStorey = r.storey == Storey1F ? Storey2F : Storey1F;
        EXPECT_TRUE(Record([&](Canvas& c) { DrawSegments(c, 200, *q, r.kind, otherStorey, r.dir); }).empty());
    }
}

// ---- columns and footing stones

TEST(PlanLayersTest, Columns) {
    // Each row holds a column, a zoom and the exact calls it should give. An empty list means
    // nothing is drawn.
    struct Row {
        const char* what;
        int zoom;
        TPlanColumn col;
        Calls expected;
    };
    // At 100 % the square spans x - 3..x + 4 and y - 3..y + 4 (69..76 for x 72), and the label
    // sits at (x - 10, y - 17). At 200 % positions double and the square spans -5..+6, so x 432
    // gives 864 and 859..870. Kind 3 is labelled 告 and kind 2 V, while kinds 1 and 4 get no label.
    // A column with x outside 72..756 or y outside 36..1260 draws nothing at either zoom, and zoom
    // 150 draws nothing.
    const std::vector<Row> rows = {
        {"告 at the top-left corner of the plan area", 100, {72, 36, 3},
         {"Rectangle(69,33,76,40)" + kFuchsia2, "Text (62,19) \"告\"" + kLabel8}},
        {"VP at the bottom-right corner", 100, {756, 1260, 2},
         {"Rectangle(753,1257,760,1264)" + kFuchsia2, "Text (746,1243) \"V\"" + kLabel8}},
        {"釘打: the square alone", 100, {432, 648, 1}, {"Rectangle(429,645,436,652)" + kFuchsia2}},
        {"another joint kind: the square alone", 100, {432, 648, 4}, {"Rectangle(429,645,436,652)" + kFuchsia2}},
        {"告 at 200 %: a larger square, the label as at 100 %", 200, {432, 648, 3},
         {"Rectangle(859,1291,870,1302)" + kFuchsia2, "Text (854,1279) \"告\"" + kLabel8}},
        {"200 % bottom-right corner", 200, {756, 1260, 2},
         {"Rectangle(1507,2515,1518,2526)" + kFuchsia2, "Text (1502,2503) \"V\"" + kLabel8}},
        {"x 71", 100, {71, 648, 3}, {}},
        {"x 757", 200, {757, 648, 3}, {}},
        {"y 35", 100, {432, 35, 3}, {}},
        {"y 1261", 200, {432, 1261, 3}, {}},
        {"zoom 150", 150, {432, 648, 3}, {}},
    };
    // Each column is tried on both storeys, and the other storey must draw nothing.
    for (const Row& r : rows) {
        for (Storey s : {Storey1F, Storey2F}) {
            auto p = NewProject();
            Put(p->plan(s).Columns, std::vector<TPlanColumn>{r.col});
            EXPECT_EQ(Record([&](Canvas& c) { DrawColumns(c, r.zoom, *p, s); }), r.expected) << r.what;
            const Storey other = s == Storey1F ? Storey2F : Storey1F;
            EXPECT_TRUE(Record([&](Canvas& c) { DrawColumns(c, r.zoom, *p, other); }).empty()) << r.what;
        }
    }
}

TEST(PlanLayersTest, ColumnsAboveTheCountAreNotDrawn) {
    auto p = NewProject();
    ColumnRegister& cols = p->plan(Storey1F).Columns;
    Put(cols, std::vector<TPlanColumn>{{108, 108, 1}, {144, 108, 2}, {180, 108, 3}});
    // Lowering the count hides the third column even though its record stays in slot 3.
    cols.count = 2;
    EXPECT_EQ(Record([&](Canvas& c) { DrawColumns(c, 100, *p, Storey1F); }),
              (Calls{"Rectangle(105,105,112,112)" + kFuchsia2,
                     // the brush keeps the colour of the label box before it
                     "Rectangle(141,105,148,112) pen fuchsia/2/solid/copy brush btnface/clear",
                     "Text (134,91) \"V\"" + kLabel8}));
    // With count 0 nothing is drawn at all.
    cols.count = 0;
    EXPECT_TRUE(Record([&](Canvas& c) { DrawColumns(c, 100, *p, Storey1F); }).empty());
}

TEST(PlanLayersTest, FootingStones) {
    struct Row {
        int zoom;
        int x, y;
        Calls expected;
    };
    // A footing stone is a navy cross of half-length 4 centred on (x, y), doubled at 200 % (432,
    // 648 becomes 864, 1296). It keeps to the same bounds as a column: x 72..756 and y 36..1260.
    const std::vector<Row> rows = {
        {100, 72, 36, {"Line (68,36)-(76,36)" + kNavy3, "Line (72,32)-(72,40)" + kNavy3}},
        {100, 756, 1260, {"Line (752,1260)-(760,1260)" + kNavy3, "Line (756,1256)-(756,1264)" + kNavy3}},
        {200, 432, 648, {"Line (860,1296)-(868,1296)" + kNavy3, "Line (864,1292)-(864,1300)" + kNavy3}},
        {100, 71, 648, {}},
        {200, 757, 648, {}},
        {100, 432, 35, {}},
        {200, 432, 1261, {}},
    };
    for (const Row& r : rows) {
        auto p = NewProject();
        Put(p->FootingStones, std::vector<TPlanSegment>{{r.x, r.y, 0, 0, 0, 0, 0}});
        RecordingCanvas c;
        // The canvas starts in a state of its own, so the described calls show what the draw sets.
        Prepare(c);
        DrawFootingStones(c, r.zoom, *p);
        EXPECT_EQ(Described(c), r.expected) << r.zoom << " " << r.x << "," << r.y;
        // The brush left behind, solid btnface, is checked only when a stone was drawn.
        if (!r.expected.empty()) {
            EXPECT_EQ(c.brush, (Brush{clBtnFace, BrushStyle::Solid}));
        }
    }
}

// ---- room names

TEST(PlanLayersTest, RoomNames) {
    // Room names use the 10-point font over a clear fuchsia brush.
    const std::string font10 = " font MS Pゴシック/10/black brush fuchsia/clear";
    auto p = NewProject();
    // The buffer must come through the drawing unchanged.
    p->RoomNameBuffer = "台所";
    // Positions are texts. The rows with "2730.5" or "x" as a coordinate draw nothing, and neither
    // does the row with an empty name. The name at "1820", "1365" lies outside the plan area yet
    // is drawn, doubled at 200 % to 3640, 2730.
    Put(p->plan(Storey2F).RoomNames, std::vector<TRoomName>{{"432", "1260", "居間"},
                                                            {"2730.5", "455", "壊れ"},
                                                            {"10", "x", "壊れ"},
                                                            {"1820", "1365", "外"},
                                                            {"108", "72", ""}});
    EXPECT_EQ(Record([&](Canvas& c) { DrawRoomNames(c, 200, *p, Storey2F); }),
              (Calls{"Text (864,2520) \"居間\"" + font10, "Text (3640,2730) \"外\"" + font10}));
    EXPECT_EQ(Record([&](Canvas& c) { DrawRoomNames(c, 100, *p, Storey2F); }),
              (Calls{"Text (432,1260) \"居間\"" + font10, "Text (1820,1365) \"外\"" + font10}));
    // All the names sit on the second storey, so the first storey draws nothing.
    EXPECT_TRUE(Record([&](Canvas& c) { DrawRoomNames(c, 100, *p, Storey1F); }).empty());
    EXPECT_EQ(p->RoomNameBuffer, "台所");

    // The pen and font stay set after the call.
    RecordingCanvas c;
    Prepare(c);
    DrawRoomNames(c, 100, *p, Storey2F);
    // The draw leaves the black one-pixel copy pen and the bold 10-point font set on the canvas.
    EXPECT_EQ(c.pen, (Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(c.font, (Font{"MS Pゴシック", 10, FontBold, clBlack}));
}

// A position text is a coordinate only within -100000..100000: a name
// outside is not drawn, at either zoom; one at the bounds is, far outside
// the view (200 %: 2 (x - 72) + 144, 2 (y - 36) + 72).
TEST(PlanLayersTest, RoomNamesOutsideTheCoordinateRangeAreNotDrawn) {
    const std::string font10 = " font MS Pゴシック/10/black brush fuchsia/clear";
    auto p = NewProject();
    Put(p->plan(Storey1F).RoomNames, std::vector<TRoomName>{{"100000", "-100000", "端"},
                                                            {"100001", "36", "外1"},
                                                            {"72", "-100001", "外2"},
                                                            {"132", "2147483647", "納戸"},
                                                            {"-2147483648", "36", "外3"},
                                                            {"-100000", "100000", "端2"}});
    EXPECT_EQ(Record([&](Canvas& c) { DrawRoomNames(c, 100, *p, Storey1F); }),
              (Calls{"Text (100000,-100000) \"端\"" + font10, "Text (-100000,100000) \"端2\"" + font10}));
    // At 200 % the drawn positions double to ±200000.
    EXPECT_EQ(Record([&](Canvas& c) { DrawRoomNames(c, 200, *p, Storey1F); }),
              (Calls{"Text (200000,-200000) \"端\"" + font10, "Text (-200000,200000) \"端2\"" + font10}));
}

// The golden file with a room name at y "2147483647" opens, and only its
// two other first-storey names are drawn: (96, 1164) and (240, 1164), at
// 200 % (192, 2328) and (480, 2328).
TEST(PlanLayersTest, TheRoomNameBeyondTheRangeOfTheGoldenFileIsNotDrawn) {
    const std::string font10 = " font MS Pゴシック/10/black brush fuchsia/clear";
    auto p = NewProject();
    LoadProjectFromImages(*p, ReadProjectFile(Golden("room_name_y_int_max.rk5")));
    // The count is checked first, so slot 3 is read only when the file loaded all three names.
    ASSERT_EQ(p->plan(Storey1F).RoomNames.count, 3);
    EXPECT_EQ(p->plan(Storey1F).RoomNames[3], (TRoomName{"132", "2147483647", "納戸"}));
    EXPECT_EQ(Record([&](Canvas& c) { DrawRoomNames(c, 100, *p, Storey1F); }),
              (Calls{"Text (96,1164) \"居間\"" + font10, "Text (240,1164) \"台所\"" + font10}));
    EXPECT_EQ(Record([&](Canvas& c) { DrawRoomNames(c, 200, *p, Storey1F); }),
              (Calls{"Text (192,2328) \"居間\"" + font10, "Text (480,2328) \"台所\"" + font10}));
}

// ---- the underlay

// One storey's walls, openings and columns, and the figures its underlay
// draws in the pen widths and half-side of a row of the table.
void FillUnderlayStorey(StoreyRegisters& s) {
    // The fifth field picks the pen: walls with 1 come out gray, 2 silver, and 3 are not drawn.
    Put(s.Walls[DirX], std::vector<TPlanSegment>{
                           {72, 1260, 216, 1260, 1, 3, 0}, {72, 1116, 216, 1116, 2, 0, 0}, {72, 900, 216, 900, 3, 0, 0}});
    std::vector<TPlanSegment> openings;
    // Openings with fifth field k = 1..6 stand at y = 1260 - 36 k. Those with 1 and 2 come out
    // gray, 3 and 4 silver, and 5 and 6 not at all.
    for (int k = 1; k <= 6; ++k) openings.push_back({252, 1260 - 36 * k, 324, 1260 - 36 * k, k, 2, 0});
    Put(s.Openings[DirX], openings);
    Put(s.Walls[DirY], std::vector<TPlanSegment>{{72, 1260, 72, 1116, 2, 0, 0}});
    // Of the Y openings with fifth fields 3 and 5, only 3 is drawn, in silver.
    Put(s.Openings[DirY], std::vector<TPlanSegment>{{288, 1260, 288, 1188, 3, 0, 0}, {324, 1260, 324, 1188, 5, 0, 0}});
    // Columns become gray squares wherever they stand, the outside one included.
    Put(s.Columns, std::vector<TPlanColumn>{{72, 1260, 3}, {800, 1300, 1}});  // the second outside the plan area
}

// Builds the calls one underlay of FillUnderlayStorey should make: coordinates doubled at 200,
// wall and opening pen widths as given, and a square of half-side h around each column.
Calls UnderlayCalls(int zoom, int wall, int opening, int h) {
    const auto z = [&](int v) { return zoom == 200 ? 2 * v : v; };
    const auto line = [&](int x1, int y1, int x2, int y2, const char* color, int w) {
        return "Line " + Pt({z(x1), z(y1)}) + "-" + Pt({z(x2), z(y2)}) + " pen " + color + "/" + std::to_string(w) +
               "/solid/copy";
    };
    const auto square = [&](int x, int y) {
        return "Rectangle(" + std::to_string(z(x) - h) + "," + std::to_string(z(y) - h) + "," +
               std::to_string(z(x) + h) + "," + std::to_string(z(y) + h) + ") pen gray/1/solid/copy brush gray/solid";
    };
    // Wall lines come first, then openings, each with X before Y, then the column squares in slot
    // order.
    return {line(72, 1260, 216, 1260, "gray", wall),      line(72, 1116, 216, 1116, "silver", wall),
            line(252, 1224, 324, 1224, "gray", opening),  line(252, 1188, 324, 1188, "gray", opening),
            line(252, 1152, 324, 1152, "silver", opening), line(252, 1116, 324, 1116, "silver", opening),
            line(72, 1260, 72, 1116, "silver", wall),     line(288, 1260, 288, 1188, "silver", opening),
            square(72, 1260),                             square(800, 1300)};
}

TEST(PlanLayersTest, UnderlayRows) {
    auto p = NewProject();
    FillUnderlayStorey(p->plan(Storey1F));
    FillUnderlayStorey(p->plan(Storey2F));
    // Only the second storey's outside column is moved, to tell the storeys apart.
    p->plan(Storey2F).Columns[2] = {36, 36, 1};
    // The second storey's expected calls end with the moved column: 36 ± 3 = 33..39 at 100, and 72
    // ± 5 = 67..77 at 200.
    Calls second100 = UnderlayCalls(100, 3, 1, 3), second200 = UnderlayCalls(200, 3 * 2, 2, 5);
    second100.back() = "Rectangle(33,33,39,39) pen gray/1/solid/copy brush gray/solid";
    second200.back() = "Rectangle(67,67,77,77) pen gray/1/solid/copy brush gray/solid";

    struct Row {
        const char* what;
        int zoom;
        std::function<void(Canvas&)> draw;
        Calls expected;
    };
    // For the first storey, widths and half-side are 3, 2, 3 at 100 and 6, 3, 5 at 200. On sheet
    // 10 the 2F underlay matches the unmoved column at (800, 1300), so it shows the first storey,
    // with 3, 1, 3 and 6, 2, 3. Sheets 11 and 17 show the moved column, so they show the second
    // storey. Sheets 0, 1, 9 and 18 draw nothing, and so does zoom 150.
    const std::vector<Row> rows = {
        {"1F 100", 100, [&](Canvas& c) { DrawUnderlay1F(c, 100, *p); }, UnderlayCalls(100, 3, 2, 3)},
        {"1F 200", 200, [&](Canvas& c) { DrawUnderlay1F(c, 200, *p); }, UnderlayCalls(200, 6, 3, 5)},
        {"2F on sheet 10, 100", 100, [&](Canvas& c) { DrawUnderlay2F(c, 100, *p, 10); }, UnderlayCalls(100, 3, 1, 3)},
        {"2F on sheet 10, 200", 200, [&](Canvas& c) { DrawUnderlay2F(c, 200, *p, 10); }, UnderlayCalls(200, 6, 2, 3)},
        {"2F on sheet 11, 100", 100, [&](Canvas& c) { DrawUnderlay2F(c, 100, *p, 11); }, second100},
        {"2F on sheet 17, 200", 200, [&](Canvas& c) { DrawUnderlay2F(c, 200, *p, 17); }, second200},
        {"2F on sheet 1", 100, [&](Canvas& c) { DrawUnderlay2F(c, 100, *p, 1); }, {}},
        {"2F on sheet 9", 200, [&](Canvas& c) { DrawUnderlay2F(c, 200, *p, 9); }, {}},
        {"2F on sheet 0", 100, [&](Canvas& c) { DrawUnderlay2F(c, 100, *p, 0); }, {}},
        {"2F on sheet 18", 100, [&](Canvas& c) { DrawUnderlay2F(c, 100, *p, 18); }, {}},
        {"1F at zoom 150", 150, [&](Canvas& c) { DrawUnderlay1F(c, 150, *p); }, {}},
    };
    for (const Row& r : rows) EXPECT_EQ(Record(r.draw), r.expected) << r.what;
}

// ---- rectangles

TEST(PlanLayersTest, Rectangles) {
    // A box from (72, 1260) to (216, 1116). with() sets its codes and kind.
    const TPlanRect box{72, 1260, 216, 1116, 0, 0, 0};
    const auto with = [&](int code1, int code2, int kind) {
        TPlanRect r = box;
        r.Code1 = code1;
        r.Code2 = code2;
        r.Kind = kind;
        return r;
    };
    // At 200 % every corner doubles.
    const std::string at100 = "Rectangle(72,1260,216,1116)", at200 = "Rectangle(144,2520,432,2232)";
    const std::string face = " brush btnface/solid";
    // colourOnly labels show a font whose family and size the draw does not set; only its colour
    // is black.
    const std::string font10 = " font MS Pゴシック/10/black" + face, colourOnly = " font Other/7/black" + face;
    // Each kind frames its box in its own colour, with a 4-wide inside XOR pen over a solid
    // btnface brush.
    const auto frame = [&](const char* color) { return std::string(" pen ") + color + "/4/inside/xor" + face; };
    struct Row {
        const char* what;
        RectKind kind;
        Storey storey;
        int zoom;
        TPlanRect rect;
        Calls expected;
    };
    // Labels sit at (x1 + 8, y1 - 18): 80, 1242 at 100 and 152, 2502 at 200. Floor specs read
    // code1+code2, in green for codes 3 and 7 and in navy for 8, 10 and 11 on either storey.
    // Required areas draw kinds 1 and 3 on 1F but only 3 on 2F. Gravity kind 2 reads "(2)", while
    // kind 7 adds a cross inset 4 at both zooms. Live loads read code1 followed by ")".
    const std::vector<Row> rows = {
        {"floor 7", RectKind::FloorSpec, Storey1F, 100, with(7, 15, 0),
         {at100 + frame("green"), "Text (80,1242) \"7+15\"" + font10}},
        {"roof 8", RectKind::FloorSpec, Storey2F, 100, with(8, 12, 0),
         {at100 + frame("navy"), "Text (80,1242) \"8+12\"" + font10}},
        {"roof 10", RectKind::FloorSpec, Storey1F, 100, with(10, 21, 0),
         {at100 + frame("navy"), "Text (80,1242) \"10+21\"" + font10}},
        {"roof 11 at 200 %", RectKind::FloorSpec, Storey2F, 200, with(11, 20, 0),
         {at200 + frame("navy"), "Text (152,2502) \"11+20\"" + font10}},
        {"floor 3+15", RectKind::FloorSpec, Storey1F, 100, with(3, 15, 0),
         {at100 + frame("green"), "Text (80,1242) \"3+15\"" + font10}},
        {"required area 1F kind 1", RectKind::ReqArea, Storey1F, 100, with(0, 0, 1),
         {at100 + frame("olive"), "Text (80,1242) \"1\"" + colourOnly}},
        {"required area 1F kind 3", RectKind::ReqArea, Storey1F, 200, with(0, 0, 3),
         {at200 + frame("olive"), "Text (152,2502) \"3\"" + colourOnly}},
        {"required area 1F kind 4", RectKind::ReqArea, Storey1F, 100, with(0, 0, 4), {}},
        {"required area 1F kind 0", RectKind::ReqArea, Storey1F, 100, with(0, 0, 0), {}},
        {"required area 2F kind 3", RectKind::ReqArea, Storey2F, 100, with(0, 0, 3),
         {at100 + frame("olive"), "Text (80,1242) \"3\"" + colourOnly}},
        {"required area 2F kind 1", RectKind::ReqArea, Storey2F, 100, with(0, 0, 1), {}},
        {"required area 2F kind 2", RectKind::ReqArea, Storey2F, 200, with(0, 0, 2), {}},
        {"gravity (2)", RectKind::Gravity, Storey1F, 100, with(0, 0, 2),
         {at100 + frame("blue"), "Text (80,1242) \"(2)\"" + font10}},
        {"gravity 7 with its cross", RectKind::Gravity, Storey2F, 100, with(0, 0, 7),
         {at100 + frame("blue"), "Line (76,1256)-(212,1120) pen blue/4/inside/xor",
          "Line (76,1120)-(212,1256) pen blue/4/inside/xor", "Text (80,1242) \"7\"" + colourOnly}},
        {"gravity 7 at 200 %: the inset stays 4", RectKind::Gravity, Storey1F, 200, with(0, 0, 7),
         {at200 + frame("blue"), "Line (148,2516)-(428,2236) pen blue/4/inside/xor",
          "Line (148,2236)-(428,2516) pen blue/4/inside/xor", "Text (152,2502) \"7\"" + colourOnly}},
        {"live load 4)", RectKind::LiveLoad, Storey1F, 100, with(4, 0, 0),
         {at100 + frame("maroon"), "Text (80,1242) \"4)\"" + font10}},
        {"live load 10) at 200 %", RectKind::LiveLoad, Storey2F, 200, with(10, 0, 0),
         {at200 + frame("maroon"), "Text (152,2502) \"10)\"" + font10}},
        {"zoom 150", RectKind::LiveLoad, Storey1F, 150, with(4, 0, 0), {}},
    };
    for (const Row& r : rows) {
        auto p = NewProject();
        StoreyRegisters& s = p->plan(r.storey);
        // Picks the register that belongs to the row's kind.
        RectRegister& reg = r.kind == RectKind::ReqArea   ? s.ReqAreaRects
                            : r.kind == RectKind::Gravity ? s.GravityRects
                            : r.kind == RectKind::FloorSpec ? s.FloorSpecRects
                                                            : s.LiveLoadRects;
        Put(reg, std::vector<TPlanRect>{r.rect});
        // Slot 2 lies past the count and must not show.
        reg[2] = box;  // above the count
        EXPECT_EQ(Record([&](Canvas& c) { DrawRects(c, r.zoom, *p, r.kind, r.storey); }), r.expected) << r.what;
    }
}

// ---- the paint of a sheet

// The two-storey fixture, with a record added to each register it leaves
// empty among the layers of sheets 1, 4, 10 and 17.
std::unique_ptr<Project> Fixture() {
    // Starts from the golden two-storey file, then adds room names, a footing stone and gable
    // walls so that every layer of sheets 1, 4, 10 and 17 has something to draw.
    auto p = NewProject();
    LoadProjectFromImages(*p, ReadProjectFile(Golden("two_storey_finished.rk5")));
    // Set after loading, so the tests see two storeys whatever the file holds.
    p->StoreyCount = 2;
    Put(p->plan(Storey1F).RoomNames, std::vector<TRoomName>{{"108", "1224", "居間"}});
    Put(p->plan(Storey2F).RoomNames, std::vector<TRoomName>{{"144", "1224", "寝室"}});
    Put(p->FootingStones, std::vector<TPlanSegment>{{180, 1188, 0, 0, 0, 0, 0}});
    Put(p->plan(Storey2F).GableWalls[DirX], std::vector<TPlanSegment>{{72, 1116, 216, 1116, 1, 1, 0}});
    Put(p->plan(Storey2F).GableWalls[DirY], std::vector<TPlanSegment>{{72, 1260, 72, 1116, 2, 1, 0}});
    return p;
}

// Paints the current sheet with no horizontal scroll and the same vertical scroll as the grid
// tests: 780 at 100, 2100 at 200.
Calls Paint(const Project& p, int zoom) {
    return Record([&](Canvas& c) { DrawPlanSheet(c, p, zoom, 0, zoom == 100 ? 780 : 2100); });
}

TEST(PlanSheetTest, SheetsTheStoreyCountDoesNotOfferDrawNothing) {
    auto p = Fixture();
    struct Row {
        int storeys, sheet;
        bool drawn;
    };
    // With one storey, sheets 1 and 9 are offered but 10 and 12 are not. With two storeys, 17 is
    // offered but 18 and 0 are not. Storey counts 0 and 3 do not offer even sheet 1.
    for (const Row& r : std::vector<Row>{{2, 0, false},
                                         {1, 12, false},
                                         {1, 10, false},
                                         {2, 18, false},
                                         {0, 1, false},
                                         {3, 1, false},
                                         {1, 9, true},
                                         {1, 1, true},
                                         {2, 17, true}}) {
        p->StoreyCount = r.storeys;
        p->CurrentSheet = r.sheet;
        // A sheet paints something exactly when SheetOffered says it is offered.
        EXPECT_EQ(!Paint(*p, 100).empty(), r.drawn) << r.storeys << " storeys, sheet " << r.sheet;
        EXPECT_EQ(SheetOffered(r.sheet, r.storeys), r.drawn);
    }
}

TEST(PlanSheetTest, GridThenTheLayersInTheirOrder) {
    const auto p = Fixture();
    using Draw = std::function<void(Canvas&, int)>;
    // Each helper wraps one layer draw and takes the zoom at call time.
    const auto seg = [&](SegmentKind k, Storey s, Dir d) -> Draw {
        return [&p, k, s, d](Canvas& c, int z) { DrawSegments(c, z, *p, k, s, d); };
    };
    const Draw underlay1 = [&](Canvas& c, int z) { DrawUnderlay1F(c, z, *p); };
    const auto underlay2 = [&](int sheet) -> Draw {
        return [&p, sheet](Canvas& c, int z) { DrawUnderlay2F(c, z, *p, sheet); };
    };
    using K = SegmentKind;
    struct Sheet {
        int n;
        std::vector<Draw> layers;
    };
    const std::vector<Sheet> sheets = {
        {1,
         {seg(K::Walls, Storey1F, DirX), seg(K::Walls, Storey1F, DirY), seg(K::Openings, Storey1F, DirX),
          seg(K::Openings, Storey1F, DirY), [&](Canvas& c, int z) { DrawRoomNames(c, z, *p, Storey1F); },
          [&](Canvas& c, int z) { DrawColumns(c, z, *p, Storey1F); }}},
        {4,
         {underlay1, seg(K::Foundations, Storey1F, DirX), seg(K::Foundations, Storey1F, DirY),
          [&](Canvas& c, int z) { DrawFootingStones(c, z, *p); }}},
        {10,
         {underlay2(10), seg(K::Walls, Storey2F, DirX), seg(K::Walls, Storey2F, DirY),
          seg(K::Openings, Storey2F, DirX), seg(K::Openings, Storey2F, DirY),
          [&](Canvas& c, int z) { DrawRoomNames(c, z, *p, Storey2F); },
          [&](Canvas& c, int z) { DrawColumns(c, z, *p, Storey2F); }}},
        {17, {underlay2(17), seg(K::GableWalls, Storey2F, DirX), seg(K::GableWalls, Storey2F, DirY)}},
    };
    for (const Sheet& s : sheets)
        for (int zoom : {100, 200}) {
            // Each sheet gets a copy, so setting CurrentSheet leaves the fixture as it was.
            auto q = std::make_unique<Project>(*p);
            q->CurrentSheet = s.n;
            RecordingCanvas expected;
            // This canvas gets Prepare, then the grid with Paint's scroll, then each layer in
            // order, and the sheet's paint must reproduce it call for call.
            Prepare(expected);
            DrawPlanGrid(expected, zoom, 0, zoom == 100 ? 780 : 2100);
            for (const Draw& layer : s.layers) {
                const size_t before = expected.calls().size();
                layer(expected, zoom);
                // A layer that drew nothing would let its absence from the paint go unseen.
                EXPECT_GT(expected.calls().size(), before) << "sheet " << s.n << ": every layer draws something";
            }
            // Equal lists mean the sheet paints the grid first and then exactly these layers, in
            // this order.
            EXPECT_EQ(Paint(*q, zoom), Described(expected)) << "sheet " << s.n << " at " << zoom;
        }
}

// Sheet 5 shows the required-area rectangles. The fixture's label "1" carries the grid's label
// size, 10 at 100 and 11 at 200, in the font family the draw leaves unset.
TEST(PlanSheetTest, RequiredAreaLabelsTakeTheGridsFontSize) {
    auto p = Fixture();
    p->CurrentSheet = 5;
    for (int zoom : {100, 200}) {
        const Calls calls = Paint(*p, zoom);
        const std::string size = zoom == 100 ? "/10/" : "/11/";
        int labels = 0;
        // Counts the described calls that start with "Text" and hold that label in that font.
        for (const std::string& call : calls)
            if (call.rfind("Text", 0) == 0 && call.find("\"1\" font Other" + size + "black") != std::string::npos)
                ++labels;
        // Exactly one such label must appear at each zoom.
        EXPECT_EQ(labels, 1) << zoom;
    }
}

}  // namespace
}  // namespace rk
