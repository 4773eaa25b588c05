#pragma once
// The wall-table build of the input-check command.
#include "core/model/model.h"

namespace rk {

// Builds the wall tables of both storeys for the input check. A build that
// fails part-way leaves no half-built table behind: the four tables are
// cleared, CalcOpenFlag is set to 0 (so the next input check builds again)
// and the error goes on to the caller.
void BuildWallTables(Project& p);

}  // namespace rk
