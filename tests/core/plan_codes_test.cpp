// The codes an element stores, from the list items of the tool panel.
#include <gtest/gtest.h>

#include <vector>

#include "core/edit/codes.h"

namespace rk {
namespace {

struct CodeList {
    const char* name;
    int (*code)(int);
    std::vector<int> codes;  // the code of item 0, 1, ...
};

int ReqArea1F(int item) { return ReqAreaKind(Storey1F, item); }
int ReqArea2F(int item) { return ReqAreaKind(Storey2F, item); }

TEST(PlanCodesTest, EveryListItemGivesItsStoredCode) {
    const CodeList lists[] = {
        {"joint kind (ListBox1)", JointKindCode, {1, 2, 3}},
        {"wall kind (ListBox2)", WallKindCode, {1, 2}},
        {"deterioration (ListBox3, ListBox5)", DeteriorationCode, {1, 2, 3}},
        {"opening type (ListBox4)", OpeningTypeCode, {1, 2, 3, 4, 5, 6}},
        {"outside finish (ListBox6)", OutsideFinishCode, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                          11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"face finish (ListBox7..9)", FaceFinishCode, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                       15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
        {"brace (ListBox10)", BraceSpecCode, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"mud wall (ListBox11)", MudWallCode, {5, 7, 9, 11}},
        {"foundation (ListBox12)", FoundationClass, {1, 2, 2, 2, 2, 3}},
        {"required area, first storey (ListBox51)", ReqArea1F, {1, 2}},
        {"required area, second storey (ListBox57)", ReqArea2F, {3}},
        {"gravity (ListBox52)", GravityKind, {1, 2, 3, 4, 5, 6, 7}},
        {"floor (ListBox53)", FloorSpecCode, {1, 2, 3, 4, 5, 6, 7}},
        {"bracing (ListBox54, ListBox56)", BracingCode, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"roof (ListBox55)", RoofSpecCode, {8, 9, 10, 11}},
        {"live load (ListBox58)", LiveLoadCode, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"gable kind (ListBox59)", GableKindCode, {1, 2, 3, 4}},
    };
    for (const CodeList& l : lists) {
        const int n = static_cast<int>(l.codes.size());
        for (int item = 0; item < n; ++item)
            EXPECT_EQ(l.code(item), l.codes[static_cast<size_t>(item)]) << l.name << " item " << item;
        // No selection, and an item past the list, have no code.
        EXPECT_EQ(l.code(-1), 0) << l.name;
        EXPECT_EQ(l.code(n), 0) << l.name;
    }
}

TEST(PlanCodesTest, WorkedExamples) {
    EXPECT_EQ(MudWallCode(2), 9);      // T3 stores 9, not 3
    EXPECT_EQ(FoundationClass(3), 2);  // Ⅱ-足固め玉石基礎, the fourth item
    EXPECT_EQ(FloorSpecCode(0), 1);
    EXPECT_EQ(BracingCode(3), 15);     // 15-火打梁なし
    EXPECT_EQ(RoofSpecCode(0), 8);
    // The blank fourth item of the opening deterioration list has no code.
    EXPECT_EQ(DeteriorationCode(3), 0);
}

}  // namespace
}  // namespace rk
