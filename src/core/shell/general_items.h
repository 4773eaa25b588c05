#pragma once
// The general items (一般事項): the item table that maps each of the 250
// items to its control of the general-items window, the list entries of the
// window's combo boxes, the window's start values, and the plain value that
// the window reads its controls into.
#include <array>
#include <string>
#include <vector>

#include "core/shell/model.h"

namespace rk {

// An editable combo box: its text and the selected entry (-1 when the text
// was typed or matches no entry).
struct ComboValue {
    std::string text;
    int index = -1;
    bool operator==(const ComboValue&) const = default;
};

// The controls of the general-items window as plain data, indexed by their
// designer numbers (Edit1..Edit54, ComboBox1..ComboBox63, CheckBox1..CheckBox108;
// index 0 and unused numbers are unused).
struct GeneralItemsForm {
    std::array<std::string, 55> Edit;
    std::vector<std::string> MemoLines;  // Memo1, logical lines
    std::array<ComboValue, 64> ComboBox;
    std::array<bool, 109> CheckBox{};
    bool operator==(const GeneralItemsForm&) const = default;
};

// Kind of control an item is kept in.
enum class ItemControl { Edit, MemoLine, ComboText, ComboIndex, CheckBox, StoreyCount, UnitLoad, Fixed };

// One row of the item table: item k (1..250) lives in control `number` of kind `control`.
struct ItemSlot {
    int item;
    ItemControl control;
    int number;  // designer number of the control; memo line 1..8 for MemoLine; 0 otherwise
};

// The 250 items in file order.
const std::array<ItemSlot, 251>& ItemTable();

// The list entries of ComboBox n (1..63), in list order.
const std::vector<std::string>& ComboEntries(int n);

// Sets a combo box's text as code does: an entry equal to the text is
// selected, any other text leaves no entry selected.
void SetComboText(GeneralItemsForm& f, int n, const std::string& text);
// Selects entry `index` of ComboBox n (its text becomes the entry's);
// an index outside the list selects nothing and leaves the text.
void SetComboIndex(GeneralItemsForm& f, int n, int index);

// The window's start values (FillGeneralItemsForm).
GeneralItemsForm DefaultGeneralItemsForm();
// The derived model values the window's start gives (StoreyCount 2,
// GridModule 910, GroundFactorCg 1.0, ZoneFactorZ 1.0, ...).
void SetGeneralItemDefaults(Project& p);

// Items 1..250 of p.GeneralItems from the window value, as the project file
// save takes them (item 133 from StoreyCount, unit loads keep their previous
// item on the blank entry, 221..250 "0").
void ItemsFromForm(const GeneralItemsForm& f, Project& p);

// One control setting of a load, in item order: what the window does for
// each item when a project is opened.
struct FormAssignment {
    enum Kind { EditText, MemoAppend, MemoClear, ComboText, ComboIndex, CheckTick, SetStoreyCount, SetGridModule };
    Kind kind;
    int number;        // designer number of the control
    std::string text;  // text for EditText, MemoAppend, ComboText
    int value = 0;     // index, tick (0/1), storey count or grid module
};
// The control settings that put items 1..220 into the window, in item order.
// Throws ConvertError for item 133 or 138 when it is not an integer.
std::vector<FormAssignment> FormAssignmentsFromItems(const std::array<std::string, 251>& items);
// Applies assignments to the plain value (and StoreyCount / GridModule to p).
void ApplyFormAssignments(const std::vector<FormAssignment>& a, GeneralItemsForm& f, Project& p);

// Derives the model values from the window value (ApplyGeneralItems); the
// messages it shows, in order, are appended to `messages`.
void ApplyGeneralItems(Project& p, const GeneralItemsForm& f, std::vector<std::string>& messages);

}  // namespace rk
