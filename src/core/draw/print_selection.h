#pragma once
// What the print-selection dialog offers and prints: its two lists by the
// storey count and the result state, each made from the sheets' rows in the
// registry, and the sheets its print buttons print for the checked entries.
#include <string>
#include <vector>

#include "core/draw/sheet_registry.h"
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

// One entry of a list: its text, the sheet it prints and what the sheet is
// printed for (the entry of a sheet listed per frame line; else empty).
struct ListEntry {
    std::string text;
    SheetRoutine routine;
    std::string entry;
};

// The entries of a list in the state, in order; none for Nothing. The
// list's parts follow one another (ListPart), the second storey's only with
// two storeys; in each its sheets in table order, those that need results
// only where results exist. A sheet listed per frame line stands once for
// each named line, the X-direction lines first.
std::vector<ListEntry> ListEntries(const Project& p, PrintState s, PrintList list);
// The diagnosis list of the state (none of its sheets is listed per line).
std::vector<ListEntry> DiagnosisList(PrintState s);
// The texts of the N-value list: where results exist the hardware plans of
// the storeys, then the X-direction and the Y-direction frame lines, each
// + "軸組".
std::vector<std::string> NValueList(const Project& p, PrintState s);

// A sheet to print: its routine and what it is printed for.
struct SheetToPrint {
    SheetRoutine routine;
    std::string entry;
};

// The sheets a list's print button prints, in list order, for the entries
// the dialog shows (their texts) and those of them checked (their indices,
// ascending). An entry is taken by its index in the list of the project's
// state now, not by its text; a sheet listed per frame line is printed for
// the text shown, also at indices past the end of the list now.
std::vector<SheetToPrint> CheckedSheets(const Project& p, PrintList list, const std::vector<std::string>& shown,
                                        const std::vector<int>& checked);

}  // namespace rk
