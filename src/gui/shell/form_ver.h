#pragma once
// The version window: stays on top, shown by the Help menu.
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Ver : public Form {
public:
    TForm_Ver();
    ~TForm_Ver() override;

    Label* Label1;
    Label* Label2;
    Label* Label3;
};

// The one instance, created at start-up; null before and after the run.
TForm_Ver* Form_Ver();

}  // namespace rk::gui
