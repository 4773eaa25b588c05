#pragma once
// shell1
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Shitsu : public Form {
public:
    TForm_Shitsu();
    ~TForm_Shitsu() override;
};

// The one instance, created at start-up; null before and after the run.
TForm_Shitsu* Form_Shitsu();

}  // namespace rk::gui
