#pragma once
// print1
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Prn : public Form {
public:
    TForm_Prn();
    ~TForm_Prn() override;
};

// The one instance, created at start-up; null before and after the run.
TForm_Prn* Form_Prn();

}  // namespace rk::gui
