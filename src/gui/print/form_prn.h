#pragma once
// The print-selection dialog; its sheets come with printing.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_Prn : public Form, public SingleInstance<TForm_Prn> {
public:
    TForm_Prn();
};

// The one instance, created at start-up; null before and after the run.
TForm_Prn* Form_Prn();

}  // namespace rk::gui
