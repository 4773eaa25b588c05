#pragma once
// The plan editor's controller: what the plan window's handlers do, on the
// project, the tool panel and the window's port. The window runs these
// handlers from its events and shows `tools` after each; tests run them on a
// fake port.
//
// Mouse presses, moves and releases on the plan and the tool clicks come
// with the tool and mouse handling.
#include <optional>
#include <string>
#include <vector>

#include "core/plan/tools.h"
#include "core/plan/ui_port.h"
#include "core/shell/model.h"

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

// The tools of a sheet (1..17) for the storey count (sheet 7 differs: with
// one storey it puts no tool down and enables no list). Page 0 for a sheet
// outside 1..17.
SheetTools ToolsOfSheet(int sheet, int storeyCount);

// The canvas size and scroll ranges of a zoom: 800 x 1440 at 100 %, 1600 x
// 2880 at 200 %.
inline constexpr int PlanWidthAt(int zoomPercent) { return zoomPercent == 200 ? 1600 : 800; }
inline constexpr int PlanHeightAt(int zoomPercent) { return zoomPercent == 200 ? 2880 : 1440; }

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
    // The paint of the plan canvas: nothing at all for a sheet the storey
    // count does not offer; else the canvas size and scroll ranges of the
    // zoom, pen mode copy and the window's font, the grid and the sheet's
    // layers.
    void PaintBox11Paint();

    // The window's font, which the plan canvas takes for each paint.
    static Font WindowFont();

private:
    // Canvas size, scroll ranges and vertical position of a zoom.
    void zoomGeometry(int zoomPercent);
    void zoomTo(int zoomPercent);

    Project& p_;
    PlanUi& ui_;
};

}  // namespace rk
