// The general items: item table, combo-box behaviour, start values, and the
// two directions of the project file (window value -> items on save, items ->
// control settings on load).
#include "core/model/general_items.h"

#include <stdexcept>

#include "core/text/numtext.h"

namespace rk {

namespace {

// Slot k maps general item k to the kind of control it comes from and that control's number. run
// gives consecutive items consecutive numbers: run(13, 17, Edit, 11) maps items 13..17 to
// Edit11..Edit15. Slot 0 is a placeholder that the item loops never read.
ItemSlots BuildItemTable() {
    ItemSlots t{};
    t[0] = {0, ItemControl::Fixed, 0};
    auto run = [&t](int firstItem, int lastItem, ItemControl c, int firstNumber) {
        for (int k = firstItem; k <= lastItem; ++k) t[k] = {k, c, firstNumber + (k - firstItem)};
    };
    run(1, 4, ItemControl::Edit, 1);           // plan number, plan name, address, name
    run(5, 12, ItemControl::MemoLine, 1);      // reinforcement policy, memo lines 1..8
    run(13, 17, ItemControl::Edit, 11);        // current floor areas
    run(18, 22, ItemControl::Edit, 21);        // floor areas after reinforcement
    run(23, 24, ItemControl::Edit, 5);         // added and removed area
    run(25, 46, ItemControl::ComboText, 1);    // building description, two rows each
    run(47, 47, ItemControl::ComboIndex, 23);  // ground
    run(48, 58, ItemControl::ComboText, 24);   // terrain, problems outside the score
    // Items 59..130 are CheckBox1..CheckBox72; the second run at 178 resumes at 73, so items
    // 178..213 are CheckBox73..CheckBox108.
    run(59, 130, ItemControl::CheckBox, 1);
    run(131, 132, ItemControl::ComboText, 35);  // snow depth, zone factor
    t[133] = {133, ItemControl::StoreyCount, 0};
    run(134, 137, ItemControl::Edit, 31);       // U-1, U-2
    run(138, 138, ItemControl::ComboIndex, 37);  // grid module
    run(139, 157, ItemControl::ComboText, 38);  // heights, slopes, eaves, soil class
    run(158, 177, ItemControl::Edit, 35);       // U-3 .. U-12
    run(178, 213, ItemControl::CheckBox, 73);
    // Items 214..220 are the seven unit-load combos, numbered upward from kFirstUnitLoadCombo.
    run(214, 220, ItemControl::UnitLoad, kFirstUnitLoadCombo);
    for (int k = 221; k <= kItemCount; ++k) t[k] = {k, ItemControl::Fixed, 0};  // reserved, always "0"
    return t;
}

// Grid combo index 0..3 maps to the module: index 0 gives 910 and index 2 gives 985.
const int kGridModules[4] = {910, 940, 985, 1000};

// Items whose empty text is stored as "0" by the save.
bool EmptyIsZeroOnSave(int item) {
    // Only these six items: an empty area item other than the added and removed area is saved as
    // an empty text.
    return item == kItemPlanNumber || item == kItemPlanName || item == kItemDesignerAddress ||
           item == kItemDesignerName || item == kItemAddedArea || item == kItemRemovedArea;
}

// Area items (13..24) that the load puts back as "000.00" when they are "0".
bool IsAreaItem(int item) { return item >= 13 && item <= 24; }

// U-strength items: Edit31, Edit33, ..., Edit53.
bool IsUserStrengthSlot(const ItemSlot& s) {
    // Only the strength fields qualify; a stiffness field of a user element never does.
    return s.control == ItemControl::Edit && IsUserElementEdit(s.number) && UserElementFieldOf(s.number).strength;
}

}  // namespace

const ItemSlots& ItemTable() {
    // Built on the first call and shared afterwards; a function-local static is initialised once.
    static const ItemSlots table = BuildItemTable();
    return table;
}

// The typed text is always kept. The index becomes the position of the first entry equal to it, or
// -1 when no entry matches, which marks the text as typed.
void SetComboText(GeneralItemsForm& f, int n, const std::string& text) {
    ComboValue& c = f.comboBox(n);
    const std::vector<std::string>& entries = ComboEntries(n);
    c.text = text;
    c.index = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) {
            c.index = static_cast<int>(i);
            break;
        }
    }
}

// When ComboEntry finds no entry for the index, only the index is reset to -1 and the previous
// text stays.
void SetComboIndex(GeneralItemsForm& f, int n, int index) {
    ComboValue& c = f.comboBox(n);
    if (const std::string* entry = ComboEntry(n, index)) {
        c.index = index;
        c.text = *entry;
    } else {
        c.index = -1;
    }
}

void SetComboTyped(GeneralItemsForm& f, int n, const std::string& text) {
    ComboValue& c = f.comboBox(n);
    c.text = text;
    c.index = -1;
}

void ClearCombo(GeneralItemsForm& f, int n) { SetComboTyped(f, n, std::string()); }

// Index 0 never counts as listed, so a unit-load combo left on its first entry is neither listed
// nor typed, and the save keeps the old item.
bool IsListedUnitLoadIndex(int n, int index) {
    if (n < kFirstUnitLoadCombo || n > kLastUnitLoadCombo) return false;
    return index >= 1 && ComboEntry(n, index) != nullptr;
}

GeneralItemsForm DefaultGeneralItemsForm() {
    GeneralItemsForm f;
    f.Edit[1] = "0";
    f.Edit[5] = f.Edit[6] = "000.00";
    f.Edit[11] = "001.00";
    for (int n = 12; n <= 15; ++n) f.edit(n) = "000.00";
    for (int n = 21; n <= 25; ++n) f.edit(n) = "000.00";
    SetComboIndex(f, 1, 1);  // "2階建"
    // All the other combos start on their first entry. The unit-load preset below runs after this
    // loop, so its indices are the ones that remain.
    for (int n = 2; n <= 56; ++n) SetComboIndex(f, n, 0);
    // Unit loads: the preset of a light two-storey building.
    const int loads[7] = {1, 2, 1, 1, 1, 2, 1};
    for (size_t i = 0; i < kUnitLoadCombos.size(); ++i) SetComboIndex(f, ComboNumber(kUnitLoadCombos[i]), loads[i]);
    for (int n = kFirstUserElementEdit; n <= kLastUserElementEdit; ++n) f.edit(n) = "000.0";
    return f;
}

void SetGeneralItemDefaults(Project& p) {
    p.StoreyCount = 2;
    p.BuildingWeightClass = 0;
    p.GridModule = 910;
    p.GroundFactorCg = 1.0L;
    p.ZoneFactorZ = 1.0L;
    p.ShapeFactorCd = 0;
    p.SnowLoadWs = 0;
    p.SnowDepthCm = 0;
    p.Now = HeightValues{};
    p.After = HeightValues{};
    // Both fields of each user element, strength (true) and stiffness (false), are reset to 0.
    for (int k = 1; k <= kUserElementCount; ++k) {
        UserElementValue(p, {k, true}) = 0;
        UserElementValue(p, {k, false}) = 0;
    }
    // SoilClass keeps its value: only applying the items sets it.
}

// Saves into the project's own items, using the project's current storey count.
void ItemsFromForm(const GeneralItemsForm& f, Project& p) { ItemsFromForm(f, p.StoreyCount, p.GeneralItems); }

// Save direction. It differs from ApplyGeneralItems: memo lines are written whatever the memo's
// length, and a typed unit load is stored as text without a number check.
void ItemsFromForm(const GeneralItemsForm& f, int32_t storeyCount, GeneralItemTexts& items) {
    for (int k = 1; k <= kItemCount; ++k) {
        const ItemSlot& s = ItemTable()[k];
        std::string& item = ItemText(items, k);
        switch (s.control) {
            case ItemControl::Edit:
                item = f.edit(s.number);
                if (item.empty() && EmptyIsZeroOnSave(k)) item = "0";
                break;
            case ItemControl::MemoLine:
                item = f.memoLine(s.number);
                if (item.empty()) item = "0";
                break;
            case ItemControl::ComboText:
                item = f.comboBox(s.number).text;
                break;
            case ItemControl::ComboIndex:
                item = IntToStr(f.comboBox(s.number).index);
                break;
            case ItemControl::CheckBox:
                item = f.checkBox(s.number) ? "1" : "0";
                break;
            case ItemControl::StoreyCount:
                item = IntToStr(storeyCount);
                break;
            case ItemControl::UnitLoad: {
                const ComboValue& c = f.comboBox(s.number);
                // A listed index is saved as its number, a typed value (index -1) as its text, and
                // index 0 leaves the item unchanged.
                if (IsListedUnitLoadIndex(s.number, c.index))
                    item = IntToStr(c.index);
                else if (c.index < 0)
                    item = c.text;  // typed: as it stands
                // the empty entry keeps the previous item
                break;
            }
            case ItemControl::Fixed:
                item = "0";
                break;
        }
    }
}

// Load direction. It builds an ordered list of form changes that ApplyFormAssignments carries out.
// MemoClear comes first, so the appends rebuild the memo from nothing. Items above 220 are fixed
// and produce nothing.
std::vector<FormAssignment> FormAssignmentsFromItems(const GeneralItemTexts& items) {
    using A = FormAssignment;
    std::vector<A> out;
    out.reserve(230);
    out.push_back({A::MemoClear, 0, {}, 0});
    for (int k = 1; k <= 220; ++k) {
        const ItemSlot& s = ItemTable()[k];
        const std::string& item = ItemText(items, k);
        switch (s.control) {
            case ItemControl::Edit: {
                std::string text = item;
                // A zero area is shown in the same "000.00" form that the default form uses.
                if (item == "0" && IsAreaItem(k)) text = "000.00";
                // A zero user strength becomes "00.0"; a zero stiffness stays "0".
                if (item == "0" && IsUserStrengthSlot(s)) text = "00.0";
                out.push_back({A::EditText, s.number, std::move(text), 0});
                break;
            }
            case ItemControl::MemoLine:
                // Items saved as "0" are dropped, so the memo gets only the remaining lines, in
                // item order, and later lines move up.
                if (item != "0") out.push_back({A::MemoAppend, 0, item, 0});
                break;
            case ItemControl::ComboText:
                out.push_back({A::ComboText, s.number, item, 0});
                break;
            case ItemControl::ComboIndex:
                // Ground accepts only "0", "1" or "2"; any other text leaves the ground combo as
                // it is.
                if (s.item == kItemGround) {
                    if (item == "0" || item == "1" || item == "2")
                        out.push_back({A::ComboIndex, s.number, {}, item[0] - '0'});
                } else {  // the grid module
                    const int index = StrToInt(item);
                    out.push_back({A::ComboIndex, s.number, {}, index});
                    // For example, "2" selects index 2 and sets the module to 985. An index
                    // outside 0..3 still selects the combo but leaves the module unchanged.
                    if (index >= 0 && index <= 3) out.push_back({A::SetGridModule, 0, {}, kGridModules[index]});
                }
                break;
            case ItemControl::CheckBox:
                out.push_back({A::CheckTick, s.number, {}, item == "1" ? 1 : 0});
                break;
            case ItemControl::StoreyCount:
                out.push_back({A::SetStoreyCount, 0, {}, StrToInt(item)});
                break;
            case ItemControl::UnitLoad: {
                int index = -1;
                // The scan tests indices upward from 1 while they are listed; an item equal to one
                // of them, such as "2", selects that entry. Anything else, such as "1.25", is
                // restored as typed text.
                for (int i = 1; IsListedUnitLoadIndex(s.number, i); ++i)
                    if (item == IntToStr(i)) index = i;
                if (index > 0)
                    out.push_back({A::ComboIndex, s.number, {}, index});
                else
                    out.push_back({A::ComboTyped, s.number, item, 0});
                break;
            }
            case ItemControl::Fixed:
                break;
        }
    }
    return out;
}

// Changes are carried out in list order, so MemoClear must come before the appends. SetComboText
// works out each combo index again from the current entries.
void ApplyFormAssignments(const std::vector<FormAssignment>& a, GeneralItemsForm& f, Project& p) {
    for (const FormAssignment& x : a) {
        switch (x.kind) {
            case FormAssignment::EditText:
                f.edit(x.number) = x.text;
                break;
            case FormAssignment::MemoAppend:
                f.MemoLines.push_back(x.text);
                break;
            case FormAssignment::MemoClear:
                f.MemoLines.clear();
                break;
            case FormAssignment::ComboText:
                SetComboText(f, x.number, x.text);
                break;
            case FormAssignment::ComboIndex:
                SetComboIndex(f, x.number, x.value);
                break;
            case FormAssignment::ComboTyped:
                SetComboTyped(f, x.number, x.text);
                break;
            case FormAssignment::CheckTick:
                f.checkBox(x.number) = x.value != 0;
                break;
            case FormAssignment::SetStoreyCount:
                // The storey count goes straight into the project, not into a form control.
                p.StoreyCount = x.value;
                break;
            case FormAssignment::SetGridModule:
                p.GridModule = x.value;
                break;
        }
    }
}

}  // namespace rk
