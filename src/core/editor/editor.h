#pragma once
// The plan editor's controller: what the plan window's handlers do, on the
// project, the tool panel and the window's port. The window runs these
// handlers from its events and shows `tools` after each; tests run them on a
// fake port.
#include <optional>
#include <string>
#include <vector>

#include "core/edit/edit_registers.h"
#include "core/edit/tools.h"
#include "core/edit/ui_port.h"
#include "core/model/model.h"

namespace rk {

// What choosing a sheet does to the tool panel: the tab page shown, the tools
// enabled, the tool put down (0 for none), the lists enabled in clWhite at
// item 0, and whether "方向調査-未" is checked.
struct SheetTools {
    int page = 0;
    std::vector<int> tools;
    int defaultTool = 0;
    std::vector<int> lists;
    bool directionNotSurveyed = false;
};

// The number of plan sheets of a storey count: 9 for one storey (1..9,
// first storey), 17 for two (10..17 the second storey), 0 for any other.
int SheetCount(int storeyCount);

// The tools of a sheet (1..17) for the storey count (sheet 7 differs: with
// one storey it puts no tool down and enables no list). Page 0 for a sheet
// outside 1..17.
SheetTools ToolsOfSheet(int sheet, int storeyCount);

// What a click on a tool button selects: the tool group (the buttons left
// enabled) and the tool's own lists. The legend is DrawToolLegend's.
struct ToolChoice {
    std::vector<int> group;
    std::vector<int> lists;
};

// The choice of tool button `tool` (1..10, 51..59); nullptr for a number
// without a tool.
const ToolChoice* ToolChoiceOf(int tool);

// The canvas size and scroll ranges of a zoom: 800 x 1440 at 100 %, 1600 x
// 2880 at 200 %.
inline constexpr int PlanWidthAt(int zoomPercent) { return zoomPercent == 200 ? 1600 : 800; }
inline constexpr int PlanHeightAt(int zoomPercent) { return zoomPercent == 200 ? 2880 : 1440; }

// The mouse button of a press or release on the plan canvas.
enum class PlanMouseButton { Left, Right, Middle };

// The sheet list as the activation leaves it.
struct SheetList {
    std::vector<std::string> items;
    int itemIndex = -1;  // the current sheet's item, -1 for none
};

class PlanEditor {
public:
    PlanEditor(Project& project, PlanUi& ui) : p_(project), ui_(ui) {}

    Project& project() { return p_; }
    PlanUi& ui() { return ui_; }

    // The tool panel; the window shows it after every handler and writes the
    // user's own list picks and radio choices into it.
    PlanTools tools;

    // The window is created: the tools and lists as PlanTools starts them,
    // DragState 0. (ZoomPercent is the project reset's 100.)
    void FormCreate();
    // The window is shown: the canvas size, scroll ranges and vertical
    // position of the zoom, without a repaint.
    void FormShow();
    // The window is activated: the sheet list for a storey count of 1 or 2
    // with the current sheet's item selected; nothing (the list stays as it
    // is) for another count.
    std::optional<SheetList> FormActivate() const;

    // The user chose item `itemIndex` of the sheet list: the canvas size of
    // the zoom, CurrentSheet, the sheet's tab page, tools and lists, then a
    // repaint. Nothing for a storey count other than 1 or 2 or an item the
    // list does not hold.
    void ListBox13Click(int itemIndex);
    // The user picked tab page `page` (1..9): every tool disabled and up,
    // every list disabled and empty; the view scrolled to the top.
    // CurrentSheet stays.
    void PageControl1Change(int page);
    // The zoom buttons were clicked; they act only while the clicked button
    // is down.
    void SpeedButton11Click(bool down);
    void SpeedButton12Click(bool down);
    // The wheel turned by `delta` (120 a notch, positive away from the user).
    void FormMouseWheel(int delta);
    // A click on tool button `tool` (SpeedButtonNClick; the button group has
    // toggled the button already): only the tool down among its enabled
    // group, only its lists enabled at item 0 (clWindow for tools 1..10,
    // clWhite for 51..59), every other button and list disabled and up resp.
    // clBtnFace at -1, and its legend on the legend panel. 柱 also ends a
    // drag (DragState 0). The two gable tools first draw their roof sheet
    // (below). The radio buttons stay as they are. Nothing for a number
    // without a tool.
    void SpeedButtonClick(int tool);
    // The gable tools' redraw: at 100 % or 200 % the canvas size of the
    // zoom, the grid and CurrentSheet 9 (tool 58) or 17 (tool 59), then the
    // storey's underlay and gable walls straight onto the plan canvas,
    // without erasing and without a repaint; then the page 妻壁, set by
    // program (the tab-change handler does not run).
    void redrawGableSheet(int tool);

    // The paint of the plan canvas: nothing at all for a sheet the storey
    // count does not offer; else the canvas size and scroll ranges of the
    // zoom, pen mode copy and the window's font, the grid and the sheet's
    // layers.
    void PaintBox11Paint();

    // A press on the plan canvas at (x, y), screen px of the zoom. A middle
    // press counts WheelAxisToggle and nothing else. A left or right press
    // acts by the current sheet and the tool that is down (at most one
    // action): a left press places a column, a room name or a footing stone,
    // or starts a drag; a right press deletes the tool's elements at the
    // snapped point. Sheets 1..9 act only with 1 or 2 storeys, sheets 10..17
    // only with 2; drag starts and deletions (but those of 束石) only while
    // no drag is in progress. Every press repaints the plan except a column
    // or room name on sheet 1 refused by the duplicate check or the limit
    // and a footing stone refused as a duplicate or by the limit.
    void PaintBox11MouseDown(PlanMouseButton button, int x, int y);
    // A move over the plan canvas: while a drag is in progress, the rubber
    // band of the current sheet's drag tool to the (unsnapped) point.
    void PaintBox11MouseMove(int x, int y);
    // A release on the plan canvas at (x, y), screen px of the zoom. The pen
    // mode of the plan canvas goes back to copy on every release. A left
    // release during a drag (DragState 1) commits the element of the current
    // sheet's tool that is down (sheets 1..9 with 1 or 2 storeys, 10..17 with
    // 2). With 2 storeys every release ends with NewX1 .. NewY2 at 0.
    //
    // A line element: the end snapped (and, at 100 %, pulled onto the
    // storey's columns for walls and first-storey openings); X when
    // |dx| >= |dy|, the ends in order on the start's grid line; refused
    // without a trace when too short (some tools keep the drag going, so a
    // second click ends it); then the capacity decided on the register as
    // the overlap resolution will leave it, so that a refusal cuts nothing;
    // then the resolution, the limit rule and the store with the codes of
    // the tool's lists. A gable wall (sheet 9 with 妻壁 of the first roof, 17
    // with that of the second) takes Code2 from the end the drag started at
    // and is dropped, with nothing cut, when its start lies outside the plan
    // area.
    //
    // A rectangle: the end snapped on the rectangle raster, the corners in
    // order; at least 15 screen px per side; the kind and codes of the
    // tool's lists; the register's overlap test, which may refuse it; the
    // limit rule (on the second-storey gravity sheet the rectangle that
    // fills the register is drawn in blue before the warning) and the store.
    void PaintBox11MouseUp(PlanMouseButton button, int x, int y);

    // The snapped (and pulled) end of the last line commit, screen px.
    int ex2 = 0, ey2 = 0;

    // The snapped start of the current drag, in screen px of the zoom (a
    // wall or opening start on sheet 1 at 100 % after the column pull); the
    // release reads it. Kept until the next drag start.
    int ex1 = 0, ey1 = 0;

    // One row of the press table (sheet, tool buttons, raster, actions).
    struct PressRow;

    // The window's font, which the plan canvas takes for each paint.
    static Font WindowFont();

private:
    // Canvas size, scroll ranges and vertical position of a zoom.
    void zoomGeometry(int zoomPercent);
    void zoomTo(int zoomPercent);

    // The press actions; false where the press ends without a repaint.
    bool leftPress(const PressRow& row, int x, int y);
    void rightPress(const PressRow& row, int x, int y);
    bool placeColumn(Storey s, int x, int y);
    bool placeRoomName(Storey s, int x, int y);
    bool placeFootingStone(int x, int y);
    void startDrag(const PressRow& row, int x, int y);
    // The commit of a line element at the release point.
    enum class LineOutcome { None, TooShort, NoCode, Dropped, Refused, Stored };
    LineOutcome commitLine(SegmentKind kind, Storey storey, int x, int y);
    // The commit of a rectangle at the release point: the end on the
    // rectangle raster, at least 15 screen px per side, the fields of the
    // tool's lists, the register's overlap test (a refusal ends the drag with
    // InputAccepted back at 1 and no repaint of its own), the limit rule and
    // the store.
    enum class RectOutcome { TooShort, NoCode, RefusedByTest, Refused, Stored };
    RectOutcome commitRect(RectKind kind, Storey storey, int x, int y);
    // The press point snapped on the plan or rectangle raster of the zoom
    // (screen px), and a snapped point in model px.
    Point snapped(bool rectRaster, int x, int y) const;
    Point toModel(Point screen) const;

    Project& p_;
    PlanUi& ui_;
};

}  // namespace rk
