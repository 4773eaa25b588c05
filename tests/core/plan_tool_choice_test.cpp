// The tool clicks of the plan window: which buttons and lists each of the
// nineteen tools leaves usable, the drag and radio state across clicks, the
// gable tools' redraw of their roof sheet, and every tool's legend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/draw/plan_elements.h"
#include "core/draw/plan_grid.h"
#include "core/draw/plan_legends.h"
#include "core/editor/editor.h"
#include "core/model/model.h"
#include "checked.h"
#include "fake_plan_ui.h"
#include "recorded_calls.h"

namespace rk {
namespace {

using ToolFixture = test::PlanEditorFixture<>;
using test::Described;

// Linear search; an empty vector gives false.
bool Contains(const std::vector<int>& v, int n) {
    for (int x : v)
        if (x == n) return true;
    return false;
}

// ---- selection

struct ChoiceRow {
    // The pressed tool's SpeedButton number.
    int tool;
    // These buttons must be enabled after the click, and every other button disabled.
    std::vector<int> enabled;
    // These lists must be enabled, coloured and set to item 0, and every other list disabled with
    // item -1.
    std::vector<int> lists;
};

// Tools 1 to 10 enable their group: 1–4, 5–6, 7–8 or 9–10. Of tools 51 to 59, only 53 and 54
// enable each other; the rest enable themselves alone. Lists 58 and 59 each serve two tools.
TEST(PlanToolChoiceTest, EveryToolEnablesItsGroupPressesItselfAndPresetsOnlyItsLists) {
    const std::vector<ChoiceRow> rows{
        {1, {1, 2, 3, 4}, {1}},       {2, {1, 2, 3, 4}, {2, 3}},  {3, {1, 2, 3, 4}, {4, 5}},
        {4, {1, 2, 3, 4}, {}},        {5, {5, 6}, {6, 7}},        {6, {5, 6}, {8, 9}},
        {7, {7, 8}, {10}},            {8, {7, 8}, {11}},          {9, {9, 10}, {12}},
        {10, {9, 10}, {}},            {51, {51}, {51}},           {52, {52}, {52}},
        {53, {53, 54}, {53, 54}},     {54, {53, 54}, {55, 56}},   {55, {55}, {57}},
        {56, {56}, {58}},             {57, {57}, {58}},           {58, {58}, {59}},
        {59, {59}, {59}},
    };
    // Guards that the table names all nineteen tools, so no tool is left untested.
    ASSERT_EQ(rows.size(), 19u);
    for (const ChoiceRow& r : rows) {
        SCOPED_TRACE("SpeedButton" + std::to_string(r.tool));
        // A fresh fixture per row, so no earlier click's state carries over.
        ToolFixture f;
        // Every control in a state no click leaves.
        for (ToolButton& b : f.editor.tools.buttons) b = {true, true};
        for (ToolList& l : f.editor.tools.lists) l = {true, clRed, 2};
        f.editor.SpeedButtonClick(r.tool);
        // Lists of tools 1 to 10 take clWindow, and lists of tools 51 and above take clWhite.
        const Color own = r.tool <= 10 ? clWindow : clWhite;
        for (int n : kToolButtonNumbers) {
            EXPECT_EQ(f.editor.tools.SpeedButton(n).Enabled, Contains(r.enabled, n)) << "button " << n;
            EXPECT_EQ(f.editor.tools.SpeedButton(n).Down, n == r.tool) << "button " << n;
        }
        for (int n : kToolListNumbers) {
            // Inactive lists are both disabled and cleared: btnface colour and item -1.
            const ToolList expected = Contains(r.lists, n) ? ToolList{true, own, 0} : ToolList{false, clBtnFace, -1};
            EXPECT_EQ(f.editor.tools.ListBox(n), expected) << "list " << n;
        }
        EXPECT_EQ(f.editor.tools.pressedTool(), r.tool);
        // Each valid click draws a legend; the empty case is checked in the next test.
        EXPECT_FALSE(f.ui.legend.calls().empty());
    }
}

TEST(PlanToolChoiceTest, ANumberWithoutAToolChangesNothing) {
    // These numbers lie outside 1–10 and 51–59, on both sides of each range.
    for (int n : {0, 11, 50, 60}) {
        ToolFixture f;
        // The whole tool state is compared, so a change to any button, list, page or radio fails.
        const PlanTools before = f.editor.tools;
        f.editor.SpeedButtonClick(n);
        EXPECT_EQ(f.editor.tools, before) << n;
        EXPECT_TRUE(f.ui.legend.calls().empty()) << n;
    }
}

// Clicking the pressed tool again keeps it down but resets both its lists to item 0.
TEST(PlanToolChoiceTest, ClickingThePressedWallResetsItsLists) {
    ToolFixture f;
    f.editor.SpeedButtonClick(2);
    f.editor.tools.ListBox(2).ItemIndex = 1;  // 間仕切壁
    f.editor.tools.ListBox(3).ItemIndex = 2;
    f.editor.SpeedButtonClick(2);
    EXPECT_TRUE(f.editor.tools.down(2));
    EXPECT_EQ(f.editor.tools.item(2), 0);
    EXPECT_EQ(f.editor.tools.item(3), 0);
}

// Every tool starts with DragState 1, and only tool 1 sets it back to 0; every other tool leaves
// it at 1.
TEST(PlanToolChoiceTest, OnlyTheColumnToolEndsADrag) {
    for (int tool : kToolButtonNumbers) {
        ToolFixture f;
        f.p->DragState = 1;
        f.editor.SpeedButtonClick(tool);
        EXPECT_EQ(f.p->DragState, tool == 1 ? 0 : 1) << tool;
    }
}

TEST(PlanToolChoiceTest, ToolClicksLeaveTheBraceDirectionAlone) {
    ToolFixture f;
    // Choosing the sheet at index 2 checks radio 2, so checkRadio(1) then sets a value the tool
    // clicks could overwrite.
    f.editor.ListBox13Click(2);  // sheet 3 checks "方向調査-未"
    f.editor.tools.checkRadio(1);
    f.editor.SpeedButtonClick(8);
    f.editor.SpeedButtonClick(7);
    EXPECT_TRUE(f.editor.tools.RadioButton1);
    EXPECT_FALSE(f.editor.tools.RadioButton2);
}

// After ListBox13Click(4) the sheet is 5, one past the index. Every tool but the two gables must
// keep sheet and page, draw nothing and neither invalidate nor resize the plan.
TEST(PlanToolChoiceTest, OnlyTheGableToolsTouchThePlanOrTheSheet) {
    for (int tool : kToolButtonNumbers) {
        // Tools 58 and 59 redraw, as the next two tests show.
        if (tool == 58 || tool == 59) continue;
        ToolFixture f;
        f.editor.ListBox13Click(4);
        f.ui.plan.clear();
        const int invalidations = f.ui.planInvalidations, sizes = f.ui.sizeSets;
        f.editor.SpeedButtonClick(tool);
        EXPECT_EQ(f.p->CurrentSheet, 5) << tool;
        EXPECT_EQ(f.editor.tools.ActivePage, 5) << tool;
        EXPECT_TRUE(f.ui.plan.calls().empty()) << tool;
        EXPECT_EQ(f.ui.planInvalidations, invalidations) << tool;
        EXPECT_EQ(f.ui.sizeSets, sizes) << tool;
    }
}

// ---- the gable tools' redraw

TEST(PlanToolChoiceTest, SecondRoofGableAt200DrawsTheSecondStoreySheetWithoutARepaint) {
    // Both storeys get one X wall at different places, so their underlays differ, and the second
    // storey gets one Y gable.
    ToolFixture f;
    f.p->plan(Storey1F).Walls[DirX].count = 1;
    f.p->plan(Storey1F).Walls[DirX][1] = {108, 1188, 432, 1188, 1, 0, 0};
    f.p->plan(Storey2F).Walls[DirX].count = 1;
    f.p->plan(Storey2F).Walls[DirX][1] = {216, 1080, 540, 1080, 1, 0, 0};
    f.p->plan(Storey2F).GableWalls[DirY].count = 1;
    f.p->plan(Storey2F).GableWalls[DirY][1] = {324, 972, 324, 1188, 1, 0, 0};
    // The expected drawings below are at zoom 200 after this press.
    f.editor.SpeedButton12Click(true);
    f.editor.ListBox13Click(15);  // sheet 16, the live-load tab
    // Page 8 is a value the gable click must replace with 9.
    f.editor.tools.ActivePage = 8;
    f.ui.plan.clear();
    // Each call's pen is compared below, so the redraw must not draw with this xor pen.
    f.ui.plan.pen = {clAqua, 2, PenStyle::Solid, PenMode::Xor};  // a rubber band's pen
    const int invalidations = f.ui.planInvalidations;

    f.editor.SpeedButtonClick(59);

    // The plan is 1600 by 2880 here, twice the 800 by 1440 of the zoom 100 test below.
    EXPECT_EQ(f.ui.width, 1600);
    EXPECT_EQ(f.ui.height, 2880);
    EXPECT_EQ(f.p->CurrentSheet, 17);
    EXPECT_EQ(f.editor.tools.ActivePage, 9);
    // An unchanged invalidation count means the sheet was drawn directly, without a repaint
    // request.
    EXPECT_EQ(f.ui.planInvalidations, invalidations);

    // The grid, the second storey's underlay and its gable walls, at 200 %.
    RecordingCanvas expected;
    // The expected canvas only switches to copy mode, which is what the redraw must draw in
    // despite the xor pen set above.
    expected.pen.mode = PenMode::Copy;
    // The expected order is the grid, the second storey's underlay for sheet 17, then the X gables
    // and the Y gables.
    DrawPlanGrid(expected, 200, f.ui.horzPos, f.ui.vertPos);
    DrawUnderlay2F(expected, 200, *f.p, 17);
    DrawSegments(expected, 200, *f.p, SegmentKind::GableWalls, Storey2F, DirX);
    DrawSegments(expected, 200, *f.p, SegmentKind::GableWalls, Storey2F, DirY);
    // The Y gable must draw something, or the match would not show that the gables were drawn at
    // all.
    RecordingCanvas gable;
    DrawSegments(gable, 200, *f.p, SegmentKind::GableWalls, Storey2F, DirY);
    ASSERT_FALSE(gable.calls().empty());
    const auto& got = f.ui.plan.calls();
    // Equal counts first, then op, points and pen per call. The brush and font are not compared.
    ASSERT_EQ(got.size(), expected.calls().size());
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].op, expected.calls()[i].op) << i;
        ASSERT_EQ(got[i].points, expected.calls()[i].points) << i;
        ASSERT_EQ(got[i].pen, expected.calls()[i].pen) << i;
    }
    // The storeys' underlays differ, so the one drawn is the second storey's.
    RecordingCanvas first, second;
    DrawUnderlay1F(first, 200, *f.p);
    DrawUnderlay2F(second, 200, *f.p, 17);
    ASSERT_FALSE(second.calls().empty());
    // The underlays must differ in call count or in the first call's points. Otherwise, matching
    // the expected drawing would not tell the storeys apart.
    EXPECT_NE(first.calls().size() == second.calls().size() &&
                  first.calls().front().points == second.calls().front().points,
              true);
}

TEST(PlanToolChoiceTest, FirstRoofGableAt100SetsSheet9) {
    ToolFixture f(1);
    // Index 0 selects sheet 1; tool 58 must then move it to 9.
    f.editor.ListBox13Click(0);
    f.ui.plan.clear();
    f.editor.SpeedButtonClick(58);
    EXPECT_EQ(f.ui.width, 800);
    EXPECT_EQ(f.ui.height, 1440);
    EXPECT_EQ(f.p->CurrentSheet, 9);
    EXPECT_EQ(f.editor.tools.ActivePage, 9);
    RecordingCanvas grid;
    DrawPlanGrid(grid, 100, f.ui.horzPos, f.ui.vertPos);
    // The plan's calls need only begin with the grid at zoom 100, so whatever follows the grid is
    // not compared.
    ASSERT_GE(f.ui.plan.calls().size(), grid.calls().size());
    // Only points are compared per call here, not pens or ops.
    for (size_t i = 0; i < grid.calls().size(); ++i) ASSERT_EQ(f.ui.plan.calls()[i].points, grid.calls()[i].points);
}

// ---- legends

// What the legend tests show of a call: figures with their pen's colour and
// width and their brush, texts with their background (the brush). Not the
// pen's style and mode nor the font, which the tests check on the calls;
// nor the colour of a clear brush.
const test::Shown kLegendShown{.penStyle = test::StyleShown::No,
                               .penMode = false,
                               .clearBrushColor = false,
                               .fontName = false,
                               .fontSize = false,
                               .fontColor = false};

// Tools that share one legend, and the descriptions that legend must produce.
struct LegendRow {
    std::vector<int> tools;
    std::vector<std::string> calls;
};

// Sixteen rows cover nineteen tools, because 51 and 55, 56 and 57, and 58 and 59 each share a
// legend. The static table is built on the first call and reused.
const std::vector<LegendRow>& LegendRows() {
    static const std::vector<LegendRow> rows{
        {{1},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(11,28,19,37) pen fuchsia/2 brush clear",
          "Text (32,26) \"柱(添字は接合仕様)\" brush clear", "Text (32,42) \"左クリックで入力\" brush clear",
          "Text (32,58) \"右クリックで削除\" brush clear"}},
        {{2},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,34,24,30) pen teal/1 brush teal/solid",
          "Text (32,26) \"外周壁\" brush clear", "Text (32,42) \"左ドラッグで入力\" brush clear",
          "Text (32,58) \"右クリックで削除\" brush clear", "Rectangle(6,82,24,78) pen purple/1 brush purple/solid",
          "Text (32,74) \"間仕切壁\" brush clear", "Text (32,90) \"左ドラッグで入力\" brush clear",
          "Text (32,106) \"右クリックで削除\" brush clear"}},
        {{3},
         {"Text (6,9) \"凡例\" brush clear",
          "Line (6,32)-(24,32) pen teal/2", "Line (15,35)-(15,29) pen teal/2", "Text (32,26) \"外周壁窓型開口\" brush clear",
          "Text (32,42) \"左ドラッグで入力\" brush clear",
          "Text (32,58) \"右クリックで削除\" brush clear",
          "Line (6,80)-(24,80) pen teal/2", "Line (13,83)-(13,77) pen teal/2", "Line (17,83)-(17,77) pen teal/2",
          "Text (32,74) \"外周壁掃出開口\" brush clear",
          "Text (32,90) \"左ドラッグで入力\" brush clear", "Text (32,106) \"右クリックで削除\" brush clear",
          "Line (6,128)-(24,128) pen teal/2", "Text (32,122) \"外周壁全開口\" brush clear",
          "Text (32,138) \"左ドラッグで入力\" brush clear",
          "Text (32,154) \"右クリックで削除\" brush clear",
          "Line (6,176)-(24,176) pen purple/2", "Line (15,179)-(15,173) pen purple/2",
          "Text (32,170) \"間仕切壁窓型開口\" brush clear",
          "Text (32,186) \"左ドラッグで入力\" brush clear", "Text (32,202) \"右クリックで削除\" brush clear",
          "Line (6,224)-(24,224) pen purple/2", "Line (13,227)-(13,221) pen purple/2",
          "Line (17,227)-(17,221) pen purple/2",
          "Text (32,218) \"間仕切壁掃出開口 \" brush clear", "Text (32,234) \"左ドラッグで入力\" brush clear",
          "Text (32,250) \"右クリックで削除\" brush clear",
          "Line (6,272)-(24,272) pen purple/2", "Text (32,266) \"間仕切壁全開口\" brush clear",
          "Text (32,282) \"左ドラッグで入力\" brush clear",
          "Text (32,298) \"右クリックで削除\" brush clear"}},
        {{4},
         {"Text (6,16) \"[室名入力]\" brush clear", "Text (6,32) \"左Clickで入力位置指定\" brush clear",
          "Text (6,48) \"室名Boxから室名選択\" brush clear",
          "Text (6,64) \"室名頭上右Clickで削除\" brush clear", "Text (6,96) \"[画面清掃]\" brush clear",
          "Text (6,112) \"グリッド上を右Click\" brush clear"}},
        {{5},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,29,24,35) pen teal/2 brush white/solid",
          "Text (14,42) \"外周壁仕様（添字は仕\" brush clear", "Text (14,58) \"様記号)外壁面の仕様を\" brush clear",
          "Text (14,74) \"選択、左ドラッグで入力、\" brush clear", "Text (14,90) \"右クリックで削除。\" brush clear",
          "Text (14,106) \"同一仕様の壁・開口は、\" brush clear",
          "Text (14,122) \"一つの壁と見なして入力\" brush clear", "Text (14,138) \"できます。\" brush clear"}},
        {{6},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,29,24,35) pen purple/2 brush white/solid",
          "Text (14,42) \"間仕切壁仕様（添字は仕\" brush clear",
          "Text (14,58) \"様記号)内壁面の仕様を\" brush clear", "Text (14,74) \"選択、左ドラッグで入力、\" brush clear",
          "Text (14,90) \"右クリックで削除。\" brush clear",
          "Text (14,106) \"同一仕様の壁・開口は、\" brush clear", "Text (14,122) \"一つの壁と見なして入力\" brush clear",
          "Text (14,138) \"できます。\" brush clear"}},
        {{7},
         {"Text (6,9) \"凡例\" brush clear", "Line (6,32)-(24,32) pen green/3",
          "Polygon (15,32) (12,26) (18,26) pen black/1 brush yellow/solid",
          "Text (14,42) \"片筋カイ(方向未調査）\" brush clear", "Text (14,58) \"添字は仕様記号。左ド\" brush clear",
          "Text (14,74) \"ラッグで入力、右ク\" brush clear",
          "Text (14,90) \"リックで削除\" brush clear", "Line (6,128)-(24,128) pen green/3",
          "Polygon (18,122) (12,134) (18,134) pen black/1 brush yellow/solid",
          "Text (14,138) \"片筋カイ(方向調査済）\" brush clear", "Text (14,154) \"添字は仕様記号。左ド\" brush clear",
          "Text (14,170) \"ラッグで入力、右ク\" brush clear",
          "Text (14,186) \"リックで削除\" brush clear", "Line (6,224)-(24,224) pen green/3",
          "Polygon (15,224) (12,218) (18,218) pen black/1 brush yellow/solid",
          "Polygon (15,224) (12,230) (18,230) pen black/1 brush yellow/solid", "Text (14,234) \"たすき筋カイ\" brush clear",
          "Text (14,250) \"添字は仕様記号。左ド\" brush clear",
          "Text (14,266) \"ラッグで入力、右ク\" brush clear", "Text (14,282) \"リックで削除\" brush clear"}},
        {{8},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,31,24,35) pen maroon/1 brush maroon/solid",
          "Text (14,42) \"塗り壁(添字は仕様記号)\" brush clear", "Text (14,58) \"左ドラッグで入力\" brush clear",
          "Text (14,74) \"右クリックで削除\" brush clear"}},
        {{9},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,31,24,35) pen black/1 brush gray/solid",
          "Text (14,42) \"基礎(添え字は仕様記号)\" brush clear",
          "Text (14,58) \"左ドラッグで入力、\" brush clear", "Text (14,74) \"右クリックで削除。\" brush clear",
          "Text (14,90) \"同一仕様の基礎は、壁・\" brush clear",
          "Text (14,106) \"開口と無関係に一つの連\" brush clear", "Text (14,122) \"続基礎として入力します\" brush clear"}},
        {{10},
         {"Text (6,9) \"凡例\" brush clear", "Line (6,32)-(14,32) pen navy/3", "Line (10,28)-(10,36) pen navy/3",
          "Text (32,26) \"束石 左クリックで入力、\" brush clear",
          "Text (32,42) \"右クリックで削除\" brush clear"}},
        {{51, 55},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,32,24,64) pen olive/3 brush silver/solid",
          "Text (32,32) \"必要耐力面積矩形 - \" brush silver/solid",
          "Text (32,48) \"2階床・下屋部など\" brush silver/solid"}},
        {{52},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,32,24,64) pen blue/3 brush silver/solid",
          "Text (32,32) \"重心矩形 - \" brush silver/solid", "Text (32,48) \"2階床・軽い\" brush silver/solid",
          "Text (32,64) \"屋根など\" brush silver/solid", "Rectangle(6,80,24,112) pen blue/3 brush silver/solid",
          "Line (6,80)-(24,112) pen blue/2",
          "Line (6,112)-(24,80) pen blue/2", "Text (32,80) \"重心矩形 - 小屋\" brush silver/solid",
          "Text (32,96) \"裏収納\" brush silver/solid",
          "Text (32,112) \"(屋根矩形等に\" brush silver/solid", "Text (32,128) \" 重複入力)\" brush silver/solid"}},
        {{53},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,32,24,64) pen green/3 brush silver/solid",
          "Text (32,32) \"床仕様矩形 - \" brush silver/solid",
          "Text (32,48) \"2階床下地＋火打\" brush silver/solid", "Rectangle(6,80,24,112) pen navy/3 brush silver/solid",
          "Text (32,80) \"屋根矩形 - \" brush silver/solid",
          "Text (32,96) \"屋根・下屋野地\" brush silver/solid", "Text (32,112) \"＋火打\" brush silver/solid"}},
        {{54},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,32,24,64) pen green/3 brush silver/solid",
          "Text (32,32) \"床仕様矩形 - \" brush silver/solid", "Text (32,48) \"2階床下地\" brush silver/solid",
          "Text (32,64) \"＋火打\" brush silver/solid", "Rectangle(6,80,24,112) pen navy/3 brush silver/solid",
          "Text (32,80) \"屋根矩形 - \" brush silver/solid",
          "Text (32,96) \"屋根・下屋野地\" brush silver/solid", "Text (32,112) \"＋火打\" brush silver/solid"}},
        {{56, 57},
         {"Text (6,9) \"凡例\" brush clear", "Rectangle(6,32,24,64) pen maroon/3 brush silver/solid",
          "Text (32,32) \"１階用積載矩形\" brush silver/solid", "Text (32,48) \"(積載なし\" brush silver/solid",
          "Text (32,64) \"バルコニー用\" brush silver/solid", "Text (32,80) \"居住室、宿泊室\" brush silver/solid",
          "Text (32,96) \"小屋裏床下収納\" brush silver/solid",
          "Text (32,112) \"事務室など）\" brush silver/solid"}},
        {{58, 59},
         {"Text (6,9) \"凡例\" brush clear", "Polygon (6,40) (30,40) (18,32) pen purple/3 brush btnface/solid",
          "Text (38,32) \"外壁2等辺妻壁\" brush silver/solid",
          "Polygon (6,64) (30,64) (6,56) pen purple/3 brush btnface/solid", "Text (38,56) \"外壁半妻壁\" brush silver/solid",
          "Text (38,68) \"(第1点が先端部)\" brush silver/solid",
          "Polygon (6,102) (30,102) (18,94) pen gray/3 brush white/solid",
          "Text (38,94) \"内壁2等辺妻壁\" brush silver/solid",
          "Polygon (6,126) (30,126) (6,118) pen gray/3 brush white/solid", "Text (38,118) \"内壁半妻壁\" brush silver/solid",
          "Text (38,130) \"(第1点が先端部)\" brush silver/solid"}},
    };
    // The reference stays valid after return because the table is static.
    return rows;
}

// Each tool draws on a canvas already in a foreign state, so the legend must set every pen, brush
// and font it relies on.
TEST(PlanLegendTest, EveryToolDrawsItsSamplesAndTexts) {
    int covered = 0;
    for (const LegendRow& r : LegendRows()) {
        for (int tool : r.tools) {
            SCOPED_TRACE("SpeedButton" + std::to_string(tool));
            // The count checked at the end proves that every tool in the table was drawn.
            ++covered;
            RecordingCanvas c;
            // Whatever an earlier drawing left on the canvas.
            c.pen = {clAqua, 5, PenStyle::Dot, PenMode::Xor};
            c.brush = {clRed, BrushStyle::Solid};
            c.font = {"Arial", 20, FontBold, clRed};
            DrawToolLegend(c, tool);
            EXPECT_EQ(Described(c, kLegendShown), r.calls);
            for (const auto& call : c.calls()) {
                if (call.op == RecordingCanvas::Op::Text) {
                    // Every text uses the legend font, whatever font the canvas held before.
                    EXPECT_EQ(call.font, LegendFont());
                } else {
                    EXPECT_EQ(call.pen.mode, PenMode::Copy);
                    EXPECT_EQ(call.pen.style, PenStyle::Solid);
                }
            }
        }
    }
    // 19 is the number of tools that have buttons, as the selection table checks.
    EXPECT_EQ(covered, 19);
    // The legend font has style 0, so the bold font set on the canvas above must not leak into the
    // texts.
    EXPECT_EQ(LegendFont(), (Font{"MS Pゴシック", 10, 0, clBlack}));
}

TEST(PlanLegendTest, TheToolClickDrawsTheLegendOnTheLegendPanel) {
    ToolFixture f;
    // Tool 57 shares tool 56's legend, so both must describe identically.
    f.editor.SpeedButtonClick(57);
    RecordingCanvas expected;
    DrawToolLegend(expected, 56);
    EXPECT_EQ(Described(f.ui.legend, kLegendShown), Described(expected, kLegendShown));
    // Index 2 is the third description, the first text after the heading and the sample rectangle.
    EXPECT_EQ(test::Nth(Described(f.ui.legend, kLegendShown), 2), "Text (32,32) \"１階用積載矩形\" brush silver/solid");
    EXPECT_EQ(f.ui.legendInvalidations, 0);  // the press has cleared the panel; the click does not
}

}  // namespace
}  // namespace rk
