#pragma once
// shell1
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Sousa : public Form {
public:
    TForm_Sousa();
    ~TForm_Sousa() override;
};

// The one instance, created at start-up; null before and after the run.
TForm_Sousa* Form_Sousa();

}  // namespace rk::gui
