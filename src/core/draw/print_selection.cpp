/*
 * Derives a PrintState from the project's storey count and strength totals, filters the registry's
 * sheet rows by that state into the entries of a dialog list, and maps checked indices back to
 * sheets. Entries turns each row without text into one entry per named frame line. ListEntries and
 * CheckedSheets both rebuild the list from the project, so a checked index is read against the
 * list as it stands when printing.
 */
#include "core/draw/print_selection.h"

namespace rk {

namespace {

// Nothing, and any value the switch does not return for, counts as zero storeys, which Listed
// takes as listing nothing.
int StoreysOf(PrintState s) {
    switch (s) {
        case PrintState::OneStorey:
        case PrintState::OneStoreyResults: return 1;
        case PrintState::TwoStoreys:
        case PrintState::TwoStoreysResults: return 2;
        case PrintState::Nothing: break;
    }
    return 0;
}

// Example: a SecondStorey row that needs results is listed only under TwoStoreysResults.
bool Listed(const SheetListing& l, PrintList list, PrintState s) {
    if (l.list != list || StoreysOf(s) == 0) return false;
    if (l.part == ListPart::SecondStorey && StoreysOf(s) < 2) return false;
    return !l.needsResults || HasResults(s);
}

// The entries "<line name>軸組" of the named frame lines.
std::vector<std::string> FrameLineEntries(const Project& p) {
    std::vector<std::string> out;
    // Index 0 of each direction is skipped, and unnamed lines give no entry, so the number of
    // per-line entries follows the names set.
    for (int dir : {DirX, DirY})
        for (size_t i = 1; i <= static_cast<size_t>(kNValueWorkPoints); ++i)
            if (!p.LineNames[dir][i].empty()) out.push_back(p.LineNames[dir][i] + "軸組");
    return out;
}

// The list, its per-line sheets standing for the given line entries.
std::vector<ListEntry> Entries(PrintState s, PrintList list, const std::vector<std::string>& lines) {
    std::vector<ListEntry> out;
    for (ListPart part : {ListPart::FirstStorey, ListPart::SecondStorey, ListPart::Building})
        for (const SheetRow& row : SheetTable()) {
            if (row.listing.part != part || !Listed(row.listing, list, s)) continue;
            // A row with text stands once with an empty entry; a row without text is repeated for
            // each line, with that line as its entry.
            if (row.listing.text) out.push_back({row.listing.text, row.routine, {}});
            else
                for (const std::string& line : lines) out.push_back({line, row.routine, line});
        }
    return out;
}

// The sheet the list prints per frame line where the state lists it.
const SheetRow* PerLineSheet(PrintList list, PrintState s) {
    // Only the first listed row without text is returned; CheckedSheets prints it for indices past
    // the end of the current list.
    for (const SheetRow& row : SheetTable())
        if (!row.listing.text && Listed(row.listing, list, s)) return &row;
    return nullptr;
}

}  // namespace

PrintState DecidePrintState(const Project& p) {
    auto storeyHas = [&](int storey) {
        return p.res(storey, DirX).StrengthTotal > 0 || p.res(storey, DirY).StrengthTotal > 0;
    };
    if (p.StoreyCount == 1) return storeyHas(Storey1F) ? PrintState::OneStoreyResults : PrintState::OneStorey;
    if (p.StoreyCount == 2) {
        int count = (storeyHas(Storey1F) ? 1 : 0) + (storeyHas(Storey2F) ? 1 : 0);
        // With results in only one of two storeys (count 1), the state stays TwoStoreys, so sheets
        // needing results are not listed.
        return count == 2 ? PrintState::TwoStoreysResults : PrintState::TwoStoreys;
    }
    return PrintState::Nothing;
}

bool HasResults(PrintState s) { return s == PrintState::OneStoreyResults || s == PrintState::TwoStoreysResults; }

std::vector<ListEntry> ListEntries(const Project& p, PrintState s, PrintList list) {
    // Frame-line names are read only when the list has a per-line sheet.
    return Entries(s, list, PerLineSheet(list, s) ? FrameLineEntries(p) : std::vector<std::string>{});
}

std::vector<ListEntry> DiagnosisList(PrintState s) { return Entries(s, PrintList::Diagnosis, {}); }

std::vector<std::string> NValueList(const Project& p, PrintState s) {
    std::vector<std::string> out;
    for (const ListEntry& e : ListEntries(p, s, PrintList::NValue)) out.push_back(e.text);
    return out;
}

std::vector<SheetToPrint> CheckedSheets(const Project& p, PrintList list, const std::vector<std::string>& shown,
                                        const std::vector<int>& checked) {
    const PrintState state = DecidePrintState(p);
    const std::vector<ListEntry> now = ListEntries(p, state, list);
    const SheetRow* perLine = PerLineSheet(list, state);
    std::vector<SheetToPrint> out;
    for (int i : checked) {
        if (i < 0 || i >= static_cast<int>(shown.size())) continue;
        const auto k = static_cast<size_t>(i);
        // Example: with five entries shown and three now, indices 3 and 4 take the per-line sheet;
        // without one they are dropped.
        const SheetRow* row = k < now.size() ? &SheetRowOf(now[k].routine) : perLine;
        if (!row) continue;
        // Only the per-line sheet gets an entry, and it is the shown text, not now[k]'s.
        out.push_back({row->routine, row == perLine ? shown[k] : std::string()});
    }
    return out;
}

}  // namespace rk
