/*
 * Maps each SpeedButtonN and ListBoxN number to its slot in the fixed arrays through
 * ToolButtonIndex and ToolListIndex, and throws std::out_of_range for a number the panel lacks.
 * The constructor enables the starting buttons, pressedTool scans the buttons in the fixed order,
 * and checkRadio keeps the two radio flags opposite.
 */
#include "core/edit/tools.h"

#include <stdexcept>
#include <string>

#include "core/text/numtext.h"

namespace rk {

namespace {

// Turns the -1 from ToolButtonIndex or ToolListIndex into an exception naming the widget, such as
// "SpeedButton11 is not on the tool panel".
size_t Checked(int index, const char* what, int n) {
    if (index < 0) throw std::out_of_range(std::string(what) + IntToStr(n) + " is not on the tool panel");
    return static_cast<size_t>(index);
}

}  // namespace

PlanTools::PlanTools() {
    for (int n : {1, 2, 3, 4, 51, 52, 53, 54}) SpeedButton(n).Enabled = true;
}

ToolButton& PlanTools::SpeedButton(int n) { return buttons[Checked(ToolButtonIndex(n), "SpeedButton", n)]; }
const ToolButton& PlanTools::SpeedButton(int n) const {
    return buttons[Checked(ToolButtonIndex(n), "SpeedButton", n)];
}
ToolList& PlanTools::ListBox(int n) { return lists[Checked(ToolListIndex(n), "ListBox", n)]; }
const ToolList& PlanTools::ListBox(int n) const { return lists[Checked(ToolListIndex(n), "ListBox", n)]; }

int PlanTools::pressedTool() const {
    for (int n : kToolButtonNumbers)
        if (down(n)) return n;
    return 0;
}

// Any number other than 1 or 2 throws before either flag is written, so the pair is never left
// half set.
void PlanTools::checkRadio(int n) {
    if (n != 1 && n != 2) throw std::out_of_range("RadioButton" + IntToStr(n) + " is not on the tool panel");
    RadioButton1 = n == 1;
    RadioButton2 = n == 2;
}

}  // namespace rk
