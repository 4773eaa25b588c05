#pragma once
// The N-value window (診断用N値): an MDI child, open from start-up.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_Nchi : public Form, public SingleInstance<TForm_Nchi> {
public:
    TForm_Nchi();
};

// The one instance, created at start-up; null before and after the run.
TForm_Nchi* Form_Nchi();

}  // namespace rk::gui
