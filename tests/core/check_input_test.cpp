// The input check: which input it reports, with which text, in which order,
// starting from a complete project that it passes.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/check_input.h"
#include "core/text/numtext.h"
#include "test_helpers.h"

namespace rk {
namespace {

using Lines = std::vector<std::string>;
using test::At;
using test::GX;
using test::GY;

// The general-items window with everything the check asks for: the start
// values, the first building-specification row and the first row of every
// height, slope and eaves item ticked as current state.
GeneralItemsForm CompleteForm() {
    GeneralItemsForm f = DefaultGeneralItemsForm();
    // Box 37 is one of the four building-specification marks. The case "any one of the four marks
    // is enough" shows that box 40 can stand in for it.
    f.CheckBox[37] = true;
    // This ticks the first row of each of the nine value items, four boxes apart. q = 0 ticks
    // At(73) and q = 8 ticks At(105). The case "every value row empty and unticked" clears the
    // same nine boxes again.
    for (int q = 0; q < 9; ++q) f.CheckBox[At(73 + 4 * q)] = true;
    return f;
}

// The count is raised before the store, so registers are filled from slot 1 upward. The first call
// writes reg[1] and leaves count at 1.
void AddRect(RectRegister& reg, int i1, int j1, int i2, int j2) {
    ++reg.count;
    reg[reg.count] = TPlanRect{GX(i1), GY(j1), GX(i2), GY(j2), 1, 12, 1};
}

// A project the check passes: one element of every counted kind on each
// storey it has, wall tables empty.
void MakeComplete(Project& p, int storeys) {
    // With CalcOpenFlag at 0 the check leaves lines, flag and weights as they were (see
    // WithoutTheOpenFlagNothingIsTouched). Every complete project therefore sets it.
    p.CalcOpenFlag = 1;
    p.StoreyCount = storeys;
    p.SoilClass = 1;
    p.GridModule = 910;
    // Item 1 of "0" passes the plan-number test. The cases show that "-1" counts as not entered,
    // and that "2.5" and "-5" are reported as wrong.
    p.GeneralItems[1] = "0";
    // Any plan name other than the text "0" passes. Setting it to "0" is how the tests make the
    // plan-name line appear.
    p.GeneralItems[2] = "検査邸";
    // Only storeys below the count get elements. Reset(1) fills Storey1F alone, and Reset(0)
    // leaves every register empty.
    for (int storey = Storey1F; storey < storeys; ++storey) {
        StoreyRegisters& s = p.plan(storey);
        // One X wall on line Y0 from X0 to X4 and one Y wall on line X0 from Y0 to Y3 satisfy the
        // wall counts. The opening tests later place openings onto these two walls.
        s.Walls[DirX].count = 1;
        s.Walls[DirX][1] = TPlanSegment{GX(0), GY(0), GX(4), GY(0), 1, 1, 0};
        s.Walls[DirY].count = 1;
        s.Walls[DirY][1] = TPlanSegment{GX(0), GY(0), GX(0), GY(3), 1, 1, 0};
        // All three rectangle registers hold the same 4×3 rectangle. A rectangle alone in its
        // register needs no neighbour, so the adjacency test passes.
        AddRect(s.ReqAreaRects, 0, 0, 4, 3);
        AddRect(s.GravityRects, 0, 0, 4, 3);
        AddRect(s.FloorSpecRects, 0, 0, 4, 3);
    }
}

// The project sits on the heap because it is large, and p refers to it for the fixture's whole
// life. Reset therefore overwrites *owner in place instead of rebinding p.
struct Check : ::testing::Test {
    std::unique_ptr<Project> owner = std::make_unique<Project>();
    Project& p = *owner;
    GeneralItemsForm f = CompleteForm();
    // Every test starts from a complete two-storey project and a complete window. Tests that need
    // another storey count call Reset.
    void SetUp() override { MakeComplete(p, 2); }
    // A new complete project and window (the project is large: no
    // temporary on the stack).
    void Reset(int storeys) {
        // The new project is built on the heap and move-assigned into the existing one. This keeps
        // p valid and avoids a large temporary on the stack.
        auto fresh = std::make_unique<Project>();
        p = std::move(*fresh);
        MakeComplete(p, storeys);
        // The window is restored too, because the case tables change both the project and the
        // form.
        f = CompleteForm();
    }
    Lines Run() {
        // lines starts empty here, so the flag comparison below reflects only this run's findings.
        Lines lines;
        CheckInput(p, f, lines);
        // Each run also checks the flag rule: InputErrorFlag is 1 exactly when at least one line
        // was reported, and 0 otherwise.
        EXPECT_EQ(p.InputErrorFlag, lines.empty() ? 0 : 1);
        return lines;
    }
    // A used row of a wall table whose tests all pass.
    TWallTableRow& Row(int storey, int dir, int i, int x1, int y1, const char* kind) {
        // count only ever grows. Adding row 1 after row 2 leaves the count at 2, so rows can be
        // added in any order.
        WallTable& t = p.wallTable(storey, dir);
        t.count = std::max(t.count, i);
        // at() with At(i) is bounds-checked, so a row number outside the table throws instead of
        // writing past it.
        TWallTableRow& row = t.row.at(At(i));
        row[WallCell::X1] = IntToStr(x1);
        row[WallCell::Y1] = IntToStr(y1);
        row[WallCell::Kind] = kind;
        // Cells 30 to 35 get "1", the status every wall-table case treats as passing. Each case
        // then overwrites exactly one of them, so that cell's test is isolated.
        for (int c = 30; c <= 35; ++c) row.cell(c) = "1";
        return row;
    }
};

// ---------------------------------------------------------------- gate, flag

TEST_F(Check, CompleteProjectsOfOneAndTwoStoreysPassAndClearTheFlag) {
    for (int storeys : {1, 2}) {
        SCOPED_TRACE(storeys);
        Reset(storeys);
        // The flag is set to 1 first, so a passing run has to clear it actively rather than just
        // leave it at 0.
        p.InputErrorFlag = 1;
        EXPECT_EQ(Run(), Lines{});
        EXPECT_EQ(p.InputErrorFlag, 0);
    }
}

TEST_F(Check, WithoutTheOpenFlagNothingIsTouched) {
    // StoreyCount 0 and an empty X-wall register would each give a line if the check ran. Here the
    // output must stay untouched.
    p.StoreyCount = 0;  // would be a finding
    p.plan(Storey1F).Walls[DirX].count = 0;
    for (int flag : {0, 1}) {
        // The open flag is cleared inside the loop, so both starting flag values are tried with it
        // off.
        p.CalcOpenFlag = 0;
        p.InputErrorFlag = flag;
        Lines lines = {"前の行"};
        CheckInput(p, f, lines);
        EXPECT_EQ(lines, Lines{"前の行"});
        EXPECT_EQ(p.InputErrorFlag, flag);
        // The weight keeps the zero of a fresh project.
        // AppendsToTheLinesItIsGivenAndRefreshesWeightsAndAreas shows the same cell becomes 0.3
        // once the check runs.
        EXPECT_EQ(p.Art88UnitWeights[Art88Part::LiveBalcony][Art88Column::Value], 0);  // the weights were not refreshed
    }
}

TEST_F(Check, AppendsToTheLinesItIsGivenAndRefreshesWeightsAndAreas) {
    p.GeneralItems[2] = "0";
    // The existing line must survive: the check appends its findings after what it is given.
    Lines lines = {"前の行"};
    CheckInput(p, f, lines);
    EXPECT_EQ(lines, (Lines{"前の行", "計画名の入力がありません"}));
    EXPECT_EQ(p.InputErrorFlag, 1);
    // Weights and areas are refreshed even though a finding was reported. With GridModule 910, one
    // module square is 0.91 × 0.91 = 0.8281, and the 4×3 floor rectangle covers 12 of them.
    EXPECT_EQ(p.Art88UnitWeights[Art88Part::LiveBalcony][Art88Column::Value], 0.3L);
    // the first storey's floor
    EXPECT_NEAR(static_cast<double>(p.Art88PartAreas[Art88Part::Floor][Art88Column::Value]), 12 * 0.8281, 1e-12);
}

// ---------------------------------------------------------------- general items

TEST_F(Check, GeneralItems) {
    struct Case {
        const char* what;
        void (*change)(Project&, GeneralItemsForm&);
        Lines expected;
    };
    // Each case applies one change to a fresh complete project and window, then expects exactly
    // the listed lines in that order. An empty list means the change must pass.
    const Case cases[] = {
        {"plan number not entered", [](Project& p, GeneralItemsForm&) { p.GeneralItems[1] = "-1"; },
         {"計画回数の入力がありません"}},
        {"plan number not an integer", [](Project& p, GeneralItemsForm&) { p.GeneralItems[1] = "2.5"; },
         {"計画回数が正しくありません！"}},
        {"negative plan number other than -1", [](Project& p, GeneralItemsForm&) { p.GeneralItems[1] = "-5"; },
         {"計画回数が正しくありません！"}},
        {"reinforcement plan", [](Project& p, GeneralItemsForm&) { p.GeneralItems[1] = "3"; }, {}},
        {"plan name typed as 0", [](Project& p, GeneralItemsForm&) { p.GeneralItems[2] = "0"; },
         {"計画名の入力がありません"}},
        {"no building specification ticked", [](Project&, GeneralItemsForm& f) { f.CheckBox[37] = false; },
         {"建物仕様の入力がありません"}},
        {"any one of the four marks is enough",
         [](Project&, GeneralItemsForm& f) {
             f.CheckBox[37] = false;
             f.CheckBox[40] = true;
         },
         {}},
        {"ground, terrain, snow, zone and grid cleared",
         [](Project&, GeneralItemsForm& f) {
             // Five combo boxes are emptied together. The expected order of the five lines is the
             // order in which the check tests them.
             for (int n : {37, 36, 35, 24, 23}) ClearCombo(f, n);
         },
         {"地盤の入力がありません", "地形の入力がありません", "積雪深の入力がありません", "地震地域係数の入力がありません",
          "グリッドの入力がありません"}},
        {"a blank typed into the grid box is not empty", [](Project&, GeneralItemsForm& f) { SetComboTyped(f, 37, " "); },
         {}},
        {"both soil-class tests",
         [](Project& p, GeneralItemsForm& f) {
             // Both soil tests report the same text. One comes from SoilClass 0 and the other from
             // the text typed into box 56, so the line appears twice.
             p.SoilClass = 0;
             SetComboTyped(f, 56, "ユーザー定義の耐力要素");
         },
         {"地盤（1種2種3種）の入力がありません", "地盤（1種2種3種）の入力がありません"}},
        {"soil class 4", [](Project& p, GeneralItemsForm&) { p.SoilClass = 4; },
         {"地盤（1種2種3種）の入力がありません"}},
        {"最高の高さ entered and ticked only in its second row",
         [](Project&, GeneralItemsForm& f) {
             // Only the second row of the first item is filled and ticked. Both lines are still
             // reported, so only the first row of an item is read.
             ClearCombo(f, 38);
             f.CheckBox[73] = false;
             SetComboText(f, 39, "6.4");
             f.CheckBox[75] = f.CheckBox[76] = true;
         },
         {"最高の高さの入力がありません", "最高の高さのチェックがありません"}},
        {"after-reinforcement mark alone is enough",
         [](Project&, GeneralItemsForm& f) {
             // Box 106 alone replaces box 105 as the mark of the last item.
             f.CheckBox[105] = false;
             f.CheckBox[106] = true;
         },
         {}},
        {"every value row empty and unticked",
         [](Project&, GeneralItemsForm& f) {
             // With all nine items empty and unticked, the check gives 18 lines. For each item the
             // entry line comes before the tick line, in item order.
             for (int q = 0; q < 9; ++q) {
                 ClearCombo(f, 38 + 2 * q);
                 f.CheckBox[At(73 + 4 * q)] = false;
             }
         },
         {"最高の高さの入力がありません", "最高の高さのチェックがありません", "軒高の入力がありません",
          "軒高のチェックがありません", "2階階高の入力がありません", "2階階高のチェックがありません",
          "1階階高の入力がありません", "1階階高のチェックがありません", "1階床高の入力がありません",
          "1階床高のチェックがありません", "2階妻壁勾配の入力がありません", "2階妻壁勾配のチェックがありません",
          "2階屋根軒の出、けらばの出の入力がありません", "2階屋根軒の出のチェックがありません",
          "1階妻壁勾配の入力がありません", "1階妻壁勾配のチェックがありません",
          "1階屋根軒の出、けらばの出の入力がありません", "1階屋根軒の出のチェックがありません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset before every case keeps one case's change from leaking into the next.
        Reset(2);
        c.change(p, f);
        EXPECT_EQ(Run(), c.expected);
    }
}

TEST_F(Check, OneStoreyProjectStillNeedsTheSecondStoreyHeightSlopeAndEaves) {
    Reset(1);
    // A one-storey project is still asked for the second-storey height in box 42 and its tick in
    // box 81.
    ClearCombo(f, 42);
    f.CheckBox[81] = false;
    EXPECT_EQ(Run(), (Lines{"2階階高の入力がありません", "2階階高のチェックがありません"}));
}

TEST_F(Check, NoStoreyCountSkipsUnitLoadsCountsTablesAndRectangles) {
    // With no storey count the check reports only that and the plan name. The blank unit load, the
    // disjoint rectangles and the failing wall row set below all go unreported.
    Reset(0);  // no elements at all
    p.GeneralItems[2] = "0";
    SetComboIndex(f, 61, 0);
    p.plan(Storey1F).FloorSpecRects.count = 2;  // two rectangles that do not touch
    // This rectangle lies at X10–X12, away from anything else in the register. It would be
    // reported if rectangles were tested.
    p.plan(Storey1F).FloorSpecRects[2] = TPlanRect{GX(10), GY(0), GX(12), GY(2), 1, 12, 0};
    Row(Storey1F, DirX, 1, GX(0), GY(0), "外無")[WallCell::ColumnMatch] = "0";
    EXPECT_EQ(Run(), (Lines{"階数の入力がありません", "計画名の入力がありません"}));
}

// ---------------------------------------------------------------- unit loads

TEST_F(Check, UnitLoads) {
    struct Case {
        const char* what;
        int storeys;
        int box;
        // index -1 means the case types text into the box instead of choosing an entry.
        int index;          // -1: typed
        const char* typed;
        Lines expected;
    };
    // Typed "0" counts as missing while "0.0" is a value, so the missing test matches the text
    // rather than its number. Typed empty text is reported as wrong, not as missing.
    const Case cases[] = {
        {"blank entry", 2, 57, 0, "", {"2階屋根部位自重の入力がありません"}},
        {"typed 0", 2, 60, -1, "0", {"2階床部位自重の入力がありません"}},
        {"typed 0.0 is a value", 2, 60, -1, "0.0", {}},
        {"typed 0.75", 2, 58, -1, "0.75", {}},
        {"typed text that is not a number", 2, 59, -1, "重い", {"2階内壁の部位自重が正しくありません！"}},
        {"typed empty text", 2, 63, -1, "", {"1階内壁の部位自重が正しくありません！"}},
        {"first storey blank", 2, 62, 0, "", {"1階外壁部位自重の入力がありません"}},
        {"one storey: second-storey boxes are not tested", 1, 57, 0, "", {}},
        {"one storey: a second-storey text is not read", 1, 60, -1, "abc", {}},
        {"one storey: first storey tested", 1, 61, -1, "0", {"1階屋根部位自重の入力がありません"}},
        {"one storey: first storey not a number", 1, 61, -1, "x1", {"1階屋根の部位自重が正しくありません！"}},
        {"no storey count: none tested", 0, 61, 0, "", {"階数の入力がありません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.storeys);
        // A non-negative index selects an entry; otherwise the case's text is typed into the box.
        if (c.index >= 0) SetComboIndex(f, c.box, c.index);
        else SetComboTyped(f, c.box, c.typed);
        EXPECT_EQ(Run(), c.expected);
    }
}

TEST_F(Check, AllSevenUnitLoadsMissingInOrder) {
    // Boxes 57 to 63 are set to blank. The expected lines follow box order: four second-storey
    // parts (roof, outer wall, inner wall, floor), then three first-storey parts (roof, outer
    // wall, inner wall).
    for (int n = 57; n <= 63; ++n) SetComboIndex(f, n, 0);
    EXPECT_EQ(Run(), (Lines{"2階屋根部位自重の入力がありません", "2階外壁部位自重の入力がありません",
                            "2階内壁部位自重の入力がありません", "2階床部位自重の入力がありません",
                            "1階屋根部位自重の入力がありません", "1階外壁部位自重の入力がありません",
                            "1階内壁部位自重の入力がありません"}));
}

// A text that is not a number does not end the check: the findings of all
// later tests follow, and the weights keep their values while the areas are
// refreshed.
TEST_F(Check, TextsThatAreNotNumbersDoNotEndTheCheck) {
    // Both tables are filled with 5 so the test can see afterwards which table the check rewrote.
    for (auto& row : p.Art88UnitWeights.v) row = {5, 5, 5};
    for (auto& row : p.Art88PartAreas.v) row = {5, 5, 5};
    SetComboTyped(f, 57, "abc");
    // Emptying the first-storey gravity register adds a finding from a later test. This shows the
    // check continued after the bad text.
    p.plan(Storey1F).GravityRects.count = 0;
    EXPECT_EQ(Run(), (Lines{"2階屋根の部位自重が正しくありません！", "１階重心矩形の入力が不十分です"}));
    // When a unit-load text is not a number, the weights keep 5, but the areas are still
    // recomputed. The balcony area becomes 0.
    EXPECT_EQ(p.Art88UnitWeights[Art88Part::LiveBalcony][Art88Column::Value], 5);
    EXPECT_EQ(p.Art88PartAreas[Art88Part::LiveBalcony][Art88Column::Value], 0);

    // The window is restored before the second half, leaving only the bad plan number and the
    // still-empty gravity register.
    f = CompleteForm();
    p.GeneralItems[1] = "abc";
    EXPECT_EQ(Run(), (Lines{"計画回数が正しくありません！", "１階重心矩形の入力が不十分です"}));
}

// ---------------------------------------------------------------- counts

TEST_F(Check, ElementCountsInOrder) {
    // Both storeys lose every element. Each count is tested, with the second storey before the
    // first inside each kind.
    for (int storey : {Storey1F, Storey2F}) p.plan(storey) = StoreyRegisters{};
    // In a two-storey project, an empty roof-specification register and an empty first-storey
    // floor register give the last two lines.
    EXPECT_EQ(Run(), (Lines{"２階X方向壁の入力が不十分です", "２階Y方向壁の入力が不十分です",
                            "１階X方向壁の入力が不十分です", "１階Y方向壁の入力が不十分です",
                            "２階必要耐力面積矩形の入力が不十分です", "１階必要耐力面積矩形の入力が不十分です",
                            "２階重心矩形の入力が不十分です", "１階重心矩形の入力が不十分です",
                            "屋根仕様矩形の入力が不十分です", "２階床仕様矩形の入力が不十分です"}));

    Reset(1);
    // With one storey only first-storey counts are tested. An empty Storey1F floor register is
    // then reported as the roof-specification line.
    p.plan(Storey1F) = StoreyRegisters{};
    EXPECT_EQ(Run(), (Lines{"１階X方向壁の入力が不十分です", "１階Y方向壁の入力が不十分です",
                            "１階必要耐力面積矩形の入力が不十分です", "１階重心矩形の入力が不十分です",
                            "屋根仕様矩形の入力が不十分です"}));
}

TEST_F(Check, FirstStoreyFloorRegisterEmpty) {
    // Emptying only Storey1F's floor register gives the second-storey floor text with two storeys,
    // but the roof text with one storey.
    p.plan(Storey1F).FloorSpecRects = RectRegister{};
    EXPECT_EQ(Run(), Lines{"２階床仕様矩形の入力が不十分です"});
    Reset(1);
    p.plan(Storey1F).FloorSpecRects = RectRegister{};
    EXPECT_EQ(Run(), Lines{"屋根仕様矩形の入力が不十分です"});
}

// ---------------------------------------------------------------- wall-table rows

TEST_F(Check, WallTableRows) {
    struct Case {
        const char* what;
        int storey, dir, x1, y1;
        const char* kind;
        int cell;
        const char* value;
        // A null expected text means the case must pass with no line at all.
        const char* expected;  // nullptr: no line
    };
    // clang-format off
    const Case cases[] = {
        {"column mismatch", Storey1F, DirX, 144, 1152, "外無", 30, "0", "1階　Y3.0通 X2.0を始点とするX方向壁・窓と柱が不一致です！"},
        {"column half match", Storey1F, DirX, 144, 1152, "間戸", 30, "0.5", "1階　Y3.0通 X2.0を始点とするX方向壁・窓と柱が不一致です！"},
        {"column, Y table", Storey2F, DirY, 144, 1152, "外全", 30, "0", "2階　X2.0通 Y3.0を始点とするY方向壁・窓と柱が不一致です！"},
        {"half module: 0.5", Storey1F, DirX, 90, 1242, "外無", 30, "0", "1階　Y0.5通 X0.5を始点とするX方向壁・窓と柱が不一致です！"},
        {"outer finish mismatch", Storey1F, DirX, 72, 1260, "外戸", 31, "2", "1階　Y0.0通 X0.0を始点とするX方向外周壁・窓とその仕様が不一致です！"},
        {"outer finish missing", Storey2F, DirY, 72, 1260, "外マド", 31, "0", "2階　X0.0通 Y0.0を始点とするY方向外周壁・窓の仕様入力忘れ！"},
        {"full opening has no finish test", Storey1F, DirX, 72, 1260, "外全", 31, "0", nullptr},
        {"outer row: partition status not read", Storey1F, DirX, 72, 1260, "外無", 32, "0", nullptr},
        {"partition finish mismatch", Storey2F, DirX, 72, 1260, "間無", 32, "2", "2階　Y0.0通 X0.0を始点とするX方向間仕切壁・窓とその仕様が不一致です！"},
        {"partition finish missing", Storey1F, DirY, 72, 1260, "間マド", 32, "0", "1階　X0.0通 Y0.0を始点とするY方向間仕切壁・窓の仕様入力忘れ！"},
        {"full partition opening", Storey1F, DirY, 72, 1260, "間全", 32, "0", nullptr},
        {"brace mismatch", Storey1F, DirY, 108, 1224, "外無", 33, "2", "1階　X1.0通 Y1.0を始点とするY方向壁と筋カイ入力が不一致です！"},
        {"no brace is fine", Storey1F, DirY, 108, 1224, "外無", 33, "0", nullptr},
        {"first-storey mud wall: 通-", Storey1F, DirX, 144, 1152, "外無", 34, "2", "1階　Y3.0通- X2.0を始点とするX方向壁と土壁入力が不一致です！"},
        {"first-storey mud wall, Y", Storey1F, DirY, 144, 1152, "外無", 34, "2", "1階　X2.0通- Y3.0を始点とするY方向壁と土壁入力が不一致です！"},
        {"second-storey mud wall: 通", Storey2F, DirX, 144, 1152, "外無", 34, "2", "2階　Y3.0通 X2.0を始点とするX方向壁と土壁入力が不一致です！"},
        {"no mud wall is fine", Storey1F, DirX, 144, 1152, "外無", 34, "0", nullptr},
        {"foundation mismatch", Storey1F, DirX, 72, 1260, "外全", 35, "2", "1階　Y0.0通 X0.0を始点とするX方向壁と基礎入力が不一致です！"},
        {"foundation mismatch, Y", Storey1F, DirY, 72, 1260, "間全", 35, "2", "1階　X0.0通 Y0.0を始点とする　Y方向壁と基礎入力が不一致です！"},
        {"foundation missing", Storey1F, DirY, 72, 1260, "外無", 35, "0", "1階　X0.0通 Y0.0を始点とするY方向壁に基礎入力忘れ！"},
        {"second storey has no foundation test", Storey2F, DirX, 72, 1260, "外無", 35, "0", nullptr},
        {"other status values", Storey1F, DirX, 72, 1260, "外無", 31, "3", nullptr},
        {"negative grid coordinate", Storey1F, DirX, 36, 1296, "外無", 30, "0", "1階　Y-1.0通 X-1.0を始点とするX方向壁・窓と柱が不一致です！"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The texts show the pixel-to-grid mapping. X is (x - 72) / 36 and Y is (1260 - y) / 36.
        // For example 144 gives X2.0, 1152 gives Y3.0, 90 gives 0.5 and 36 gives -1.0, always
        // printed with one decimal.
        SCOPED_TRACE(c.what);
        Reset(2);
        // Only row 1 of one table is used. The case's cell overwrites the passing "1" that Row put
        // there.
        Row(c.storey, c.dir, 1, c.x1, c.y1, c.kind).cell(c.cell) = c.value;
        EXPECT_EQ(Run(), c.expected ? Lines{c.expected} : Lines{});
    }
}

TEST_F(Check, EmptyRowsAndRowsBeyondTheCountAreNotTested) {
    TWallTableRow& empty = Row(Storey1F, DirX, 1, GX(0), GY(0), "外無");
    // X1 of "0" makes the row count as empty, so its failing column and foundation cells are not
    // tested.
    empty[WallCell::X1] = "0";
    empty[WallCell::ColumnMatch] = empty[WallCell::FoundationStatus] = "0";
    Row(Storey1F, DirY, 1, GX(0), GY(0), "外無");
    // Row 2 lies beyond the table's count of 1, so its failing cell is ignored.
    p.wallTable(Storey1F, DirY).row[2][WallCell::X1] = "72";  // beyond the count
    p.wallTable(Storey1F, DirY).row[2][WallCell::ColumnMatch] = "0";
    EXPECT_EQ(Run(), Lines{});
}

// Each check runs over the X rows, then the Y rows, before the next one;
// the second storey comes first.
TEST_F(Check, WallTableOrder) {
    // This row fails two tests: outer finish ("2") and foundation ("0").
    TWallTableRow& x1 = Row(Storey1F, DirX, 1, GX(1), GY(0), "外マド");
    x1[WallCell::FoundationStatus] = "0";
    x1[WallCell::OuterFinishStatus] = "2";
    Row(Storey1F, DirX, 2, GX(2), GY(0), "外無")[WallCell::ColumnMatch] = "0";
    TWallTableRow& y1 = Row(Storey1F, DirY, 1, GX(0), GY(0), "外無");
    y1[WallCell::ColumnMatch] = "0";
    y1[WallCell::OuterFinishStatus] = "0";
    Row(Storey2F, DirY, 1, GX(3), GY(1), "外無")[WallCell::MudWallStatus] = "2";
    Row(Storey2F, DirX, 1, GX(3), GY(1), "外無")[WallCell::ColumnMatch] = "0";
    // Storey 2 comes first. Within a storey the column test covers X then Y rows, then the
    // outer-finish test does the same, then the foundation test. So row 1's two findings end up
    // separated.
    EXPECT_EQ(Run(), (Lines{
                         "2階　Y1.0通 X3.0を始点とするX方向壁・窓と柱が不一致です！",
                         "2階　X3.0通 Y1.0を始点とするY方向壁と土壁入力が不一致です！",
                         "1階　Y0.0通 X2.0を始点とするX方向壁・窓と柱が不一致です！",
                         "1階　X0.0通 Y0.0を始点とするY方向壁・窓と柱が不一致です！",
                         "1階　Y0.0通 X1.0を始点とするX方向外周壁・窓とその仕様が不一致です！",
                         "1階　X0.0通 Y0.0を始点とするY方向外周壁・窓の仕様入力忘れ！",
                         "1階　Y0.0通 X1.0を始点とするX方向壁に基礎入力忘れ！",
                     }));
}

TEST_F(Check, OneStoreyDoesNotTestTheSecondStoreyTables) {
    Reset(1);
    // With one storey, a failing row in the second storey's table is never read.
    Row(Storey2F, DirX, 1, GX(0), GY(0), "外無")[WallCell::ColumnMatch] = "0";
    EXPECT_EQ(Run(), Lines{});
}

// ---------------------------------------------------------------- walls under openings

TEST_F(Check, WallsUnderOpenings) {
    using S = TPlanSegment;
    struct Case {
        const char* what;
        int wallStorey, wallDir;
        S wall;
        int openingStorey, openingDir;
        S opening;
        const char* expected;  // nullptr: no line
    };
    // An X wall on line Y5 from X2 to X6 and a Y wall on line X8 from Y2 to Y6.
    const S xWall = {GX(2), GY(5), GX(6), GY(5), 1, 1, 0};
    // The Y wall at X8 from Y2 to Y6 is used for the second-storey cases. The X wall above it (Y5,
    // X2 to X6) is used for the first-storey ones.
    const S yWall = {GX(8), GY(2), GX(8), GY(6), 2, 1, 0};
    const char* xLine1F = "1階　Y5.0通 X2.0を始点とするX方向壁と開口が重なっています！";
    const char* yLine2F = "2階　X8.0通 Y2.0を始点とするY方向壁と開口が重なっています！";
    // clang-format off
    const Case cases[] = {
        {"overlapping the end", Storey1F, DirX, xWall, Storey1F, DirX, {GX(5), GY(5), GX(8), GY(5), 1, 1, 0}, xLine1F},
        {"overlapping the start", Storey1F, DirX, xWall, Storey1F, DirX, {GX(0), GY(5), GX(3), GY(5), 1, 1, 0}, xLine1F},
        {"opening inside the wall", Storey1F, DirX, xWall, Storey1F, DirX, {GX(3), GY(5), GX(4), GY(5), 1, 1, 0}, xLine1F},
        {"wall inside the opening", Storey1F, DirX, xWall, Storey1F, DirX, {GX(1), GY(5), GX(7), GY(5), 6, 1, 0}, xLine1F},
        {"the same span", Storey1F, DirX, xWall, Storey1F, DirX, {GX(2), GY(5), GX(6), GY(5), 2, 1, 0}, xLine1F},
        {"overlapping by one input step", Storey1F, DirX, xWall, Storey1F, DirX, {GX(6) - 9, GY(5), GX(8), GY(5), 1, 1, 0}, xLine1F},
        {"touching end to end after", Storey1F, DirX, xWall, Storey1F, DirX, {GX(6), GY(5), GX(8), GY(5), 1, 1, 0}, nullptr},
        {"touching end to end before", Storey1F, DirX, xWall, Storey1F, DirX, {GX(0), GY(5), GX(2), GY(5), 1, 1, 0}, nullptr},
        {"on a parallel line", Storey1F, DirX, xWall, Storey1F, DirX, {GX(2), GY(6), GX(6), GY(6), 1, 1, 0}, nullptr},
        {"half a module beside", Storey1F, DirX, xWall, Storey1F, DirX, {GX(2), GY(5) - 18, GX(6), GY(5) - 18, 1, 1, 0}, nullptr},
        {"opening on the other storey", Storey1F, DirX, xWall, Storey2F, DirX, {GX(2), GY(5), GX(6), GY(5), 1, 1, 0}, nullptr},
        {"opening of the other direction across the wall", Storey1F, DirX, xWall, Storey1F, DirY, {GX(4), GY(3), GX(4), GY(7), 1, 1, 0}, nullptr},
        {"Y wall, second storey", Storey2F, DirY, yWall, Storey2F, DirY, {GX(8), GY(4), GX(8), GY(9), 3, 1, 0}, yLine2F},
        {"Y opening inside the wall", Storey2F, DirY, yWall, Storey2F, DirY, {GX(8), GY(3), GX(8), GY(4), 3, 1, 0}, yLine2F},
        {"Y touching end to end", Storey2F, DirY, yWall, Storey2F, DirY, {GX(8), GY(6), GX(8), GY(9), 3, 1, 0}, nullptr},
        {"Y on a parallel line", Storey2F, DirY, yWall, Storey2F, DirY, {GX(9), GY(2), GX(9), GY(6), 3, 1, 0}, nullptr},
        {"Y opening on the other storey", Storey2F, DirY, yWall, Storey1F, DirY, {GX(8), GY(2), GX(8), GY(6), 3, 1, 0}, nullptr},
        {"X opening along the Y wall's line", Storey2F, DirY, yWall, Storey2F, DirX, {GX(7), GY(4), GX(9), GY(4), 1, 1, 0}, nullptr},
        // Spans of four thousand million pixels: the overlap does not fit in
        // 32 bits. x = (-2000000000 - 72) / 36 = -55555557.56.
        {"coordinates far out", Storey1F, DirX, {-2000000000, GY(5), 2000000000, GY(5), 1, 1, 0},
         Storey1F, DirX, {-2000000000, GY(5), 2000000000, GY(5), 1, 1, 0},
         "1階　Y5.0通 X-55555557.6を始点とするX方向壁と開口が重なっています！"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(2);
        // The case's wall and opening are added next to the complete project's walls on lines Y0
        // and X0. These lie away from lines Y5 and X8, so only the added pair can meet.
        test::Add(p.plan(c.wallStorey).Walls[At(c.wallDir)], c.wall);
        test::Add(p.plan(c.openingStorey).Openings[At(c.openingDir)], c.opening);
        // The cases show a 9-pixel overlap is reported while end-to-end touching is not. Only a
        // shared length along the same line of the same storey and direction counts.
        EXPECT_EQ(Run(), c.expected ? Lines{c.expected} : Lines{});
    }
}

// One line per wall, however many openings lie on it, in register order.
TEST_F(Check, OneLinePerWallUnderOpenings) {
    LineRegister100& walls = p.plan(Storey1F).Walls[DirX];
    // Three walls lie on line Y5: X0–X4, X6–X8 and X4–X6.
    test::Add(walls, {GX(0), GY(5), GX(4), GY(5), 1, 1, 0});
    test::Add(walls, {GX(6), GY(5), GX(8), GY(5), 1, 1, 0});
    test::Add(walls, {GX(4), GY(5), GX(6), GY(5), 1, 1, 0});
    LineRegister100& openings = p.plan(Storey1F).Openings[DirX];
    // The first opening, X1–X2, overlaps the first wall only. The second, X3–X7, overlaps all
    // three. The first wall still gives a single line.
    test::Add(openings, {GX(1), GY(5), GX(2), GY(5), 1, 1, 0});
    test::Add(openings, {GX(3), GY(5), GX(7), GY(5), 1, 1, 0});
    // Lines follow register order (X0, X6, X4), not position along the line.
    EXPECT_EQ(Run(), (Lines{"1階　Y5.0通 X0.0を始点とするX方向壁と開口が重なっています！",
                            "1階　Y5.0通 X6.0を始点とするX方向壁と開口が重なっています！",
                            "1階　Y5.0通 X4.0を始点とするX方向壁と開口が重なっています！"}));
}

// Each storey's overlaps follow its wall-table findings, X before Y, and
// come before the rectangles; a one-storey project does not look at the
// second storey.
TEST_F(Check, WallsUnderOpeningsOrder) {
    for (int storey : {Storey1F, Storey2F}) {
        // The openings sit on the complete project's Y wall (X0, Y0–Y3) and X wall (Y0, X0–X4),
        // one of each on both storeys.
        test::Add(p.plan(storey).Openings[DirY], {GX(0), GY(1), GX(0), GY(2), 1, 1, 0});  // on the Y wall
        test::Add(p.plan(storey).Openings[DirX], {GX(1), GY(0), GX(2), GY(0), 1, 1, 0});  // on the X wall
        Row(storey, DirX, 1, GX(3), GY(1), "外無")[WallCell::ColumnMatch] = "0";
    }
    // A second floor rectangle at X10–X11 adjoins nothing. It adds the last line, after all the
    // overlap lines.
    p.plan(Storey1F).FloorSpecRects.count = 2;
    p.plan(Storey1F).FloorSpecRects[2] = TPlanRect{GX(10), GY(0), GX(11), GY(1), 1, 12, 1};
    EXPECT_EQ(Run(), (Lines{
                         "2階　Y1.0通 X3.0を始点とするX方向壁・窓と柱が不一致です！",
                         "2階　Y0.0通 X0.0を始点とするX方向壁と開口が重なっています！",
                         "2階　X0.0通 Y0.0を始点とするY方向壁と開口が重なっています！",
                         "1階　Y1.0通 X3.0を始点とするX方向壁・窓と柱が不一致です！",
                         "1階　Y0.0通 X0.0を始点とするX方向壁と開口が重なっています！",
                         "1階　X0.0通 Y0.0を始点とするY方向壁と開口が重なっています！",
                         "1階床仕様矩形 X10,Y0-X11,Y1が他の矩形と隣接していません",
                     }));
    Reset(1);
    // With one storey, a wall under an opening in the second storey's registers is not reported.
    test::Add(p.plan(Storey2F).Walls[DirX], {GX(0), GY(0), GX(4), GY(0), 1, 1, 0});
    test::Add(p.plan(Storey2F).Openings[DirX], {GX(1), GY(0), GX(2), GY(0), 1, 1, 0});
    EXPECT_EQ(Run(), Lines{});
}

// The finished golden projects, loaded and checked as the input-check
// command does, give no line.
TEST(CheckGolden, FinishedProjectsPass) {
    for (const char* fixture : {"one_storey_finished.rk5", "two_storey_finished.rk5"}) {
        SCOPED_TRACE(fixture);
        auto p = std::make_unique<Project>();
        GeneralItemsForm f = DefaultGeneralItemsForm();
        // The fixture is loaded into the project and window, as the input-check command would.
        // Then the general items are applied, and their messages are not asserted.
        OpenLoadedProject(*p, f, ReadProjectFile(test::Golden(fixture)));
        std::vector<std::string> messages;
        ApplyGeneralItems(*p, f, messages);
        // The open flag is set by hand before the wall tables are built. Without it the check
        // would report nothing and the test would pass trivially.
        p->CalcOpenFlag = 1;
        BuildWallTables(*p);
        Lines lines;
        CheckInput(*p, f, lines);
        EXPECT_EQ(lines, Lines{});
        EXPECT_EQ(p->InputErrorFlag, 0);
    }
}

// ---------------------------------------------------------------- adjacency

TEST_F(Check, FloorRectanglesAdjoin) {
    using R = std::array<int, 4>;  // x1, y1, x2, y2 in plan pixels
    struct Case {
        const char* what;
        std::vector<R> rects;
        Lines expected;
    };
    // The 4×3 rectangle at the origin is the one most adjacency cases measure against.
    const R one = {GX(0), GY(0), GX(4), GY(3)};
    // clang-format off
    const Case cases[] = {
        {"a single rectangle anywhere", {{GX(20), GY(20), GX(21), GY(21)}}, {}},
        {"shorter rectangle along the right side", {one, {GX(4), GY(1), GX(6), GY(2)}}, {}},
        {"same height along the right side", {one, {GX(4), GY(0), GX(6), GY(3)}}, {}},
        {"on the upper side", {one, {GX(1), GY(3), GX(2), GY(5)}}, {}},
        {"on the lower side", {one, {GX(1), GY(-2), GX(2), GY(0)}}, {}},
        {"on the left side", {one, {GX(-2), GY(2), GX(0), GY(5)}}, {}},
        // rectangle 1's corners lie on rectangle 2's left side
        {"longer rectangle along the right side, beyond both ends", {one, {GX(4), GY(-1), GX(6), GY(4)}}, {}},
        {"longer rectangle along the upper side", {one, {GX(-1), GY(3), GX(5), GY(4)}}, {}},
        {"apart: the example", {{GX(10), GY(0), GX(12), GY(3)}, {72, 1260, 234, 1152}},
         {"1階床仕様矩形 X0,Y0-X4.5,Y3が他の矩形と隣接していません"}},
        {"half modules", {one, {90, 1242, 144, 1170}},
         {"1階床仕様矩形 X0.5,Y0.5-X2,Y2.5が他の矩形と隣接していません"}},
        // a third of a module: fifteen significant digits
        {"third modules", {one, {84, 1248, 108, 1236}},
         {"1階床仕様矩形 X0.333333333333333,Y0.333333333333333-X1,Y0.666666666666667が他の矩形と隣接していません"}},
        {"inside, sharing part of the left side", {one, {GX(0), GY(1), GX(2), GY(2)}},
         {"1階床仕様矩形 X0,Y1-X2,Y2が他の矩形と隣接していません"}},
        {"overlapping", {one, {GX(3), GY(1), GX(6), GY(2)}},
         {"1階床仕様矩形 X3,Y1-X6,Y2が他の矩形と隣接していません"}},
        {"corner to corner: ends included", {one, {GX(4), GY(3), GX(6), GY(5)}}, {}},
        {"rectangle 1 alone adds nothing; 2 and 3 join each other",
         {{GX(20), GY(0), GX(21), GY(1)}, one, {GX(4), GY(0), GX(5), GY(1)}}, {}},
        {"two rectangles apart from rectangle 1 join each other",
         {one, {GX(10), GY(0), GX(12), GY(1)}, {GX(12), GY(0), GX(13), GY(1)}, {GX(20), GY(0), GX(21), GY(1)}},
         {"1階床仕様矩形 X20,Y0-X21,Y1が他の矩形と隣接していません"}},
        {"in register order",
         {one, {GX(8), GY(0), GX(9), GY(1)}, {GX(4), GY(0), GX(5), GY(1)}, {GX(-4), GY(5), GX(-3), GY(6)}},
         {"1階床仕様矩形 X8,Y0-X9,Y1が他の矩形と隣接していません",
          "1階床仕様矩形 X-4,Y5-X-3,Y6が他の矩形と隣接していません"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectRegister& reg = p.plan(Storey1F).FloorSpecRects;
        // Only the first storey's floor register changes between cases. Everything else stays
        // complete from SetUp, so any line comes from adjacency.
        reg = RectRegister{};
        for (const R& r : c.rects) {
            ++reg.count;
            // Rectangles are stored in the order listed, and lines follow this register order.
            reg[reg.count] = TPlanRect{r[0], r[1], r[2], r[3], 1, 12, 0};
        }
        EXPECT_EQ(Run(), c.expected);
    }
}

TEST_F(Check, SecondStoreyRectanglesAreTestedAfterTheFirstAlsoInAOneStoreyProject) {
    Reset(1);
    for (int storey : {Storey2F, Storey1F}) {
        RectRegister& reg = p.plan(storey).FloorSpecRects;
        reg.count = 2;
        // Both storeys get two rectangles with a gap between X1 and X3, even though the project
        // has one storey.
        reg[1] = TPlanRect{GX(0), GY(0), GX(1), GY(1), 8, 12, 0};
        reg[2] = TPlanRect{GX(3), GY(0), GX(4), GY(1), 8, 12, 0};
    }
    // The second storey's floor rectangles are still tested in a one-storey project, after the
    // first storey's. In both storeys only rectangle 2 is reported, never rectangle 1.
    EXPECT_EQ(Run(), (Lines{"1階床仕様矩形 X3,Y0-X4,Y1が他の矩形と隣接していません",
                            "2階床仕様矩形 X3,Y0-X4,Y1が他の矩形と隣接していません"}));
}

}  // namespace
}  // namespace rk
