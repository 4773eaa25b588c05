#pragma once
// The detail window (詳細表示): shown centred on the desktop after a detail run.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_Hyouji : public Form, public SingleInstance<TForm_Hyouji> {
public:
    TForm_Hyouji();
};

// The one instance, created at start-up; null before and after the run.
TForm_Hyouji* Form_Hyouji();

}  // namespace rk::gui
