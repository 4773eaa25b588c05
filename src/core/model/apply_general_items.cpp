// Applying the general items: the window value is copied into the 250 items
// and the model values the calculation works with are derived from it.
#include <string>

#include "core/model/general_items.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

size_t At(int i) { return static_cast<size_t>(i); }

std::string OrIfEmpty(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

// U-k: strength in Edit(29 + 2k), stiffness in Edit(30 + 2k); item of an
// edit field from the item table.
void ApplyUserElement(Project& p, const GeneralItemsForm& f, int edit, int item,
                      std::vector<std::string>& messages) {
    const std::string& text = f.Edit.at(At(edit));
    p.GeneralItems[At(item)] = text;
    const int k = (edit - 29) / 2;
    const bool strength = edit % 2 == 1;
    Real v = 0;
    if (TryStrToFloat(text, v)) {
        (strength ? p.UserStrength : p.UserStiffness)[At(k)] = v;
    } else {
        messages.push_back(strength ? "ユーザー入力の耐力が正しくありません！" : "ユーザー入力の剛性が正しくありません！");
    }
}

struct UnitLoadRow {
    int combo;
    int item;
    const char* message;
};
const UnitLoadRow kUnitLoads[7] = {
    {57, 214, "2階屋根荷重の数値が正しくありません！"}, {58, 215, "2階外壁荷重の数値が正しくありません！"},
    {59, 216, "2階内壁荷重の数値が正しくありません！"}, {60, 217, "2階床荷重の数値が正しくありません！"},
    {61, 218, "1階屋根荷重の数値が正しくありません！"}, {62, 219, "1階外壁荷重の数値が正しくありません！"},
    {63, 220, "1階内壁荷重の数値が正しくありません！"},
};

void ApplyUnitLoad(Project& p, const GeneralItemsForm& f, const UnitLoadRow& row, std::vector<std::string>& messages) {
    const ComboValue& c = f.ComboBox.at(At(row.combo));
    std::string& item = p.GeneralItems[At(row.item)];
    if (IsListedUnitLoadIndex(row.combo, c.index)) {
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

// Four tests in the order 1st row 現況, 2nd row 現況, 1st row 補強後, 2nd row
// 補強後 (boxes first, first + 2, first + 1, first + 3); the last ticked row
// whose text is one of `entries` gives the value (its position + 1).
template <class Set>
void LastMatchWins(const GeneralItemsForm& f, int firstBox, int firstCombo, const std::vector<std::string>& entries,
                   Set set) {
    const int tests[4][2] = {{firstBox, firstCombo},
                             {firstBox + 2, firstCombo + 1},
                             {firstBox + 1, firstCombo},
                             {firstBox + 3, firstCombo + 1}};
    for (const auto& t : tests) {
        if (!f.CheckBox.at(At(t[0]))) continue;
        const std::string& text = f.ComboBox.at(At(t[1])).text;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == text) set(static_cast<int>(i) + 1);
    }
}

struct ZoneRow {
    const char* text;
    Real z;
};
const ZoneRow kZones[4] = {{"Z=1.0", 1.0L}, {"Z=0.9", 0.9L}, {"Z=0.8", 0.8L}, {"Z=0.7", 0.7L}};

// The nine height, slope and eaves quantities: rows ComboBox(38 + 2q) and
// ComboBox(39 + 2q), boxes CheckBox(73 + 4q) .. CheckBox(76 + 4q).
struct HeightRow {
    const char* label;
    Real HeightValues::*value;
};
const HeightRow kHeights[9] = {
    {"最高の高さ", &HeightValues::MaxHeight},          {"軒高", &HeightValues::EavesHeight},
    {"2F階高", &HeightValues::StoreyHeight2F},         {"1F階高", &HeightValues::StoreyHeight1F},
    {"1F床高", &HeightValues::FloorHeight1F},          {"2階妻壁勾配", &HeightValues::GableSlope2F},
    {"2階屋根軒の出", &HeightValues::EavesOverhang2F}, {"１階妻壁勾配", &HeightValues::GableSlope1F},
    {"１階屋根軒の出", &HeightValues::EavesOverhang1F},
};

// The message of a row with a ticked entry that is not a number.
std::string BadHeightMessage(const HeightRow& row) { return std::string(row.label) + "の数値が正しくありません！"; }

// The four entries of quantity q: its tick box, its combo box and whether
// it is the value after reinforcement. 1st row 現況, 1st row 補強後, 2nd row
// 現況, 2nd row 補強後.
struct HeightEntry {
    int box, combo;
    bool after;
};
std::array<HeightEntry, 4> HeightEntries(int q) {
    const int combo = 38 + 2 * q;
    const int box = 73 + 4 * q;
    return {{{box, combo, false}, {box + 1, combo, true}, {box + 2, combo + 1, false}, {box + 3, combo + 1, true}}};
}

void ApplyHeights(Project& p, const GeneralItemsForm& f, std::vector<std::string>& messages) {
    for (int q = 0; q < 9; ++q) {
        const HeightRow& row = kHeights[q];
        bool bad = false;
        for (const HeightEntry& e : HeightEntries(q)) {
            if (!f.CheckBox.at(At(e.box))) continue;
            Real v = 0;
            HeightValues& target = e.after ? p.After : p.Now;
            if (TryStrToFloat(f.ComboBox.at(At(e.combo)).text, v))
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
    for (int q = 0; q < 9; ++q) {
        bool bad = false;
        for (const HeightEntry& e : HeightEntries(q)) {
            Real v = 0;
            if (f.CheckBox.at(At(e.box)) && !TryStrToFloat(f.ComboBox.at(At(e.combo)).text, v)) bad = true;
        }
        if (bad) lines.push_back(BadHeightMessage(kHeights[q]));
    }
    return lines;
}

void ApplyGeneralItems(Project& p, const GeneralItemsForm& f, std::vector<std::string>& messages) {
    auto& items = p.GeneralItems;
    const std::array<ItemSlot, 251>& table = ItemTable();

    // Plan number, plan name, designer.
    items[kItemPlanNumber] = OrIfEmpty(f.Edit[1], "-1");
    for (int k = 2; k <= 4; ++k) items[At(k)] = OrIfEmpty(f.Edit[At(k)], "0");

    // Reinforcement policy: up to eight lines as they are, "0" after them.
    const size_t lines = f.MemoLines.size();
    if (lines <= 8) {
        for (size_t i = 0; i < 8; ++i) items[5 + i] = i < lines ? f.MemoLines[i] : "0";
    }

    // Floor areas as typed; added and removed area.
    for (int k = 13; k <= 22; ++k) items[At(k)] = f.Edit.at(At(table[At(k)].number));
    items[23] = OrIfEmpty(f.Edit[5], "0");
    items[24] = OrIfEmpty(f.Edit[6], "0");

    // Building description, ground, terrain, problems outside the score.
    for (int k = 25; k <= 58; ++k) {
        const ComboValue& c = f.ComboBox.at(At(table[At(k)].number));
        items[At(k)] = table[At(k)].control == ItemControl::ComboIndex ? IntToStr(c.index) : c.text;
    }
    for (int k = 59; k <= 130; ++k) items[At(k)] = f.CheckBox.at(At(k - 58)) ? "1" : "0";
    items[kItemSnowDepth] = f.ComboBox[35].text;
    items[kItemZoneFactor] = f.ComboBox[36].text;

    // The storey count from before this run.
    items[kItemStoreyCount] = IntToStr(p.StoreyCount);

    for (int edit = 31; edit <= 34; ++edit) ApplyUserElement(p, f, edit, 103 + edit, messages);

    const int grid = f.ComboBox[37].index;
    items[kItemGrid] = IntToStr(grid);
    const int modules[4] = {910, 940, 985, 1000};
    if (grid >= 0 && grid <= 3) p.GridModule = modules[grid];

    for (int k = 139; k <= 157; ++k) items[At(k)] = f.ComboBox.at(At(k - 101)).text;

    for (int edit = 35; edit <= 54; ++edit) ApplyUserElement(p, f, edit, 123 + edit, messages);

    for (int k = 178; k <= 213; ++k) items[At(k)] = f.CheckBox.at(At(k - 105)) ? "1" : "0";

    // Unit loads, by the storey count from before this run: two storeys all
    // seven, one storey only the first-storey loads.
    if (p.StoreyCount == 2 || p.StoreyCount == 1) {
        for (const UnitLoadRow& row : kUnitLoads)
            if (p.StoreyCount == 2 || row.combo >= 61) ApplyUnitLoad(p, f, row, messages);
    }

    for (int k = 221; k <= 250; ++k) items[At(k)] = "0";

    // Building weight class and storey count: the last ticked row whose text
    // is a list entry wins.
    LastMatchWins(f, 37, 19, ComboEntries(19), [&p](int v) { p.BuildingWeightClass = v; });
    LastMatchWins(f, 1, 1, ComboEntries(1), [&p](int v) { p.StoreyCount = v; });

    // Ground factor and soil class: either box of the row makes it count.
    if (f.CheckBox[45] || f.CheckBox[46]) {
        const int ground = f.ComboBox[23].index;
        if (ground == 0 || ground == 1) p.GroundFactorCg = 1.0L;
        if (ground == 2) p.GroundFactorCg = 1.5L;
        const int soil = f.ComboBox[56].index;
        if (soil >= 0 && soil <= 2) p.SoilClass = soil + 1;
    }

    // Snow depth and snow load.
    if (f.CheckBox[69] || f.CheckBox[70]) {
        for (const SnowDepthEntry& s : SnowDepthTable()) {
            if (f.ComboBox[35].text == s.text) {
                p.SnowLoadWs = s.load;
                p.SnowDepthCm = s.depthCm;
            }
        }
    }

    // Seismic zone factor.
    if (f.CheckBox[71] || f.CheckBox[72]) {
        for (const ZoneRow& z : kZones)
            if (f.ComboBox[36].text == z.text) p.ZoneFactorZ = z.z;
    }

    ApplyHeights(p, f, messages);
}

}  // namespace rk
