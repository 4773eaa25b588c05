// Applying the general items: the window value is copied into the 250 items
// and the model values the calculation works with are derived from it.
#include <string>
#include <utility>

#include "core/model/general_items.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

std::string OrIfEmpty(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

// The item of an edit field other than the user elements: a plan number left
// empty is "-1" (not entered); an empty plan name, designer, added or removed
// area is "0"; the floor areas stay as typed.
std::string EditItem(const GeneralItemsForm& f, const ItemSlot& s) {
    const std::string& text = f.edit(s.number);
    switch (s.item) {
        case kItemPlanNumber:
            return OrIfEmpty(text, "-1");
        case kItemPlanName:
        case kItemDesignerAddress:
        case kItemDesignerName:
        case kItemAddedArea:
        case kItemRemovedArea:
            return OrIfEmpty(text, "0");
        default:
            return text;
    }
}

// A field of the user elements: its text is the item; a number is stored in
// the element's strength or stiffness.
void ApplyUserElement(Project& p, const GeneralItemsForm& f, const ItemSlot& s, std::vector<std::string>& messages) {
    const std::string& text = f.edit(s.number);
    ItemText(p.GeneralItems, s.item) = text;
    const UserElementField field = UserElementFieldOf(s.number);
    Real v = 0;
    if (TryStrToFloat(text, v)) {
        UserElementValue(p, field) = v;
    } else {
        messages.push_back(field.strength ? "ユーザー入力の耐力が正しくありません！" : "ユーザー入力の剛性が正しくありません！");
    }
}

struct UnitLoadRow {
    FormCombo combo;
    const char* message;
};
const UnitLoadRow kUnitLoads[7] = {
    {FormCombo::RoofLoad2F, "2階屋根荷重の数値が正しくありません！"},
    {FormCombo::OuterWallLoad2F, "2階外壁荷重の数値が正しくありません！"},
    {FormCombo::InnerWallLoad2F, "2階内壁荷重の数値が正しくありません！"},
    {FormCombo::FloorLoad2F, "2階床荷重の数値が正しくありません！"},
    {FormCombo::RoofLoad1F, "1階屋根荷重の数値が正しくありません！"},
    {FormCombo::OuterWallLoad1F, "1階外壁荷重の数値が正しくありません！"},
    {FormCombo::InnerWallLoad1F, "1階内壁荷重の数値が正しくありません！"},
};

// The unit load of the item in slot s, when the storey count asks for it.
void ApplyUnitLoad(Project& p, const GeneralItemsForm& f, const ItemSlot& s, std::vector<std::string>& messages) {
    for (const UnitLoadRow& row : kUnitLoads) {
        if (ComboNumber(row.combo) != s.number || !UnitLoadApplies(row.combo, p.StoreyCount)) continue;
        const ComboValue& c = f.combo(row.combo);
        std::string& item = ItemText(p.GeneralItems, s.item);
        if (IsListedUnitLoadIndex(s.number, c.index)) {
            item = IntToStr(c.index);
        } else if (c.index < 0) {
            Real v = 0;
            if (TryStrToFloat(c.text, v))
                item = FormatFloat("0.00", v);
            else
                messages.push_back(row.message);
        }
        // the empty entry leaves the item as it was
    }
}

// Four tests in the order 1st row 現況, 2nd row 現況, 1st row 補強後, 2nd row
// 補強後 of the pair whose first row is `first`; the last ticked row whose
// text is one of its list's entries gives the value (its position + 1).
template <class Set>
void LastMatchWins(const GeneralItemsForm& f, FormCombo first, Set set) {
    const std::vector<std::string>& entries = ComboEntries(ComboNumber(first));
    const FormCombo second = SecondRow(first);
    const struct {
        FormCombo row;
        Stage stage;
    } tests[4] = {{first, Stage::Now}, {second, Stage::Now}, {first, Stage::After}, {second, Stage::After}};
    for (const auto& t : tests) {
        if (!f.mark(t.row, t.stage)) continue;
        const std::string& text = f.combo(t.row).text;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == text) set(static_cast<int>(i) + 1);
    }
}

struct ZoneRow {
    const char* text;
    Real z;
};
const ZoneRow kZones[4] = {{"Z=1.0", 1.0L}, {"Z=0.9", 0.9L}, {"Z=0.8", 0.8L}, {"Z=0.7", 0.7L}};

// The nine height, slope and eaves quantities, each in a pair of rows.
struct HeightRow {
    const char* label;
    Real HeightValues::*value;
    FormCombo first;  // the first row of its pair
};
const HeightRow kHeights[9] = {
    {"最高の高さ", &HeightValues::MaxHeight, FormCombo::MaxHeight},
    {"軒高", &HeightValues::EavesHeight, FormCombo::EavesHeight},
    {"2F階高", &HeightValues::StoreyHeight2F, FormCombo::StoreyHeight2F},
    {"1F階高", &HeightValues::StoreyHeight1F, FormCombo::StoreyHeight1F},
    {"1F床高", &HeightValues::FloorHeight1F, FormCombo::FloorHeight1F},
    {"2階妻壁勾配", &HeightValues::GableSlope2F, FormCombo::GableSlope2F},
    {"2階屋根軒の出", &HeightValues::EavesOverhang2F, FormCombo::EavesOverhang2F},
    {"１階妻壁勾配", &HeightValues::GableSlope1F, FormCombo::GableSlope1F},
    {"１階屋根軒の出", &HeightValues::EavesOverhang1F, FormCombo::EavesOverhang1F},
};

// The message of a row with a ticked entry that is not a number.
std::string BadHeightMessage(const HeightRow& row) { return std::string(row.label) + "の数値が正しくありません！"; }

// The four entries of a quantity: 1st row 現況, 1st row 補強後, 2nd row 現況,
// 2nd row 補強後.
struct HeightEntry {
    FormCombo row;
    Stage stage;
};
std::array<HeightEntry, 4> HeightEntries(const HeightRow& q) {
    const FormCombo second = SecondRow(q.first);
    return {{{q.first, Stage::Now}, {q.first, Stage::After}, {second, Stage::Now}, {second, Stage::After}}};
}

void ApplyHeights(Project& p, const GeneralItemsForm& f, std::vector<std::string>& messages) {
    for (const HeightRow& row : kHeights) {
        bool bad = false;
        for (const HeightEntry& e : HeightEntries(row)) {
            if (!f.mark(e.row, e.stage)) continue;
            Real v = 0;
            HeightValues& target = e.stage == Stage::After ? p.After : p.Now;
            if (TryStrToFloat(f.combo(e.row).text, v))
                target.*row.value = v;
            else
                bad = true;  // this value keeps what it had
        }
        if (bad) messages.push_back(BadHeightMessage(row));
    }
}

}  // namespace

const std::array<SnowDepthEntry, 11>& SnowDepthTable() {
    static const std::array<SnowDepthEntry, 11> table = {{
        {"一般地", 0.0L, 0},    {"1.0m", 0.26L, 100}, {"1.1m", 0.29L, 110}, {"1.2m", 0.31L, 120},
        {"1.3m", 0.34L, 130}, {"1.4m", 0.36L, 140}, {"1.5m", 0.39L, 150}, {"1.6m", 0.42L, 160},
        {"1.7m", 0.44L, 170}, {"1.8m", 0.47L, 180}, {"1.9m", 0.49L, 190},
    }};
    return table;
}

std::vector<std::string> BadHeightEntries(const GeneralItemsForm& f) {
    std::vector<std::string> lines;
    for (const HeightRow& row : kHeights) {
        bool bad = false;
        for (const HeightEntry& e : HeightEntries(row)) {
            Real v = 0;
            if (f.mark(e.row, e.stage) && !TryStrToFloat(f.combo(e.row).text, v)) bad = true;
        }
        if (bad) lines.push_back(BadHeightMessage(row));
    }
    return lines;
}

void ApplyGeneralItems(Project& p, const GeneralItemsForm& f, std::vector<std::string>& messages) {
    // Every item from its control, in item order. The storey count (item
    // 133, and which unit loads count) is the one from before this run; the
    // user elements' messages come in item order, then the unit loads'.
    const bool memoFits = std::cmp_less_equal(f.MemoLines.size(), GeneralItemsForm::memoLines);
    for (int k = 1; k <= kItemCount; ++k) {
        const ItemSlot& s = ItemTable()[k];
        std::string& item = ItemText(p.GeneralItems, k);
        switch (s.control) {
            case ItemControl::Edit:
                if (IsUserElementEdit(s.number))
                    ApplyUserElement(p, f, s, messages);
                else
                    item = EditItem(f, s);
                break;
            case ItemControl::MemoLine:
                // Up to eight lines as they are (an empty one too), "0" after
                // them; a longer memo leaves its items.
                if (memoFits) item = std::cmp_less_equal(s.number, f.MemoLines.size()) ? f.memoLine(s.number) : "0";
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
                item = IntToStr(p.StoreyCount);
                break;
            case ItemControl::UnitLoad:
                ApplyUnitLoad(p, f, s, messages);
                break;
            case ItemControl::Fixed:
                item = "0";
                break;
        }
    }

    const int grid = f.combo(FormCombo::Grid).index;
    const int modules[4] = {910, 940, 985, 1000};
    if (grid >= 0 && grid <= 3) p.GridModule = modules[grid];

    // Building weight class and storey count: the last ticked row whose text
    // is a list entry wins.
    LastMatchWins(f, FormCombo::BuildingWeight, [&p](int v) { p.BuildingWeightClass = v; });
    LastMatchWins(f, FormCombo::StoreyCount, [&p](int v) { p.StoreyCount = v; });

    // Ground factor and soil class: either mark of the row makes it count.
    if (f.anyMark(FormCombo::Ground)) {
        const int ground = f.combo(FormCombo::Ground).index;
        if (ground == 0 || ground == 1) p.GroundFactorCg = 1.0L;
        if (ground == 2) p.GroundFactorCg = 1.5L;
        const int soil = f.combo(FormCombo::SoilClass).index;
        if (soil >= 0 && soil <= 2) p.SoilClass = soil + 1;
    }

    // Snow depth and snow load.
    if (f.anyMark(FormCombo::SnowDepth)) {
        for (const SnowDepthEntry& s : SnowDepthTable()) {
            if (f.combo(FormCombo::SnowDepth).text == s.text) {
                p.SnowLoadWs = s.load;
                p.SnowDepthCm = s.depthCm;
            }
        }
    }

    // Seismic zone factor.
    if (f.anyMark(FormCombo::ZoneFactor)) {
        for (const ZoneRow& z : kZones)
            if (f.combo(FormCombo::ZoneFactor).text == z.text) p.ZoneFactorZ = z.z;
    }

    ApplyHeights(p, f, messages);
}

}  // namespace rk
