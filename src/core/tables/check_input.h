#pragma once
// The input check run when the input-check window opens.
#include <string>
#include <vector>

#include "core/model/general_items.h"
#include "core/model/model.h"

namespace rk {

// Checks the project for input that stops the calculation: appends one line
// per finding to `lines` (it never clears them) and sets InputErrorFlag to 1
// when it finds any. Works only while CalcOpenFlag is 1, and then first sets
// InputErrorFlag to 0 and refreshes the Article 88 unit weights and part
// areas; otherwise it does nothing.
//
// `f` is the general-items window as it stands; p holds the items as they
// were last applied. The findings, in order: general items and marks, unit
// loads (by storey count), element counts; for the second storey (two
// storeys), then the first: the wall-table rows, then the walls that share a
// stretch with an opening of their register pair; last whether the floor
// rectangles of each storey adjoin. All tests run, whatever was found before.
// A plan number or a typed unit load that is not a number is a finding too;
// the check never throws for it.
void CheckInput(Project& p, const GeneralItemsForm& f, std::vector<std::string>& lines);

// What the calculation run checks before it writes anything: one line for
// each value it would fail to convert (the plan number, the typed unit loads
// of the storey count, the ticked height, slope and eaves entries, the grid
// module), in that order. Empty when the run can go ahead.
std::vector<std::string> CheckCalcInputs(const Project& p, const GeneralItemsForm& f);

}  // namespace rk
