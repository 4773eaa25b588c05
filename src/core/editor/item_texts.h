#pragma once
// The fixed texts of the plan window's lists: the sheet list and the 21
// lists of the tool panel. Texts are exact, blanks included; an item's index
// is what the element codes are made from.
#include <string>
#include <vector>

namespace rk {

// The sheet list for a storey count: nine items with one storey, seventeen
// with two (item k is sheet k + 1); empty for any other count.
std::vector<std::string> SheetListItems(int storeyCount);

// The items of ListBoxN of the tool panel (N 1..12, 51..59), in order;
// std::out_of_range for a number the panel lacks.
const std::vector<std::string>& ToolListItems(int listNumber);

}  // namespace rk
