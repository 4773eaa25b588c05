// The plan window's controller on a fake window: the sheet list, the sheet
// choice with its tools and lists, the tab change, zoom, wheel and paint; and
// the fixed texts of its lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/draw/plan_grid.h"
#include "core/editor/editor.h"
#include "core/editor/item_texts.h"
#include "core/model/model.h"
#include "checked.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

using EditorFixture = test::PlanEditorFixture<>;
using test::Nth;

// A tool panel with every control in a state no sheet choice leaves.
PlanTools Scrambled() {
    PlanTools t;
    // Each button enabled and down, and each list enabled in clWindow with item 3 selected; the
    // rows below never expect clWindow or item 3, and expect a button both enabled and down only
    // for their one down button, so a control the sheet choice forgets to set fails the
    // comparison.
    for (ToolButton& b : t.buttons) b = {true, true};
    for (ToolList& l : t.lists) l = {true, clWindow, 3};
    // Radio button 1 starts checked, so only a sheet that moves the check to button 2 (sheets 3
    // and 12) changes the radio state.
    t.checkRadio(1);
    t.ActivePage = 1;
    return t;
}

// ---- sheet choice

struct SheetRow {
    // sheet is the 1-based sheet number; storeys goes to StoreyCount; page is the expected tab;
    // enabled lists the button numbers expected enabled; down is the one button expected down, 0
    // in rows that expect none; lists are the list numbers expected enabled.
    int sheet, storeys, page;
    std::vector<int> enabled;
    int down;
    std::vector<int> lists;
    bool radio2;
};

TEST(PlanEditorTest, SheetChoiceSetsPageToolsAndLists) {
    // Second-storey sheets 10 to 17 reuse the pages of sheets 1 to 9 without the foundation page
    // 4, so sheet 13 lands on page 5 and sheet 17 on page 9. Sheet 7 enables buttons 53 and 54
    // with either storey count, but only with two storeys does it press 53 and enable lists 53 and
    // 54.
    const std::vector<SheetRow> rows{
        {1, 2, 1, {1, 2, 3, 4}, 0, {}, false},
        {2, 2, 2, {5, 6}, 0, {}, false},
        {3, 2, 3, {7, 8}, 0, {}, true},
        {4, 2, 4, {9, 10}, 9, {12}, false},
        {5, 2, 5, {51}, 51, {51}, false},
        {6, 2, 6, {52}, 52, {52}, false},
        {7, 1, 7, {53, 54}, 0, {}, false},
        {7, 2, 7, {53, 54}, 53, {53, 54}, false},
        {8, 2, 8, {56}, 56, {58}, false},
        {9, 2, 9, {58}, 58, {59}, false},
        {10, 2, 1, {1, 2, 3, 4}, 0, {}, false},
        {11, 2, 2, {5, 6}, 0, {}, false},
        {12, 2, 3, {7, 8}, 0, {}, true},
        {13, 2, 5, {55}, 55, {57}, false},
        {14, 2, 6, {52}, 52, {52}, false},
        {15, 2, 7, {53, 54}, 54, {55, 56}, false},
        {16, 2, 8, {57}, 57, {58}, false},
        {17, 2, 9, {59}, 59, {59}, false},
        // the one-storey building offers sheets 1..9 alike
        {4, 1, 4, {9, 10}, 9, {12}, false},
        {9, 1, 9, {58}, 58, {59}, false},
    };
    for (const SheetRow& r : rows) {
        SCOPED_TRACE("sheet " + std::to_string(r.sheet) + ", storeys " + std::to_string(r.storeys));
        EditorFixture f(r.storeys);
        f.editor.tools = Scrambled();
        // The handler takes the zero-based item index, so sheet n is item n - 1.
        f.editor.ListBox13Click(r.sheet - 1);
        const PlanTools& t = f.editor.tools;
        EXPECT_EQ(f.p->CurrentSheet, r.sheet);
        EXPECT_EQ(t.ActivePage, r.page);
        for (int n : kToolButtonNumbers) {
            const bool on = std::count(r.enabled.begin(), r.enabled.end(), n) > 0;
            // A button must be enabled exactly when the row lists it and down exactly when it is
            // the row's down button.
            EXPECT_EQ(t.SpeedButton(n), (ToolButton{on, n == r.down})) << "SpeedButton" << n;
        }
        for (int n : kToolListNumbers) {
            const bool on = std::count(r.lists.begin(), r.lists.end(), n) > 0;
            // An enabled list is white with its first item selected; a disabled one is in
            // clBtnFace with no selection.
            const ToolList expected = on ? ToolList{true, clWhite, 0} : ToolList{false, clBtnFace, -1};
            EXPECT_EQ(t.ListBox(n), expected) << "ListBox" << n;
        }
        // Only sheets 3 and 12 touch the radio buttons.
        EXPECT_EQ(t.RadioButton2, r.radio2);
        EXPECT_EQ(t.RadioButton1, !r.radio2);
        // Each choice repaints the plan once and never the legend.
        EXPECT_EQ(f.ui.planInvalidations, 1);
        EXPECT_EQ(f.ui.legendInvalidations, 0);
    }
}

TEST(PlanEditorTest, SheetChoiceSizesTheCanvasOfTheZoomOnly) {
    EditorFixture f(2);
    f.p->ZoomPercent = 200;
    f.ui.SetScrollRanges(800, 1440);
    f.ui.SetVertPosition(300);
    f.editor.ListBox13Click(0);
    // At 200 % the canvas is twice the 800 by 1440 of the 100 % view.
    EXPECT_EQ(f.ui.width, 1600);
    EXPECT_EQ(f.ui.height, 2880);
    // The scroll ranges and positions are the paint's business.
    EXPECT_EQ(f.ui.vertRange, 1440);
    EXPECT_EQ(f.ui.vertPos, 300);
}

TEST(PlanEditorTest, SheetsOfTheStoreyAreNamedAndTheirDefaultsReadAsTheListsHoldThem) {
    EditorFixture f(2);
    // Item 12 is sheet 13, the second storey's required-area sheet.
    f.editor.ListBox13Click(12);  // "2階必要耐力面積伏図"
    EXPECT_EQ(Nth(SheetListItems(2), 12), "2階必要耐力面積伏図");
    EXPECT_TRUE(f.editor.tools.down(55));
    EXPECT_FALSE(f.editor.tools.SpeedButton(51).Enabled);  // "1階用（2F床レベル)"
    // The default item of list 57, read through the list's own text, is the one named here.
    EXPECT_EQ(Nth(ToolListItems(57), static_cast<size_t>(f.editor.tools.item(57))), "3-2階屋根");
    EXPECT_EQ(f.editor.tools.ActivePage, 5);

    // "1階軸組仕様伏図" checks "方向調査-未" whatever the user chose there.
    f.editor.tools.checkRadio(1);
    // Item 2 is sheet 3, the one that checks radio button 2.
    f.editor.ListBox13Click(2);
    EXPECT_TRUE(f.editor.tools.RadioButton2);
    EXPECT_FALSE(f.editor.tools.RadioButton1);
}

TEST(PlanEditorTest, SheetChoiceNeedsAStoreyCountAndAnItemOfTheList) {
    // Storey counts 0 and 3 lie outside one and two: the choice keeps the old sheet, leaves the
    // default tools alone, sizes no canvas and repaints nothing.
    for (int storeys : {0, 3}) {
        EditorFixture f(storeys);
        f.p->CurrentSheet = 4;
        f.editor.ListBox13Click(0);
        EXPECT_EQ(f.p->CurrentSheet, 4) << storeys;
        EXPECT_EQ(f.editor.tools, PlanTools()) << storeys;
        EXPECT_EQ(f.ui.sizeSets + f.ui.planInvalidations, 0) << storeys;
    }
    EditorFixture f(1);
    // Item 9 would be sheet 10, which a one-storey list does not hold.
    for (int item : {-1, 9}) {  // nothing selected; a second-storey item one storey lacks
        f.editor.ListBox13Click(item);
        EXPECT_EQ(f.p->CurrentSheet, 0) << item;
        EXPECT_EQ(f.ui.planInvalidations, 0) << item;
    }
}

// ---- the sheet list

TEST(PlanEditorTest, ActivationListsTheSheetsOfTheStoreyCount) {
    EditorFixture f(1);
    // Activation returns the list's texts with the selected index, or nothing for an unsupported
    // storey count.
    std::optional<SheetList> one = f.editor.FormActivate();
    ASSERT_TRUE(one);
    ASSERT_EQ(one->items.size(), 9u);
    // With one storey the foundation sheet's text begins with two full-width spaces; with two
    // storeys (see the list below) it begins with one full-width space and one ASCII space.
    EXPECT_EQ(one->items[3], "　　基礎伏図");
    EXPECT_EQ(one->items[0], "1階柱･壁伏図");  // U+FF65
    // The same text with the middle dot written as its UTF-8 bytes.
    EXPECT_EQ(one->items[0], "1階柱\xEF\xBD\xA5壁伏図");
    // CurrentSheet is still 0 on a fresh project, so no item is selected.
    EXPECT_EQ(one->itemIndex, -1);

    f.p->StoreyCount = 2;
    f.p->CurrentSheet = 12;
    std::optional<SheetList> two = f.editor.FormActivate();
    ASSERT_TRUE(two);
    const std::vector<std::string> expected{
        "1階柱･壁伏図",     "1階壁仕様伏図",   "1階軸組仕様伏図",   "　 基礎伏図",
        "1階必要耐力面積伏図", "1階重心矩形伏図", "1階平均床倍率伏図", "1階積載荷重伏図",
        "1階妻壁伏図",       "2階柱･壁伏図",   "2階壁仕様伏図",     "2階軸組仕様伏図",
        "2階必要耐力面積伏図", "2階重心矩形伏図", "2階平均床倍率伏図", "2階積載荷重伏図",
        "2階妻壁伏図"};
    EXPECT_EQ(two->items, expected);
    // Sheet 12 is selected as item 11, its number less one.
    EXPECT_EQ(two->itemIndex, 11);

    // A second-storey sheet left over after the building became one-storey.
    f.p->StoreyCount = 1;
    const auto leftOver = f.editor.FormActivate();
    ASSERT_TRUE(leftOver);
    // Sheet 12 has no item in the nine-sheet list, so nothing is selected.
    EXPECT_EQ(leftOver->itemIndex, -1);
    f.p->CurrentSheet = 9;
    const auto firstStorey = f.editor.FormActivate();
    ASSERT_TRUE(firstStorey);
    EXPECT_EQ(firstStorey->itemIndex, 8);

    for (int storeys : {0, 3}) {
        f.p->StoreyCount = storeys;
        // Storey counts 0 and 3 give no list at all.
        EXPECT_FALSE(f.editor.FormActivate()) << storeys;
    }
}

// ---- creation, tab change

TEST(PlanEditorTest, CreationStartsTheToolsAndEndsAnyDrag) {
    EditorFixture f(2);
    f.editor.tools = Scrambled();
    f.p->DragState = 1;
    // Creation puts every tool back to its default state and clears any drag in progress.
    f.editor.FormCreate();
    EXPECT_EQ(f.editor.tools, PlanTools());
    EXPECT_EQ(f.p->DragState, 0);
}

TEST(PlanEditorTest, TabChangeDisablesEveryToolAndListAndScrollsToTheTop) {
    EditorFixture f(2);
    f.editor.SpeedButton12Click(true);
    // Zoom first, so the scroll positions before the tab change are not all zero.
    f.editor.ListBox13Click(6);  // sheet 7: floor tool down, two lists
    f.editor.tools.checkRadio(1);
    const int invalidations = f.ui.planInvalidations;
    // The tab change disables and releases every control and opens page 3, but leaves the radio
    // buttons, the current sheet and the plan's paint alone; only the vertical scroll returns to
    // 0.
    f.editor.PageControl1Change(3);
    const PlanTools& t = f.editor.tools;
    for (int n : kToolButtonNumbers) EXPECT_EQ(t.SpeedButton(n), (ToolButton{false, false})) << n;
    for (int n : kToolListNumbers) EXPECT_EQ(t.ListBox(n), (ToolList{false, clBtnFace, -1})) << n;
    EXPECT_EQ(t.ActivePage, 3);
    EXPECT_TRUE(t.RadioButton1);  // untouched
    EXPECT_EQ(f.p->CurrentSheet, 7);
    EXPECT_EQ(f.ui.vertPos, 0);
    EXPECT_EQ(f.ui.planInvalidations, invalidations);  // the plan stays painted
}

// ---- zoom and wheel

TEST(PlanEditorTest, ZoomSizesTheCanvasAndShowsTheLowerPlan) {
    EditorFixture f(2);
    // Showing sizes the 100 % canvas and scrolls down to vertical position 780.
    f.editor.FormShow();
    EXPECT_EQ(f.ui.width, 800);
    EXPECT_EQ(f.ui.height, 1440);
    EXPECT_EQ(f.ui.vertRange, 1440);
    EXPECT_EQ(f.ui.vertPos, 780);
    EXPECT_EQ(f.ui.planInvalidations, 0);  // showing requests no repaint

    f.editor.SpeedButton12Click(true);
    EXPECT_EQ(f.p->ZoomPercent, 200);
    EXPECT_EQ(f.ui.width, 1600);
    EXPECT_EQ(f.ui.height, 2880);
    EXPECT_EQ(f.ui.horzRange, 1600);
    EXPECT_EQ(f.ui.vertRange, 2880);
    // At 200 % the same view is reached at vertical position 2100.
    EXPECT_EQ(f.ui.vertPos, 2100);
    EXPECT_EQ(f.ui.planInvalidations, 1);
    // The horizontal position stays where the user left it.
    f.ui.SetHorzPosition(300);
    f.ui.SetVertPosition(0);
    // Pressing the already pressed 200 % button again restores the vertical position 2100 and
    // repaints once more.
    f.editor.SpeedButton12Click(true);
    EXPECT_EQ(f.ui.horzPos, 300);
    EXPECT_EQ(f.ui.vertPos, 2100);
    EXPECT_EQ(f.ui.planInvalidations, 2);

    // A click that leaves the button up does nothing.
    f.editor.SpeedButton11Click(false);
    EXPECT_EQ(f.p->ZoomPercent, 200);
    EXPECT_EQ(f.ui.planInvalidations, 2);

    f.ui.SetHorzPosition(700);
    f.editor.SpeedButton11Click(true);
    EXPECT_EQ(f.p->ZoomPercent, 100);
    EXPECT_EQ(f.ui.width, 800);
    EXPECT_EQ(f.ui.vertPos, 780);
    EXPECT_EQ(f.ui.horzPos, 0);  // the 100 % view is narrower than the window's
    EXPECT_EQ(f.ui.planInvalidations, 3);

    // The button already down runs the steps again.
    f.ui.SetVertPosition(100);
    f.editor.SpeedButton11Click(true);
    // The 100 % steps run again as well: the vertical position goes back to 780.
    EXPECT_EQ(f.ui.vertPos, 780);
    EXPECT_EQ(f.ui.planInvalidations, 4);
}

TEST(PlanEditorTest, WheelScrollsByItsDeltaCutTowardsZero) {
    struct Row {
        int zoom, toggle, delta, dh, dv;
    };
    // The step is the delta divided by 6 at 100 % and by 2 at 200 %, truncated: 11 / 6 gives 1, 5
    // / 6 gives 0, 3 / 2 gives 1. A positive delta scrolls up or left. At 200 % toggles 1 and 3
    // send the step to the horizontal bar, 0 and 2 to the vertical one.
    const Row rows[] = {
        {100, 0, 120, 0, -20},  {100, 0, -120, 0, 20}, {100, 1, 120, 0, -20},  // the toggle counts at 200 % only
        {100, 0, 11, 0, -1},    {100, 0, -11, 0, 1},   {100, 0, 5, 0, 0},
        {200, 0, 120, 0, -60},  {200, 1, 120, -60, 0}, {200, 2, 120, 0, -60}, {200, 3, -120, 60, 0},
        {200, 0, 3, 0, -1},     {200, 1, -3, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("zoom " + std::to_string(r.zoom) + " toggle " + std::to_string(r.toggle) + " delta " +
                     std::to_string(r.delta));
        EditorFixture f(2);
        r.zoom == 200 ? f.editor.SpeedButton12Click(true) : f.editor.SpeedButton11Click(true);
        f.p->WheelAxisToggle = r.toggle;
        // A horizontal position of 500 leaves room for a 60 px step either way; the baseline is
        // read after setting, so any clamping by the fake is already in it.
        f.ui.SetHorzPosition(500);
        const int h = f.ui.horzPos, v = f.ui.vertPos, inv = f.ui.planInvalidations;
        f.editor.FormMouseWheel(r.delta);
        EXPECT_EQ(f.ui.horzPos - h, r.dh);
        EXPECT_EQ(f.ui.vertPos - v, r.dv);
        // Every wheel event repaints once, even when its step is zero.
        EXPECT_EQ(f.ui.planInvalidations, inv + 1);
    }
}

// ---- paint

TEST(PlanEditorTest, PaintDrawsNothingForASheetTheStoreysDoNotOffer) {
    struct Row {
        int storeys, sheet;
    };
    // Rows: no sheet, a second-storey sheet with one storey, no storey count, and sheet 18, one
    // past the last.
    for (const Row& r : {Row{2, 0}, Row{1, 10}, Row{0, 1}, Row{2, 18}}) {
        EditorFixture f(r.storeys);
        f.p->CurrentSheet = r.sheet;
        f.editor.PaintBox11Paint();
        EXPECT_TRUE(f.ui.plan.calls().empty()) << r.storeys << " " << r.sheet;
        // Nothing is sized and no scroll range is set either, so the paint returns before any
        // geometry.
        EXPECT_EQ(f.ui.sizeSets, 0);
        EXPECT_EQ(f.ui.vertRange, 0);
    }
}

TEST(PlanEditorTest, PaintSetsTheGeometryAndDrawsInCopyModeWithTheWindowFont) {
    EditorFixture f(2);
    f.p->plan(Storey1F).Columns.count = 1;
    // A column on the first storey gives sheet 1 a layer to draw after the grid.
    f.p->plan(Storey1F).Columns[1] = {216, 1188, 2, 0, 0, 0};
    f.editor.SpeedButton12Click(true);
    f.editor.ListBox13Click(0);
    f.ui.SetScrollRanges(100, 100);  // anything the paint must put right
    // The paint must size the canvas from ZoomPercent itself, bringing the 200 % canvas back to
    // 800 by 1440.
    f.p->ZoomPercent = 100;          // as a project reset leaves it under a 200 % canvas
    // What a rubber band leaves on the canvas.
    f.ui.plan.pen = {clAqua, 2, PenStyle::Solid, PenMode::Xor};
    f.ui.plan.font = {"MS Pゴシック", 8, FontBold, clRed};
    f.editor.PaintBox11Paint();
    EXPECT_EQ(f.ui.width, 800);
    EXPECT_EQ(f.ui.height, 1440);
    EXPECT_EQ(f.ui.horzRange, 800);
    EXPECT_EQ(f.ui.vertRange, 1440);
    ASSERT_FALSE(f.ui.plan.calls().empty());
    // Every call draws in Copy mode, whatever Xor pen the canvas had before the paint.
    for (const auto& call : f.ui.plan.calls()) ASSERT_EQ(call.pen.mode, PenMode::Copy);
    EXPECT_EQ(f.ui.plan.calls().front().font.name, "ＭＳ Ｐゴシック");
    // The window font replaces the bold red one left on the canvas.
    EXPECT_EQ(f.ui.plan.calls().front().font.style, 0);

    // The grid first, with the view's scroll positions.
    test::FakePlanUi expected;
    expected.plan.font = PlanEditor::WindowFont();
    // The grid drawn alone on a fresh fake, with the window font and the scroll positions the
    // paint left, gives the calls the paint must begin with.
    DrawPlanGrid(expected.plan, 100, f.ui.horzPos, f.ui.vertPos);
    ASSERT_GT(f.ui.plan.calls().size(), expected.plan.calls().size());  // the sheet's layers follow
    for (size_t i = 0; i < expected.plan.calls().size(); ++i) {
        ASSERT_EQ(f.ui.plan.calls()[i].op, expected.plan.calls()[i].op) << i;
        ASSERT_EQ(f.ui.plan.calls()[i].points, expected.plan.calls()[i].points) << i;
    }
}

// ---- the lists' texts

TEST(PlanItemTextsTest, ListsHoldTheirItemsWithTheirBlanks) {
    // Each pair is a list number and its item count; blank items count.
    const std::pair<int, size_t> sizes[] = {{1, 3},   {2, 2},   {3, 3},   {4, 6},   {5, 4},   {6, 20},  {7, 28},
                                            {8, 28},  {9, 28},  {10, 14}, {11, 4},  {12, 6},  {51, 2},  {52, 7},
                                            {53, 7},  {54, 10}, {55, 4},  {56, 10}, {57, 1},  {58, 10}, {59, 4}};
    for (auto [n, size] : sizes) EXPECT_EQ(ToolListItems(n).size(), size) << "ListBox" << n;

    EXPECT_EQ(Nth(ToolListItems(1), 0), "釘打(表示なし）");
    EXPECT_EQ(Nth(ToolListItems(3), 0), " -健全(表示なし)");
    EXPECT_EQ(Nth(ToolListItems(5), 3), " ");
    EXPECT_EQ(Nth(ToolListItems(6), 6), "  -耐力なし");
    EXPECT_EQ(Nth(ToolListItems(7), 6), "  -耐力なし");
    // The outside finish differs from the inside ones in content and order.
    EXPECT_EQ(Nth(ToolListItems(6), 1), "S3-大壁縦張窯業系サイディング");
    EXPECT_EQ(Nth(ToolListItems(7), 10), "S -窯業系サイディング");
    EXPECT_EQ(Nth(ToolListItems(6), 5), "P4-構造用合板大壁非耐力壁仕様");
    EXPECT_EQ(Nth(ToolListItems(8), 14), "P4-構造用合板大壁非耐力仕様");
    // Lists 7 and 9 hold the same texts, and so do lists 54 and 56.
    EXPECT_EQ(ToolListItems(7), ToolListItems(9));
    EXPECT_EQ(ToolListItems(54), ToolListItems(56));
    EXPECT_EQ(Nth(ToolListItems(7), 0), "\xEF\xBE\x97" "1-\xEF\xBE\x97\xEF\xBD\xBD\xEF\xBE\x8E\xEF\xBE\x9E\xEF\xBD\xB0\xEF\xBE\x84\xEF\xBE\x9E");  // half-width katakana
    EXPECT_EQ(Nth(ToolListItems(10), 1), "B3-たすき筋カイ15x90びんた伸ばし");  // no B2
    EXPECT_EQ(Nth(ToolListItems(12), 0), "\xE2\x85\xA0-鉄筋ｺﾝｸﾘｰﾄ基礎");           // Ⅰ as one character
    EXPECT_EQ(Nth(ToolListItems(12), 4), "Ⅱ-軽微なひび割れ無筋基礎、");
    EXPECT_EQ(Nth(ToolListItems(58), 9), "10)  一般書庫、倉庫");
    EXPECT_EQ(Nth(ToolListItems(59), 3), "内壁・半妻壁(直角3角形)");
    // Numbers 0, 13, 50 and 60 fall outside 1 to 12 and 51 to 59, where the lists' numbers in the
    // size table lie, and each of them throws.
    for (int n : {0, 13, 50, 60}) EXPECT_THROW(ToolListItems(n), std::out_of_range) << n;
    // Storey counts 0 and 3 have no sheets to list.
    EXPECT_TRUE(SheetListItems(0).empty());
    EXPECT_TRUE(SheetListItems(3).empty());
}

}  // namespace
}  // namespace rk
