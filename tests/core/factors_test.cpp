// Deterioration factor, and the factor steps of the first-storey build:
// which tables each row takes by storey count, snow case and band.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tables/factors.h"
#include "core/tables/wall_table.h"

namespace rk {
namespace {

// Builds a row with only the two cells ApplyDeterioration reads set, the corrected strength and
// the deterioration state; every other cell keeps its default text.
TWallTableRow DeteriorationRow(const std::string& strength, const std::string& state) {
    TWallTableRow row;
    row[WallCell::CorrectedStrength] = strength;
    row[WallCell::Deterioration] = state;
    return row;
}

// Strengths on both sides of each band edge: "2.49"/"2.50", "3.99"/"4.00" and "5.99"/"6.00" each
// straddle one edge, while "0.00" and "12.00" probe the two ends.
const std::vector<std::string> kDeteriorationValues = {"0.00", "2.49", "2.50", "3.99",
                                                       "4.00", "5.99", "6.00", "12.00"};

// One expectation line: the table to apply, a label for the trace, the state put in, the state
// text the row must hold afterwards, and the factor text expected at each sample strength.
struct DeteriorationLine {
    const TDeteriorationTable* table;
    const char* tableName;
    const char* state;
    const char* stateAfter;
    std::vector<std::string> expected;  // one per kDeteriorationValues
};

// clang-format off
const DeteriorationLine kDeteriorationLines[] = {
    {&kDeteriorationTableOneStorey, "one-storey", "健全", "なし", {"1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0"}},
    {&kDeteriorationTableOneStorey, "one-storey", "分劣", "分劣", {"0.85", "0.85", "0.7", "0.7", "0.6", "0.6", "0.6", "0.6"}},
    {&kDeteriorationTableOneStorey, "one-storey", "劣化", "劣化", {"0.7", "0.7", "0.35", "0.35", "0.25", "0.25", "0.2", "0.2"}},
    {&kDeteriorationTableUpperStorey, "upper", "健全", "なし", {"1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0"}},
    {&kDeteriorationTableUpperStorey, "upper", "分劣", "分劣", {"1.0", "1.0", "0.9", "0.9", "0.8", "0.8", "0.8", "0.8"}},
    {&kDeteriorationTableUpperStorey, "upper", "劣化", "劣化", {"1.0", "1.0", "0.8", "0.8", "0.7", "0.7", "0.6", "0.6"}},
};
// clang-format on

TEST(ApplyDeterioration, BandsAtTwoAndAHalfFourAndSixForBothTables) {
    // Each line is checked at all eight strengths. For example, one-storey "劣化" expects "0.7" at
    // "2.49" but "0.35" at "2.50", so each band begins at its edge value.
    for (const DeteriorationLine& line : kDeteriorationLines) {
        // ASSERT ends the test on a mis-sized expectation list, so line.expected[i] is never read
        // past its end.
        ASSERT_EQ(line.expected.size(), kDeteriorationValues.size());
        for (size_t i = 0; i < kDeteriorationValues.size(); ++i) {
            TWallTableRow row = DeteriorationRow(kDeteriorationValues[i], line.state);
            ApplyDeterioration(row, *line.table);
            SCOPED_TRACE(std::string(line.tableName) + ", " + line.state + ", v " + kDeteriorationValues[i]);
            EXPECT_EQ(row[WallCell::DeteriorationFactor], line.expected[i]);
            // The state cell is rewritten as well: "健全" becomes "なし", while "分劣" and "劣化" stay as
            // they are.
            EXPECT_EQ(row[WallCell::Deterioration], line.stateAfter);
        }
    }
}

TEST(ApplyDeterioration, OtherStatesKeepTheRowAndASecondApplicationChangesNothing) {
    // None of these states appears in the tables: "0", "なし", the empty text, and "健全" with a
    // trailing space. That last one shows the state is matched on its exact text.
    for (const char* state : {"0", "なし", "", "健全 "}) {
        TWallTableRow row = DeteriorationRow("3.00", state);
        const TWallTableRow before = row;
        ApplyDeterioration(row, kDeteriorationTableOneStorey);
        // Compares the rows' cell storage c, so a change to any cell fails the check.
        EXPECT_EQ(row.c, before.c) << state;
    }
    // After one pass a "健全" row holds "なし", one of the unmatched states above. A second pass, even
    // with the other table, therefore leaves it unchanged.
    TWallTableRow row = DeteriorationRow("3.00", "健全");
    ApplyDeterioration(row, kDeteriorationTableUpperStorey);
    const TWallTableRow once = row;
    ApplyDeterioration(row, kDeteriorationTableOneStorey);
    EXPECT_EQ(row.c, once.c);
}

// ---- the factor steps of the first-storey build

// Every row: [11] 3.50, joint kind 1 on 基Ⅰ, partly deteriorated. The four
// joint tables give four different texts at 3.50:
//   one-storey 0.575 -> 0.58, one-storey with snow 0.725 -> 0.73,
//   upper storey 0.775 -> 0.78, upper storey with snow 0.9625 -> 0.96;
// deterioration "0.7" one-storey, "0.9" upper storey.
struct Expect {
    // The text expected in the storey-above band cell after the build; the other three fields are
    // the joint factor, the joint label and the deterioration factor.
    const char* band;
    const char* joint;
    const char* label;
    const char* deterioration;
};

// Holds the project on the heap. Tests that loop over cases replace p with a fresh Project each
// time, so no row or setting carries over from one case to the next.
class Factors1F : public ::testing::Test {
protected:
    std::unique_ptr<Project> p = std::make_unique<Project>();

    // Rows at the given positions; [37] as given (the build clears it to "0").
    void SetRows(int dir, const std::vector<std::array<int, 4>>& points, const char* band = "0") {
        // Fills rows 1 to n of the first-storey table for dir. Rows are counted from 1, and cells
        // 1 to 4 take the four coordinates of each point set as integer texts.
        WallTable& t = p->wallTable(Storey1F, dir);
        // The count says how many rows are live; rows past it are not written here.
        t.count = static_cast<int32_t>(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            TWallTableRow& row = t.row[i + 1];
            for (int c = 0; c < 4; ++c) row.cell(c + 1) = std::to_string(points[i][static_cast<size_t>(c)]);
            row[WallCell::CorrectedStrength] = "3.50";
            row[WallCell::Joint] = "1";
            row[WallCell::Foundation] = "基Ⅰ";
            row[WallCell::Deterioration] = "分劣";
            // The band defaults to "0"; a test can pass another text to see whether the build
            // reads it or overwrites it.
            row[WallCell::StoreyAboveBand] = band;
        }
    }
    // Two-storey layout: a floor of the upper storey from x 216 to 504, y 612
    // to 900; per direction a row inside it, one across one side, one outside.
    void TwoStoreyLayout() {
        p->StoreyCount = 2;
        RectRegister& r = p->plan(Storey1F).GravityRects;
        r.count = 1;
        // Per the layout comment, this rectangle spans x 216 to 504 and y 612 to 900.
        r[1] = TPlanRect{216, 900, 504, 612, 0, 0, 1};
        // X rows: the first, x 288 to 432 at y 756, lies inside the rectangle. The second, x 144
        // to 360, crosses the left side at 216. The third, at y 1008, lies above 900 and so
        // outside it.
        SetRows(DirX, {{{288, 756, 432, 756}}, {{144, 756, 360, 756}}, {{72, 1008, 180, 1008}}});
        // Y rows: x 360 from y 720 to 864 lies inside. x 360 from 612 to 1008 crosses the side at
        // 900. x 720 lies right of 504, outside.
        SetRows(DirY, {{{360, 864, 360, 720}}, {{360, 1008, 360, 612}}, {{720, 864, 720, 720}}});
    }
    // Checks the row count and then each row's band, joint factor, joint label and deterioration
    // factor. The state "分劣" must survive in every case.
    void ExpectRows(int dir, const std::vector<Expect>& rows) {
        const WallTable& t = p->wallTable(Storey1F, dir);
        ASSERT_EQ(t.count, static_cast<int32_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const TWallTableRow& row = t.row[i + 1];
            SCOPED_TRACE((dir == DirX ? "X row " : "Y row ") + std::to_string(i + 1));
            EXPECT_EQ(row[WallCell::StoreyAboveBand], rows[i].band);
            EXPECT_EQ(row[WallCell::JointFactor], rows[i].joint);
            EXPECT_EQ(row[WallCell::Joint], rows[i].label);
            EXPECT_EQ(row[WallCell::DeteriorationFactor], rows[i].deterioration);
            EXPECT_EQ(row[WallCell::Deterioration], "分劣");
        }
    }
};

TEST_F(Factors1F, OneStoreyBuildingTakesTheOneStoreyTablesOfItsSnowCase) {
    struct Case {
        int snow;
        const char* joint;
    };
    for (const Case& c : {Case{0, "0.58"}, Case{1, "0.73"}}) {
        p = std::make_unique<Project>();
        p->StoreyCount = 1;
        // Snow case 0 picks the plain one-storey joint table (0.575 -> "0.58"); snow case 1 picks
        // the snow table (0.725 -> "0.73").
        p->SnowCase = c.snow;
        // A gravity rectangle and a stray band of "2.0" are not read.
        RectRegister& r = p->plan(Storey1F).GravityRects;
        r.count = 1;
        r[1] = TPlanRect{216, 900, 504, 612, 0, 0, 1};
        SetRows(DirX, {{{288, 756, 432, 756}}, {{144, 756, 360, 756}}});
        SetRows(DirY, {{{360, 864, 360, 720}}}, "2.0");
        ApplyFactors1F(*p);
        SCOPED_TRACE("snow case " + std::to_string(c.snow));
        // With one storey the band is not used: the Y row keeps "2.0" yet still gets the
        // one-storey factors. Joint kind 1 is relabelled "釘".
        ExpectRows(DirX, {{"0", c.joint, "釘", "0.7"}, {"0", c.joint, "釘", "0.7"}});
        ExpectRows(DirY, {{"2.0", c.joint, "釘", "0.7"}});
    }
}

TEST_F(Factors1F, TwoStoreyBuildingChoosesTheTablesRowByRowByTheBand) {
    struct Case {
        int snow;
        const char* upperJoint;
        const char* baseJoint;
    };
    // Snow 0: upper 0.775 -> "0.78", base 0.575 -> "0.58". Snow 1: upper 0.9625 -> "0.96", base
    // 0.725 -> "0.73".
    for (const Case& c : {Case{0, "0.78", "0.58"}, Case{1, "0.96", "0.73"}}) {
        p = std::make_unique<Project>();
        TwoStoreyLayout();
        p->SnowCase = c.snow;
        ApplyFactors1F(*p);
        SCOPED_TRACE("snow case " + std::to_string(c.snow));
        // The inside row gets band "2.0" and the upper-storey tables (deterioration "0.9"). The
        // crossing row gets "1.0" and the outside row "0", and both of these get the one-storey
        // tables ("0.7"). Only "2.0" selects the upper tables.
        const std::vector<Expect> expected = {{"2.0", c.upperJoint, "釘", "0.9"},
                                              {"1.0", c.baseJoint, "釘", "0.7"},
                                              {"0", c.baseJoint, "釘", "0.7"}};
        ExpectRows(DirX, expected);
        ExpectRows(DirY, expected);
    }
}

TEST_F(Factors1F, TwoStoreyRowWithAnUnknownBandTextIsLeft) {
    p->StoreyCount = 2;
    // With two storeys and no gravity rectangle, the band text "2" (not "0", "1.0" or "2.0")
    // leaves every cell of the row unchanged, the joint label "1" included.
    SetRows(DirX, {{{288, 756, 432, 756}}}, "2");
    const WallTable before = p->wallTable(Storey1F, DirX);
    ApplyFactors1F(*p);
    EXPECT_EQ(p->wallTable(Storey1F, DirX).row[1].c, before.row[1].c);
}

TEST_F(Factors1F, OtherStoreyCountsChangeNothing) {
    // Only one and two storeys are handled. For 0, 3 and -1, rows 1 to 3 of both directions keep
    // all their cells, bands and joint kinds included.
    for (int storeys : {0, 3, -1}) {
        p = std::make_unique<Project>();
        TwoStoreyLayout();
        p->StoreyCount = storeys;
        const WallTable beforeX = p->wallTable(Storey1F, DirX);
        const WallTable beforeY = p->wallTable(Storey1F, DirY);
        ApplyFactors1F(*p);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(p->wallTable(Storey1F, DirX).row[static_cast<size_t>(r)].c, beforeX.row[static_cast<size_t>(r)].c);
            EXPECT_EQ(p->wallTable(Storey1F, DirY).row[static_cast<size_t>(r)].c, beforeY.row[static_cast<size_t>(r)].c);
        }
    }
}

TEST_F(Factors1F, SnowCaseOutsideZeroAndOneGivesNoJointFactor) {
    for (int storeys : {1, 2}) {
        p = std::make_unique<Project>();
        TwoStoreyLayout();
        p->StoreyCount = storeys;
        // Snow case 2 matches no joint table, so the label stays "1" and the joint factor "0".
        // Deterioration is still applied: "0.9" from the upper table for the inside row with two
        // storeys, "0.7" with one.
        p->SnowCase = 2;
        ApplyFactors1F(*p);
        const TWallTableRow& row = p->wallTable(Storey1F, DirX).row[1];
        EXPECT_EQ(row[WallCell::Joint], "1");
        EXPECT_EQ(row[WallCell::JointFactor], "0");
        EXPECT_EQ(row[WallCell::DeteriorationFactor], storeys == 2 ? "0.9" : "0.7");
    }
}

TEST_F(Factors1F, EmptyTablesAreLeftUntouched) {
    TwoStoreyLayout();
    // With both counts at 0 no row is processed, although row 1 still holds data.
    p->wallTable(Storey1F, DirX).count = 0;
    p->wallTable(Storey1F, DirY).count = 0;
    const TWallTableRow before = p->wallTable(Storey1F, DirX).row[1];
    ApplyFactors1F(*p);
    EXPECT_EQ(p->wallTable(Storey1F, DirX).row[1].c, before.c);
    // Y row 1 lies inside the rectangle, so a processed row would get band "2.0" and a nonzero
    // joint factor. "0" in both cells shows it was skipped.
    EXPECT_EQ(p->wallTable(Storey1F, DirY).row[1][WallCell::StoreyAboveBand], "0");
    EXPECT_EQ(p->wallTable(Storey1F, DirY).row[1][WallCell::JointFactor], "0");
}

// A row without a joint kind or without a foundation ends with a joint
// factor of "0" (so its minimum factor is 0); the first keeps "0" in [13],
// the second is relabelled.
TEST_F(Factors1F, RowsWithoutJointOrFoundationKeepJointFactorZero) {
    p->StoreyCount = 1;
    SetRows(DirX, {{{72, 756, 144, 756}}, {{144, 756, 216, 756}}, {{216, 756, 288, 756}}});
    WallTable& t = p->wallTable(Storey1F, DirX);
    // A joint kind of "0" is neither relabelled nor given a factor.
    t.row[1][WallCell::Joint] = "0";
    // Kind "2" on foundation "0" is relabelled "VP" but still gets no factor.
    t.row[2][WallCell::Joint] = "2";
    t.row[2][WallCell::Foundation] = "0";
    t.row[3][WallCell::CorrectedStrength] = "0.00";  // an opening with coefficient 0.0
    t.row[3][WallCell::Joint] = "3";
    t.row[3][WallCell::Foundation] = "基Ⅲ";
    ApplyFactors1F(*p);
    EXPECT_EQ(t.row[1][WallCell::Joint], "0");
    EXPECT_EQ(t.row[1][WallCell::JointFactor], "0");
    EXPECT_EQ(t.row[2][WallCell::Joint], "VP");
    EXPECT_EQ(t.row[2][WallCell::JointFactor], "0");
    EXPECT_EQ(t.row[3][WallCell::Joint], "告");
    // Kind 3 on "基Ⅲ" gives "1.0" even at strength "0.00", so this factor does not fall with the
    // strength.
    EXPECT_EQ(t.row[3][WallCell::JointFactor], "1.0");
    // "0.85" is the one-storey "分劣" factor for strengths below 2.5, as in the table test at
    // "0.00".
    EXPECT_EQ(t.row[3][WallCell::DeteriorationFactor], "0.85");
}

// The build runs the factor steps once on freshly cleared tables; applying
// the joint and deterioration passes again to their result changes nothing.
TEST_F(Factors1F, SecondApplicationOfTheFactorPassesChangesNothing) {
    for (int snow : {0, 1}) {
        p = std::make_unique<Project>();
        TwoStoreyLayout();
        p->SnowCase = snow;
        ApplyFactors1F(*p);
        for (int d : {DirX, DirY}) {
            WallTable& t = p->wallTable(Storey1F, d);
            const WallTable once = t;
            // The state is still "分劣", so recomputing from the same strength and band gives the
            // same factor texts.
            ApplyDeteriorationFactors(t, kDeteriorationTableOneStorey, &kDeteriorationTableUpperStorey);
            ApplyJointFactors(t, kJointTableOneStorey, &kJointTableUpperStorey);
            // Both joint table sets are applied whatever the snow case. A row still read as kind 1
            // would take a plain or snow value that differs from one of the two build results, so
            // equality shows the "釘" rows select no joint entry.
            ApplyJointFactors(t, kJointTableOneStoreySnow, &kJointTableUpperStoreySnow);
            for (int r = 1; r <= 3; ++r)
                EXPECT_EQ(t.row[static_cast<size_t>(r)].c, once.row[static_cast<size_t>(r)].c)
                    << "snow " << snow << ", dir " << d << ", row " << r;
        }
    }
}

}  // namespace
}  // namespace rk
