/*
 * Handles the plan window's events: the sheet list, tab changes, the zoom buttons, the wheel, the
 * tool buttons and the paint. Each handler acts on the project p_ and the panel state tools, and
 * reaches the window only through ui_. ListBox13Click picks the sheet and sets up its tool group,
 * SpeedButtonClick then switches tools within a group, and PaintBox11Paint draws whichever sheet
 * is current.
 */
#include "core/editor/editor.h"

#include "core/draw/plan_grid.h"
#include "core/draw/plan_legends.h"
#include "core/draw/plan_sheet.h"
#include "core/editor/item_texts.h"

namespace rk {

namespace {

// The view shows the lower part of the plan after a zoom click: grid line Y0
// and the bottom row of X labels.
constexpr int ViewTopAt(int zoomPercent) { return zoomPercent == 200 ? 2100 : 780; }

}  // namespace

// An unset storey count gives 0 sheets, so every range test on the sheet fails.
int SheetCount(int storeyCount) { return storeyCount == 1 ? 9 : storeyCount == 2 ? 17 : 0; }

// The fields are, in order: the page, the enabled tools, the tool pressed by default (0 for none),
// the enabled lists and whether RadioButton2 is checked. Second-storey sheets reuse first-storey
// pages, and an unknown sheet gives an empty SheetTools.
SheetTools ToolsOfSheet(int sheet, int storeyCount) {
    switch (sheet) {
        case 1:
        case 10: return {1, {1, 2, 3, 4}, 0, {}, false};
        case 2:
        case 11: return {2, {5, 6}, 0, {}, false};
        case 3:
        case 12: return {3, {7, 8}, 0, {}, true};
        case 4: return {4, {9, 10}, 9, {12}, false};
        case 5: return {5, {51}, 51, {51}, false};
        case 6:
        case 14: return {6, {52}, 52, {52}, false};
        case 7:
            if (storeyCount == 1) return {7, {53, 54}, 0, {}, false};
            return {7, {53, 54}, 53, {53, 54}, false};
        case 8: return {8, {56}, 56, {58}, false};
        case 9: return {9, {58}, 58, {59}, false};
        case 13: return {5, {55}, 55, {57}, false};
        case 15: return {7, {53, 54}, 54, {55, 56}, false};
        case 16: return {8, {57}, 57, {58}, false};
        case 17: return {9, {59}, 59, {59}, false};
        default: return {};
    }
}

// Picks the tool's row by its number. For example, tool 7 gives kFrame[2], which enables buttons 7
// and 8 and list 10. Any number outside 1..10 and 51..59 gives nullptr.
const ToolChoice* ToolChoiceOf(int tool) {
    static const ToolChoice kColumnWall[] = {
        {{1, 2, 3, 4}, {1}}, {{1, 2, 3, 4}, {2, 3}}, {{1, 2, 3, 4}, {4, 5}}, {{1, 2, 3, 4}, {}}};
    static const ToolChoice kFrame[] = {
        {{5, 6}, {6, 7}}, {{5, 6}, {8, 9}}, {{7, 8}, {10}}, {{7, 8}, {11}}, {{9, 10}, {12}}, {{9, 10}, {}}};
    static const ToolChoice kRects[] = {
        {{51}, {51}},     {{52}, {52}},     {{53, 54}, {53, 54}}, {{53, 54}, {55, 56}}, {{55}, {57}},
        {{56}, {58}},     {{57}, {58}},     {{58}, {59}},         {{59}, {59}},
    };
    if (tool >= 1 && tool <= 4) return &kColumnWall[tool - 1];
    if (tool >= 5 && tool <= 10) return &kFrame[tool - 5];
    if (tool >= 51 && tool <= 59) return &kRects[tool - 51];
    return nullptr;
}

Font PlanEditor::WindowFont() {
    Font f;
    f.name = "ＭＳ Ｐゴシック";
    f.size = 9;  // 12 px
    f.style = 0;
    f.color = clBlack;
    return f;
}

void PlanEditor::FormCreate() {
    tools = PlanTools();
    // Clears the panel to its creation state and ends any drag.
    p_.DragState = 0;
}

// Gives the canvas and the scroll ranges the same plan size, then puts the view top at ViewTopAt.
// The view may limit that position to its range.
void PlanEditor::zoomGeometry(int zoomPercent) {
    ui_.SetPlanSize(PlanWidthAt(zoomPercent), PlanHeightAt(zoomPercent));
    ui_.SetScrollRanges(PlanWidthAt(zoomPercent), PlanHeightAt(zoomPercent));
    ui_.SetVertPosition(ViewTopAt(zoomPercent));
}

void PlanEditor::FormShow() { zoomGeometry(p_.ZoomPercent); }

std::optional<SheetList> PlanEditor::FormActivate() const {
    if (p_.StoreyCount != 1 && p_.StoreyCount != 2) return std::nullopt;
    SheetList list{SheetListItems(p_.StoreyCount), -1};
    // itemIndex stays -1 when CurrentSheet lies outside the storey count's sheets.
    if (p_.CurrentSheet >= 1 && p_.CurrentSheet <= SheetCount(p_.StoreyCount)) list.itemIndex = p_.CurrentSheet - 1;
    return list;
}

void PlanEditor::ListBox13Click(int itemIndex) {
    if (p_.StoreyCount != 1 && p_.StoreyCount != 2) return;
    const int sheet = itemIndex + 1;
    // A list with nothing selected (-1) gives sheet 0, which returns here with nothing changed.
    if (sheet < 1 || sheet > SheetCount(p_.StoreyCount)) return;
    ui_.SetPlanSize(PlanWidthAt(p_.ZoomPercent), PlanHeightAt(p_.ZoomPercent));
    p_.CurrentSheet = sheet;

    const SheetTools t = ToolsOfSheet(sheet, p_.StoreyCount);
    tools.ActivePage = t.page;
    for (ToolButton& b : tools.buttons) b = {};
    for (int n : t.tools) tools.SpeedButton(n).Enabled = true;
    if (t.defaultTool != 0) tools.SpeedButton(t.defaultTool).Down = true;
    for (ToolList& l : tools.lists) l = {false, clBtnFace, -1};
    for (int n : t.lists) tools.ListBox(n) = {true, clWhite, 0};
    // The radio buttons are only ever checked here and never unchecked, so on other sheets the
    // earlier choice stays.
    if (t.directionNotSurveyed) tools.checkRadio(2);
    ui_.InvalidatePlan();
}

// Leaves CurrentSheet unchanged. It scrolls to the top and disables and releases every button and
// list.
void PlanEditor::PageControl1Change(int page) {
    tools.ActivePage = page;
    ui_.SetVertPosition(0);
    for (ToolButton& b : tools.buttons) b = {};
    for (ToolList& l : tools.lists) l = {false, clBtnFace, -1};
}

void PlanEditor::zoomTo(int zoomPercent) {
    p_.ZoomPercent = zoomPercent;
    zoomGeometry(zoomPercent);
    ui_.InvalidatePlan();
}

// Only the press zooms; a release does nothing.
void PlanEditor::SpeedButton11Click(bool down) {
    if (down) zoomTo(100);
}

void PlanEditor::SpeedButton12Click(bool down) {
    if (down) zoomTo(200);
}

// At 100 % a delta of 120 moves the view up by 20 rows. At 200 % the same delta moves it 60,
// horizontally when WheelAxisToggle is odd.
void PlanEditor::FormMouseWheel(int delta) {
    // Integer division cuts towards zero, as Trunc of the quotient does.
    if (p_.ZoomPercent == 100) {
        ui_.SetVertPosition(ui_.VertPosition() - delta / 6);
    } else if (p_.WheelAxisToggle % 2 != 0) {
        ui_.SetHorzPosition(ui_.HorzPosition() - delta / 2);
    } else {
        ui_.SetVertPosition(ui_.VertPosition() - delta / 2);
    }
    ui_.InvalidatePlan();
}

void PlanEditor::SpeedButtonClick(int tool) {
    const ToolChoice* choice = ToolChoiceOf(tool);
    if (choice == nullptr) return;
    // This runs before the reset below. The reset leaves ActivePage alone, so the page 9 set there
    // stays.
    if (tool == 58 || tool == 59) redrawGableSheet(tool);
    // Tool 1 cancels any drag that is under way.
    if (tool == 1) p_.DragState = 0;
    for (ToolButton& b : tools.buttons) b = {};
    for (int n : choice->group) tools.SpeedButton(n).Enabled = true;
    tools.SpeedButton(tool).Down = true;
    for (ToolList& l : tools.lists) l = {false, clBtnFace, -1};
    // Lists of the wall and frame tools turn clWindow and those of the rectangle tools clWhite.
    // Each enabled list starts with item 0 selected.
    for (int n : choice->lists) tools.ListBox(n) = {true, tool <= 10 ? clWindow : clWhite, 0};
    DrawToolLegend(ui_.LegendCanvas(), tool);
}

// Tool 58 shows sheet 9 and tool 59 shows sheet 17. Only the current zoom is drawn, so a zoom
// other than 100 or 200 draws nothing and leaves CurrentSheet unchanged.
void PlanEditor::redrawGableSheet(int tool) {
    const int sheet = tool == 58 ? 9 : 17;
    for (int zoom : {100, 200}) {
        if (p_.ZoomPercent != zoom) continue;
        ui_.SetPlanSize(PlanWidthAt(zoom), PlanHeightAt(zoom));
        Canvas& c = ui_.PlanCanvas();
        // As in the paint: a drag's rubber band leaves the pen in XOR.
        c.pen.mode = PenMode::Copy;
        c.font = WindowFont();
        DrawPlanGrid(c, zoom, ui_.HorzPosition(), ui_.VertPosition());
        // The sheet is set before the layers are drawn, so each layer sees the gable sheet in p_.
        p_.CurrentSheet = sheet;
        for (const PlanLayer& layer : SheetLayers(sheet)) DrawPlanLayer(c, p_, zoom, layer);
    }
    tools.ActivePage = 9;
}

void PlanEditor::PaintBox11Paint() {
    // The paint leaves the size and the ranges alone when the current sheet is not offered for the
    // storey count.
    if (!SheetOffered(p_.CurrentSheet, p_.StoreyCount)) return;
    ui_.SetPlanSize(PlanWidthAt(p_.ZoomPercent), PlanHeightAt(p_.ZoomPercent));
    ui_.SetScrollRanges(PlanWidthAt(p_.ZoomPercent), PlanHeightAt(p_.ZoomPercent));
    Canvas& c = ui_.PlanCanvas();
    c.pen.mode = PenMode::Copy;
    c.font = WindowFont();
    DrawPlanSheet(c, p_, p_.ZoomPercent, ui_.HorzPosition(), ui_.VertPosition());
}

}  // namespace rk
