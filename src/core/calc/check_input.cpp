#include "core/calc/check_input.h"

namespace rk {

void CheckInput(Project& p, std::vector<std::string>& /*lines*/) {
    if (p.CalcOpenFlag != 1) return;
    p.InputErrorFlag = 0;
    // The checks of the general items, the element counts, the table rows
    // and the floor rectangles are not written yet: nothing is found.
}

}  // namespace rk
