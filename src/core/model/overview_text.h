#pragma once
// The text of the operation-overview window (操作の概要): what the program is
// for, what each menu does, the input limits and the unit loads.
//
// Layout: a spacer line is two ideographic spaces and two spaces; a
// separator line is 90 hyphens with a spacer line above and below. Menu
// headings, the lines of the opening section, the first two entries of the
// File menu and of the input limits and the three building classes of the
// unit loads are indented by three spaces; the headings of the input limits
// and of the unit loads by an ideographic space and a space; the other
// numbered entries by a space and an ideographic space; the unit-load parts by
// eight spaces. A continuation line starts with a run of ideographic spaces
// and spaces that, in the window's proportional font, is as wide as the
// part of its entry line before the text it continues: the explanation
// after the entry's run of hyphens, or the text after its number.
#include <string>
#include <vector>

namespace rk {

inline constexpr int kOverviewLineCount = 109;

// The lines of the overview, in order, without line breaks.
const std::vector<std::string>& OperationOverviewLines();

}  // namespace rk
