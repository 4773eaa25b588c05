#pragma once
// results1
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Nchi : public Form {
public:
    TForm_Nchi();
    ~TForm_Nchi() override;
};

// The one instance, created at start-up; null before and after the run.
TForm_Nchi* Form_Nchi();

}  // namespace rk::gui
