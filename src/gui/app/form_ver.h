#pragma once
// The version window (バージョン情報): stays on top, shown by the Help menu;
// the program's name, its version and the method it follows. OK hides it.
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_Ver : public Form, public SingleInstance<TForm_Ver> {
public:
    TForm_Ver();

    Label* Label1;  // the program's name
    Label* Label2;  // its version
    Label* Label3;  // the diagnosis method
    Label* Label4;  // the standard it follows
    Button* Button1;  // OK: hides the window (also Enter and Esc)
};

// The one instance, created at start-up; null before and after the run.
TForm_Ver* Form_Ver();

}  // namespace rk::gui
