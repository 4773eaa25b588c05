#pragma once
// The plan input window (プラン入力); its sheets and tools come with the plan editor.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_Fusezu : public Form, public SingleInstance<TForm_Fusezu> {
public:
    TForm_Fusezu();

    // Draws the current sheet again (invalidates the plan canvas). Nothing
    // to draw until the window has its canvas.
    void InvalidatePlan();
};

// The one instance, created at start-up; null before and after the run.
TForm_Fusezu* Form_Fusezu();

}  // namespace rk::gui
