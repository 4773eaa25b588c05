#pragma once
// The room-name dialog (室名入力): the plan window shows it modally to ask
// for the name of a room. The user picks a name from the list or types one;
// OK (Enter) and キャンセル (Esc) end the dialog. The name stays in the box
// for the next use.
#include <string>
#include <vector>

#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_Shitsu : public Form, public SingleInstance<TForm_Shitsu> {
public:
    TForm_Shitsu();

    Label* Label1;
    Label* Label2;
    ComboBox* ComboBox1;
    Button* Button1;  // OK, default button
    Button* Button2;  // キャンセル, cancel button

    // The user typed or picked a name: it becomes the room-name buffer.
    void ComboBox1Change();
    // The user picked a name from the list: as a change, then the plan is
    // drawn again.
    void ComboBox1Click();
};

// The entries of the room-name list, in order.
const std::vector<std::string>& RoomNameEntries();

// The one instance, created at start-up; null before and after the run.
TForm_Shitsu* Form_Shitsu();

}  // namespace rk::gui
