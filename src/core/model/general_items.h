#pragma once
// The general items (一般事項): the item table that maps each of the 250
// items to its control of the general-items window, the list entries of the
// window's combo boxes, the window's start values, and the plain value that
// the window reads its controls into.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/model/numbered.h"

namespace rk {

// General items read by number beside those of model.h (kItemPlanNumber,
// kItemPlanName, kItemSnowDepth, ...).
inline constexpr int kItemCount = 250;            // items 1..250 in file order
inline constexpr int kItemDesignerAddress = 3;    // 設計者住所
inline constexpr int kItemDesignerName = 4;       // 氏名 of the designer
inline constexpr int kItemAddedArea = 23;         // 増築: added floor area, m² as typed (Edit5)
inline constexpr int kItemRemovedArea = 24;       // 減築: removed floor area, m² as typed (Edit6)
inline constexpr int kItemGround = 47;            // 地盤: the index of its entry (ComboBox23)

// The general items as the project keeps them (Project::GeneralItems): entry
// 0 is not an item.
using GeneralItemTexts = std::array<std::string, kItemCount + 1>;
static_assert(std::is_same_v<decltype(Project::GeneralItems), GeneralItemTexts>);
// Item k of `items`, checked: an index outside 0..250 throws std::out_of_range.
inline std::string& ItemText(GeneralItemTexts& items, int k) { return items.at(static_cast<size_t>(k)); }
inline const std::string& ItemText(const GeneralItemTexts& items, int k) { return items.at(static_cast<size_t>(k)); }

// The combo boxes of the general-items window that code reads for their
// meaning, by designer number. A quantity entered in a pair of rows is named
// by its first row; the second row is the next box (SecondRow).
enum class FormCombo : int {
    StoreyCount = 1,       // 階数: 平屋 or 2階建; first row of a pair
    BuildingWeight = 19,   // 建物仕様: 軽い, 重い or 非常に重い建物; first row of a pair
    Ground = 23,           // 地盤: よい普通, 悪い (Cg 1.0) or 非常に悪い (Cg 1.5)
    Terrain = 24,          // 地形: 平坦な一般地, 斜面造成地 or 埋立地
    SnowDepth = 35,        // 積雪深: 一般地 or 1.0m .. 1.9m (SnowDepthTable)
    ZoneFactor = 36,       // 地震地域係数: Z=1.0 .. Z=0.7
    Grid = 37,             // グリッド: the module, @910, @940, @985 or @1000
    MaxHeight = 38,        // 最高の高さ, m; first row of a pair
    EavesHeight = 40,      // 軒高, m; first row of a pair
    StoreyHeight2F = 42,   // 2F階高, m; first row of a pair
    StoreyHeight1F = 44,   // 1F階高, m; first row of a pair
    FloorHeight1F = 46,    // 1F床高, m; first row of a pair
    GableSlope2F = 48,     // 2階妻壁勾配, 寸; first row of a pair
    EavesOverhang2F = 50,  // 2階屋根軒の出 (and けらばの出), m; first row of a pair
    GableSlope1F = 52,     // １階妻壁勾配, 寸; first row of a pair
    EavesOverhang1F = 54,  // １階屋根軒の出 (and けらばの出), m; first row of a pair
    SoilClass = 56,        // 地盤種 for Rt: 1種, 2種 or 3種
    RoofLoad2F = 57,       // 部位自重 2階屋根, kN/m²: a listed entry or a typed number
    OuterWallLoad2F = 58,  // 部位自重 2階外壁
    InnerWallLoad2F = 59,  // 部位自重 2階内壁
    FloorLoad2F = 60,      // 部位自重 2階床
    RoofLoad1F = 61,       // 部位自重 1階屋根
    OuterWallLoad1F = 62,  // 部位自重 1階外壁
    InnerWallLoad1F = 63,  // 部位自重 1階内壁
};

// The designer number of a named combo box.
constexpr int ComboNumber(FormCombo c) { return static_cast<int>(c); }
// The second row of the pair whose first row is `first`.
constexpr FormCombo SecondRow(FormCombo first) { return Next(first); }

// The unit loads in the order of their boxes and items, second storey first.
inline constexpr std::array<FormCombo, 7> kUnitLoadCombos = {
    FormCombo::RoofLoad2F, FormCombo::OuterWallLoad2F, FormCombo::InnerWallLoad2F, FormCombo::FloorLoad2F,
    FormCombo::RoofLoad1F, FormCombo::OuterWallLoad1F, FormCombo::InnerWallLoad1F};
// Whether the storey count asks for unit load `load`: two storeys all seven,
// one storey the first storey's three, any other count none.
constexpr bool UnitLoadApplies(FormCombo load, int32_t storeyCount) {
    return storeyCount == 2 || (storeyCount == 1 && load >= FormCombo::RoofLoad1F);
}

// The two marks (check boxes) of a row: 現況, the current state, and 補強後,
// after the reinforcement.
enum class Stage { Now, After };

// The check box that marks the row of ComboBox `comboNumber` for `stage`.
// The marks follow the rows two by two: ComboBox1..36 have CheckBox1..72,
// ComboBox38..55 CheckBox73..108; the grid, the soil class and the unit
// loads have none (std::out_of_range).
constexpr int MarkBox(int comboNumber, Stage stage) {
    const int c = comboNumber;
    const int after = stage == Stage::After ? 1 : 0;
    if (c >= 1 && c <= 36) return 2 * c - 1 + after;
    if (c >= 38 && c <= 55) return 2 * c - 3 + after;
    throw std::out_of_range("MarkBox: a combo box without marks");
}
// The check box that marks `row` for `stage`.
constexpr int MarkBox(FormCombo row, Stage stage) { return MarkBox(ComboNumber(row), stage); }
// The stage check box `box` (1..108) marks: the first box of a row (odd) is
// 現況, the second (even) 補強後.
constexpr Stage MarkStage(int box) { return box % 2 == 1 ? Stage::Now : Stage::After; }

// The user-defined elements U-1..U-12 (ユーザー定義耐力要素): the base strength
// of U-k is Edit(29 + 2k), its base stiffness Edit(30 + 2k).
inline constexpr int kUserElementCount = 12;
inline constexpr int kFirstUserElementEdit = 31;
inline constexpr int kLastUserElementEdit = 54;
constexpr bool IsUserElementEdit(int editNumber) {
    return editNumber >= kFirstUserElementEdit && editNumber <= kLastUserElementEdit;
}
// The element k and the value an edit field of the user elements holds.
struct UserElementField {
    int element;    // k of U-k
    bool strength;  // the base strength; false: the base stiffness
};
constexpr UserElementField UserElementFieldOf(int editNumber) {
    return {(editNumber - 29) / 2, editNumber % 2 == 1};
}
// The value of the field in the project: UserStrength or UserStiffness of
// its element, checked (std::out_of_range outside 0..12).
inline Real& UserElementValue(Project& p, const UserElementField& field) {
    return (field.strength ? p.UserStrength : p.UserStiffness)[field.element];
}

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
    static constexpr int lastEdit = 54;
    static constexpr int lastCombo = 63;
    static constexpr int lastCheckBox = 108;
    static constexpr int memoLines = 8;  // the policy memo keeps eight lines
    std::array<std::string, lastEdit + 1> Edit;
    std::vector<std::string> MemoLines;  // Memo1, logical lines
    std::array<ComboValue, lastCombo + 1> ComboBox;
    std::array<bool, lastCheckBox + 1> CheckBox{};
    bool operator==(const GeneralItemsForm&) const = default;

    // The controls by name.
    ComboValue& combo(FormCombo c) { return comboBox(ComboNumber(c)); }
    const ComboValue& combo(FormCombo c) const { return comboBox(ComboNumber(c)); }
    bool& mark(FormCombo row, Stage stage) { return checkBox(MarkBox(row, stage)); }
    bool mark(FormCombo row, Stage stage) const { return checkBox(MarkBox(row, stage)); }
    // Either mark of the row.
    bool anyMark(FormCombo row) const { return mark(row, Stage::Now) || mark(row, Stage::After); }

    // The controls by designer number, for code that walks the item table or
    // a run of controls; checked (std::out_of_range outside the arrays).
    std::string& edit(int n) { return Edit.at(static_cast<size_t>(n)); }
    const std::string& edit(int n) const { return Edit.at(static_cast<size_t>(n)); }
    ComboValue& comboBox(int n) { return ComboBox.at(static_cast<size_t>(n)); }
    const ComboValue& comboBox(int n) const { return ComboBox.at(static_cast<size_t>(n)); }
    bool& checkBox(int n) { return CheckBox.at(static_cast<size_t>(n)); }
    bool checkBox(int n) const { return CheckBox.at(static_cast<size_t>(n)); }
    // Line n (1..) of the memo; empty past its last line.
    std::string memoLine(int n) const {
        return n >= 1 && std::cmp_less_equal(n, MemoLines.size()) ? MemoLines.begin()[n - 1] : std::string();
    }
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
using ItemSlots = Numbered<ItemSlot, kItemCount>;
const ItemSlots& ItemTable();

// The list entries of ComboBox n (1..63), in list order.
const std::vector<std::string>& ComboEntries(int n);
// Entry `index` of ComboBox n's list, or nullptr when the list has no such entry.
const std::string* ComboEntry(int n, int index);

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
constexpr int kFirstUnitLoadCombo = ComboNumber(FormCombo::RoofLoad2F);
constexpr int kLastUnitLoadCombo = ComboNumber(FormCombo::InnerWallLoad1F);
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
void ItemsFromForm(const GeneralItemsForm& f, int32_t storeyCount, GeneralItemTexts& items);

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
std::vector<FormAssignment> FormAssignmentsFromItems(const GeneralItemTexts& items);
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
