// What the general-items window's handlers compute: the number checks of the
// floor areas and the user-defined elements, the memo limit, the plan-number
// column switch, the unit-load presets and the one-storey guard.
#include <string>

#include "core/model/general_items.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// positions[i] belongs to the i-th box of kUnitLoadCombos: the four second-storey boxes come
// first, then the three first-storey boxes. A 0 clears the box; any other value selects that
// entry.
void SetUnitLoads(GeneralItemsForm& f, const int (&positions)[7]) {
    for (size_t i = 0; i < kUnitLoadCombos.size(); ++i) {
        const int n = ComboNumber(kUnitLoadCombos[i]);
        if (positions[i] == 0)
            ClearCombo(f, n);
        else
            SetComboIndex(f, n, positions[i]);
    }
}

// Presets by storey count (1, 2) and weight-class position (0, 1, 2), as
// positions of ComboBox57..63; 0 clears the box.
void PresetFromPosition(int storeys, int position, GeneralItemsForm& f) {
    // Rows are weight-class positions 0..2. For example, position 1 with two storeys gives entries
    // 2,2,2,1,2,2,2. In kOne the zeros clear the four second-storey boxes.
    static const int kTwo[3][7] = {{1, 2, 1, 1, 1, 2, 1}, {2, 2, 2, 1, 2, 2, 2}, {3, 2, 2, 1, 3, 2, 2}};
    static const int kOne[3][7] = {{0, 0, 0, 0, 1, 2, 1}, {0, 0, 0, 0, 2, 2, 2}, {0, 0, 0, 0, 3, 2, 2}};
    // An index of -1 (typed text) or one past 2 changes nothing, and so does a storey count other
    // than 1 or 2.
    if (position < 0 || position > 2) return;
    if (storeys == 2) SetUnitLoads(f, kTwo[position]);
    if (storeys == 1) SetUnitLoads(f, kOne[position]);
}

}  // namespace

std::optional<std::string> CheckFloorArea(int editNumber, const std::string& text) {
    Real v = 0;
    if (TryStrToFloat(text, v)) return std::nullopt;
    // The message is chosen by the last digit. Edit11 and Edit21 give the floor-area message, 12
    // and 22 the second storey's, 13, 14, 23 and 24 the total floor area's, and 15 and 25 the
    // building area's.
    switch (editNumber % 10) {
        case 1: return "床面積の入力が正しくありません！";
        case 2: return "２階の床面積が正しくありません！";
        case 3:
        case 4: return "延床面積が正しくありません！";
        default: return "建築面積が正しくありません！";
    }
}

std::optional<std::string> CheckUserElement(Project& p, int editNumber, const std::string& text) {
    // For example, Edit33 gives element (33-29)/2 = 2 with strength (odd), and Edit34 gives
    // element 2 with stiffness.
    const UserElementField field = UserElementFieldOf(editNumber);
    Real v = 0;
    if (!TryStrToFloat(text, v))
        return field.strength ? "ユーザー定義耐力要素の耐力が正しくありません！" : "ユーザー定義耐力要素の剛性が正しくありません！";
    // The value is stored only after a successful parse, so bad text keeps the previous value.
    UserElementValue(p, field) = v;
    return std::nullopt;
}

std::optional<std::string> LimitMemoLines(std::vector<std::string>& lines) {
    if (lines.size() <= 8) return std::nullopt;
    lines.resize(8);
    return "補強方針の入力は8行まで！";
}

PlanNumberResult PlanNumberChanged(const std::string& text) {
    PlanNumberResult r;
    int32_t plan = 0;
    // A negative integer matches neither branch: the column stays Unchanged and no message is
    // given.
    if (!TryStrToInt(text, plan))
        r.message = "半角整数を入力します";
    else if (plan == 0)
        r.column = PlanColumn::Current;
    else if (plan > 0)
        r.column = PlanColumn::After;
    return r;
}

void ApplyUnitLoadPresets(Project& p, GeneralItemsForm& f, bool setWeightClass) {
    const FormCombo first = FormCombo::BuildingWeight;
    const FormCombo second = SecondRow(first);
    if (setWeightClass) {
        // 1st row 現況, 2nd row 現況, 1st row 補強後, 2nd row 補強後: the last ticked one wins.
        const struct {
            FormCombo row;
            Stage stage;
        } tests[4] = {{first, Stage::Now}, {second, Stage::Now}, {first, Stage::After}, {second, Stage::After}};
        // Each ticked test overwrites the class, so the last ticked one in this order wins. A
        // typed entry (index -1) gives class 0.
        for (const auto& t : tests)
            if (f.mark(t.row, t.stage)) p.BuildingWeightClass = f.combo(t.row).index + 1;
    }
    // The first row's preset is applied, then the second's, so when both rows are marked the
    // second row decides the boxes.
    if (f.anyMark(first)) PresetFromPosition(p.StoreyCount, f.combo(first).index, f);
    if (f.anyMark(second)) PresetFromPosition(p.StoreyCount, f.combo(second).index, f);
}

std::optional<std::string> OneStoreyGuard(const Project& p, GeneralItemsForm& f, int n) {
    static const struct {
        FormCombo load;
        const char* message;
    } kSecondStorey[4] = {{FormCombo::RoofLoad2F, "平屋のとき2階屋根は「０」入力"},
                          {FormCombo::OuterWallLoad2F, "平屋のとき2階外壁は「０」入力"},
                          {FormCombo::InnerWallLoad2F, "平屋のとき2階内壁は「０」入力"},
                          {FormCombo::FloorLoad2F, "平屋のとき2階床は「０」入力"}};
    // Only with one storey, and only for the four second-storey boxes; any other box number
    // returns nothing.
    if (p.StoreyCount != 1) return std::nullopt;
    for (const auto& load : kSecondStorey) {
        if (ComboNumber(load.load) != n) continue;
        ClearCombo(f, n);
        return load.message;
    }
    return std::nullopt;
}

}  // namespace rk
