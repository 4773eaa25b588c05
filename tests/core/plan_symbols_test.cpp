// The symbols of one plan record on a recording canvas: every figure with its
// exact arguments and the pen, brush and font it was drawn with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/draw/plan_symbols.h"
#include "checked.h"
#include "recorded_calls.h"

namespace rk {
namespace {

using namespace rk::test;

// Builds a horizontal record whose two points share y; the fields run x1, y1, x2, y2, Code1,
// Code2, and the last field is always 0.
TPlanSegment X(int x1, int x2, int y, int code1, int code2 = 0) { return {x1, y, x2, y, code1, code2, 0}; }
// Builds a vertical record whose two points share x. With kY, the first point is the lower one (y
// 504) and the second is at y 360.
TPlanSegment Y(int x, int y1, int y2, int code1, int code2 = 0) { return {x, y1, x, y2, code1, code2, 0}; }

// The worked records: an X segment of four modules and a Y segment of four.
const TPlanSegment kX = X(108, 252, 216, 0);
// Both spans are 144 model pixels, from 252 − 108 and 504 − 360. At zoom 100, the X wall bar runs
// from 111 to 249, three pixels inside each end.
const TPlanSegment kY = Y(180, 504, 360, 0);
// Takes the record by value, so kX and kY keep their codes and every row starts from the same
// coordinates.
TPlanSegment With(TPlanSegment s, int code1, int code2 = 0) {
    s.Code1 = code1;
    s.Code2 = code2;
    return s;
}

// These are the pen parts of a recorded call's description, read as colour/width/style/mode. Each
// expected call is the figure's text followed by the state suffixes it was drawn with.
const std::string kTeal1 = " pen teal/1/solid/copy", kPurple1 = " pen purple/1/solid/copy";
// This is the state a label is drawn in: font name/size/colour, then the brush. kLabel9 differs
// only in size.
const std::string kLabel10 = " font MS Pゴシック/10/black brush btnface/solid";
const std::string kLabel9 = " font MS Pゴシック/9/black brush btnface/solid";

// This is one table case. `what` names the row in failure output. Of the drawing calls that take a
// Row, only DrawOpeningSymbol is passed `storey`; the other tables fill it, but their calls ignore
// it.
struct Row {
    const char* what;
    int zoom;
    Storey storey;
    Dir dir;
    TPlanSegment rec;
    Calls expected;
};

// In these rows, a wall's Code1 of 1 draws a teal bar and 2 draws a purple bar. Code1 0 or 3 draws
// nothing, and so does zoom 150. Code2 2 labels "1", Code2 3 labels "2", and Code2 1 or 0 leaves
// the bar unlabelled.
TEST(PlanSymbolsTest, WallsAndOpenings) {
    // Each bar is filled in its pen's colour, so the outline and the fill match.
    const std::string tealBar = kTeal1 + " brush teal/solid", purpleBar = kPurple1 + " brush purple/solid";
    const std::string teal2 = " pen teal/2/solid/copy", purple2 = " pen purple/2/solid/copy";
    // At zoom 100, a Y wall's bar spans x 182 to 178 around its line at 180, and its y runs from
    // 501 to 363, three pixels inside 504 and 360.
    const std::vector<Row> walls = {
        {"wall X outer 分劣", 100, Storey1F, DirX, With(kX, 1, 2),
         {"Rectangle(111,218,249,214)" + tealBar, "Text (171,199) \"1\"" + kLabel10}},
        {"wall X outer 分劣 200", 200, Storey1F, DirX, With(kX, 1, 2),
         {"Rectangle(222,437,499,427)" + tealBar, "Text (351,414) \"1\"" + kLabel10}},
        {"wall Y partition 劣化", 100, Storey2F, DirY, With(kY, 2, 3),
         {"Rectangle(182,501,178,363)" + purpleBar, "Text (170,426) \"2\"" + kLabel10}},
        {"wall Y partition 劣化 200", 200, Storey1F, DirY, With(kY, 2, 3),
         {"Rectangle(365,1003,355,726)" + purpleBar, "Text (348,858) \"2\"" + kLabel10}},
        {"wall 健全: no mark", 100, Storey1F, DirX, With(kX, 1, 1), {"Rectangle(111,218,249,214)" + tealBar}},
        {"wall Code2 0: no mark", 200, Storey2F, DirX, With(kX, 2, 0), {"Rectangle(222,437,499,427)" + purpleBar}},
        {"wall Code1 0", 100, Storey1F, DirX, With(kX, 0, 2), {}},
        {"wall Code1 3", 200, Storey1F, DirY, With(kY, 3, 2), {}},
        {"wall at zoom 150", 150, Storey1F, DirX, With(kX, 1, 2), {}},
    };
    // The whole ordered list of recorded calls is compared, so an extra call, a missing call or a
    // swapped order fails the row.
    for (const Row& r : walls)
        EXPECT_EQ(Record([&](Canvas& c) { DrawWallSymbol(c, r.zoom, r.dir, r.rec); }), r.expected) << r.what;

    // Code1 picks the figure. 1 is teal with one tick, 2 is teal with two ticks, 3 is purple with
    // one tick, 4 is purple with two ticks, 5 is a purple plain line and 6 is a teal plain line; 0
    // and 7 draw nothing. Code2 labels as for walls.
    const std::vector<Row> openings = {
        {"opening X 外周壁掃出 分劣", 100, Storey1F, DirX, With(kX, 2, 2),
         {"Line (111,216)-(249,216)" + teal2, "Line (178,220)-(178,212)" + teal2, "Line (183,220)-(183,212)" + teal2,
          "Text (168,201) \"1\"" + kLabel10}},
        {"opening X 外周壁掃出 分劣 200", 200, Storey1F, DirX, With(kX, 2, 2),
         {"Line (221,432)-(499,432)" + teal2, "Line (358,436)-(358,428)" + teal2, "Line (363,436)-(363,428)" + teal2,
          "Text (348,417) \"1\"" + kLabel10}},
        {"opening Y 外周壁マド型 劣化", 100, Storey1F, DirY, With(kY, 1, 3),
         {"Line (180,501)-(180,363)" + teal2, "Line (176,432)-(184,432)" + teal2, "Text (170,437) \"2\"" + kLabel10}},
        {"opening Y 間仕切壁掃出", 100, Storey2F, DirY, With(kY, 4, 1),
         {"Line (180,501)-(180,363)" + purple2, "Line (176,430)-(184,430)" + purple2,
          "Line (176,435)-(184,435)" + purple2}},
        {"opening X 間仕切壁マド型 200, second storey", 200, Storey2F, DirX, With(kX, 3, 1),
         {"Line (221,432)-(499,432)" + purple2, "Line (360,436)-(360,428)" + purple2}},
        {"full opening X, first storey 200", 200, Storey1F, DirX, With(kX, 6, 1), {"Line (221,432)-(499,432)" + teal2}},
        {"full opening X, second storey 200", 200, Storey2F, DirX, With(kX, 6, 1), {"Line (219,432)-(501,432)" + teal2}},
        {"full opening X, first storey 100", 100, Storey1F, DirX, With(kX, 5, 1), {"Line (111,216)-(249,216)" + purple2}},
        {"full opening Y, first storey 200", 200, Storey1F, DirY, With(kY, 5, 1), {"Line (360,1005)-(360,723)" + purple2}},
        {"full opening Y, second storey 200", 200, Storey2F, DirY, With(kY, 5, 1), {"Line (360,1005)-(360,723)" + purple2}},
        {"window Y 200", 200, Storey1F, DirY, With(kY, 1, 1),
         {"Line (360,1003)-(360,725)" + teal2, "Line (356,864)-(364,864)" + teal2}},
        {"opening Code1 0", 100, Storey1F, DirX, With(kX, 0, 2), {}},
        {"opening Code1 7", 200, Storey2F, DirY, With(kY, 7, 2), {}},
        {"opening at zoom 150", 150, Storey1F, DirX, With(kX, 1, 2), {}},
    };
    // This is the only loop that hands the row's storey to its drawing call.
    for (const Row& r : openings)
        EXPECT_EQ(Record([&](Canvas& c) { DrawOpeningSymbol(c, r.zoom, r.storey, r.dir, r.rec); }), r.expected)
            << r.what;
}

// The finish pen is 2 pixels wide at zoom 100 and 4 at zoom 200, with a white fill. Teal or purple
// comes from the wall kind, not from the codes.
TEST(PlanSymbolsTest, Finishes) {
    const std::string teal2 = " pen teal/2/solid/copy brush white/solid", teal4 = " pen teal/4/solid/copy brush white/solid";
    const std::string purple2 = " pen purple/2/solid/copy brush white/solid",
                      purple4 = " pen purple/4/solid/copy brush white/solid";
    // FinishWall takes the place of the storey column, because the finish call is given the wall
    // kind instead.
    struct FinishRow {
        const char* what;
        int zoom;
        FinishWall wall;
        Dir dir;
        TPlanSegment rec;
        Calls expected;
    };
    // Each label joins the Code1 text and the Code2 text. Outer 1 gives "M", face 1 gives "ﾗ1", 11
    // gives "S3", and 20 gives "U12" as outer or "U4" as face. Code 7 adds nothing, so a 7/1
    // partition reads "ﾗ1" and 7/7 draws no Text.
    const std::vector<FinishRow> rows = {
        {"outer X M/ﾗ1", 100, FinishWall::Outer, DirX, With(kX, 1, 1),
         {"Rectangle(111,219,249,213)" + teal2, "Text (171,199) \"Mﾗ1\"" + kLabel10}},
        {"outer X M/ﾗ1 200", 200, FinishWall::Outer, DirX, With(kX, 1, 1),
         {"Rectangle(222,437,499,427)" + teal4, "Text (351,412) \"Mﾗ1\"" + kLabel10}},
        {"partition X 耐力なし/ﾗ1", 100, FinishWall::Partition, DirX, With(kX, 7, 1),
         {"Rectangle(111,219,249,213)" + purple2, "Text (165,199) \"ﾗ1\"" + kLabel10}},
        {"partition X 耐力なし/ﾗ1 200", 200, FinishWall::Partition, DirX, With(kX, 7, 1),
         {"Rectangle(222,437,499,427)" + purple4, "Text (345,412) \"ﾗ1\"" + kLabel10}},
        {"outer Y S3/S3 (face code 11)", 100, FinishWall::Outer, DirY, With(kY, 2, 11),
         {"Rectangle(183,501,177,363)" + teal2, "Text (164,426) \"S3S3\"" + kLabel10}},
        {"outer Y S3/S3 200", 200, FinishWall::Outer, DirY, With(kY, 2, 11),
         {"Rectangle(365,1003,355,726)" + teal4, "Text (344,858) \"S3S3\"" + kLabel10}},
        {"partition Y M/U4 200", 200, FinishWall::Partition, DirY, With(kY, 10, 20),
         {"Rectangle(365,1003,355,726)" + purple4, "Text (344,858) \"MU4\"" + kLabel10}},
        {"outer code 20 is U12, face code 20 is U4", 100, FinishWall::Outer, DirX, With(kX, 20, 20),
         {"Rectangle(111,219,249,213)" + teal2, "Text (171,199) \"U12U4\"" + kLabel10}},
        {"both 耐力なし", 100, FinishWall::Outer, DirX, With(kX, 7, 7), {"Rectangle(111,219,249,213)" + teal2}},
        {"both 0", 200, FinishWall::Partition, DirY, With(kY, 0, 0), {"Rectangle(365,1003,355,726)" + purple4}},
        {"outer 21 / face 29", 100, FinishWall::Outer, DirY, With(kY, 21, 29), {"Rectangle(183,501,177,363)" + teal2}},
        {"partition 29 / 0", 100, FinishWall::Partition, DirX, With(kX, 29, 0),
         {"Rectangle(111,219,249,213)" + purple2}},
        {"a record outside the plan is drawn", 100, FinishWall::Outer, DirX, X(0, 36, 1300, 1, 0),
         {"Rectangle(3,1303,33,1297)" + teal2, "Text (9,1283) \"M\"" + kLabel10}},
        {"zoom 150", 150, FinishWall::Outer, DirX, With(kX, 1, 1), {}},
    };
    // Each row hands DrawFinishSymbol its wall kind in the storey's place.
    for (const FinishRow& r : rows)
        EXPECT_EQ(Record([&](Canvas& c) { DrawFinishSymbol(c, r.zoom, r.wall, r.dir, r.rec); }), r.expected) << r.what;
}

// Every brace draws a 6-pixel green line first. Code1 names the label: 1 is B1, 2 is B3, 3 is B5
// and 14 is B16; 0 and 15 draw the line alone. Code2 picks the yellow triangles: 1 and 2 draw one
// pointing either way, 3 draws one (B1) or two (B3, B16), and 0 draws none.
TEST(PlanSymbolsTest, Braces) {
    const std::string green = " pen green/6/solid/copy", triangle = " pen black/1/solid/copy brush yellow/solid";
    const std::vector<Row> rows = {
        {"B1 surveyed, left to right", 100, Storey1F, DirX, With(kX, 1, 1),
         {"Line (111,216)-(249,216)" + green, "Polygon (184,208) (176,224) (184,224)" + triangle,
          "Text (176,194) \"B1\"" + kLabel10}},
        {"B1 surveyed, left to right 200", 200, Storey2F, DirX, With(kX, 1, 1),
         {"Line (221,432)-(499,432)" + green, "Polygon (364,424) (356,440) (364,440)" + triangle,
          "Text (356,410) \"B1\"" + kLabel10}},
        {"B1 surveyed, right to left", 100, Storey1F, DirX, With(kX, 1, 2),
         {"Line (111,216)-(249,216)" + green, "Polygon (176,208) (184,224) (176,224)" + triangle,
          "Text (176,194) \"B1\"" + kLabel10}},
        {"B1 unsurveyed", 100, Storey1F, DirX, With(kX, 1, 3),
         {"Line (111,216)-(249,216)" + green, "Polygon (180,216) (176,208) (184,208)" + triangle,
          "Text (176,194) \"B1\"" + kLabel10}},
        {"B3 crossed", 100, Storey1F, DirX, With(kX, 2, 3),
         {"Line (111,216)-(249,216)" + green, "Polygon (180,216) (176,208) (184,208)" + triangle,
          "Polygon (180,216) (176,224) (184,224)" + triangle, "Text (176,194) \"B3\"" + kLabel10}},
        {"B3 crossed with Code2 1: no triangle", 100, Storey1F, DirX, With(kX, 2, 1),
         {"Line (111,216)-(249,216)" + green, "Text (176,194) \"B3\"" + kLabel10}},
        {"B1 with Code2 0: no triangle", 100, Storey1F, DirX, With(kX, 1, 0),
         {"Line (111,216)-(249,216)" + green, "Text (176,194) \"B1\"" + kLabel10}},
        {"B1 Y surveyed upward", 100, Storey1F, DirY, With(kY, 1, 1),
         {"Line (180,501)-(180,363)" + green, "Polygon (172,428) (188,436) (188,428)" + triangle,
          "Text (162,438) \"B1\"" + kLabel10}},
        {"B5 Y surveyed downward 200", 200, Storey2F, DirY, With(kY, 3, 2),
         {"Line (360,1003)-(360,725)" + green, "Polygon (352,868) (368,868) (368,860)" + triangle,
          "Text (342,870) \"B5\"" + kLabel10}},
        {"B16 Y crossed", 100, Storey1F, DirY, With(kY, 14, 3),
         {"Line (180,501)-(180,363)" + green, "Polygon (180,432) (172,428) (172,436)" + triangle,
          "Polygon (180,432) (188,428) (188,436)" + triangle, "Text (162,438) \"B16\"" + kLabel10}},
        {"Code1 0: the line only", 100, Storey1F, DirX, With(kX, 0, 3), {"Line (111,216)-(249,216)" + green}},
        {"Code1 15: the line only", 200, Storey1F, DirY, With(kY, 15, 1), {"Line (360,1003)-(360,725)" + green}},
        {"first point at x 36", 100, Storey1F, DirX, X(36, 108, 216, 1, 1), {}},
        {"first point at y 1296", 100, Storey1F, DirY, Y(108, 1296, 1224, 1, 1), {}},
        {"zoom 150", 150, Storey1F, DirX, With(kX, 1, 1), {}},
    };
    // Each brace call takes zoom, direction and record only.
    for (const Row& r : rows)
        EXPECT_EQ(Record([&](Canvas& c) { DrawBraceSymbol(c, r.zoom, r.dir, r.rec); }), r.expected) << r.what;
}

// Mud walls take only Code1. 7 is T2, 9 is T3, 11 is T4, 5 is T1 and 3 draws the bar alone. The
// pen is 1 pixel for 3, 5 and 7, and 2 pixels for 9 and 11.
TEST(PlanSymbolsTest, MudWallsAndFoundations) {
    const std::string maroon1 = " pen maroon/1/solid/copy brush maroon/solid",
                      maroon2 = " pen maroon/2/solid/copy brush maroon/solid";
    const std::vector<Row> mud = {
        {"T2 X", 100, Storey1F, DirX, With(kX, 7),
         {"Rectangle(111,218,249,214)" + maroon1, "Text (165,201) \"T2\"" + kLabel10}},
        {"T2 X 200", 200, Storey2F, DirX, With(kX, 7),
         {"Rectangle(222,435,498,429)" + maroon1, "Text (345,416) \"T2\"" + kLabel9}},
        {"T3 Y", 100, Storey1F, DirY, With(kY, 9),
         {"Rectangle(182,501,179,363)" + maroon2, "Text (164,426) \"T3\"" + kLabel9}},
        {"T4 Y 200", 200, Storey1F, DirY, With(kY, 11),
         {"Rectangle(363,1002,357,726)" + maroon2, "Text (341,858) \"T4\"" + kLabel10}},
        {"Code1 3: the bar only", 100, Storey1F, DirX, With(kX, 3), {"Rectangle(111,218,249,214)" + maroon1}},
        {"left of and below the grid: drawn", 100, Storey1F, DirX, X(36, 108, 1296, 5),
         {"Rectangle(39,1298,105,1294)" + maroon1, "Text (57,1281) \"T1\"" + kLabel10}},
        {"zoom 150", 150, Storey1F, DirX, With(kX, 7), {}},
    };
    for (const Row& r : mud)
        EXPECT_EQ(Record([&](Canvas& c) { DrawMudWallSymbol(c, r.zoom, r.dir, r.rec); }), r.expected) << r.what;

    // A foundation is a gray bar with a black 1-pixel pen. Code1 1, 2 and 3 label Ⅰ, Ⅱ and Ⅲ,
    // while 0 and 4 draw the bar alone.
    const std::string grey = " pen black/1/solid/copy brush gray/solid";
    const std::vector<Row> foundations = {
        {"Ⅱ X", 100, Storey1F, DirX, With(kX, 2), {"Rectangle(111,219,249,213)" + grey, "Text (165,199) \"Ⅱ\"" + kLabel10}},
        {"Ⅱ X 200", 200, Storey1F, DirX, With(kX, 2),
         {"Rectangle(221,437,499,427)" + grey, "Text (345,413) \"Ⅱ\"" + kLabel10}},
        {"Ⅲ Y 200", 200, Storey1F, DirY, With(kY, 3),
         {"Rectangle(365,1003,355,725)" + grey, "Text (341,858) \"Ⅲ\"" + kLabel10}},
        {"Ⅰ Y", 100, Storey1F, DirY, With(kY, 1), {"Rectangle(183,501,177,363)" + grey, "Text (164,426) \"Ⅰ\"" + kLabel10}},
        {"Code1 0: the bar only", 100, Storey1F, DirX, With(kX, 0), {"Rectangle(111,219,249,213)" + grey}},
        {"Code1 4: the bar only", 200, Storey1F, DirY, With(kY, 4), {"Rectangle(365,1003,355,725)" + grey}},
        {"below the grid at x 36: drawn", 100, Storey1F, DirY, Y(36, 1296, 1224, 1),
         {"Rectangle(39,1293,33,1227)" + grey, "Text (20,1254) \"Ⅰ\"" + kLabel10}},
        {"zoom 150", 150, Storey1F, DirX, With(kX, 2), {}},
    };
    // Zoom 150 draws nothing here too, as with every symbol in this file.
    for (const Row& r : foundations)
        EXPECT_EQ(Record([&](Canvas& c) { DrawFoundationSymbol(c, r.zoom, r.dir, r.rec); }), r.expected) << r.what;
}

// Code1 picks the gable. 1 is an outer isosceles, 2 an outer half, 3 an inner isosceles and 4 an
// inner half; 0 and 5 draw nothing. Outer gables use a purple 4-pixel pen on btnface, and inner
// ones a gray 4-pixel pen on white.
TEST(PlanSymbolsTest, GableWalls) {
    const std::string outer = " pen purple/4/solid/copy brush btnface/solid", inner = " pen gray/4/solid/copy brush white/solid";
    // The base sits 4 pixels inside the ends (112 to 248). The apex rises 36 = GableHeight(144),
    // taken from the record's full span rather than the inset base. X apexes point up, and Y
    // apexes point left (180 to 144).
    const std::vector<Row> rows = {
        {"outer isosceles X", 100, Storey1F, DirX, With(kX, 1, 1), {"Polygon (112,216) (248,216) (180,180)" + outer}},
        {"outer isosceles X 200", 200, Storey2F, DirX, With(kX, 1, 2), {"Polygon (220,432) (500,432) (360,360)" + outer}},
        {"inner half X, Code2 2", 100, Storey1F, DirX, With(kX, 4, 2), {"Polygon (112,216) (248,216) (112,180)" + inner}},
        {"inner half X, Code2 1", 100, Storey1F, DirX, With(kX, 4, 1), {"Polygon (112,216) (248,216) (248,180)" + inner}},
        {"outer half Y, Code2 1", 100, Storey1F, DirY, With(kY, 2, 1), {"Polygon (180,500) (180,364) (144,364)" + outer}},
        {"outer half Y, Code2 2", 100, Storey1F, DirY, With(kY, 2, 2), {"Polygon (180,500) (180,364) (144,500)" + outer}},
        {"inner isosceles Y 200", 200, Storey1F, DirY, With(kY, 3, 1), {"Polygon (360,1004) (360,724) (288,864)" + inner}},
        {"span 18: h 4", 100, Storey1F, DirX, X(108, 126, 216, 1, 1), {"Polygon (112,216) (122,216) (117,212)" + outer}},
        {"half gable Code2 0", 100, Storey1F, DirX, With(kX, 2, 0), {}},
        {"half gable Code2 3", 100, Storey1F, DirY, With(kY, 4, 3), {}},
        {"kind 0", 100, Storey1F, DirX, With(kX, 0, 1), {}},
        {"kind 5", 200, Storey1F, DirX, With(kX, 5, 1), {}},
        {"first point at x 36", 100, Storey1F, DirX, X(36, 108, 216, 1, 1), {}},
        {"first point at y 1296", 100, Storey1F, DirY, Y(108, 1296, 1224, 1, 1), {}},
        {"zoom 150", 150, Storey1F, DirX, With(kX, 1, 1), {}},
    };
    // As with braces, a first point at x 36 or y 1296 draws nothing.
    for (const Row& r : rows)
        EXPECT_EQ(Record([&](Canvas& c) { DrawGableSymbol(c, r.zoom, r.dir, r.rec); }), r.expected) << r.what;

    // Half of half the span, halves to even.
    EXPECT_EQ(GableHeight(144), 36);
    EXPECT_EQ(GableHeight(288), 72);  // also the 200 % span of 144 model px
    EXPECT_EQ(GableHeight(18), 4);    // 4.5
    EXPECT_EQ(GableHeight(42), 10);   // 10.5
    EXPECT_EQ(GableHeight(66), 16);   // 16.5
    EXPECT_EQ(GableHeight(30), 8);    // 7.5
}

// A symbol sets what its figures need and leaves it set; the rest stays as
// the canvas held it.
TEST(PlanSymbolsTest, CanvasStateSetAndKept) {
    // Here the test keeps the canvas so it can read its state after drawing, where the tables
    // above compare only the recorded calls.
    RecordingCanvas c;
    // Prepare gives the state that the nothing-drawn case checks at the end: pen aqua/3/dash/xor,
    // brush fuchsia/clear and font "Other"/7/bold/red.
    Prepare(c);
    // With Code2 1 no Text is recorded, as the window row shows. Yet the font and brush end as a
    // label's, so they are set with no text drawn, and the bold style stays from Prepare.
    DrawOpeningSymbol(c, 100, Storey1F, DirX, With(kX, 1, 1));
    // The line is drawn with the canvas's brush; the label step sets the
    // font's colour, name and size and the brush, not the font style.
    EXPECT_EQ(test::Last(c.calls()).brush, (Brush{clFuchsia, BrushStyle::Clear}));
    EXPECT_EQ(c.pen, (Pen{clTeal, 2, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(c.brush, (Brush{clBtnFace, BrushStyle::Solid}));
    EXPECT_EQ(c.font, (Font{"MS Pゴシック", 10, FontBold, clBlack}));

    // A gable sets no font.
    Prepare(c);
    // This is an inner isosceles gable. Its gray pen stays set afterward, while the font stays
    // exactly as Prepare left it.
    DrawGableSymbol(c, 100, DirX, With(kX, 3, 1));
    EXPECT_EQ(c.font, (Font{"Other", 7, FontBold, clRed}));
    EXPECT_EQ(c.pen, (Pen{clGray, 4, PenStyle::Solid, PenMode::Copy}));

    // A brace's triangle keeps the line's copy mode; without a triangle the
    // pen stays as the line left it.
    Prepare(c);
    // B3 with Code2 1 draws no triangle, so the pen stays as the 6-pixel green line left it.
    DrawBraceSymbol(c, 100, DirX, With(kX, 2, 1));
    EXPECT_EQ(c.pen, (Pen{clGreen, 6, PenStyle::Solid, PenMode::Copy}));

    // Nothing drawn, nothing set.
    Prepare(c);
    // Each of these three calls draws nothing: a wall with Code1 3, a half gable with Code2 0, and
    // a foundation at zoom 150.
    DrawWallSymbol(c, 100, DirX, With(kX, 3, 2));
    DrawGableSymbol(c, 100, DirX, With(kX, 2, 0));
    DrawFoundationSymbol(c, 150, DirX, With(kX, 1));
    EXPECT_EQ(c.pen, (Pen{clAqua, 3, PenStyle::Dash, PenMode::Xor}));
    EXPECT_EQ(c.brush, (Brush{clFuchsia, BrushStyle::Clear}));
    EXPECT_EQ(c.font, (Font{"Other", 7, FontBold, clRed}));
}

}  // namespace
}  // namespace rk
