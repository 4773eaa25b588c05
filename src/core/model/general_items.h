#pragma once
// The general items (一般事項): the item table that maps each of the 250
// items to its control of the general-items window, the list entries of the
// window's combo boxes, the window's start values, and the plain value that
// the window reads its controls into.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"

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
// an index outside the list selects nothing (index -1) and leaves the text.
void SetComboIndex(GeneralItemsForm& f, int n, int index);
// Puts a typed text into ComboBox n with no entry selected, whatever the
// text (the load does this for the unit loads).
void SetComboTyped(GeneralItemsForm& f, int n, const std::string& text);
// Clears ComboBox n: no entry selected and an empty text.
void ClearCombo(GeneralItemsForm& f, int n);

// The unit-load combo boxes are ComboBox57..63 (items 214..220). Entry 0 is
// the empty entry; a "listed" entry is one of 1..count-1 (roofs 1..3, walls
// 1..2, floor 1).
constexpr int kFirstUnitLoadCombo = 57;
constexpr int kLastUnitLoadCombo = 63;
bool IsListedUnitLoadIndex(int n, int index);

// The snow-depth entries of ComboBox35 in list order ("一般地", "1.0m" ..
// "1.9m") with the snow load Ws (kN/m²) and the design depth (cm) of each.
struct SnowDepthEntry {
    const char* text;
    Real load;
    int32_t depthCm;
};
const std::array<SnowDepthEntry, 11>& SnowDepthTable();

// The window's start values (FillGeneralItemsForm).
GeneralItemsForm DefaultGeneralItemsForm();
// The derived model values the window's start gives (StoreyCount 2,
// GridModule 910, GroundFactorCg 1.0, ZoneFactorZ 1.0, ...).
void SetGeneralItemDefaults(Project& p);

// Items 1..250 of p.GeneralItems from the window value, as the project file
// save takes them (item 133 from StoreyCount, unit loads keep their previous
// item on the blank entry, 221..250 "0").
void ItemsFromForm(const GeneralItemsForm& f, Project& p);
// The same into `items`, which holds the previous items (the blank
// unit-load entry keeps its item), with the storey count of the project.
void ItemsFromForm(const GeneralItemsForm& f, int32_t storeyCount, std::array<std::string, 251>& items);

// One control setting of a load, in item order: what the window does for
// each item when a project is opened.
struct FormAssignment {
    // ComboTyped: the text with no entry selected (SetComboTyped).
    enum Kind { EditText, MemoAppend, MemoClear, ComboText, ComboIndex, CheckTick, SetStoreyCount, SetGridModule,
                ComboTyped };
    Kind kind;
    int number;        // designer number of the control (0 for MemoClear, SetStoreyCount, SetGridModule)
    std::string text;  // text for EditText, MemoAppend, ComboText, ComboTyped
    int value = 0;     // index, tick (0/1), storey count or grid module
};
// The control settings that put items 1..220 into the window: first the
// memo is emptied, then item by item from 1 to 220. Area items "0" become
// "000.00", U-strength items "0" become "00.0", memo items "0" add no line,
// item 47 selects an entry only for "0", "1", "2", item 138 selects its entry
// and sets the grid module (an index outside the list selects nothing and
// keeps the module), a unit-load item that is a listed entry number selects
// that entry and any other text is put in as typed.
// Throws ConvertError for item 133 or 138 when it is not an integer, before
// anything is set, so a file that cannot be loaded changes nothing.
std::vector<FormAssignment> FormAssignmentsFromItems(const std::array<std::string, 251>& items);
// Applies assignments to the plain value (and StoreyCount / GridModule to p).
void ApplyFormAssignments(const std::vector<FormAssignment>& a, GeneralItemsForm& f, Project& p);

// Derives the model values from the window value (ApplyGeneralItems) and
// fills p.GeneralItems; the messages it shows, in order, are appended to
// `messages`. It never throws for a text in the window: a user element, a
// typed unit load or a ticked height, slope or eaves row that is not a
// number gives a message, keeps the previous value and the run goes on.
void ApplyGeneralItems(Project& p, const GeneralItemsForm& f, std::vector<std::string>& messages);

// One message per height, slope or eaves row with a ticked entry that is not
// a number ("<row>の数値が正しくありません！"), as applying the items shows it.
std::vector<std::string> BadHeightEntries(const GeneralItemsForm& f);

// ---- What the window's handlers compute (the window shows the messages).

// Floor-area fields Edit11..15 and Edit21..25: the message when the text is
// not a number (the empty text included), nothing otherwise.
std::optional<std::string> CheckFloorArea(int editNumber, const std::string& text);

// Leaving one of Edit31..54: a number is stored in UserStrength (odd field)
// or UserStiffness (even field) of its element; otherwise the model keeps
// its value and the message is returned.
std::optional<std::string> CheckUserElement(Project& p, int editNumber, const std::string& text);

// The eight-line memo: removes every line after the eighth and returns the
// message when there were more than eight lines.
std::optional<std::string> LimitMemoLines(std::vector<std::string>& lines);

// The plan number decides which column can be edited.
enum class PlanColumn { Current, After, Unchanged };
struct PlanNumberResult {
    PlanColumn column = PlanColumn::Unchanged;
    std::optional<std::string> message;  // "半角整数を入力します" for a text that is not an integer
};
PlanNumberResult PlanNumberChanged(const std::string& text);

// Unit-load presets from the building-weight rows. `setWeightClass` is true
// for the change handlers of ComboBox19/20, which first set
// BuildingWeightClass from the ticked rows; the click handlers of
// CheckBox37..40 pass false. Uses p.StoreyCount as it stands.
void ApplyUnitLoadPresets(Project& p, GeneralItemsForm& f, bool setWeightClass);

// One-storey guard of ComboBox57..60 (a change by the user): with one storey
// the box is cleared and its message returned; otherwise nothing happens.
std::optional<std::string> OneStoreyGuard(const Project& p, GeneralItemsForm& f, int n);

}  // namespace rk
