#pragma once
// The N-value window (診断用N値): an MDI child, open from start-up, with the
// N-value table, the frame-line lists and the frame elevation of the chosen
// line on its first page and the hardware plans of both storeys on the
// other two.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class Label;
class ListBox;
class PageControl;
class PaintBox;
class ScrollBox;
class StringGrid;
class TabSheet;

class TForm_Nchi : public Form, public SingleInstance<TForm_Nchi> {
public:
    TForm_Nchi();

    // Repaints the grid widget and the drawings after the model changed.
    void refreshGrids();
    // New and Open: the grid and both lists emptied, the window hidden.
    void emptyResults();

    PageControl* PageControl1;
    TabSheet* TabSheet0;       // " 診断用N値計算 "
    TabSheet* TabSheet1;       // " 金物伏図(1F) "
    TabSheet* TabSheet2;       // " 金物伏図(2F) ", in front at start-up
    Label* Label1;             // "[X方向Ｙ通]"
    Label* Label2;             // under the elevation: what the diagonals mean
    Label* Label3;             // "[Ｙ方向Ｘ通]"
    ListBox* ListBox1;         // frame lines of X-direction walls
    ListBox* ListBox2;         // frame lines of Y-direction walls
    PaintBox* PaintBox0;       // the frame elevation of the chosen line
    StringGrid* StringGrid1;   // shows TheProject().Grids.Nchi.StringGrid1
    ScrollBox* ScrollBox1;
    PaintBox* PaintBox1;       // first-storey hardware plan
    ScrollBox* ScrollBox2;
    PaintBox* PaintBox2;       // second-storey hardware plan

    // Handlers, public so that tests can run them as the events do.
    void FormActivate();
    void FormMouseWheel(ShiftState shift, int wheelDelta, int x, int y, bool& handled);
    void TabSheet0Show();
    void TabSheet0Hide();
    // The focus left the first page (for the tab strip, say): the grid is
    // emptied until the page is shown again. Another window taking the focus
    // leaves the grid as it is.
    void TabSheet0Exit();
    void TabSheet1Show();
    void TabSheet2Show();
    void ListBox1Click();
    void ListBox2Click();
    void PaintBox0Paint();
    void PaintBox1Paint();
    void PaintBox2Paint();
    // Shows the 30 kN warning when a first-storey X-direction mark calls for it.
    void CheckPullOut30kN();

private:
    void refillLineLists();
    void emptyGrid();
    void showPlanPage(ScrollBox* box, PaintBox* paint);
};

// The one instance, created at start-up; null before and after the run.
TForm_Nchi* Form_Nchi();

}  // namespace rk::gui
