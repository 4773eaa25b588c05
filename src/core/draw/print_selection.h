#pragma once
// Which sheets the print-selection dialog offers: the diagnosis list by the
// storey count and the result state, and the N-value list.
#include <string>
#include <vector>

#include "core/draw/sheet_frame.h"
#include "core/model/model.h"

namespace rk {

enum class PrintState {
    Nothing,           // a storey count other than 1 or 2
    OneStorey,         // no results
    OneStoreyResults,
    TwoStoreys,        // no results, or results for one storey only
    TwoStoreysResults,
};

// Results exist by the strength totals alone; with two storeys both
// storeys must have them.
PrintState DecidePrintState(const Project& p);
bool HasResults(PrintState s);

struct DiagnosisEntry {
    std::string text;
    SheetRoutine routine;
};
// The diagnosis list of the state, in order (empty for Nothing).
std::vector<DiagnosisEntry> DiagnosisList(PrintState s);

// The N-value list where results exist: the hardware plans of the storeys,
// then the X-direction and the Y-direction frame lines, each + "軸組".
std::vector<std::string> NValueList(const Project& p, PrintState s);
// How many entries of the N-value list are hardware plans.
int HardwarePlanEntries(PrintState s);

}  // namespace rk
