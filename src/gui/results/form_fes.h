#pragma once
// The score window (評点算定): an MDI child holding the result grids.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class StringGrid;

class TForm_Fes : public Form, public SingleInstance<TForm_Fes> {
public:
    TForm_Fes();

    // Repaints every grid widget after the model's grids were changed.
    void refreshGrids();

    // The widgets show the model's grids (TheProject().Grids.Fes).
    // Result grids that a calculation run empties first.
    StringGrid* StringGrid51;  // required-area table: 7 columns, a header row, 2F rows, a row between, 1F rows
    StringGrid* StringGrid52;  // A2, A1 and the short side: 3 x 3
    StringGrid* StringGrid53;  // Rfl and the floor-load values: 3 x 2
    StringGrid* StringGrid55;  // required-strength formulas by weight class: 4 x 4
};

// The one instance, created at start-up; null before and after the run.
TForm_Fes* Form_Fes();

}  // namespace rk::gui
