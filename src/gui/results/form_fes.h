#pragma once
// results1
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Fes : public Form {
public:
    TForm_Fes();
    ~TForm_Fes() override;
};

// The one instance, created at start-up; null before and after the run.
TForm_Fes* Form_Fes();

}  // namespace rk::gui
