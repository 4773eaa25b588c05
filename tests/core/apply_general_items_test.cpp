// Applying the general items: items written from the window value, model
// values derived from it, and the messages for texts that are not numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/general_items.h"
#include "core/text/numtext.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::At;

// These are the whole entry texts of the weight combos; a shortened text such as "重い建物" matches
// none of them.
const char* const kLight = "軽い建物（屋根ｽﾚｰﾄ等外装モルタル内装ﾎﾞｰﾄﾞ）";
const char* const kHeavy = "重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）";
const char* const kVeryHeavy = "非常に重い建物（土葺瓦等外装内装土塗壁）";

// Each test starts from a cleared project with the general-item defaults and the default window
// value; Run applies that value and appends any messages.
struct Apply : ::testing::Test {
    // The project is kept on the heap, as TheProject keeps it, since Project is large.
    std::unique_ptr<Project> owner = std::make_unique<Project>();
    Project& p = *owner;
    GeneralItemsForm f = DefaultGeneralItemsForm();
    std::vector<std::string> messages;
    void SetUp() override {
        ClearProjectData(p);
        SetGeneralItemDefaults(p);
    }
    void Run() { ApplyGeneralItems(p, f, messages); }
    void Tick(std::initializer_list<int> boxes) {
        for (int n : boxes) f.CheckBox[At(n)] = true;
    }
};

// ---------------------------------------------------------------- items

TEST_F(Apply, ItemTextForms) {
    // Every item starts as "stale", so any item the run does not write would show up here; items
    // 221 to 250 must all become "0".
    for (int k = 1; k <= 250; ++k) p.GeneralItems[At(k)] = "stale";
    f.Edit[1] = "";
    f.Edit[2] = "";
    f.Edit[4] = "山田";
    f.Edit[5] = "";
    f.Edit[6] = "3.5";
    f.Edit[12] = "";  // areas as typed, also empty
    f.Edit[21] = "abc";
    f.MemoLines = {"一", "", "三"};
    SetComboIndex(f, 23, 2);
    SetComboText(f, 24, "崖地");
    f.CheckBox[72] = f.CheckBox[73] = f.CheckBox[108] = true;
    SetComboText(f, 35, "2.0m");
    SetComboText(f, 56, "3種");
    Run();
    const auto& g = p.GeneralItems;
    // The test expects an empty Edit1 to give "-1", and in the second run "3" to come out as
    // typed.
    EXPECT_EQ(g[1], "-1");
    EXPECT_EQ(g[2], "0");
    EXPECT_EQ(g[3], "0");
    EXPECT_EQ(g[4], "山田");
    const std::vector<std::string> memo = {"一", "", "三", "0", "0", "0", "0", "0"};
    // Three memo lines fill items 5 to 7, and the five missing lines of the eight come out as "0"
    // in items 8 to 12.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g[At(5 + i)], memo[At(i)]) << 5 + i;
    EXPECT_EQ(g[13], "001.00");
    EXPECT_EQ(g[14], "");
    EXPECT_EQ(g[18], "abc");
    EXPECT_EQ(g[23], "0");
    EXPECT_EQ(g[24], "3.5");
    EXPECT_EQ(g[25], "2階建");
    EXPECT_EQ(g[47], "2");
    EXPECT_EQ(g[48], "崖地");
    EXPECT_EQ(g[59], "0");
    EXPECT_EQ(g[130], "1");
    EXPECT_EQ(g[131], "2.0m");
    EXPECT_EQ(g[132], "Z=1.0");
    EXPECT_EQ(g[133], "2");
    EXPECT_EQ(g[134], "000.0");
    EXPECT_EQ(g[138], "0");
    EXPECT_EQ(g[139], "6.4");
    EXPECT_EQ(g[157], "3種");
    EXPECT_EQ(g[177], "000.0");
    EXPECT_EQ(g[178], "1");
    EXPECT_EQ(g[179], "0");
    EXPECT_EQ(g[213], "1");
    for (int k = 221; k <= 250; ++k) EXPECT_EQ(g[At(k)], "0") << k;
    EXPECT_TRUE(messages.empty());

    // Typed text in ComboBox23 has no list position, so item 47 changes from "2" to "-1".
    f.Edit[1] = "3";
    SetComboTyped(f, 23, "");
    Run();
    EXPECT_EQ(g[1], "3");
    EXPECT_EQ(g[47], "-1");
}

TEST_F(Apply, MemoOfMoreThanEightLinesLeavesItsItems) {
    f.MemoLines = {"a", "b"};
    Run();
    // Nine lines leave items 5 to 12 at the previous run's "a", "b" and zeros. With the ninth line
    // removed, all eight are written and item 12 becomes "8".
    f.MemoLines = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    Run();
    EXPECT_EQ(p.GeneralItems[5], "a");
    EXPECT_EQ(p.GeneralItems[6], "b");
    EXPECT_EQ(p.GeneralItems[12], "0");
    f.MemoLines.pop_back();
    Run();
    EXPECT_EQ(p.GeneralItems[12], "8");
}

// The storey count goes into item 133 before the new one is derived.
TEST_F(Apply, StoreyCountReachesItem133OnTheNextRun) {
    Tick({1});
    SetComboText(f, 1, "平屋");
    Run();
    // Item 133 still holds the count from before this run, while StoreyCount already becomes 1;
    // the second run writes "1".
    EXPECT_EQ(p.GeneralItems[133], "2");
    EXPECT_EQ(p.StoreyCount, 1);
    Run();
    EXPECT_EQ(p.GeneralItems[133], "1");
    // With no box ticked the count stays 0, and item 133 takes that 0.
    p.StoreyCount = 0;
    f.CheckBox[1] = false;
    Run();
    EXPECT_EQ(p.GeneralItems[133], "0");
}

// ---------------------------------------------------------------- derived values

TEST_F(Apply, StoreyCountLastMatchWins) {
    // The count starts at 2, and the last ticked box whose row is a listed entry sets it.
    // CheckBox1 and 2 read the first row, and 3 and 4 read the second. The cases show CheckBox2
    // tested after CheckBox3, and CheckBox4 after CheckBox1.
    struct Case {
        const char* row1;
        const char* row2;
        std::vector<int> ticked;  // of CheckBox1..4
        int expected;             // from 2
    };
    const Case cases[] = {
        {"2階建", "平屋", {}, 2},
        {"2階建", "平屋", {1}, 2},
        {"平屋", "2階建", {1}, 1},
        {"2階建", "平屋", {1, 4}, 1},   // 2nd row 補強後 outweighs 1st row 現況
        {"2階建", "平屋", {3}, 1},
        {"2階建", "平屋", {2, 3}, 2},   // 1st row 補強後 is tested after 2nd row 現況
        {"平屋", "2階建", {3, 4}, 2},
        {"3階建", "平屋", {1}, 2},      // no entry: unchanged
        {"平屋", "x", {1, 4}, 1},       // a later row that matches no entry does not count
        {"平屋 ", "2階建 ", {1, 2, 3, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row1) + " / " + c.row2);
        // SetUp runs again so that every case starts from the same cleared project.
        SetUp();
        f = DefaultGeneralItemsForm();
        SetComboText(f, 1, c.row1);
        SetComboText(f, 2, c.row2);
        for (int n : c.ticked) f.CheckBox[At(n)] = true;
        Run();
        EXPECT_EQ(p.StoreyCount, c.expected);
    }
}

TEST_F(Apply, BuildingWeightClassLastMatchWins) {
    // Light, heavy and very heavy give classes 1, 2 and 3, starting from 0. CheckBox37 and 38 read
    // the first row, and 39 and 40 the second. CheckBox38 is tested after 39, and 40 after 37.
    struct Case {
        const char* row1;
        const char* row2;
        std::vector<int> ticked;  // of CheckBox37..40
        int expected;             // from 0
    };
    const Case cases[] = {
        {kHeavy, kVeryHeavy, {}, 0},
        {kLight, kVeryHeavy, {37}, 1},
        {kHeavy, kLight, {38}, 2},
        {kHeavy, kVeryHeavy, {37, 39}, 3},
        {kLight, kVeryHeavy, {38, 39}, 1},  // 38 is tested after 39
        {kLight, kVeryHeavy, {37, 40}, 3},
        {kHeavy, "重い建物", {37, 40}, 2},
        {"軽い", kVeryHeavy, {37}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        f = DefaultGeneralItemsForm();
        SetComboText(f, 19, c.row1);
        SetComboText(f, 20, c.row2);
        for (int n : c.ticked) f.CheckBox[At(n)] = true;
        Run();
        EXPECT_EQ(p.BuildingWeightClass, c.expected) << c.row1 << " / " << c.row2;
    }
}

TEST_F(Apply, GridModuleByPosition) {
    const struct {
        int index;
        int module;
        const char* item;
    } cases[] = {{0, 910, "0"}, {1, 940, "1"}, {2, 985, "2"}, {3, 1000, "3"}, {-1, 777, "-1"}};
    for (const auto& c : cases) {
        p.GridModule = 777;
        if (c.index < 0)
            SetComboTyped(f, 37, "@985");  // typed: no position
        else
            SetComboIndex(f, 37, c.index);
        Run();
        EXPECT_EQ(p.GridModule, c.module) << c.index;
        EXPECT_EQ(p.GeneralItems[138], c.item) << c.index;
    }
}

TEST_F(Apply, GroundFactorAndSoilClass) {
    struct Case {
        bool now, after;     // CheckBox45, CheckBox46
        int ground, soil;    // positions of ComboBox23, ComboBox56 (-1 typed)
        Real cg;             // from 2.0
        int soilClass;       // from 0
    };
    // With CheckBox45 or 46 ticked, ComboBox23 positions 0 and 1 give Cg 1.0 and position 2 gives
    // 1.5. In these cases, ComboBox56 positions 0 to 2 give soil classes 1 to 3. No ticked box, or
    // a typed text, leaves the value as it was.
    const Case cases[] = {
        {false, true, 1, 0, 1.0L, 1},  {false, true, 2, 1, 1.5L, 2},  {true, false, 0, 2, 1.0L, 3},
        {true, true, 2, 2, 1.5L, 3},   {false, false, 2, 2, 2.0L, 0}, {true, false, -1, 3, 2.0L, 0},
        {true, false, 2, -1, 1.5L, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ground) + "/" + std::to_string(c.soil));
        p.GroundFactorCg = 2.0L;
        p.SoilClass = 0;
        f.CheckBox[45] = c.now;
        f.CheckBox[46] = c.after;
        if (c.ground < 0)
            SetComboTyped(f, 23, "普通");
        else
            SetComboIndex(f, 23, c.ground);
        if (c.soil < 0)
            SetComboTyped(f, 56, "2");
        else
            SetComboIndex(f, 56, c.soil);
        Run();
        EXPECT_EQ(p.GroundFactorCg, c.cg);
        EXPECT_EQ(p.SoilClass, c.soilClass);
    }
}

TEST_F(Apply, SnowDepthAndLoad) {
    struct Case {
        const char* text;
        int box;       // 69, 70, or 0 for none
        Real load;     // from 9
        int depthCm;   // from 999
    };
    // Depths 1.0m to 1.9m give their centimetres and a listed load; 1.5m, for example, gives 150
    // cm and 0.39. "一般地" gives 0 and 0. Without CheckBox69 or 70, or for "2.0m" or "1.9", both
    // values stay as they were.
    const Case cases[] = {
        {"一般地", 69, 0, 0},       {"1.0m", 69, 0.26L, 100}, {"1.1m", 70, 0.29L, 110}, {"1.2m", 69, 0.31L, 120},
        {"1.3m", 69, 0.34L, 130},   {"1.4m", 69, 0.36L, 140}, {"1.5m", 70, 0.39L, 150}, {"1.6m", 69, 0.42L, 160},
        {"1.7m", 69, 0.44L, 170},   {"1.8m", 69, 0.47L, 180}, {"1.9m", 69, 0.49L, 190},
        {"1.9m", 0, 9, 999},        // no box ticked: unchanged
        {"2.0m", 69, 9, 999},       // typed depth: unchanged
        {"1.9", 70, 9, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        p.SnowLoadWs = 9;
        p.SnowDepthCm = 999;
        f.CheckBox[69] = c.box == 69;
        f.CheckBox[70] = c.box == 70;
        SetComboText(f, 35, c.text);
        Run();
        EXPECT_EQ(p.SnowLoadWs, c.load);
        EXPECT_EQ(p.SnowDepthCm, c.depthCm);
    }
}

TEST_F(Apply, ZoneFactor) {
    struct Case {
        const char* text;
        int box;  // 71, 72, or 0
        Real z;   // from 0.5
    };
    // Only "Z=" texts with CheckBox71 or 72 ticked set Z; a bare "0.8", a blank or no ticked box
    // leaves Z at 0.5.
    const Case cases[] = {{"Z=1.0", 71, 1.0L}, {"Z=0.9", 72, 0.9L}, {"Z=0.8", 71, 0.8L}, {"Z=0.7", 72, 0.7L},
                          {" ", 71, 0.5L},     {"0.8", 71, 0.5L},   {"Z=0.8", 0, 0.5L}};
    for (const Case& c : cases) {
        p.ZoneFactorZ = 0.5L;
        f.CheckBox[71] = c.box == 71;
        f.CheckBox[72] = c.box == 72;
        SetComboText(f, 36, c.text);
        Run();
        EXPECT_EQ(p.ZoneFactorZ, c.z) << "'" << c.text << "' box " << c.box;
    }
}

// Each of the nine quantities comes from its own pair of rows: 現況 boxes
// feed the Now value, 補強後 boxes the After value, the second row last.
TEST_F(Apply, HeightsSlopesAndEaves) {
    struct Quantity {
        const char* label;
        // The member pointers let one loop set and check the same quantity in both Now and After.
        Real HeightValues::*value;
    };
    const Quantity q[9] = {
        {"最高の高さ", &HeightValues::MaxHeight},          {"軒高", &HeightValues::EavesHeight},
        {"2F階高", &HeightValues::StoreyHeight2F},         {"1F階高", &HeightValues::StoreyHeight1F},
        {"1F床高", &HeightValues::FloorHeight1F},          {"2階妻壁勾配", &HeightValues::GableSlope2F},
        {"2階屋根軒の出", &HeightValues::EavesOverhang2F}, {"１階妻壁勾配", &HeightValues::GableSlope1F},
        {"１階屋根軒の出", &HeightValues::EavesOverhang1F},
    };
    struct Case {
        int quantity;
        const char* row1;
        const char* row2;
        std::vector<int> ticked;  // 0 1st 現況, 1 1st 補強後, 2 2nd 現況, 3 2nd 補強後
        Real now, after;          // from 99
        bool message;
    };
    const Case cases[] = {
        {0, "7.0", "7.4", {0, 2}, 7.4L, 99, false},
        {0, "7.0", "7.4", {0}, 7.0L, 99, false},
        {0, "7.0", "7.4", {1, 3}, 99, 7.4L, false},
        {0, "7.0", "7.4", {0, 3}, 7.0L, 7.4L, false},
        {0, "7.0", "7.4", {}, 99, 99, false},
        {1, "5.9", "6.3", {1, 2}, 6.3L, 5.9L, false},
        {2, "2.5", "3.5", {0, 1}, 2.5L, 2.5L, false},
        {3, "2.8", " ", {0, 2}, 2.8L, 99, true},   // blank entry of ComboBox45
        {4, " ", "0.6", {0, 1}, 99, 99, true},     // blank entry of ComboBox46, both boxes: one message
        {4, " ", "0.6", {0, 3}, 99, 0.6L, true},
        {5, "10.0", "4.5", {0}, 10.0L, 99, false},
        {6, "0.9", "0.45", {3}, 99, 0.45L, false},  // typed number
        {7, "3.5", "abc", {2, 3}, 99, 99, true},
        {8, "0.3", " ", {0, 1}, 0.3L, 0.3L, false},  // the blank row is not ticked
        {8, "", "0.5", {1, 2}, 0.5L, 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(q[c.quantity].label) + " " + c.row1 + " / " + c.row2);
        SetUp();
        f = DefaultGeneralItemsForm();
        messages.clear();
        // All nine quantities start at 99, so any quantity the case does not target must stay at
        // 99.
        for (int i = 0; i < 9; ++i) p.Now.*q[i].value = p.After.*q[i].value = 99;
        // Quantity q reads ComboBox 38 + 2q and 39 + 2q, and boxes 73 + 4q to 76 + 4q. For 1F階高,
        // where q = 3, that means ComboBox44 and 45 and CheckBox85 to 88.
        SetComboText(f, 38 + 2 * c.quantity, c.row1);
        SetComboText(f, 39 + 2 * c.quantity, c.row2);
        for (int t : c.ticked) f.CheckBox[At(73 + 4 * c.quantity + t)] = true;
        Run();
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(p.Now.*q[i].value, i == c.quantity ? c.now : 99) << q[i].label;
            EXPECT_EQ(p.After.*q[i].value, i == c.quantity ? c.after : 99) << q[i].label;
        }
        // A quantity gives at most one message however many of its ticked boxes read a bad row, as
        // the cases with two ticks on a bad row show.
        if (c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{std::string(q[c.quantity].label) + "の数値が正しくありません！"});
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

// A row that is not a number does not stop the rows after it.
TEST_F(Apply, BadHeightRowDoesNotStopTheRest) {
    // The ticks cover MaxHeight, both rows of 1F階高 and the first storey's eaves. The two bad rows
    // give one message and leave that value at 0.
    Tick({73, 85, 87, 105});
    SetComboText(f, 38, "7.2");
    SetComboText(f, 44, "1..2");
    SetComboText(f, 45, " ");
    SetComboText(f, 54, "0.8");
    Run();
    EXPECT_EQ(p.Now.MaxHeight, 7.2L);
    EXPECT_EQ(p.Now.StoreyHeight1F, 0);
    EXPECT_EQ(p.Now.EavesOverhang1F, 0.8L);
    EXPECT_EQ(messages, std::vector<std::string>{"1F階高の数値が正しくありません！"});
}

TEST_F(Apply, UnitLoadsOfTwoStoreys) {
    for (int k = 214; k <= 220; ++k) p.GeneralItems[At(k)] = "prev";
    // Items 214 to 220 come from ComboBox57 to 63. A list position goes in as its number, and
    // typed numbers get two decimals, so "0.595" becomes "0.60". The empty entry keeps the item
    // and gives no message.
    SetComboIndex(f, 57, 3);       // listed: its number
    SetComboTyped(f, 58, "0.8");   // typed: formatted
    SetComboTyped(f, 59, "abc");   // not a number: message, item kept
    SetComboIndex(f, 60, 0);       // the empty entry: item kept
    SetComboTyped(f, 61, "0.595");
    ClearCombo(f, 62);             // cleared: the empty text is not a number
    SetComboIndex(f, 63, 2);
    Run();
    const char* expected[7] = {"3", "0.80", "prev", "prev", "0.60", "prev", "2"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(p.GeneralItems[At(214 + i)], expected[i]) << 214 + i;
    EXPECT_EQ(messages, (std::vector<std::string>{"2階内壁荷重の数値が正しくありません！",
                                                  "1階外壁荷重の数値が正しくありません！"}));
}

TEST_F(Apply, UnitLoadsBySecondStoreyCount) {
    struct Case {
        int storeys;
        bool secondStorey, firstStorey;  // are 214..217 and 218..220 written
    };
    // StoreyCount 2 writes both groups, 1 writes only the first storey's items 218 to 220, and 0
    // or 3 writes neither. With 57 and 61 listed, the typed "x" gives three second-storey messages
    // and two first-storey messages.
    const Case cases[] = {{2, true, true}, {1, false, true}, {0, false, false}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeys);
        for (int k = 214; k <= 220; ++k) p.GeneralItems[At(k)] = "prev";
        for (int n = 57; n <= 63; ++n) SetComboTyped(f, n, "x");  // each would give a message
        SetComboIndex(f, 57, 2);
        SetComboIndex(f, 61, 2);
        p.StoreyCount = c.storeys;
        messages.clear();
        Run();
        EXPECT_EQ(p.GeneralItems[214], c.secondStorey ? "2" : "prev");
        EXPECT_EQ(p.GeneralItems[218], c.firstStorey ? "2" : "prev");
        EXPECT_EQ(messages.size(), (c.secondStorey ? 3u : 0u) + (c.firstStorey ? 2u : 0u));
    }
}

TEST_F(Apply, UserDefinedElements) {
    struct Case {
        int edit;
        const char* text;
        int item;
        bool strength;
        int element;
        const char* message;  // nullptr: the value is taken
    };
    // In these cases, edits 31 to 34 write items 134 to 137 and edits 35 to 54 write items 158 to
    // 177. Odd edits set the strength and even edits the stiffness of element (edit − 29) / 2 in
    // integer division, so edit 34 sets element 2.
    const Case cases[] = {
        {31, "12.5", 134, true, 1, nullptr},
        {31, "abc", 134, true, 1, "ユーザー入力の耐力が正しくありません！"},
        {32, "", 135, false, 1, "ユーザー入力の剛性が正しくありません！"},
        {34, "1500", 137, false, 2, nullptr},
        {35, "7.8", 158, true, 3, nullptr},
        {36, "x1", 159, false, 3, "ユーザー入力の剛性が正しくありません！"},
        {53, "-2.5", 176, true, 12, nullptr},
        {54, "980.5", 177, false, 12, nullptr},
        {54, "1,000", 177, false, 12, "ユーザー入力の剛性が正しくありません！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Edit" + std::to_string(c.edit) + " '" + c.text + "'");
        f = DefaultGeneralItemsForm();
        messages.clear();
        for (int k = 1; k <= 12; ++k) p.UserStrength[At(k)] = p.UserStiffness[At(k)] = 42;
        f.Edit[At(c.edit)] = c.text;
        Run();
        // The item always takes the text as typed, even when the text is not a number.
        EXPECT_EQ(p.GeneralItems[At(c.item)], c.text);
        Real& v = (c.strength ? p.UserStrength : p.UserStiffness)[At(c.element)];
        if (c.message) {
            EXPECT_EQ(v, 42);
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
        } else {
            EXPECT_EQ(v, StrToFloat(c.text));
            EXPECT_TRUE(messages.empty());
        }
        // every other element takes the default "000.0"
        EXPECT_EQ((c.strength ? p.UserStiffness : p.UserStrength)[At(c.element)], 0);
    }
}

// All messages of one run, in the order the window shows them.
TEST_F(Apply, MessagesInOrder) {
    // Messages come first for the user elements in edit order, then for the unit loads, then for
    // the heights by quantity.
    f.Edit[31] = "a";
    f.Edit[34] = "b";
    f.Edit[35] = "c";
    f.Edit[54] = "d";
    SetComboTyped(f, 57, "e");
    SetComboTyped(f, 60, "f");
    SetComboTyped(f, 61, "g");
    SetComboTyped(f, 63, "h");
    Tick({73, 89, 108});
    SetComboText(f, 38, "i");
    SetComboText(f, 46, " ");
    SetComboText(f, 55, " ");
    Run();
    const std::vector<std::string> expected = {
        "ユーザー入力の耐力が正しくありません！", "ユーザー入力の剛性が正しくありません！",
        "ユーザー入力の耐力が正しくありません！", "ユーザー入力の剛性が正しくありません！",
        "2階屋根荷重の数値が正しくありません！",  "2階床荷重の数値が正しくありません！",
        "1階屋根荷重の数値が正しくありません！",  "1階内壁荷重の数値が正しくありません！",
        "最高の高さの数値が正しくありません！",   "1F床高の数値が正しくありません！",
        "１階屋根軒の出の数値が正しくありません！",
    };
    EXPECT_EQ(messages, expected);
}

// Right after New nothing is ticked: only the grid module and the items change.
TEST_F(Apply, StartValuesDeriveNothingElse) {
    // SoilClass is set first to show that the default form leaves it alone.
    p.SoilClass = 2;
    Run();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(p.StoreyCount, 2);
    EXPECT_EQ(p.BuildingWeightClass, 0);
    // 910 is the module of grid-module position 0.
    EXPECT_EQ(p.GridModule, 910);
    EXPECT_EQ(p.GroundFactorCg, 1.0L);
    EXPECT_EQ(p.SoilClass, 2);
    EXPECT_EQ(p.SnowLoadWs, 0);
    EXPECT_EQ(p.ZoneFactorZ, 1.0L);
    EXPECT_EQ(p.Now.MaxHeight, 0);
    EXPECT_EQ(p.UserStrength[1], 0);  // "000.0"
}

}  // namespace
}  // namespace rk
