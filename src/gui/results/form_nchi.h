#pragma once
// The N-value window (診断用N値): an MDI child, open from start-up, with the
// N-value table and the hardware plans of both storeys.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class StringGrid;
class PageControl;
class TabSheet;

class TForm_Nchi : public Form, public SingleInstance<TForm_Nchi> {
public:
    TForm_Nchi();

    // Repaints the grid widget after the model's grid was changed.
    void refreshGrids();

    PageControl* PageControl1;
    TabSheet* TabSheet0;       // " 診断用N値計算 "
    TabSheet* TabSheet1;       // " 金物伏図(1F) "
    TabSheet* TabSheet2;       // " 金物伏図(2F) ", in front at start-up
    StringGrid* StringGrid1;   // shows TheProject().Grids.Nchi.StringGrid1
};

// The one instance, created at start-up; null before and after the run.
TForm_Nchi* Form_Nchi();

}  // namespace rk::gui
