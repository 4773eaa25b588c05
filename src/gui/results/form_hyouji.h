#pragma once
// The detail window (詳細表示): every wall-table row of both storeys, shown
// centred on the desktop after a detail run.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

class QResizeEvent;

namespace rk::gui {

class StringGrid;
class PageControl;
class TabSheet;

class TForm_Hyouji : public Form, public SingleInstance<TForm_Hyouji> {
public:
    TForm_Hyouji();

    // Repaints both grid widgets after the model's grids were changed.
    void refreshGrids();
    // Places the window, fills both grids from the wall tables and captions
    // the tabs by the snow case.
    void FormShow();
    // The tab captions by the snow case: "（雪なし）" for 0, "（積雪1m）" for
    // 1, unchanged for another value. The showing and every calculation run
    // set them.
    void captionTabsBySnowCase();
    // After New and Open: no row of the previous project stays, and the
    // window waits hidden for the next detail run.
    void ClearAndHide();

    PageControl* PageControl1 = nullptr;
    TabSheet* TabSheet1 = nullptr;  // first storey
    TabSheet* TabSheet2 = nullptr;  // second storey
    StringGrid* StringGrid11 = nullptr;  // shows TheProject().Grids.Hyouji.StringGrid11
    StringGrid* StringGrid21 = nullptr;  // shows TheProject().Grids.Hyouji.StringGrid21

protected:
    // The page control and both lists keep their margins on all four sides.
    void resizeEvent(QResizeEvent* e) override;
};

// The one instance, created at start-up; null before and after the run.
TForm_Hyouji* Form_Hyouji();

}  // namespace rk::gui
