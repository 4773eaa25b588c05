#pragma once
// results1
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Hyouji : public Form {
public:
    TForm_Hyouji();
    ~TForm_Hyouji() override;
};

// The one instance, created at start-up; null before and after the run.
TForm_Hyouji* Form_Hyouji();

}  // namespace rk::gui
