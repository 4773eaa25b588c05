// The sheets the print-selection dialog offers.
#include <gtest/gtest.h>

#include "core/draw/print_selection.h"
#include "checked.h"

namespace rk {
namespace {

// One case: the storey count, the strength totals for 1F X, 1F Y, 2F X and 2F Y, and the state and
// diagnosis-list length expected from them.
struct Totals {
    int storeys;
    Real x1, y1, x2, y2;
    PrintState state;
    size_t entries;
};

TEST(PrintSelectionTest, TheStateAndTheDiagnosisListFollowTheTotals) {
    // With two storeys, X of 1F alone (5) stays TwoStoreys while adding 1 to Y of 2F gives
    // TwoStoreysResults; one storey reaches results from 3 in 1F Y. Storey counts 0 and 3 give
    // Nothing with no entries whatever the totals.
    for (Totals t : {Totals{1, 0, 0, 0, 0, PrintState::OneStorey, 5}, Totals{1, 0, 3, 0, 0, PrintState::OneStoreyResults, 17},
                     Totals{2, 0, 0, 0, 0, PrintState::TwoStoreys, 8}, Totals{2, 5, 0, 0, 0, PrintState::TwoStoreys, 8},
                     Totals{2, 5, 0, 0, 1, PrintState::TwoStoreysResults, 26}, Totals{0, 5, 5, 5, 5, PrintState::Nothing, 0},
                     Totals{3, 5, 5, 5, 5, PrintState::Nothing, 0}}) {
        Project p;
        p.StoreyCount = t.storeys;
        p.res(Storey1F, DirX).StrengthTotal = t.x1;
        p.res(Storey1F, DirY).StrengthTotal = t.y1;
        p.res(Storey2F, DirX).StrengthTotal = t.x2;
        p.res(Storey2F, DirY).StrengthTotal = t.y2;
        SCOPED_TRACE(t.storeys);
        EXPECT_EQ(DecidePrintState(p), t.state);
        EXPECT_EQ(DiagnosisList(t.state).size(), t.entries);
    }
    auto two = DiagnosisList(PrintState::TwoStoreysResults);
    // Index 25 is read below, so the list must hold at least 26 entries; ASSERT stops the test
    // before an out-of-range read.
    ASSERT_GT(two.size(), 25u);
    EXPECT_EQ(two[1].routine, SheetRoutine::ColumnWallPlan1F);
    // Texts are compared byte for byte, including the full-width and trailing spaces in the entry.
    EXPECT_EQ(two[5].text, "1階耐力剛性　  シート");
    EXPECT_EQ(two[8].text, "1階重心算定    シート");
    EXPECT_EQ(two[11].text, "2階柱・壁伏図");
    EXPECT_EQ(two[14].routine, SheetRoutine::WallSheet2F);
    EXPECT_EQ(two[25].text, "診断補強判定・令88条法");
    EXPECT_EQ(test::Nth(DiagnosisList(PrintState::TwoStoreys), 7).text, "2階軸組要素伏図");
    EXPECT_EQ(test::Nth(DiagnosisList(PrintState::OneStoreyResults), 11).routine, SheetRoutine::StiffnessEccentricitySheet);
}

TEST(PrintSelectionTest, TheNValueListComesFromTheLineNames) {
    Project p;
    p.LineNames[DirX][1] = "Y0.00通";
    p.LineNames[DirX][4] = "Y3.00通";
    p.LineNames[DirY][2] = "X2.50通";
    // The two hardware plans come first, then each non-empty line name with 軸組 appended, X
    // direction before Y and in index order; indices 0, 2 and 3 of X are empty and skipped.
    EXPECT_EQ(NValueList(p, PrintState::TwoStoreysResults),
              (std::vector<std::string>{"1階告示金物伏図", "2階告示金物伏図", "Y0.00通軸組", "Y3.00通軸組", "X2.50通軸組"}));
    // One storey with results gives one entry fewer than two storeys here.
    EXPECT_EQ(NValueList(p, PrintState::OneStoreyResults).size(), 4u);
    // Without results the N-value list is empty.
    EXPECT_TRUE(NValueList(p, PrintState::TwoStoreys).empty());
}

// A print button takes each checked entry by its index in the list of the
// state at the press; the N-value sheet is printed for the text shown.
TEST(PrintSelectionTest, CheckedEntriesAreTakenByTheirPlaceInTheListAtThePress) {
    using R = SheetRoutine;
    const std::vector<std::string> nvalueShown = {"1階告示金物伏図", "2階告示金物伏図", "Y0.00通軸組", "Z9.00通軸組"};
    struct Case {
        const char* what;
        int storeys;
        Real total;  // of every storey and direction
        PrintList list;
        std::vector<std::string> shown;
        std::vector<int> checked;
        std::vector<SheetToPrint> expected;
    };
    // Twenty-six shown texts keep every checked index within the shown list; diagnosis entries
    // come back with an empty entry text.
    const std::vector<std::string> diagnosisShown(26, "shown");
    // Indices past the list of the state at the press, or past the shown texts, are dropped. In
    // the N-value cases, indices beyond the hardware plans print an N-value sheet for the shown
    // text, even one that is no longer a line name. With one storey, index 1 is such a sheet.
    const Case cases[] = {
        {"diagnosis", 2, 5, PrintList::Diagnosis, diagnosisShown, {1, 14, 25},
         {{R::ColumnWallPlan1F, ""}, {R::WallSheet2F, ""}, {R::JudgementArt88, ""}}},
        {"diagnosis, results gone: past the list of eight", 2, 0, PrintList::Diagnosis, diagnosisShown, {1, 20},
         {{R::ColumnWallPlan1F, ""}}},
        {"diagnosis, one storey now", 1, 5, PrintList::Diagnosis, diagnosisShown, {5, 11},
         {{R::WallSheet1F, ""}, {R::StiffnessEccentricitySheet, ""}}},
        {"a checked index beyond the entries shown", 2, 5, PrintList::Diagnosis, {"a", "b"}, {1, 2},
         {{R::ColumnWallPlan1F, ""}}},
        {"n-value", 2, 5, PrintList::NValue, nvalueShown, {0, 1, 2},
         {{R::HardwarePlan1F, ""}, {R::HardwarePlan2F, ""}, {R::NValueSheet, "Y0.00通軸組"}}},
        {"n-value, a line past the list now", 2, 5, PrintList::NValue, nvalueShown, {3},
         {{R::NValueSheet, "Z9.00通軸組"}}},
        {"n-value, one storey now", 1, 5, PrintList::NValue, nvalueShown, {0, 1},
         {{R::HardwarePlan1F, ""}, {R::NValueSheet, "2階告示金物伏図"}}},
        {"n-value without results", 2, 0, PrintList::NValue, nvalueShown, {0, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        p.StoreyCount = c.storeys;
        // Every total gets the same value, so a total of 0 removes the results for both storey
        // counts.
        for (Storey s : {Storey1F, Storey2F})
            for (Dir d : {DirX, DirY}) p.res(s, d).StrengthTotal = c.total;
        // Only one line name is set, so two storeys with results have a three-entry N-value list
        // at the press.
        p.LineNames[DirX][1] = "Y0.00通";
        const std::vector<SheetToPrint> got = CheckedSheets(p, c.list, c.shown, c.checked);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].routine, c.expected[k].routine) << k;
            EXPECT_EQ(got[k].entry, c.expected[k].entry) << k;
        }
    }
}

}  // namespace
}  // namespace rk
