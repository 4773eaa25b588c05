#pragma once
// The detail window (詳細表示): every wall-table row of both storeys, shown
// centred on the desktop after a detail run.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class StringGrid;
class PageControl;
class TabSheet;

class TForm_Hyouji : public Form, public SingleInstance<TForm_Hyouji> {
public:
    TForm_Hyouji();

    // Repaints both grid widgets after the model's grids were changed.
    void refreshGrids();

    PageControl* PageControl1;
    TabSheet* TabSheet1;        // first storey
    TabSheet* TabSheet2;        // second storey
    StringGrid* StringGrid11;   // shows TheProject().Grids.Hyouji.StringGrid11
    StringGrid* StringGrid21;   // shows TheProject().Grids.Hyouji.StringGrid21
};

// The one instance, created at start-up; null before and after the run.
TForm_Hyouji* Form_Hyouji();

}  // namespace rk::gui
