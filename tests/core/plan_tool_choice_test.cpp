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
#include "fake_plan_ui.h"
#include "recorded_calls.h"

namespace rk {
namespace {

using ToolFixture = test::PlanEditorFixture<>;
using test::Hex;

bool Contains(const std::vector<int>& v, int n) {
    for (int x : v)
        if (x == n) return true;
    return false;
}

// ---- selection

struct ChoiceRow {
    int tool;
    std::vector<int> enabled;
    std::vector<int> lists;
};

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
    ASSERT_EQ(rows.size(), 19u);
    for (const ChoiceRow& r : rows) {
        SCOPED_TRACE("SpeedButton" + std::to_string(r.tool));
        ToolFixture f;
        // Every control in a state no click leaves.
        for (ToolButton& b : f.editor.tools.buttons) b = {true, true};
        for (ToolList& l : f.editor.tools.lists) l = {true, clRed, 2};
        f.editor.SpeedButtonClick(r.tool);
        const Color own = r.tool <= 10 ? clWindow : clWhite;
        for (int n : kToolButtonNumbers) {
            EXPECT_EQ(f.editor.tools.SpeedButton(n).Enabled, Contains(r.enabled, n)) << "button " << n;
            EXPECT_EQ(f.editor.tools.SpeedButton(n).Down, n == r.tool) << "button " << n;
        }
        for (int n : kToolListNumbers) {
            const ToolList expected = Contains(r.lists, n) ? ToolList{true, own, 0} : ToolList{false, clBtnFace, -1};
            EXPECT_EQ(f.editor.tools.ListBox(n), expected) << "list " << n;
        }
        EXPECT_EQ(f.editor.tools.pressedTool(), r.tool);
        EXPECT_FALSE(f.ui.legend.calls().empty());
    }
}

TEST(PlanToolChoiceTest, ANumberWithoutAToolChangesNothing) {
    for (int n : {0, 11, 50, 60}) {
        ToolFixture f;
        const PlanTools before = f.editor.tools;
        f.editor.SpeedButtonClick(n);
        EXPECT_EQ(f.editor.tools, before) << n;
        EXPECT_TRUE(f.ui.legend.calls().empty()) << n;
    }
}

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
    f.editor.ListBox13Click(2);  // sheet 3 checks "方向調査-未"
    f.editor.tools.checkRadio(1);
    f.editor.SpeedButtonClick(8);
    f.editor.SpeedButtonClick(7);
    EXPECT_TRUE(f.editor.tools.RadioButton1);
    EXPECT_FALSE(f.editor.tools.RadioButton2);
}

TEST(PlanToolChoiceTest, OnlyTheGableToolsTouchThePlanOrTheSheet) {
    for (int tool : kToolButtonNumbers) {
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
    ToolFixture f;
    f.p->plan(Storey1F).Walls[DirX].count = 1;
    f.p->plan(Storey1F).Walls[DirX][1] = {108, 1188, 432, 1188, 1, 0, 0};
    f.p->plan(Storey2F).Walls[DirX].count = 1;
    f.p->plan(Storey2F).Walls[DirX][1] = {216, 1080, 540, 1080, 1, 0, 0};
    f.p->plan(Storey2F).GableWalls[DirY].count = 1;
    f.p->plan(Storey2F).GableWalls[DirY][1] = {324, 972, 324, 1188, 1, 0, 0};
    f.editor.SpeedButton12Click(true);
    f.editor.ListBox13Click(15);  // sheet 16, the live-load tab
    f.editor.tools.ActivePage = 8;
    f.ui.plan.clear();
    f.ui.plan.pen = {clAqua, 2, PenStyle::Solid, PenMode::Xor};  // a rubber band's pen
    const int invalidations = f.ui.planInvalidations;

    f.editor.SpeedButtonClick(59);

    EXPECT_EQ(f.ui.width, 1600);
    EXPECT_EQ(f.ui.height, 2880);
    EXPECT_EQ(f.p->CurrentSheet, 17);
    EXPECT_EQ(f.editor.tools.ActivePage, 9);
    EXPECT_EQ(f.ui.planInvalidations, invalidations);

    // The grid, the second storey's underlay and its gable walls, at 200 %.
    RecordingCanvas expected;
    expected.pen.mode = PenMode::Copy;
    DrawPlanGrid(expected, 200, f.ui.horzPos, f.ui.vertPos);
    DrawUnderlay2F(expected, 200, *f.p, 17);
    DrawSegments(expected, 200, *f.p, SegmentKind::GableWalls, Storey2F, DirX);
    DrawSegments(expected, 200, *f.p, SegmentKind::GableWalls, Storey2F, DirY);
    RecordingCanvas gable;
    DrawSegments(gable, 200, *f.p, SegmentKind::GableWalls, Storey2F, DirY);
    ASSERT_FALSE(gable.calls().empty());
    const auto& got = f.ui.plan.calls();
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
    EXPECT_NE(first.calls().size() == second.calls().size() &&
                  first.calls().front().points == second.calls().front().points,
              true);
}

TEST(PlanToolChoiceTest, FirstRoofGableAt100SetsSheet9) {
    ToolFixture f(1);
    f.editor.ListBox13Click(0);
    f.ui.plan.clear();
    f.editor.SpeedButtonClick(58);
    EXPECT_EQ(f.ui.width, 800);
    EXPECT_EQ(f.ui.height, 1440);
    EXPECT_EQ(f.p->CurrentSheet, 9);
    EXPECT_EQ(f.editor.tools.ActivePage, 9);
    RecordingCanvas grid;
    DrawPlanGrid(grid, 100, f.ui.horzPos, f.ui.vertPos);
    ASSERT_GE(f.ui.plan.calls().size(), grid.calls().size());
    for (size_t i = 0; i < grid.calls().size(); ++i) ASSERT_EQ(f.ui.plan.calls()[i].points, grid.calls()[i].points);
}

// ---- legends

std::string Pts(const std::vector<Point>& pts) {
    std::string s;
    for (const Point& p : pts) s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}

std::string BrushText(const Brush& b) { return b.style == BrushStyle::Clear ? "clear" : Hex(b.color); }

// One line per drawing call: texts with their background ("" transparent,
// else the brush colour), figures with their pen colour/width and brush.
std::vector<std::string> Describe(const RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const auto& call : c.calls()) {
        switch (call.op) {
            case RecordingCanvas::Op::Text:
                out.push_back("T" + Pts(call.points) + " " + call.text +
                              (call.brush.style == BrushStyle::Clear ? "" : " |" + Hex(call.brush.color)));
                break;
            case RecordingCanvas::Op::LineTo:
                out.push_back("L" + Pts(call.points) + " " + Hex(call.pen.color) + "/" + std::to_string(call.pen.width));
                break;
            case RecordingCanvas::Op::Rectangle:
                out.push_back("R" + Pts(call.points) + " " + Hex(call.pen.color) + "/" +
                              std::to_string(call.pen.width) + " " + BrushText(call.brush));
                break;
            case RecordingCanvas::Op::Polygon:
                out.push_back("P" + Pts(call.points) + " " + Hex(call.pen.color) + "/" +
                              std::to_string(call.pen.width) + " " + BrushText(call.brush));
                break;
            case RecordingCanvas::Op::MoveTo: break;
            default: out.push_back("?"); break;
        }
    }
    return out;
}

struct LegendRow {
    std::vector<int> tools;
    std::vector<std::string> calls;
};

const std::vector<LegendRow>& LegendRows() {
    static const std::vector<LegendRow> rows{
        {{1},
         {"T 6,9 凡例", "R 11,28 19,37 FF00FF/2 clear", "T 32,26 柱(添字は接合仕様)", "T 32,42 左クリックで入力",
          "T 32,58 右クリックで削除"}},
        {{2},
         {"T 6,9 凡例", "R 6,34 24,30 808000/1 808000", "T 32,26 外周壁", "T 32,42 左ドラッグで入力",
          "T 32,58 右クリックで削除", "R 6,82 24,78 800080/1 800080", "T 32,74 間仕切壁", "T 32,90 左ドラッグで入力",
          "T 32,106 右クリックで削除"}},
        {{3},
         {"T 6,9 凡例",
          "L 6,32 24,32 808000/2", "L 15,35 15,29 808000/2", "T 32,26 外周壁窓型開口", "T 32,42 左ドラッグで入力",
          "T 32,58 右クリックで削除",
          "L 6,80 24,80 808000/2", "L 13,83 13,77 808000/2", "L 17,83 17,77 808000/2", "T 32,74 外周壁掃出開口",
          "T 32,90 左ドラッグで入力", "T 32,106 右クリックで削除",
          "L 6,128 24,128 808000/2", "T 32,122 外周壁全開口", "T 32,138 左ドラッグで入力",
          "T 32,154 右クリックで削除",
          "L 6,176 24,176 800080/2", "L 15,179 15,173 800080/2", "T 32,170 間仕切壁窓型開口",
          "T 32,186 左ドラッグで入力", "T 32,202 右クリックで削除",
          "L 6,224 24,224 800080/2", "L 13,227 13,221 800080/2", "L 17,227 17,221 800080/2",
          "T 32,218 間仕切壁掃出開口 ", "T 32,234 左ドラッグで入力", "T 32,250 右クリックで削除",
          "L 6,272 24,272 800080/2", "T 32,266 間仕切壁全開口", "T 32,282 左ドラッグで入力",
          "T 32,298 右クリックで削除"}},
        {{4},
         {"T 6,16 [室名入力]", "T 6,32 左Clickで入力位置指定", "T 6,48 室名Boxから室名選択",
          "T 6,64 室名頭上右Clickで削除", "T 6,96 [画面清掃]", "T 6,112 グリッド上を右Click"}},
        {{5},
         {"T 6,9 凡例", "R 6,29 24,35 808000/2 FFFFFF", "T 14,42 外周壁仕様（添字は仕", "T 14,58 様記号)外壁面の仕様を",
          "T 14,74 選択、左ドラッグで入力、", "T 14,90 右クリックで削除。", "T 14,106 同一仕様の壁・開口は、",
          "T 14,122 一つの壁と見なして入力", "T 14,138 できます。"}},
        {{6},
         {"T 6,9 凡例", "R 6,29 24,35 800080/2 FFFFFF", "T 14,42 間仕切壁仕様（添字は仕",
          "T 14,58 様記号)内壁面の仕様を", "T 14,74 選択、左ドラッグで入力、", "T 14,90 右クリックで削除。",
          "T 14,106 同一仕様の壁・開口は、", "T 14,122 一つの壁と見なして入力", "T 14,138 できます。"}},
        {{7},
         {"T 6,9 凡例", "L 6,32 24,32 008000/3", "P 15,32 12,26 18,26 000000/1 00FFFF",
          "T 14,42 片筋カイ(方向未調査）", "T 14,58 添字は仕様記号。左ド", "T 14,74 ラッグで入力、右ク",
          "T 14,90 リックで削除", "L 6,128 24,128 008000/3", "P 18,122 12,134 18,134 000000/1 00FFFF",
          "T 14,138 片筋カイ(方向調査済）", "T 14,154 添字は仕様記号。左ド", "T 14,170 ラッグで入力、右ク",
          "T 14,186 リックで削除", "L 6,224 24,224 008000/3", "P 15,224 12,218 18,218 000000/1 00FFFF",
          "P 15,224 12,230 18,230 000000/1 00FFFF", "T 14,234 たすき筋カイ", "T 14,250 添字は仕様記号。左ド",
          "T 14,266 ラッグで入力、右ク", "T 14,282 リックで削除"}},
        {{8},
         {"T 6,9 凡例", "R 6,31 24,35 000080/1 000080", "T 14,42 塗り壁(添字は仕様記号)", "T 14,58 左ドラッグで入力",
          "T 14,74 右クリックで削除"}},
        {{9},
         {"T 6,9 凡例", "R 6,31 24,35 000000/1 808080", "T 14,42 基礎(添え字は仕様記号)",
          "T 14,58 左ドラッグで入力、", "T 14,74 右クリックで削除。", "T 14,90 同一仕様の基礎は、壁・",
          "T 14,106 開口と無関係に一つの連", "T 14,122 続基礎として入力します"}},
        {{10},
         {"T 6,9 凡例", "L 6,32 14,32 800000/3", "L 10,28 10,36 800000/3", "T 32,26 束石 左クリックで入力、",
          "T 32,42 右クリックで削除"}},
        {{51, 55},
         {"T 6,9 凡例", "R 6,32 24,64 008080/3 C0C0C0", "T 32,32 必要耐力面積矩形 -  |C0C0C0",
          "T 32,48 2階床・下屋部など |C0C0C0"}},
        {{52},
         {"T 6,9 凡例", "R 6,32 24,64 FF0000/3 C0C0C0", "T 32,32 重心矩形 -  |C0C0C0", "T 32,48 2階床・軽い |C0C0C0",
          "T 32,64 屋根など |C0C0C0", "R 6,80 24,112 FF0000/3 C0C0C0", "L 6,80 24,112 FF0000/2",
          "L 6,112 24,80 FF0000/2", "T 32,80 重心矩形 - 小屋 |C0C0C0", "T 32,96 裏収納 |C0C0C0",
          "T 32,112 (屋根矩形等に |C0C0C0", "T 32,128  重複入力) |C0C0C0"}},
        {{53},
         {"T 6,9 凡例", "R 6,32 24,64 008000/3 C0C0C0", "T 32,32 床仕様矩形 -  |C0C0C0",
          "T 32,48 2階床下地＋火打 |C0C0C0", "R 6,80 24,112 800000/3 C0C0C0", "T 32,80 屋根矩形 -  |C0C0C0",
          "T 32,96 屋根・下屋野地 |C0C0C0", "T 32,112 ＋火打 |C0C0C0"}},
        {{54},
         {"T 6,9 凡例", "R 6,32 24,64 008000/3 C0C0C0", "T 32,32 床仕様矩形 -  |C0C0C0", "T 32,48 2階床下地 |C0C0C0",
          "T 32,64 ＋火打 |C0C0C0", "R 6,80 24,112 800000/3 C0C0C0", "T 32,80 屋根矩形 -  |C0C0C0",
          "T 32,96 屋根・下屋野地 |C0C0C0", "T 32,112 ＋火打 |C0C0C0"}},
        {{56, 57},
         {"T 6,9 凡例", "R 6,32 24,64 000080/3 C0C0C0", "T 32,32 １階用積載矩形 |C0C0C0", "T 32,48 (積載なし |C0C0C0",
          "T 32,64 バルコニー用 |C0C0C0", "T 32,80 居住室、宿泊室 |C0C0C0", "T 32,96 小屋裏床下収納 |C0C0C0",
          "T 32,112 事務室など） |C0C0C0"}},
        {{58, 59},
         {"T 6,9 凡例", "P 6,40 30,40 18,32 800080/3 F0F0F0", "T 38,32 外壁2等辺妻壁 |C0C0C0",
          "P 6,64 30,64 6,56 800080/3 F0F0F0", "T 38,56 外壁半妻壁 |C0C0C0", "T 38,68 (第1点が先端部) |C0C0C0",
          "P 6,102 30,102 18,94 808080/3 FFFFFF", "T 38,94 内壁2等辺妻壁 |C0C0C0",
          "P 6,126 30,126 6,118 808080/3 FFFFFF", "T 38,118 内壁半妻壁 |C0C0C0", "T 38,130 (第1点が先端部) |C0C0C0"}},
    };
    return rows;
}

TEST(PlanLegendTest, EveryToolDrawsItsSamplesAndTexts) {
    int covered = 0;
    for (const LegendRow& r : LegendRows()) {
        for (int tool : r.tools) {
            SCOPED_TRACE("SpeedButton" + std::to_string(tool));
            ++covered;
            RecordingCanvas c;
            // Whatever an earlier drawing left on the canvas.
            c.pen = {clAqua, 5, PenStyle::Dot, PenMode::Xor};
            c.brush = {clRed, BrushStyle::Solid};
            c.font = {"Arial", 20, FontBold, clRed};
            DrawToolLegend(c, tool);
            EXPECT_EQ(Describe(c), r.calls);
            for (const auto& call : c.calls()) {
                if (call.op == RecordingCanvas::Op::Text) {
                    EXPECT_EQ(call.font, LegendFont());
                } else {
                    EXPECT_EQ(call.pen.mode, PenMode::Copy);
                    EXPECT_EQ(call.pen.style, PenStyle::Solid);
                }
            }
        }
    }
    EXPECT_EQ(covered, 19);
    EXPECT_EQ(LegendFont(), (Font{"MS Pゴシック", 10, 0, clBlack}));
}

TEST(PlanLegendTest, TheToolClickDrawsTheLegendOnTheLegendPanel) {
    ToolFixture f;
    f.editor.SpeedButtonClick(57);
    RecordingCanvas expected;
    DrawToolLegend(expected, 56);
    EXPECT_EQ(Describe(f.ui.legend), Describe(expected));
    EXPECT_EQ(Describe(f.ui.legend)[2], "T 32,32 １階用積載矩形 |C0C0C0");
    EXPECT_EQ(f.ui.legendInvalidations, 0);  // the press has cleared the panel; the click does not
}

}  // namespace
}  // namespace rk
