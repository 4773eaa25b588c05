#pragma once
// The plan input window (プラン入力): the zoom buttons, the sheet list, the
// tool panel with its nine tab pages, the scrollable plan canvas and the
// legend panel. The handlers run the plan editor's controller; the window is
// its port and shows the controller's tool panel after every handler.
#include <array>
#include <optional>
#include <string>

#include "core/editor/editor.h"
#include "core/edit/ui_port.h"
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class GroupBox;
class Label;
class ListBox;
class PageControl;
class PaintBox;
class Panel;
class RadioButton;
class ScrollBox;
class SpeedButton;
class TabSheet;

class TForm_Fusezu : public Form, public SingleInstance<TForm_Fusezu>, public PlanUi {
public:
    TForm_Fusezu();

    SpeedButton* SpeedButton11;  // "表示100%"
    SpeedButton* SpeedButton12;  // "表示200%"
    Panel* Panel1;
    ListBox* ListBox13;          // the sheet list
    PageControl* PageControl1;   // the tool panel
    // TabSheetN (1..9), SpeedButtonN of the tools (1..10, 51..59) and
    // ListBoxN of the tools (1..12, 51..59); null for another number.
    gui::TabSheet* tabSheet(int n) const;
    gui::SpeedButton* toolButton(int n) const;
    gui::ListBox* toolList(int n) const;
    GroupBox* RadioGroup1;
    RadioButton* RadioButton1;   // "方向調査-済"
    RadioButton* RadioButton2;   // "方向調査-未"
    Label* Label1;               // "（自重計算用）" on 妻壁
    Label* Label2;               // "（自重計算用）" on 積載
    ScrollBox* ScrollBox11;
    PaintBox* PaintBox11;        // the plan canvas
    PaintBox* PaintBox1;         // the legend panel

    PlanEditor& editor() { return editor_; }

    // Handlers, public so that tests can run them as the events do.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormMouseWheel(ShiftState shift, int wheelDelta, int x, int y, bool& handled);
    void ListBox13Click();
    void PageControl1Change();
    void SpeedButton11Click();
    void SpeedButton12Click();
    // The press of any tool button clears the legend panel; the release of
    // 柱 repaints the plan.
    void ToolButtonMouseDown();
    void SpeedButton1MouseUp();
    // The click of tool button SpeedButtonN (1..10, 51..59): the tool's
    // selection, its legend and, for the gable tools, their roof sheet.
    void ToolButtonClick(int tool);
    void PaintBox11Paint();
    // A press, move or release on the plan canvas, in its client px, to the
    // controller.
    void PaintBox11MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void PaintBox11MouseMove(ShiftState shift, int x, int y);
    void PaintBox11MouseUp(MouseButton button, ShiftState shift, int x, int y);
    void ScrollBox11Scroll();

    // Shows the controller's tool panel: buttons, lists, radio buttons and
    // the tab page.
    void showTools();
    // New and Open: the project reset left no sheet current, so the sheet
    // list selects none and the canvas is drawn again, empty. The tools keep
    // their state.
    void ProjectReset();

    // PlanUi
    void ShowMessage(const std::string& text) override;
    std::optional<std::string> AskRoomName() override;
    // Draws the current sheet again.
    void InvalidatePlan() override;
    void InvalidateLegend() override;
    Canvas& PlanCanvas() override;
    Canvas& LegendCanvas() override;
    void SetPlanSize(int width, int height) override;
    void SetScrollRanges(int horz, int vert) override;
    int HorzPosition() const override;
    int VertPosition() const override;
    void SetHorzPosition(int position) override;
    void SetVertPosition(int position) override;

private:
    void buildToolPanel();
    // The canvas where the scroll positions put it: left -2, top 0 at
    // positions 0.
    void placeCanvas();

    PlanEditor editor_;
    std::array<gui::TabSheet*, 10> tabSheets_{};
    std::array<gui::SpeedButton*, 60> toolButtons_{};
    std::array<gui::ListBox*, 60> toolLists_{};
};

// The one instance, created at start-up; null before and after the run.
TForm_Fusezu* Form_Fusezu();

}  // namespace rk::gui
