// The joint-factor rule on single rows, with each of the first storey's
// tables. Every expected text is worked out by hand from the table values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/factors.h"

namespace rk {
namespace {

// Builds a row in which only the strength, joint and foundation cells are set (cells 11, 13 and
// 14, the three skipped in ReadsOnlyItsOwnCells), so every other cell starts out as the row's
// default text.
TWallTableRow JointRow(const std::string& strength, const std::string& kind,
                       const std::string& foundation) {
    TWallTableRow row;
    row[WallCell::CorrectedStrength] = strength;
    row[WallCell::Joint] = kind;
    row[WallCell::Foundation] = foundation;
    return row;
}

// Pairs one of the four joint-factor tables with a name that appears only in trace and failure
// messages.
struct NamedTable {
    const char* name;
    const TJointFactorTable* table;
};
const NamedTable kOneStorey{"one-storey", &kJointTableOneStorey};
const NamedTable kOneStoreySnow{"one-storey, snow", &kJointTableOneStoreySnow};
const NamedTable kUpper{"upper storey", &kJointTableUpperStorey};
const NamedTable kUpperSnow{"upper storey, snow", &kJointTableUpperStoreySnow};

// Foundation-class texts indexed by class minus one; the tests build row texts from these, and an
// unlisted text such as "基Ⅳ" gets no factor.
const char* const kClass[] = {"基Ⅰ", "基Ⅱ", "基Ⅲ"};
// Texts the joint cell is rewritten to, indexed by kind minus one; once written, these texts are
// not read as kinds again.
const char* const kLabel[] = {"釘", "VP", "告"};

// The values of [11] at and next to every band bound.
const std::vector<std::string> kBoundValues = {"0.00", "0.99", "1.00", "1.99", "2.00",
                                               "3.00", "5.00", "6.99", "7.00"};

// One expected text per value of kBoundValues for one table, joint kind and foundation class.
struct BoundLine {
    NamedTable table;
    int kind;
    // With 0, the same expected line is checked once for each of classes 1 to 3 (see the loop
    // bounds below).
    int foundation;  // 1..3; 0: the same on every class
    std::vector<std::string> expected;  // one per kBoundValues
};

// Band 2 writes the text of the knot at 2, band 6 that of the knot at 7; the
// segments write "0.00" texts, so 2.00 and 7.00 show which band was taken.
// At 6.99 the segment ends within half a hundredth of the knot at 7.
// clang-format off
const BoundLine kBoundLines[] = {
    {kOneStorey, 1, 0, {"1.0", "1.0", "0.7",  "0.7",  "0.70", "0.60", "0.50", "0.30", "0.3"}},
    {kOneStorey, 2, 1, {"1.0", "1.0", "1.0",  "1.0",  "1.00", "0.90", "0.85", "0.80", "0.8"}},
    {kOneStorey, 2, 2, {"1.0", "1.0", "0.85", "0.85", "0.85", "0.75", "0.70", "0.70", "0.7"}},
    {kOneStorey, 2, 3, {"1.0", "1.0", "0.7",  "0.7",  "0.70", "0.70", "0.65", "0.60", "0.6"}},
    {kOneStorey, 3, 1, {"1.0", "1.0", "1.0",  "1.0",  "1.00", "1.00", "1.00", "1.00", "1.0"}},
    {kOneStorey, 3, 2, {"1.0", "1.0", "0.85", "0.85", "0.85", "0.85", "0.80", "0.80", "0.8"}},
    {kOneStorey, 3, 3, {"1.0", "1.0", "0.7",  "0.7",  "0.70", "0.70", "0.70", "0.70", "0.7"}},

    {kOneStoreySnow, 1, 0, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.75", "0.65", "0.35", "0.35"}},
    {kOneStoreySnow, 2, 1, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.90", "0.85", "0.80", "0.8"}},
    {kOneStoreySnow, 2, 2, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.80", "0.70", "0.70", "0.7"}},
    {kOneStoreySnow, 2, 3, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.75", "0.65", "0.60", "0.6"}},
    {kOneStoreySnow, 3, 1, {"1.0", "1.0", "1.0", "1.0", "1.00", "1.00", "1.00", "1.00", "1.0"}},
    {kOneStoreySnow, 3, 2, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.85", "0.80", "0.80", "0.8"}},
    {kOneStoreySnow, 3, 3, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.75", "0.70", "0.70", "0.7"}},

    {kUpper, 1, 0, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.80", "0.70", "0.60", "0.6"}},
    {kUpper, 2, 1, {"1.0", "1.0", "1.0", "1.0", "1.00", "1.00", "0.90", "0.80", "0.8"}},
    {kUpper, 2, 2, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.90", "0.80", "0.70", "0.7"}},
    {kUpper, 2, 3, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.80", "0.70", "0.60", "0.6"}},
    {kUpper, 3, 1, {"1.0", "1.0", "1.0", "1.0", "1.00", "1.00", "1.00", "1.00", "1.0"}},
    {kUpper, 3, 2, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.90", "0.85", "0.80", "0.8"}},
    {kUpper, 3, 3, {"1.0", "1.0", "1.0", "1.0", "1.00", "0.80", "0.70", "0.60", "0.6"}},

    // Band 3 is a fixed "1.0" here, so 2.00 writes "1.0" and 3.00 "1.00".
    {kUpperSnow, 1, 0, {"1.0", "1.0", "1.0", "1.0", "1.0", "1.00", "0.85", "0.75", "0.75"}},
    {kUpperSnow, 2, 1, {"1.0", "1.0", "1.0", "1.0", "1.0", "1.00", "0.95", "0.95", "0.95"}},
    {kUpperSnow, 2, 2, {"1.0", "1.0", "1.0", "1.0", "1.0", "1.00", "0.90", "0.85", "0.85"}},
    {kUpperSnow, 2, 3, {"1.0", "1.0", "1.0", "1.0", "1.0", "1.00", "0.85", "0.75", "0.75"}},
    {kUpperSnow, 3, 1, {"1.0", "1.0", "1.0", "1.0", "1.0", "1.00", "1.00", "1.00", "1.0"}},
    {kUpperSnow, 3, 2, {"1.0", "1.0", "1.0", "1.0", "1.0", "1.00", "0.90", "0.85", "0.85"}},
    {kUpperSnow, 3, 3, {"1.0", "1.0", "1.0", "1.0", "1.0", "1.00", "0.85", "0.75", "0.75"}},
};
// clang-format on

TEST(ApplyJointFactor, BandBoundsOfEveryKindAndClassOfEveryTable) {
    // Expands each line over its classes and each bound value, giving one checked row per
    // combination.
    for (const BoundLine& line : kBoundLines) {
        // Stops the line before expected[i] is indexed if its length does not match kBoundValues.
        ASSERT_EQ(line.expected.size(), kBoundValues.size());
        // For example, foundation 0 runs classes 1..3, and foundation 2 runs class 2 only.
        const int firstClass = line.foundation == 0 ? 1 : line.foundation;
        const int lastClass = line.foundation == 0 ? 3 : line.foundation;
        for (int cls = firstClass; cls <= lastClass; ++cls) {
            for (size_t i = 0; i < kBoundValues.size(); ++i) {
                // The kind goes in as its decimal text "1".."3", the only form that selects a
                // table line.
                TWallTableRow row = JointRow(kBoundValues[i], std::to_string(line.kind), kClass[cls - 1]);
                ApplyJointFactor(row, *line.table.table);
                // Labels every failure below with the table, kind, class and value, because one
                // loop checks many rows.
                SCOPED_TRACE(std::string(line.table.name) + ", kind " + std::to_string(line.kind) + ", " +
                             kClass[cls - 1] + ", v " + kBoundValues[i]);
                EXPECT_EQ(row[WallCell::JointFactor], line.expected[i]);
                // The joint cell now holds the kind's label instead of its digit.
                EXPECT_EQ(row[WallCell::Joint], kLabel[line.kind - 1]);
                // The function writes the factor but must leave the strength and foundation texts
                // exactly as given.
                EXPECT_EQ(row[WallCell::CorrectedStrength], kBoundValues[i]);
                EXPECT_EQ(row[WallCell::Foundation], kClass[cls - 1]);
            }
        }
    }
}

// One row whose strength lies inside a band, with the text expected after interpolation and
// rounding.
struct MidCase {
    NamedTable table;
    int kind;
    int foundation;
    const char* strength;
    const char* expected;
};

// Inside the bands, with the half-way values rounded away from zero:
// (exact value) -> text.
// clang-format off
const MidCase kMidCases[] = {
    {kOneStorey, 1, 2, "0.50",  "1.0"},
    {kOneStorey, 1, 2, "1.50",  "0.7"},
    {kOneStorey, 1, 1, "2.25",  "0.68"},   // 0.675
    {kOneStorey, 1, 2, "2.50",  "0.65"},
    {kOneStorey, 1, 2, "3.10",  "0.60"},   // 0.595
    {kOneStorey, 1, 3, "3.50",  "0.58"},   // 0.575
    {kOneStorey, 1, 2, "6.00",  "0.40"},
    {kOneStorey, 1, 2, "12.40", "0.3"},
    {kOneStorey, 2, 1, "3.50",  "0.89"},   // 0.8875
    {kOneStorey, 2, 2, "1.50",  "0.85"},
    {kOneStorey, 2, 2, "4.50",  "0.71"},   // 0.7125
    {kOneStorey, 2, 2, "6.00",  "0.70"},   // flat segment
    {kOneStorey, 3, 2, "2.50",  "0.85"},   // flat segment
    {kOneStorey, 3, 2, "4.00",  "0.83"},   // 0.825

    {kOneStoreySnow, 1, 1, "2.20", "0.95"},
    {kOneStoreySnow, 1, 1, "2.40", "0.90"},
    {kOneStoreySnow, 1, 1, "3.50", "0.73"},   // 0.725
    {kOneStoreySnow, 1, 1, "4.00", "0.70"},
    {kOneStoreySnow, 1, 1, "5.50", "0.58"},   // 0.575
    {kOneStoreySnow, 1, 1, "6.00", "0.50"},
    {kOneStoreySnow, 2, 2, "2.50", "0.90"},
    {kOneStoreySnow, 2, 2, "6.00", "0.70"},
    {kOneStoreySnow, 2, 3, "5.50", "0.64"},   // 0.6375
    {kOneStoreySnow, 3, 1, "2.50", "1.00"},
    {kOneStoreySnow, 3, 3, "2.80", "0.80"},

    {kUpper, 1, 1, "1.50", "1.0"},
    {kUpper, 1, 1, "2.50", "0.90"},
    {kUpper, 1, 1, "3.50", "0.78"},   // 0.775
    {kUpper, 1, 1, "5.50", "0.68"},   // 0.675
    {kUpper, 1, 1, "6.00", "0.65"},
    {kUpper, 1, 1, "6.99", "0.60"},   // 0.6005
    {kUpper, 1, 1, "9.20", "0.6"},
    {kUpper, 2, 1, "2.50", "1.00"},   // flat segment
    {kUpper, 2, 1, "3.50", "0.98"},   // 0.975
    {kUpper, 2, 2, "4.50", "0.83"},   // 0.825
    {kUpper, 3, 2, "4.00", "0.88"},   // 0.875

    {kUpperSnow, 1, 1, "2.50", "1.0"},
    {kUpperSnow, 1, 1, "2.99", "1.0"},
    {kUpperSnow, 1, 1, "3.50", "0.96"},   // 0.9625
    {kUpperSnow, 1, 1, "6.00", "0.80"},
    {kUpperSnow, 1, 1, "9.20", "0.75"},
    {kUpperSnow, 2, 1, "4.50", "0.96"},   // 0.9625
    {kUpperSnow, 2, 1, "6.00", "0.95"},   // flat segment
    {kUpperSnow, 2, 2, "4.00", "0.95"},
    {kUpperSnow, 2, 2, "5.50", "0.89"},   // 0.8875
    {kUpperSnow, 3, 1, "2.50", "1.0"},
    {kUpperSnow, 3, 1, "4.00", "1.00"},
};
// clang-format on

TEST(ApplyJointFactor, SegmentsRoundHalfAwayFromZeroOnTheDecimalValue) {
    // Example: one-storey, kind 1, class 1, "2.25" lies between the knots 0.70 at 2 and 0.60 at 3,
    // so 0.70 - 0.25 x 0.10 = 0.675, which rounds away from zero to "0.68".
    for (const MidCase& c : kMidCases) {
        TWallTableRow row = JointRow(c.strength, std::to_string(c.kind), kClass[c.foundation - 1]);
        ApplyJointFactor(row, *c.table.table);
        SCOPED_TRACE(std::string(c.table.name) + ", kind " + std::to_string(c.kind) + ", " +
                     kClass[c.foundation - 1] + ", v " + c.strength);
        EXPECT_EQ(row[WallCell::JointFactor], c.expected);
        EXPECT_EQ(row[WallCell::Joint], kLabel[c.kind - 1]);
    }
}

// A foundation text outside kClass still gets the kind relabelled, but its factor cell is set to
// "0" and the foundation is left unchanged.
TEST(ApplyJointFactor, RowWithoutFoundationIsRelabelledButGetsNoFactor) {
    for (const NamedTable& t : {kOneStorey, kOneStoreySnow, kUpper, kUpperSnow}) {
        for (int kind = 1; kind <= 3; ++kind) {
            // "0", a bare "基" and a fourth class all fall outside the three classes.
            for (const char* foundation : {"0", "基", "基Ⅳ"}) {
                TWallTableRow row = JointRow("3.50", std::to_string(kind), foundation);
                ApplyJointFactor(row, *t.table);
                SCOPED_TRACE(std::string(t.name) + ", kind " + std::to_string(kind) + ", " + foundation);
                EXPECT_EQ(row[WallCell::JointFactor], "0");
                EXPECT_EQ(row[WallCell::Joint], kLabel[kind - 1]);
                EXPECT_EQ(row[WallCell::Foundation], foundation);
            }
        }
    }
}

// A joint text that is not exactly "1", "2" or "3" leaves the whole row untouched, with no relabel
// and no factor.
TEST(ApplyJointFactor, RowWithoutJointKindKeepsEveryCell) {
    // "0": no column at the start point; the others are not joint codes as
    // text, including the labels a first application leaves.
    for (const char* kind : {"0", "4", " 1", "1.0", "釘", "VP", "告", ""}) {
        TWallTableRow row = JointRow("3.50", kind, "基Ⅰ");
        // An extra filled cell, so the whole-row comparison also covers a cell outside the three
        // that JointRow sets.
        row[WallCell::StoreyAboveBand] = "2.0";
        const TWallTableRow before = row;
        ApplyJointFactor(row, kJointTableOneStorey);
        SCOPED_TRACE(kind);
        // Compares the row's full cell storage, not just the factor cell.
        EXPECT_EQ(row.c, before.c);
    }
}

// After one application the joint cell holds a label, so a second call does nothing with the same
// table or with another one.
TEST(ApplyJointFactor, SecondApplicationChangesNothing) {
    for (const NamedTable& t : {kOneStorey, kOneStoreySnow, kUpper, kUpperSnow}) {
        for (int kind = 1; kind <= 3; ++kind) {
            TWallTableRow row = JointRow("4.50", std::to_string(kind), "基Ⅱ");
            ApplyJointFactor(row, *t.table);
            const TWallTableRow once = row;
            ApplyJointFactor(row, *t.table);
            // A different table also changes nothing, because the kind digit is gone.
            ApplyJointFactor(row, kJointTableOneStorey);
            EXPECT_EQ(row.c, once.c) << t.name << ", kind " << kind;
        }
    }
}

// Every other cell gets its own text, so any stray write or read-dependent change would show in
// the full-row comparison.
TEST(ApplyJointFactor, ReadsOnlyItsOwnCells) {
    TWallTableRow row = JointRow("3.10", "1", "基Ⅱ");
    // Cells are numbered from 1 to cellCount; 11, 13 and 14 are skipped because JointRow has
    // already set them.
    for (int i = 1; i <= TWallTableRow::cellCount; ++i)
        if (i != 11 && i != 13 && i != 14) row.cell(i) = "c" + std::to_string(i);
    TWallTableRow expected = row;
    expected[WallCell::Joint] = "釘";
    // 3.10 with class Ⅱ gives 0.595, which is written as "0.60" (as in kMidCases).
    expected[WallCell::JointFactor] = "0.60";
    ApplyJointFactor(row, kJointTableOneStorey);
    EXPECT_EQ(row.c, expected.c);
}

// A table with one line per joint kind and no foundation class, as the
// second storey's tables are: [14] is not read.
TEST(ApplyJointFactor, TableWithoutFoundationClassIgnoresTheFoundationCell) {
    // With byFoundationClass false, each kind uses only slot [kind-1][0], so the foundation text
    // has no effect.
    TJointFactorTable table{};
    table.byFoundationClass = false;
    // Judged from the cases below: six band texts, where an empty text means interpolation, and
    // the factors in hundredths at knots 2, 3, 5 and 7.
    table.line[0][0] = {{"1.0", "0.7", {}, {}, {}, "0.2"}, {70, 35, 25, 20}};
    table.line[1][0] = {{"1.0", "1.0", {}, {}, {}, "0.5"}, {100, 80, 65, 50}};
    table.line[2][0] = {{"1.0", "1.0", "1.0", "1.0", "1.0", "1.0"}, {100, 100, 100, 100}};
    struct Case {
        const char* kind;
        const char* strength;
        const char* expected;
    };
    // Example: kind 1 at 4.00 lies in band 4, between 0.35 at 3 and 0.25 at 5, so the result is
    // 0.30; at 1.00 and 7.00 the fixed band texts "0.7" and "0.2" are written as they are.
    const Case cases[] = {
        {"1", "1.00", "0.7"}, {"1", "2.00", "0.70"}, {"1", "3.00", "0.35"}, {"1", "4.00", "0.30"},
        {"1", "7.00", "0.2"}, {"2", "2.50", "0.90"}, {"2", "6.00", "0.58"},  // 0.575
        {"3", "0.50", "1.0"}, {"3", "2.50", "1.0"},  {"3", "4.00", "1.0"},  {"3", "6.00", "1.0"},
    };
    for (const Case& c : cases) {
        // "0" and both real classes must give the same text.
        for (const char* foundation : {"0", "基Ⅰ", "基Ⅲ"}) {
            TWallTableRow row = JointRow(c.strength, c.kind, foundation);
            ApplyJointFactor(row, table);
            EXPECT_EQ(row[WallCell::JointFactor], c.expected) << "kind " << c.kind << ", v " << c.strength << ", " << foundation;
        }
    }
}

// Bands begin at 1, 2, 3, 5 and 7, so each boundary value belongs to the band above it.
TEST(JointFactorBand, LowerBoundsInclusiveUpperBoundsExclusive) {
    struct Case {
        Real v;
        int band;
    };
    // Values below 0 still fall in band 1, and any value from 7 upward falls in band 6.
    const Case cases[] = {{-1.0L, 1}, {0.0L, 1}, {0.99L, 1}, {1.0L, 2}, {1.99L, 2}, {2.0L, 3},
                          {2.99L, 3}, {3.0L, 4}, {4.99L, 4}, {5.0L, 5}, {6.99L, 5}, {7.0L, 6},
                          {1e6L, 6}};
    // The value is converted to double only so the failure message can print it.
    for (const Case& c : cases) EXPECT_EQ(JointFactorBand(c.v), c.band) << static_cast<double>(c.v);
}

}  // namespace
}  // namespace rk
