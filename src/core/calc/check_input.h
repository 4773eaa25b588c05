#pragma once
// The input check run when the input-check window opens.
#include <string>
#include <vector>

#include "core/shell/model.h"

namespace rk {

// Checks the project for input that stops the calculation: appends one line
// per finding to `lines` (it never clears them) and sets InputErrorFlag to 1
// when it finds any. Works only while CalcOpenFlag is 1, and then first sets
// InputErrorFlag to 0; otherwise it does nothing.
void CheckInput(Project& p, std::vector<std::string>& lines);

}  // namespace rk
