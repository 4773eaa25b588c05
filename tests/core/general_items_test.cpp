// The general items: item table, list entries, start values, the save's
// items from the window and the load's control settings, and the handler
// computations of the window.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/model/general_items.h"
#include "core/text/numtext.h"
#include "checked.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::At;

// Each test gets a freshly cleared project with the general-item defaults applied and a default
// form. The members are built in declaration order, so `owner` has to be declared before `p`: `p`
// binds to `*owner`, and reordering them would bind the reference to an unconstructed pointer.
struct ProjectFixture : ::testing::Test {
    std::unique_ptr<Project> owner = std::make_unique<Project>();
    Project& p = *owner;
    GeneralItemsForm f = DefaultGeneralItemsForm();
    void SetUp() override {
        // Clearing comes first so that the defaults then sit on empty data.
        // `SetGeneralItemDefaults` alone leaves some fields as they were, as `DefaultModelValues`
        // shows for the soil class.
        ClearProjectData(p);
        SetGeneralItemDefaults(p);
    }
};

// ---------------------------------------------------------------- item table

TEST(ItemTable, MapsAll250ItemsInFileOrder) {
    // A run of consecutive items that share one control kind, with control numbers counting up
    // from `firstNumber`. For example, items 13..17 map to Edit11..Edit15.
    struct Range {
        int first, last;
        ItemControl control;
        int firstNumber;  // -1: every item has number 0
    };
    // The ranges must tile items 1..250 exactly. The ASSERT inside the loop catches a gap or
    // overlap, and the final check on `next` catches a table that stops short of 250.
    const Range ranges[] = {
        {1, 4, ItemControl::Edit, 1},          {5, 12, ItemControl::MemoLine, 1},
        {13, 17, ItemControl::Edit, 11},       {18, 22, ItemControl::Edit, 21},
        {23, 24, ItemControl::Edit, 5},        {25, 46, ItemControl::ComboText, 1},
        {47, 47, ItemControl::ComboIndex, 23}, {48, 58, ItemControl::ComboText, 24},
        {59, 130, ItemControl::CheckBox, 1},   {131, 132, ItemControl::ComboText, 35},
        {133, 133, ItemControl::StoreyCount, -1}, {134, 137, ItemControl::Edit, 31},
        {138, 138, ItemControl::ComboIndex, 37}, {139, 157, ItemControl::ComboText, 38},
        {158, 177, ItemControl::Edit, 35},     {178, 213, ItemControl::CheckBox, 73},
        {214, 220, ItemControl::UnitLoad, 57}, {221, 250, ItemControl::Fixed, -1},
    };
    const auto& t = ItemTable();
    int next = 1;
    for (const Range& r : ranges) {
        // ASSERT, not EXPECT, so that a misplaced range aborts at once instead of flooding the
        // output with per-item failures.
        ASSERT_EQ(r.first, next) << "ranges must cover the items without gaps";
        for (int k = r.first; k <= r.last; ++k) {
            SCOPED_TRACE("item " + std::to_string(k));
            EXPECT_EQ(t[At(k)].item, k);
            EXPECT_EQ(t[At(k)].control, r.control);
            // The control number is the range start plus the offset: item 50 in {48, 58,
            // ComboText, 24} expects 24 + (50 - 48) = 26. StoreyCount and Fixed items expect 0.
            EXPECT_EQ(t[At(k)].number, r.firstNumber < 0 ? 0 : r.firstNumber + (k - r.first));
        }
        next = r.last + 1;
    }
    // `next` ends at 251 only if the last range closes at item 250.
    EXPECT_EQ(next, 251);
}

// ---------------------------------------------------------------- list entries

TEST(ComboEntries, ListLengthsAndTextsThatAreComparedLater) {
    // One probe into a combo box's list: the box number, its list length, and the entry expected
    // at `index`.
    struct Case {
        int box;
        size_t size;
        int index;
        const char* text;
    };
    // Some entries are a single space or an empty string. The lists of boxes 61 and 63 differ in
    // text from those of 57 and 59 ("...1.50" vs "....150", "...0.35" vs "...035"), so those boxes
    // are not paired in the next test.
    const Case cases[] = {
        {1, 2, 0, "平屋"},
        {2, 2, 1, "2階建"},
        {4, 5, 4, "事務所併用"},
        {6, 3, 2, " "},  // blank entry: one space
        {7, 18, 5, "火打3.3m2+合板厚12根太落込み@500N50@150"},
        {8, 18, 11, "火打3.3m2+合板厚12根太落込み@500N50@150"},
        {12, 12, 0, "火打5m2+矩勾配杉板9x180垂木転ばし@500N50@150"},
        {9, 12, 6, "火打3.3m2+5寸勾配杉板9x180垂木転ばし@500N50@150"},
        {10, 12, 11, "火打2.5m2+5寸勾合板厚9以上垂木転ばし@500N50@150"},
        {14, 8, 7, "90x90片、ﾀｽｷ筋カイ端部正しい接合"},
        {18, 3, 1, "CPL,CPT,VP,長柄差込栓打"},
        {19, 3, 0, "軽い建物（屋根ｽﾚｰﾄ等外装モルタル内装ﾎﾞｰﾄﾞ）"},
        {20, 3, 1, "重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）"},
        {20, 3, 2, "非常に重い建物（土葺瓦等外装内装土塗壁）"},
        {22, 6, 5, "その他の基礎"},
        {23, 3, 2, "非常に悪い(Cg=1.5)"},
        {24, 3, 2, "埋立地"},
        {32, 4, 3, "大きな応力が掛からないよう計画する"},
        {35, 11, 0, "一般地"},
        {35, 11, 10, "1.9m"},
        {36, 5, 3, "Z=0.7"},
        {36, 5, 4, " "},
        {37, 4, 3, "@1000"},
        {39, 10, 9, "8.2"},
        {41, 10, 0, "5.4"},
        {43, 11, 10, "3.5"},
        {44, 11, 10, "3.5"},
        {45, 12, 11, " "},
        {46, 9, 8, " "},
        {47, 8, 7, "1.0"},
        {49, 10, 9, "10.0"},
        {53, 10, 0, "2.0"},
        {51, 7, 6, "0.9"},
        {55, 8, 7, " "},
        {56, 4, 3, " "},
        {57, 4, 0, ""},  // unit loads: empty first entry
        {57, 4, 3, "非常に重い屋根1.50"},
        {58, 3, 2, "重い外壁1.00"},
        {59, 3, 1, "軽い内壁0.35"},
        {60, 2, 1, "床0.60"},
        {61, 4, 3, "非常に重い屋根.150"},
        {62, 3, 1, "軽い外壁0.60"},
        {63, 3, 1, "軽い内壁035"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ComboBox" + std::to_string(c.box));
        const auto& e = ComboEntries(c.box);
        // The size is asserted first, so the indexed lookup below stays inside the list.
        ASSERT_EQ(e.size(), c.size);
        EXPECT_EQ(e[At(c.index)], c.text);
    }
    // Box numbers run from 1 to 63. Every one of them has a nonempty list, and 64 throws
    // `out_of_range` rather than returning an empty list.
    for (int n = 1; n <= 63; ++n) EXPECT_FALSE(ComboEntries(n).empty()) << n;
    EXPECT_THROW(ComboEntries(64), std::out_of_range);
}

TEST(ComboEntries, BothBoxesOfAPairCarryTheSameList) {
    // Each pair holds two box numbers whose whole entry lists compare equal, for example ComboBox9
    // and ComboBox11, or ComboBox58 and ComboBox62.
    const int pairs[][2] = {{1, 2},   {3, 4},   {5, 6},   {7, 8},   {9, 11},  {13, 14}, {15, 18}, {19, 20},
                            {21, 22}, {25, 26}, {27, 28}, {29, 30}, {31, 32}, {33, 34}, {38, 39}, {40, 41},
                            {42, 43}, {48, 52}, {50, 51}, {54, 55}, {58, 62}};
    for (const auto& pr : pairs) EXPECT_EQ(ComboEntries(pr[0]), ComboEntries(pr[1])) << pr[0] << "/" << pr[1];
}

// ---------------------------------------------------------------- named controls and items

// The named combo boxes are the controls of their items and carry their lists.
TEST(NamedControls, CombosAreTheControlsOfTheirItems) {
    // Each case ties an item to its named combo and the combo's box number. For example, item 48
    // is Terrain, ComboBox24, in line with the item range 48..58 starting at 24.
    const struct {
        int item;
        FormCombo combo;
        int number;
    } cases[] = {
        {25, FormCombo::StoreyCount, 1},       {43, FormCombo::BuildingWeight, 19},
        {kItemGround, FormCombo::Ground, 23},  {48, FormCombo::Terrain, 24},
        {kItemSnowDepth, FormCombo::SnowDepth, 35}, {kItemZoneFactor, FormCombo::ZoneFactor, 36},
        {kItemGrid, FormCombo::Grid, 37},      {139, FormCombo::MaxHeight, 38},
        {141, FormCombo::EavesHeight, 40},     {143, FormCombo::StoreyHeight2F, 42},
        {145, FormCombo::StoreyHeight1F, 44},  {147, FormCombo::FloorHeight1F, 46},
        {149, FormCombo::GableSlope2F, 48},    {151, FormCombo::EavesOverhang2F, 50},
        {153, FormCombo::GableSlope1F, 52},    {155, FormCombo::EavesOverhang1F, 54},
        {157, FormCombo::SoilClass, 56},       {214, FormCombo::RoofLoad2F, 57},
        {215, FormCombo::OuterWallLoad2F, 58}, {216, FormCombo::InnerWallLoad2F, 59},
        {217, FormCombo::FloorLoad2F, 60},     {218, FormCombo::RoofLoad1F, 61},
        {219, FormCombo::OuterWallLoad1F, 62}, {220, FormCombo::InnerWallLoad1F, 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        EXPECT_EQ(ComboNumber(c.combo), c.number);
        EXPECT_EQ(ItemTable()[c.item].number, c.number);
    }
    // `SecondRow` gives the box right after its row's box: BuildingWeight is 19, so its second row
    // is 20.
    EXPECT_EQ(ComboNumber(SecondRow(FormCombo::BuildingWeight)), 20);
    EXPECT_EQ(test::Nth(ComboEntries(ComboNumber(FormCombo::BuildingWeight)), 0), "軽い建物（屋根ｽﾚｰﾄ等外装モルタル内装ﾎﾞｰﾄﾞ）");
    EXPECT_EQ(test::Nth(ComboEntries(ComboNumber(FormCombo::Grid)), 3), "@1000");
    EXPECT_EQ(test::Nth(ComboEntries(ComboNumber(FormCombo::SoilClass)), 2), "3種");
    // The seven unit-load combos are consecutive boxes starting at `kFirstUnitLoadCombo` and
    // ending at 63, so the first one is ComboBox57.
    ASSERT_EQ(kUnitLoadCombos.size(), 7u);
    for (size_t i = 0; i < kUnitLoadCombos.size(); ++i)
        EXPECT_EQ(ComboNumber(kUnitLoadCombos[i]), kFirstUnitLoadCombo + static_cast<int>(i));
    EXPECT_EQ(kLastUnitLoadCombo, 63);
}

// Each marked row owns two check boxes. The Now mark is at `now` and the After mark is at `now +
// 1`, and `MarkStage` maps a box back to its stage. In every case listed here the Now box is odd.
TEST(NamedControls, TheMarksOfARow) {
    const struct {
        FormCombo row;
        int now;
    } cases[] = {
        {FormCombo::StoreyCount, 1},     {SecondRow(FormCombo::StoreyCount), 3},
        {FormCombo::BuildingWeight, 37}, {SecondRow(FormCombo::BuildingWeight), 39},
        {FormCombo::Ground, 45},         {FormCombo::Terrain, 47},
        {FormCombo::SnowDepth, 69},      {FormCombo::ZoneFactor, 71},
        {FormCombo::MaxHeight, 73},      {SecondRow(FormCombo::MaxHeight), 75},
        {FormCombo::EavesHeight, 77},    {FormCombo::EavesOverhang1F, 105},
        {SecondRow(FormCombo::EavesOverhang1F), 107},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ComboBox" + std::to_string(ComboNumber(c.row)));
        EXPECT_EQ(MarkBox(c.row, Stage::Now), c.now);
        EXPECT_EQ(MarkBox(c.row, Stage::After), c.now + 1);
        EXPECT_EQ(MarkStage(c.now), Stage::Now);
        EXPECT_EQ(MarkStage(c.now + 1), Stage::After);
    }
    // Rows without a name, by number: 用途, 地階, 基礎仕様, 地盤の破壊 and
    // the second row of 瓦等の落下防止.
    for (auto [combo, now] : {std::pair{3, 5}, {6, 11}, {21, 41}, {25, 49}, {34, 67}}) {
        EXPECT_EQ(MarkBox(combo, Stage::Now), now) << combo;
        EXPECT_EQ(MarkBox(combo, Stage::After), now + 1) << combo;
    }
    // Box 0, the grid box 37, the soil class box 56 and the unit-load box 63 have no marks, so
    // both overloads throw `out_of_range` instead of returning a box number.
    for (int unmarked : {0, 37, 56, 63})
        EXPECT_THROW(MarkBox(unmarked, Stage::After), std::out_of_range) << unmarked;
    for (FormCombo unmarked : {FormCombo::Grid, FormCombo::SoilClass, FormCombo::RoofLoad2F})
        EXPECT_THROW(MarkBox(unmarked, Stage::Now), std::out_of_range) << ComboNumber(unmarked);

    GeneralItemsForm f;
    // `mark` returns a writable reference into `CheckBox`. Ground's Now mark is 45, so its After
    // mark is CheckBox46. `anyMark` is true when either mark of the row is set.
    f.mark(FormCombo::Ground, Stage::After) = true;
    EXPECT_TRUE(f.CheckBox[46]);
    EXPECT_TRUE(f.anyMark(FormCombo::Ground));
    EXPECT_FALSE(f.anyMark(FormCombo::Terrain));
    // `combo(FormCombo::Grid)` aliases `ComboBox[37]`, so writing through the name changes the
    // numbered box.
    f.combo(FormCombo::Grid).text = "@940";
    EXPECT_EQ(f.ComboBox[37].text, "@940");
}

TEST(NamedControls, UnitLoadsByStoreyCount) {
    for (FormCombo load : kUnitLoadCombos) {
        // The boxes from 61 up are first-storey loads and apply to one- and two-storey projects.
        // Boxes 57..60 apply only to two storeys. Any storey count other than 1 or 2 disables
        // every load.
        const bool firstStorey = ComboNumber(load) >= 61;
        EXPECT_TRUE(UnitLoadApplies(load, 2)) << ComboNumber(load);
        EXPECT_EQ(UnitLoadApplies(load, 1), firstStorey) << ComboNumber(load);
        EXPECT_FALSE(UnitLoadApplies(load, 0)) << ComboNumber(load);
        EXPECT_FALSE(UnitLoadApplies(load, 3)) << ComboNumber(load);
    }
}

// The named item constants point at the edit controls. Item 250 is the last entry of the table.
TEST(NamedItems, TheEditItemsAndTheUserElementFields) {
    const auto& t = ItemTable();
    EXPECT_EQ(t[kItemPlanNumber].number, 1);
    EXPECT_EQ(t[kItemDesignerAddress].number, 3);
    EXPECT_EQ(t[kItemDesignerName].number, 4);
    EXPECT_EQ(t[kItemAddedArea].number, 5);
    EXPECT_EQ(t[kItemRemovedArea].number, 6);
    for (int k : {kItemDesignerAddress, kItemDesignerName, kItemAddedArea, kItemRemovedArea})
        EXPECT_EQ(t[k].control, ItemControl::Edit) << k;
    EXPECT_EQ(t[kItemGround].control, ItemControl::ComboIndex);
    EXPECT_EQ(t[kItemCount].item, 250);

    // U-1 in Edit31 (strength) and Edit32 (stiffness) .. U-12 in Edit53, Edit54.
    EXPECT_FALSE(IsUserElementEdit(30));
    EXPECT_FALSE(IsUserElementEdit(55));
    // User element k keeps its strength in Edit(29 + 2k) and its stiffness in Edit(30 + 2k). For k
    // = 1 that is Edit31 and Edit32; for k = 12 it is Edit53 and Edit54. Edit30 and Edit55 fall
    // outside.
    for (int k = 1; k <= kUserElementCount; ++k) {
        ASSERT_TRUE(IsUserElementEdit(29 + 2 * k));
        ASSERT_TRUE(IsUserElementEdit(30 + 2 * k));
        EXPECT_EQ(UserElementFieldOf(29 + 2 * k).element, k);
        EXPECT_TRUE(UserElementFieldOf(29 + 2 * k).strength);
        EXPECT_EQ(UserElementFieldOf(30 + 2 * k).element, k);
        EXPECT_FALSE(UserElementFieldOf(30 + 2 * k).strength);
    }
    auto p = std::make_unique<Project>();
    // `UserElementValue` returns a reference into the project array picked by the field. Edit54 is
    // stiffness 12, so only `UserStiffness[12]` changes.
    UserElementValue(*p, UserElementFieldOf(54)) = 2.5L;
    EXPECT_EQ(p->UserStiffness[12], 2.5L);
    EXPECT_EQ(p->UserStrength[12], 0);
}

TEST(NamedItems, EntriesAndMemoLinesOutsideTheirListsAreNone) {
    // `ComboEntry` returns null for an index outside the box's list, whether past the end (4 in a
    // list of 4) or negative. An unknown box number throws instead.
    ASSERT_NE(ComboEntry(37, 3), nullptr);
    EXPECT_EQ(*ComboEntry(37, 3), "@1000");
    EXPECT_EQ(ComboEntry(37, 4), nullptr);
    EXPECT_EQ(ComboEntry(37, -1), nullptr);
    EXPECT_THROW(ComboEntry(64, 0), std::out_of_range);

    GeneralItemsForm f;
    f.MemoLines = {"一", ""};
    EXPECT_EQ(f.memoLine(1), "一");
    EXPECT_EQ(f.memoLine(2), "");
    EXPECT_EQ(f.memoLine(3), "");
    EXPECT_EQ(f.memoLine(0), "");
    EXPECT_THROW(f.edit(55), std::out_of_range);
    EXPECT_THROW(f.comboBox(64), std::out_of_range);
    EXPECT_THROW(f.checkBox(109), std::out_of_range);
}

// ---------------------------------------------------------------- combo semantics

TEST(ComboBox, TextAndIndexFromCode) {
    GeneralItemsForm f;
    // `SetComboText` selects the first entry equal to the text and otherwise sets index -1. The
    // text is stored either way.
    SetComboText(f, 19, "重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）");
    EXPECT_EQ(f.ComboBox[19], (ComboValue{"重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）", 1}));
    SetComboText(f, 19, "重い建物");  // not an entry
    EXPECT_EQ(f.ComboBox[19], (ComboValue{"重い建物", -1}));
    // This text is entry 5 and entry 11 of ComboBox7 (see
    // `ListLengthsAndTextsThatAreComparedLater`), and the first match wins.
    SetComboText(f, 7, "火打3.3m2+合板厚12根太落込み@500N50@150");  // listed twice: the first
    EXPECT_EQ(f.ComboBox[7].index, 5);
    SetComboText(f, 57, "");  // the empty entry of a unit load is an entry
    EXPECT_EQ(f.ComboBox[57].index, 0);

    // `SetComboIndex` copies the entry's text for an index inside the list. ComboBox37 entry 2 is
    // "@985". For an index outside the list it only clears the selection and keeps the last text.
    SetComboIndex(f, 37, 2);
    EXPECT_EQ(f.ComboBox[37], (ComboValue{"@985", 2}));
    SetComboIndex(f, 37, 4);  // outside the list: nothing selected, text stays
    EXPECT_EQ(f.ComboBox[37], (ComboValue{"@985", -1}));
    SetComboIndex(f, 37, -1);
    EXPECT_EQ(f.ComboBox[37], (ComboValue{"@985", -1}));

    // `SetComboTyped` never selects, even when the text equals a list entry: "重い外壁1.00" is entry 2
    // of ComboBox58, yet the index stays -1.
    SetComboTyped(f, 58, "重い外壁1.00");
    EXPECT_EQ(f.ComboBox[58], (ComboValue{"重い外壁1.00", -1}));
    ClearCombo(f, 58);
    EXPECT_EQ(f.ComboBox[58], (ComboValue{"", -1}));
}

// `IsListedUnitLoadIndex` accepts positions 1..last of a unit-load box. It rejects the empty entry
// at 0, -1, anything past the list, and any box outside 57..63.
TEST(ComboBox, ListedUnitLoadEntries) {
    // roofs 1..3, walls 1..2, floor 1; the empty entry and other boxes are not listed
    const struct {
        int n, last;
    } boxes[] = {{57, 3}, {58, 2}, {59, 2}, {60, 1}, {61, 3}, {62, 2}, {63, 2}};
    for (const auto& b : boxes) {
        EXPECT_FALSE(IsListedUnitLoadIndex(b.n, 0)) << b.n;
        EXPECT_FALSE(IsListedUnitLoadIndex(b.n, -1)) << b.n;
        EXPECT_TRUE(IsListedUnitLoadIndex(b.n, b.last)) << b.n;
        EXPECT_FALSE(IsListedUnitLoadIndex(b.n, b.last + 1)) << b.n;
    }
    EXPECT_FALSE(IsListedUnitLoadIndex(56, 1));
}

// ---------------------------------------------------------------- start values

TEST(DefaultForm, StartValuesOfTheWindow) {
    // The start state of the window. Area edits start at "001.00" or "000.00", user elements at
    // "000.0", unit loads at fixed entries, and all 108 check boxes unticked.
    const GeneralItemsForm f = DefaultGeneralItemsForm();
    EXPECT_EQ(f.Edit[1], "0");
    EXPECT_EQ(f.Edit[2], "");
    EXPECT_EQ(f.Edit[11], "001.00");
    EXPECT_EQ(f.Edit[25], "000.00");
    EXPECT_EQ(f.Edit[31], "000.0");
    EXPECT_EQ(f.Edit[54], "000.0");
    EXPECT_TRUE(f.MemoLines.empty());
    EXPECT_EQ(f.ComboBox[1], (ComboValue{"2階建", 1}));
    EXPECT_EQ(f.ComboBox[2], (ComboValue{"平屋", 0}));
    EXPECT_EQ(f.ComboBox[56], (ComboValue{"1種", 0}));
    const ComboValue loads[7] = {{"軽い屋根0.70", 1}, {"重い外壁1.00", 2}, {"軽い内壁0.35", 1}, {"床0.60", 1},
                                 {"軽い屋根0.70", 1}, {"重い外壁1.00", 2}, {"軽い内壁035", 1}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.ComboBox[At(57 + i)], loads[i]) << 57 + i;
    for (int n = 1; n <= 108; ++n) EXPECT_FALSE(f.CheckBox[At(n)]) << n;
}

// Every field set here except `SoilClass` is reset by `SetGeneralItemDefaults`: storeys 2, module
// 910, factors 1.0, everything else 0. The soil class keeps whatever it held.
TEST_F(ProjectFixture, DefaultModelValues) {
    p.SoilClass = 3;
    p.StoreyCount = 1;
    p.GridModule = 1000;
    p.BuildingWeightClass = 2;
    p.GroundFactorCg = 1.5L;
    p.ZoneFactorZ = 0.7L;
    p.SnowLoadWs = 0.49L;
    p.SnowDepthCm = 190;
    p.ShapeFactorCd = 2;
    p.Now.MaxHeight = 7;
    p.After.EavesOverhang1F = 0.5L;
    p.UserStrength[12] = 3;
    p.UserStiffness[1] = 4;
    SetGeneralItemDefaults(p);
    EXPECT_EQ(p.StoreyCount, 2);
    EXPECT_EQ(p.GridModule, 910);
    EXPECT_EQ(p.BuildingWeightClass, 0);
    EXPECT_EQ(p.GroundFactorCg, 1.0L);
    EXPECT_EQ(p.ZoneFactorZ, 1.0L);
    EXPECT_EQ(p.SnowLoadWs, 0);
    EXPECT_EQ(p.SnowDepthCm, 0);
    EXPECT_EQ(p.ShapeFactorCd, 0);
    EXPECT_EQ(p.Now.MaxHeight, 0);
    EXPECT_EQ(p.After.EavesOverhang1F, 0);
    EXPECT_EQ(p.UserStrength[12], 0);
    EXPECT_EQ(p.UserStiffness[1], 0);
    EXPECT_EQ(p.SoilClass, 3) << "the soil class survives New and Open";
}

// The items a new project saves.
TEST_F(ProjectFixture, FillingThenSavingGivesTheStartItems) {
    // A run of consecutive items that a freshly defaulted form saves with the same text. The runs
    // must tile items 1..250, as the ranges above do.
    struct Run {
        int first, last;
        const char* text;
    };
    const Run runs[] = {
        {1, 12, "0"},
        {13, 13, "001.00"},
        {14, 24, "000.00"},
        {25, 25, "2階建"},
        {26, 26, "平屋"},
        {27, 28, "専用住宅（地上階ガレージなし）"},
        {29, 30, "木造と一体の地下室がある"},
        {31, 32, "火打5m2+杉板12x180根太転ばし@500N50@150"},
        {33, 36, "火打5m2+矩勾配杉板9x180垂木転ばし@500N50@150"},
        {37, 38, "30x90片、ﾀｽｷ筋カイ端部接合略式"},
        {39, 42, "カスガイ、釘打"},
        {43, 44, "軽い建物（屋根ｽﾚｰﾄ等外装モルタル内装ﾎﾞｰﾄﾞ）"},
        {45, 46, "鉄筋コンクリート布・ベタ・杭基礎"},
        {47, 47, "0"},
        {48, 48, "平坦な一般地"},
        {49, 50, "先行破壊の可能性が高い"},
        {51, 52, "基礎の破損により大きな被害を招きやすい"},
        {53, 54, "屋根・床面が損傷する可能性が高い"},
        {55, 56, "横架材の接合部が外れやすいと思われる"},
        {57, 58, "棟瓦・平瓦の留め付けが不安である"},
        {59, 130, "0"},
        {131, 131, "一般地"},
        {132, 132, "Z=1.0"},
        {133, 133, "2"},
        {134, 137, "000.0"},
        {138, 138, "0"},
        {139, 140, "6.4"},
        {141, 142, "5.4"},
        {143, 146, "2.5"},
        {147, 148, "0.3"},
        {149, 150, "2.0"},
        {151, 152, "0.3"},
        {153, 154, "2.0"},
        {155, 156, "0.3"},
        {157, 157, "1種"},
        {158, 177, "000.0"},
        {178, 213, "0"},
        {214, 214, "1"},
        {215, 215, "2"},
        {216, 218, "1"},
        {219, 219, "2"},
        {220, 220, "1"},
        {221, 250, "0"},
    };
    // Each item is prefilled with "stale", so any item `ItemsFromForm` fails to write shows up as
    // a mismatch.
    for (int k = 1; k <= 250; ++k) p.GeneralItems[At(k)] = "stale";
    ItemsFromForm(f, p);
    int next = 1;
    for (const Run& r : runs) {
        ASSERT_EQ(r.first, next);
        for (int k = r.first; k <= r.last; ++k) EXPECT_EQ(p.GeneralItems[At(k)], r.text) << "item " << k;
        next = r.last + 1;
    }
    EXPECT_EQ(next, 251);
}

// ---------------------------------------------------------------- save

TEST_F(ProjectFixture, SaveTextForms) {
    // Empty Edit1, Edit2 and Edit5 save "0", while empty Edit12 (item 14) and Edit34 (item 137)
    // save "". Edit6 goes to item 24 as typed.
    f.Edit[1] = "";
    f.Edit[2] = "";
    f.Edit[3] = "東京都";
    f.Edit[5] = "";
    f.Edit[6] = "12.5";
    f.Edit[12] = "";  // an area is stored as typed, also when empty
    f.Edit[34] = "";  // so are the user elements
    f.MemoLines = {"一行目", "", "三行目"};
    // ComboBox23 is saved by index (item 47), so typed text that matches no entry saves "-1".
    // ComboBox3 is saved by text (item 27), so free text survives.
    SetComboText(f, 23, "typed");
    SetComboText(f, 3, "自由な用途");
    // Check boxes 1..72 map to items 59..130 and 73..108 to items 178..213. A ticked box saves "1"
    // and an unticked one "0".
    f.CheckBox[1] = f.CheckBox[72] = f.CheckBox[73] = f.CheckBox[108] = true;
    // Item 133 comes from `p.StoreyCount`, not from a form control. Item 138 saves the grid's
    // selected index, here 3.
    p.StoreyCount = 1;
    SetComboIndex(f, 37, 3);
    ItemsFromForm(f, p);
    const auto& g = p.GeneralItems;
    EXPECT_EQ(g[1], "0");
    EXPECT_EQ(g[2], "0");
    EXPECT_EQ(g[3], "東京都");
    EXPECT_EQ(g[23], "0");
    EXPECT_EQ(g[24], "12.5");
    EXPECT_EQ(g[14], "");
    EXPECT_EQ(g[137], "");
    // Memo lines fill items 5..12. An empty line saves "0", and the slots after the last line are
    // padded with "0" up to eight.
    const std::vector<std::string> memo = {"一行目", "0", "三行目", "0", "0", "0", "0", "0"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g[At(5 + i)], memo[At(i)]) << 5 + i;
    EXPECT_EQ(g[47], "-1");
    EXPECT_EQ(g[27], "自由な用途");
    EXPECT_EQ(g[59], "1");
    EXPECT_EQ(g[130], "1");
    EXPECT_EQ(g[178], "1");
    EXPECT_EQ(g[213], "1");
    EXPECT_EQ(g[60], "0");
    EXPECT_EQ(g[133], "1");
    EXPECT_EQ(g[138], "3");
}

TEST_F(ProjectFixture, SaveUnitLoads) {
    // The items are preset to "prev" so the test can see which unit-load save leaves the earlier
    // item in place.
    for (int k = 214; k <= 220; ++k) p.GeneralItems[At(k)] = "prev";
    SetComboIndex(f, 57, 3);        // listed entry: its number
    SetComboTyped(f, 58, "0.8");    // typed: as typed, not formatted
    // Index 0 is the empty list entry. It is not a listed unit load, so item 216 keeps "prev"
    // instead of getting "0".
    SetComboIndex(f, 59, 0);        // empty entry: previous item kept
    ClearCombo(f, 60);              // cleared: the empty text
    SetComboTyped(f, 61, "abc");    // typed text that is not a number
    SetComboIndex(f, 62, 1);
    SetComboIndex(f, 63, 2);
    ItemsFromForm(f, p);
    const char* expected[7] = {"3", "0.8", "prev", "", "abc", "1", "2"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(p.GeneralItems[At(214 + i)], expected[i]) << 214 + i;
}

// ---------------------------------------------------------------- load

TEST_F(ProjectFixture, LoadAssignmentsInItemOrder) {
    // The load is split into a pure step, `FormAssignmentsFromItems`, that builds an ordered list,
    // and `ApplyFormAssignments`, which performs it. The memo is cleared first so that loaded
    // lines replace the old ones.
    ItemsFromForm(f, p);
    const auto a = FormAssignmentsFromItems(p.GeneralItems);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.front().kind, FormAssignment::MemoClear);
    // Positions of some assignments: each must come after the one before.
    auto find = [&a](FormAssignment::Kind kind, int number) {
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].kind == kind && a[i].number == number) return static_cast<int>(i);
        return -1;
    };
    // The expected positions follow item order, not control numbers. Edit25 (item 22) comes before
    // Edit5 (item 23). `SetStoreyCount` (item 133) falls between ComboText36 and EditText31.
    // `SetGridModule` directly follows ComboIndex37 (item 138).
    const int order[] = {
        find(FormAssignment::EditText, 1),   find(FormAssignment::EditText, 4),
        find(FormAssignment::EditText, 11),  find(FormAssignment::EditText, 25),
        find(FormAssignment::EditText, 5),   find(FormAssignment::ComboText, 1),
        find(FormAssignment::ComboIndex, 23), find(FormAssignment::ComboText, 24),
        find(FormAssignment::CheckTick, 1),  find(FormAssignment::CheckTick, 72),
        find(FormAssignment::ComboText, 36), find(FormAssignment::SetStoreyCount, 0),
        find(FormAssignment::EditText, 31),  find(FormAssignment::ComboIndex, 37),
        find(FormAssignment::SetGridModule, 0), find(FormAssignment::ComboText, 38),
        find(FormAssignment::EditText, 35),  find(FormAssignment::CheckTick, 73),
        find(FormAssignment::ComboIndex, 57), find(FormAssignment::ComboIndex, 63),
    };
    for (size_t i = 0; i < std::size(order); ++i) {
        // A -1 from `find` means the assignment is missing. Strictly increasing positions prove
        // the order.
        EXPECT_GE(order[i], 0) << i;
        if (i > 0) {
            EXPECT_GT(order[i], order[i - 1]) << i;
        }
    }
}

TEST_F(ProjectFixture, LoadTextForms) {
    ItemsFromForm(f, p);
    auto items = p.GeneralItems;
    items[1] = "0";
    // Area items 13 and 24 load "0" as "000.00" into Edit11 and Edit6. User strength "0" becomes
    // "00.0" in Edit31 and Edit53, while stiffness "0" stays "0" in Edit32 and Edit54.
    items[13] = "0";         // area "0" -> "000.00"
    items[24] = "0";         // removed area too
    items[134] = "0";        // U-1 strength "0" -> "00.0"
    items[135] = "0";        // U-1 stiffness stays "0"
    items[176] = "0";        // U-12 strength
    items[177] = "0";        // U-12 stiffness
    items[158] = "12.5";
    // Memo items "a", "0", "b" become the lines {"a", "b"}: "0" items are dropped, and the initial
    // `MemoClear` removes "old".
    items[5] = "a";
    items[6] = "0";          // dropped
    items[7] = "b";
    items[59] = "1";
    items[60] = "2";         // anything but "1" clears
    items[27] = "自由な用途";
    items[133] = "1";
    // Grid item "2" selects "@985" and sets `GridModule` to 985. The storey count item 133 writes
    // `p.StoreyCount` directly.
    items[138] = "2";
    // Unit-load items are positions in their lists. "3" is a listed roof entry, but the walls list
    // only 1..2, so "3" loads as typed text. "", "0" and other text load as typed with no
    // selection.
    items[214] = "3";        // listed
    items[215] = "3";        // walls list 1..2 only: typed
    items[216] = "";         // typed empty text, not the empty entry
    items[217] = "0";        // typed 0
    items[218] = "0.80";     // typed number
    items[219] = "重い外壁1.00";  // a list text in the file is put in as typed
    items[220] = "2";
    // `CheckBox[60]` is set before the load. Item 118 (CheckBox60) is "0" in the saved items, so
    // the load clears it.
    GeneralItemsForm g = DefaultGeneralItemsForm();
    g.MemoLines = {"old"};
    g.CheckBox[60] = true;
    ApplyFormAssignments(FormAssignmentsFromItems(items), g, p);
    EXPECT_EQ(g.Edit[11], "000.00");
    EXPECT_EQ(g.Edit[6], "000.00");
    EXPECT_EQ(g.Edit[31], "00.0");
    EXPECT_EQ(g.Edit[32], "0");
    EXPECT_EQ(g.Edit[53], "00.0");
    EXPECT_EQ(g.Edit[54], "0");
    EXPECT_EQ(g.Edit[35], "12.5");
    EXPECT_EQ(g.MemoLines, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(g.CheckBox[1]);
    EXPECT_FALSE(g.CheckBox[2]);
    EXPECT_EQ(g.ComboBox[3], (ComboValue{"自由な用途", -1}));
    EXPECT_EQ(p.StoreyCount, 1);
    EXPECT_EQ(g.ComboBox[37], (ComboValue{"@985", 2}));
    EXPECT_EQ(p.GridModule, 985);
    EXPECT_EQ(g.ComboBox[57], (ComboValue{"非常に重い屋根1.50", 3}));
    EXPECT_EQ(g.ComboBox[58], (ComboValue{"3", -1}));
    EXPECT_EQ(g.ComboBox[59], (ComboValue{"", -1}));
    EXPECT_EQ(g.ComboBox[60], (ComboValue{"0", -1}));
    EXPECT_EQ(g.ComboBox[61], (ComboValue{"0.80", -1}));
    EXPECT_EQ(g.ComboBox[62], (ComboValue{"重い外壁1.00", -1}));
    EXPECT_EQ(g.ComboBox[63], (ComboValue{"重い内壁0.95", 2}));
}

TEST_F(ProjectFixture, LoadGroundAndGridSelections) {
    struct Case {
        const char* ground;  // item 47
        int groundIndex;     // ComboBox23 after the load, from "悪い" selected before
        const char* grid;    // item 138
        int gridIndex;
        int module;          // GridModule after the load, from 940 before
    };
    // Ground item 47 changes the selection only for "0", "2" and, in the cases listed here, leaves
    // index 1 otherwise. Grid item 138 follows " 2" (leading space accepted), but "4" and "-1"
    // clear the selection. The module follows the grid index: 0 -> 910, 1 -> 940, 2 -> 985, 3 ->
    // 1000. With no selection, the earlier 940 stays.
    const Case cases[] = {
        {"0", 0, "0", 0, 910},   {"2", 2, "3", 3, 1000}, {"-1", 1, "1", 1, 940},
        {"3", 1, "4", -1, 940},  {"1.0", 1, "-1", -1, 940}, {"", 1, " 2", 2, 985},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ground) + " / " + c.grid);
        ItemsFromForm(f, p);
        auto items = p.GeneralItems;
        items[47] = c.ground;
        items[138] = c.grid;
        GeneralItemsForm g = DefaultGeneralItemsForm();
        SetComboIndex(g, 23, 1);
        SetComboIndex(g, 37, 1);
        // `GridModule` is set to 940 before each load so that the cases which do not set a module
        // can be told apart from the ones that do.
        p.GridModule = 940;
        ApplyFormAssignments(FormAssignmentsFromItems(items), g, p);
        EXPECT_EQ(g.ComboBox[23].index, c.groundIndex);
        EXPECT_EQ(g.ComboBox[37].index, c.gridIndex);
        EXPECT_EQ(p.GridModule, c.module);
    }
}

// Items 133 and 138 must be plain integers. "1a", "" and "2.0" make `FormAssignmentsFromItems`
// throw `ConvertError` while it builds the list, so nothing reaches the form or project.
TEST_F(ProjectFixture, LoadStopsBeforeAnythingWhenStoreyCountOrGridIsNotAnInteger) {
    for (int item : {133, 138}) {
        for (const char* bad : {"1a", "", "2.0"}) {
            ItemsFromForm(f, p);
            auto items = p.GeneralItems;
            items[item] = bad;
            try {
                FormAssignmentsFromItems(items);
                ADD_FAILURE() << "item " << item << " '" << bad << "' was accepted";
            } catch (const ConvertError& e) {
                // The message wraps the rejected text in two single quotes on each side.
                EXPECT_EQ(std::string(e.what()), std::string("''") + bad + "'' は整数ではありません");
            }
        }
    }
}

// Saving after a load gives the items back, apart from the documented
// changes: area "0" -> "000.00", U-strength "0" -> "00.0", memo "0" between
// lines dropped.
TEST_F(ProjectFixture, LoadThenSaveRoundTrip) {
    // The source form covers every save path: free and typed combo texts, index-saved boxes (23,
    // 37), marks in both check-box halves, and each unit-load save case (listed, typed, cleared,
    // typed "0").
    GeneralItemsForm src = DefaultGeneralItemsForm();
    src.Edit[1] = "2";
    src.Edit[2] = "山田邸";
    src.Edit[3] = "";
    src.Edit[14] = "98.5";
    src.Edit[22] = "x";
    src.Edit[33] = "7.5";
    src.Edit[36] = "";
    src.MemoLines = {"一", "二", "三"};
    SetComboText(src, 2, "平屋");
    SetComboText(src, 19, "自由");
    SetComboIndex(src, 23, 2);
    SetComboText(src, 35, "2.0m");
    SetComboIndex(src, 37, 3);
    SetComboText(src, 45, " ");
    SetComboText(src, 56, "3種");
    for (int n : {1, 4, 37, 45, 70, 72, 73, 100, 108}) src.CheckBox[At(n)] = true;
    SetComboIndex(src, 57, 2);
    SetComboTyped(src, 58, "0.75");
    ClearCombo(src, 59);
    SetComboTyped(src, 60, "0");
    SetComboIndex(src, 61, 3);
    SetComboIndex(src, 62, 1);
    SetComboIndex(src, 63, 2);
    p.StoreyCount = 1;
    ItemsFromForm(src, p);
    const auto saved = p.GeneralItems;

    // Storey count and module are set away from the saved values, so the load visibly restores 1,
    // and 1000 from grid index 3.
    p.StoreyCount = 2;
    p.GridModule = 910;
    GeneralItemsForm loaded = DefaultGeneralItemsForm();
    ApplyFormAssignments(FormAssignmentsFromItems(saved), loaded, p);
    EXPECT_EQ(p.StoreyCount, 1);
    EXPECT_EQ(p.GridModule, 1000);
    EXPECT_EQ(loaded.MemoLines, src.MemoLines);
    EXPECT_EQ(loaded.ComboBox, src.ComboBox);
    EXPECT_EQ(loaded.CheckBox, src.CheckBox);
    ItemsFromForm(loaded, p);
    // Saving the loaded form must reproduce every item, which shows that load and save are inverse
    // for these values.
    for (int k = 1; k <= 250; ++k) EXPECT_EQ(p.GeneralItems[At(k)], saved[At(k)]) << "item " << k;

    // The documented changes.
    auto items = saved;
    // Items 15 (Edit13), 136 (U-2 strength, Edit33) and 137 (U-2 stiffness, Edit34) are set to "0"
    // to hit the reformatting rules. The memo "一", "0", "三" collapses to two lines, so the "0"
    // moves to item 7.
    items[15] = "0";
    items[136] = "0";
    items[137] = "0";
    items[5] = "一";
    items[6] = "0";
    items[7] = "三";
    GeneralItemsForm again = DefaultGeneralItemsForm();
    ApplyFormAssignments(FormAssignmentsFromItems(items), again, p);
    ItemsFromForm(again, p);
    EXPECT_EQ(p.GeneralItems[15], "000.00");
    EXPECT_EQ(p.GeneralItems[136], "00.0");
    EXPECT_EQ(p.GeneralItems[137], "0");
    EXPECT_EQ(p.GeneralItems[5], "一");
    EXPECT_EQ(p.GeneralItems[6], "三");
    EXPECT_EQ(p.GeneralItems[7], "0");
}

// ---------------------------------------------------------------- handlers

TEST(Handlers, FloorAreaMessages) {
    struct Case {
        int edit;
        const char* text;
        const char* message;  // nullptr: none
    };
    // Edits 11 and 21 share one message, as do 12 and 22, 13 and 24, and 15 and 25. Parseable
    // text, including leading zeros and negatives, gives no message, while "", "-", "abc", "1,5"
    // and "m2" are rejected.
    const Case cases[] = {
        {11, "", "床面積の入力が正しくありません！"},
        {21, "-", "床面積の入力が正しくありません！"},
        {12, "abc", "２階の床面積が正しくありません！"},
        {22, "1,5", "２階の床面積が正しくありません！"},
        {13, "", "延床面積が正しくありません！"},
        {24, "x", "延床面積が正しくありません！"},
        {15, "", "建築面積が正しくありません！"},
        {25, "m2", "建築面積が正しくありません！"},
        {11, "001.00", nullptr},
        {25, "-3.5", nullptr},
    };
    for (const Case& c : cases) {
        const auto m = CheckFloorArea(c.edit, c.text);
        if (c.message) {
            EXPECT_EQ(m, std::optional<std::string>(c.message)) << c.edit << " '" << c.text << "'";
        } else {
            EXPECT_FALSE(m.has_value()) << c.edit;
        }
    }
}

// `CheckUserElement` writes the parsed value into the project only when the text parses. On a
// message, the earlier value stays, so `UserStrength[2]` keeps 4 after "abc".
TEST_F(ProjectFixture, UserElementCheckOnLeavingAField) {
    p.UserStrength[2] = 4;
    EXPECT_EQ(CheckUserElement(p, 33, "abc"), std::optional<std::string>("ユーザー定義耐力要素の耐力が正しくありません！"));
    EXPECT_EQ(p.UserStrength[2], 4);
    EXPECT_EQ(CheckUserElement(p, 54, ""), std::optional<std::string>("ユーザー定義耐力要素の剛性が正しくありません！"));
    EXPECT_FALSE(CheckUserElement(p, 33, "2.5").has_value());
    EXPECT_EQ(p.UserStrength[2], 2.5L);
    // Edit54 is the stiffness of element 12, so only `UserStiffness[12]` takes 1200.
    EXPECT_FALSE(CheckUserElement(p, 54, "1200").has_value());
    EXPECT_EQ(p.UserStiffness[12], 1200);
    EXPECT_EQ(p.UserStrength[12], 0);
}

TEST(Handlers, MemoKeepsEightLines) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 10; ++i) lines.push_back("line" + std::to_string(i));
    // Ten lines are cut to the first eight, with a message. A second call on eight lines changes
    // nothing and returns no message.
    EXPECT_EQ(LimitMemoLines(lines), std::optional<std::string>("補強方針の入力は8行まで！"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.back(), "line8");
    EXPECT_FALSE(LimitMemoLines(lines).has_value());
    EXPECT_EQ(lines.size(), 8u);
}

TEST(Handlers, PlanNumberColumn) {
    struct Case {
        const char* text;
        PlanColumn column;
        bool message;
    };
    // "0" selects the current column and a positive number selects the after column. "-1" parses
    // but leaves the column unchanged without a message. Non-integer, empty or full-width text
    // leaves it unchanged and returns a message.
    const Case cases[] = {{"0", PlanColumn::Current, false}, {"1", PlanColumn::After, false},
                          {"12", PlanColumn::After, false},  {"-1", PlanColumn::Unchanged, false},
                          {"1a", PlanColumn::Unchanged, true}, {"", PlanColumn::Unchanged, true},
                          {"１", PlanColumn::Unchanged, true}};
    for (const Case& c : cases) {
        const PlanNumberResult r = PlanNumberChanged(c.text);
        EXPECT_EQ(r.column, c.column) << c.text;
        EXPECT_EQ(r.message.has_value(), c.message) << c.text;
        // Whenever a message is present, it must be this exact text.
        EXPECT_EQ(r.message.value_or("半角整数を入力します"), "半角整数を入力します");
    }
}

TEST_F(ProjectFixture, UnitLoadPresets) {
    // Check boxes 37/38 are the marks of ComboBox19 and 39/40 those of ComboBox20. The expected
    // weight class is the chosen row's position plus one. A load value of 9 means untouched and -1
    // means cleared.
    struct Case {
        int storeys;
        std::vector<int> ticked;  // of CheckBox37..40
        int row1, row2;           // positions of ComboBox19, ComboBox20 (-1 typed)
        bool fromCombo;
        int weightClass;          // expected; from 0
        int loads[7];             // expected positions; -1 cleared
    };
    // The presets by row position are: 0 -> {1,2,1,1,1,2,1}, 1 -> {2,2,2,1,2,2,2}, 2 ->
    // {3,2,2,1,3,2,2}. With one storey, boxes 57..60 are cleared instead. With `fromCombo` false
    // the presets still apply, but the class stays 0.
    const Case cases[] = {
        {2, {38}, 1, 0, true, 2, {2, 2, 2, 1, 2, 2, 2}},
        {2, {37}, 0, 0, true, 1, {1, 2, 1, 1, 1, 2, 1}},
        {2, {37}, 2, 0, false, 0, {3, 2, 2, 1, 3, 2, 2}},  // a click leaves the class
        {1, {37}, 2, 0, true, 3, {-1, -1, -1, -1, 3, 2, 2}},
        {1, {40}, 2, 1, true, 2, {-1, -1, -1, -1, 2, 2, 2}},
        {1, {38}, 0, 0, true, 1, {-1, -1, -1, -1, 1, 2, 1}},
        {2, {37, 39}, 0, 2, true, 3, {3, 2, 2, 1, 3, 2, 2}},  // the second row has the last word
        // CheckBox38 is tested after CheckBox39, so its row sets the class,
        // but the presets follow the second row
        {2, {39, 38}, 2, 0, true, 3, {1, 2, 1, 1, 1, 2, 1}},
        {2, {37}, -1, 0, true, 0, {9, 9, 9, 9, 9, 9, 9}},     // typed class: no preset
        {0, {37}, 1, 0, true, 2, {9, 9, 9, 9, 9, 9, 9}},      // storey count not entered: no preset
        {2, {}, 2, 2, true, 0, {9, 9, 9, 9, 9, 9, 9}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        GeneralItemsForm g = DefaultGeneralItemsForm();
        // Every load box starts as typed "9", so a box the presets do not touch is distinguishable
        // from one that was set or cleared.
        for (int n = 57; n <= 63; ++n) SetComboTyped(g, n, "9");  // marks "untouched"
        for (int n : c.ticked) g.CheckBox[At(n)] = true;
        if (c.row1 < 0)
            SetComboTyped(g, 19, "自由");
        else
            SetComboIndex(g, 19, c.row1);
        SetComboIndex(g, 20, c.row2);
        p.StoreyCount = c.storeys;
        p.BuildingWeightClass = 0;
        ApplyUnitLoadPresets(p, g, c.fromCombo);
        EXPECT_EQ(p.BuildingWeightClass, c.weightClass);
        for (int j = 0; j < 7; ++j) {
            const ComboValue& v = g.ComboBox[At(57 + j)];
            // 9 means the box is still typed "9", a negative value means cleared to "", and
            // anything else means that list entry is selected.
            const ComboValue expected = c.loads[j] == 9  ? ComboValue{"9", -1}
                                        : c.loads[j] < 0 ? ComboValue{"", -1}
                                                         : ComboValue{test::Nth(ComboEntries(57 + j), At(c.loads[j])), c.loads[j]};
            EXPECT_EQ(v, expected) << 57 + j;
        }
    }
}

// With one storey, any selection in a second-storey load box (57..60) is cleared to "" and the
// matching message is returned. First-storey boxes, and two-storey projects, keep their selection.
TEST_F(ProjectFixture, OneStoreyGuard) {
    const char* messages[4] = {"平屋のとき2階屋根は「０」入力", "平屋のとき2階外壁は「０」入力",
                               "平屋のとき2階内壁は「０」入力", "平屋のとき2階床は「０」入力"};
    p.StoreyCount = 1;
    for (int n = 57; n <= 60; ++n) {
        SetComboIndex(f, n, 1);
        EXPECT_EQ(OneStoreyGuard(p, f, n), std::optional<std::string>(messages[n - 57]));
        EXPECT_EQ(f.ComboBox[At(n)], (ComboValue{"", -1}));
    }
    SetComboIndex(f, 61, 2);
    EXPECT_FALSE(OneStoreyGuard(p, f, 61).has_value());
    EXPECT_EQ(f.ComboBox[61].index, 2);
    p.StoreyCount = 2;
    SetComboIndex(f, 57, 2);
    EXPECT_FALSE(OneStoreyGuard(p, f, 57).has_value());
    EXPECT_EQ(f.ComboBox[57].index, 2);
}

}  // namespace
}  // namespace rk
