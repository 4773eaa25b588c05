#pragma once
// calc1
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_nyuu_che : public Form {
public:
    TForm_nyuu_che();
    ~TForm_nyuu_che() override;
};

// The one instance, created at start-up; null before and after the run.
TForm_nyuu_che* Form_nyuu_che();

}  // namespace rk::gui
