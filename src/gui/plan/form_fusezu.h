#pragma once
// plan1
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Fusezu : public Form {
public:
    TForm_Fusezu();
    ~TForm_Fusezu() override;

    // Draws the current sheet again (invalidates the plan canvas). Nothing
    // to draw until the window has its canvas.
    void InvalidatePlan();
};

// The one instance, created at start-up; null before and after the run.
TForm_Fusezu* Form_Fusezu();

}  // namespace rk::gui
