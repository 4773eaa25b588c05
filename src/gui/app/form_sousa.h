#pragma once
// The operation-overview window (操作の概要): a read-only text about the
// program, its menus, the input limits and the unit loads, written anew
// each time the window is shown.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_Sousa : public Form, public SingleInstance<TForm_Sousa> {
public:
    TForm_Sousa();

    Memo* Memo1;

    // Empties the memo and adds the overview's lines.
    void FormShow();
};

// The one instance, created at start-up; null before and after the run.
TForm_Sousa* Form_Sousa();

}  // namespace rk::gui
