// Finishes, braces, mud walls, short walls and foundations of the wall tables.
//
// The rows are built directly (positions, kind), as the fill, sort and column
// match leave them; every other cell starts at "0".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tables/finish_tables.h"
#include "core/tables/finishes.h"
#include "core/tables/wall_table.h"
#include "core/text/numtext.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::At;
using test::DirName;

// Positions are given along the line: a < b. An X element lies on y = line
// from x = a to x = b; a Y element lies on x = line from its lower end
// y = 1260 - a up to y = 1260 - b.
constexpr int kBottom = 1260;

// Fixture for the finish, brace, mud wall, short wall and foundation steps. Each TEST_F gets its
// own fixture and so a fresh Project, while Reset lets one test run many cases on the same
// Project.
struct FinishSteps : ::testing::Test {
    std::unique_ptr<Project> owner = std::make_unique<Project>();
    // The reference must be declared after owner, because members are initialized in declaration
    // order; declared first, it would bind through a still-empty pointer.
    Project& p = *owner;

    // Empty tables and registers; the user elements stay.
    void Reset() {
        // Clears the rows of every storey's tables and empties the plan and foundation registers.
        // UserStrength and UserStiffness are left alone, so user element values set at the start
        // of a test hold for all its cases.
        for (auto& storey : p.WallTables)
            for (auto& t : storey) t.clear();
        p.Plans = {};
        p.Foundations = {};
    }
    // The table of one storey and direction; every helper defaults to the first storey, so only
    // the second-storey test passes a storey.
    WallTable& T(int dir, int storey = Storey1F) { return p.wallTable(storey, dir); }
    // Row r as numbered by AddRow, starting at 1.
    TWallTableRow& Row(int dir, int r, int storey = Storey1F) { return T(dir, storey).row[At(r)]; }

    // Appends a row; returns its number.
    int AddRow(int dir, int line, int a, int b, const std::string& kind, int storey = Storey1F) {
        WallTable& t = T(dir, storey);
        // The count is raised without a check against the table's capacity; the test with
        // oversized counts sets them directly instead.
        const int r = ++t.count;
        TWallTableRow& row = t.row[At(r)];
        if (dir == DirX) {
            row[WallCell::X1] = IntToStr(a), row[WallCell::Y1] = IntToStr(line), row[WallCell::X2] = IntToStr(b), row[WallCell::Y2] = IntToStr(line);
        } else {
            row[WallCell::X1] = IntToStr(line), row[WallCell::Y1] = IntToStr(kBottom - a), row[WallCell::X2] = IntToStr(line),
            row[WallCell::Y2] = IntToStr(kBottom - b);
        }
        // Only the coordinates and the kind are written; every other cell keeps "0", which is what
        // the tests of untouched rows compare against.
        row[WallCell::Kind] = kind;
        return r;
    }
    // Appends a segment to a register, using the same coordinate rules as AddRow. The register is
    // indexed with the raised count itself. Mud walls and foundations pass a single code, so code2
    // defaults to 0; the last field of the segment is always 0 here.
    static void AddRecord(LineRegister50& reg, int dir, int line, int a, int b, int code1, int code2 = 0) {
        TPlanSegment& s = reg[++reg.count];
        if (dir == DirX)
            s = {a, line, b, line, code1, code2, 0};
        else
            s = {line, kBottom - a, line, kBottom - b, code1, code2, 0};
    }
    // Outer, partition, brace and mud wall registers belong to a storey's plan. Foundations,
    // below, take no storey and belong to the project.
    LineRegister50& Outer(int dir, int storey = Storey1F) { return p.plan(storey).OuterSpecs[At(dir)]; }
    LineRegister50& Partition(int dir, int storey = Storey1F) { return p.plan(storey).PartitionSpecs[At(dir)]; }
    LineRegister50& Braces(int dir, int storey = Storey1F) { return p.plan(storey).Braces[At(dir)]; }
    LineRegister50& MudWalls(int dir, int storey = Storey1F) { return p.plan(storey).MudWalls[At(dir)]; }
    LineRegister50& Foundations(int dir) { return p.Foundations[At(dir)]; }

    // The finish and frame-element steps in build order.
    void RunFinishesBracesMudWalls(int storey = Storey1F) {
        ApplyFinishFaces(p, storey, 1);
        ApplyBracesAndMudWalls(p, storey);
        ApplyFinishFaces(p, storey, 2);
    }
};

// ---------------------------------------------------------------- tables

TEST_F(FinishSteps, TableEntriesByCode) {
    struct Case {
        const char* table;
        int code;
        const char* label;
        const char* strength;
        const char* stiffness;
    };
    const std::vector<Case> cases = {
        {"outer", 0, "", "0.0", "0"},      {"outer", 1, "M", "2.2", "610"},
        {"outer", 2, "S3", "1.7", "260"},  {"outer", 4, "P2", "3.0", "430"},
        {"outer", 7, "", "0.0", "0"},      {"outer", 8, "P5", "5.0", "910"},
        {"inner", 1, "ﾗ1", "1.0", "200"},  {"inner", 4, "G3", "1.1", "180"},
        {"inner", 7, "", "0.0", "0"},      {"inner", 9, "G2", "1.6", "310"},
        {"inner", 11, "S3", "1.7", "260"}, {"inner", 16, "P5", "5.0", "910"},
        {"brace", 0, "", "0", "0"},        {"brace", 1, "B1", "1.6", "320"},
        {"brace", 2, "B3", "3.2", "640"},  {"brace", 3, "B5", "1.9", "390"},
        {"brace", 11, "B13", "3.4", "581"}, {"brace", 13, "B15", "6.8", "1162"},
        {"brace", 14, "B16", "9.6", "1660"},
        {"mud", 5, "T1", "2.4", "480"},    {"mud", 7, "T2", "2.8", "560"},
        {"mud", 9, "T3", "3.5", "680"},    {"mud", 11, "T4", "3.9", "750"},
        // codes without an entry read as code 0
        {"outer", 21, "", "0.0", "0"},     {"outer", -1, "", "0.0", "0"},
        {"inner", 29, "", "0.0", "0"},     {"brace", 15, "", "0", "0"},
        {"brace", -2, "", "0", "0"},       {"mud", 6, "", "0", "0"},
        {"mud", 12, "", "0", "0"},         {"mud", 1, "", "0", "0"},
    };
    for (const Case& c : cases) {
        const std::string t = c.table;
        // Picks the table named in the case. LookUpSpec also takes the project because the
        // user-defined entries read its UserStrength and UserStiffness.
        std::span<const SpecEntry> table = t == "outer"   ? std::span<const SpecEntry>(OuterFinishTable)
                                           : t == "inner" ? std::span<const SpecEntry>(InnerFinishTable)
                                           : t == "brace" ? std::span<const SpecEntry>(BraceTable)
                                                          : std::span<const SpecEntry>(MudWallTable);
        const SpecValues v = LookUpSpec(p, table, c.code);
        EXPECT_EQ(v.label, c.label) << t << " " << c.code;
        EXPECT_EQ(v.strength, c.strength) << t << " " << c.code;
        EXPECT_EQ(v.stiffness, c.stiffness) << t << " " << c.code;
    }
}

TEST_F(FinishSteps, OuterAndInnerEntriesOfOneLabelCarryTheSameValues) {
    // User values are set first, so the U entries of both tables are compared as real values. The
    // comma operator sets both arrays in one statement.
    for (int n = 1; n <= 12; ++n) p.UserStrength[At(n)] = n + 0.04L, p.UserStiffness[At(n)] = 100 * n;
    int shared = 0;
    // Outer codes run from 1 to 20 and inner codes from 1 to 28, matching the ranges the tables
    // answer for. Unlabelled outer codes are skipped, so an empty entry never counts as a match.
    for (int o = 1; o <= 20; ++o) {
        const SpecValues ov = LookUpSpec(p, OuterFinishTable, o);
        if (ov.label.empty()) continue;
        for (int i = 1; i <= 28; ++i) {
            const SpecValues iv = LookUpSpec(p, InnerFinishTable, i);
            if (iv.label != ov.label) continue;
            ++shared;
            EXPECT_EQ(iv.strength, ov.strength) << ov.label;
            EXPECT_EQ(iv.stiffness, ov.stiffness) << ov.label;
        }
    }
    EXPECT_EQ(shared, 19);  // M, S3, P1..P5, U1..U12
}

TEST_F(FinishSteps, UserElementsTakeTheirOwnElementRounded) {
    // Element n: strength n + 0.25 and stiffness 100 n + 0.5, so that each
    // code shows which element it reads; halves round away from zero.
    for (int n = 1; n <= 12; ++n) {
        p.UserStrength[At(n)] = n + 0.25L;
        p.UserStiffness[At(n)] = 100 * n + 0.5L;
    }
    for (int n = 1; n <= 12; ++n) {
        const std::string label = "U" + IntToStr(n);
        const std::string strength = IntToStr(n) + ".3", stiffness = IntToStr(100 * n + 1);
        // Both lookups must give the same text, so one user element reads the same whichever face
        // it is entered on.
        for (const SpecValues& v : {LookUpSpec(p, OuterFinishTable, 8 + n), LookUpSpec(p, InnerFinishTable, 16 + n)}) {
            EXPECT_EQ(v.label, label);
            EXPECT_EQ(v.strength, strength) << label;
            EXPECT_EQ(v.stiffness, stiffness) << label;
        }
    }
    // The list item at index 9 of the outer table is U1 and at index 28 of the inner table is U12.
    // The tables are therefore indexed by the code itself, with entry 0 standing for no code.
    EXPECT_EQ(OuterFinishTable[9].listItem, "U1-ユーザー定義耐力要素");
    EXPECT_EQ(InnerFinishTable[28].listItem, "U12-ユーザー定義耐力要素");
}

TEST_F(FinishSteps, FoundationClassTexts) {
    // Only classes 1 to 3 have a text; any other class gives "0", the same text as an unwritten
    // cell.
    EXPECT_EQ(FoundationClassText(1), "基Ⅰ");
    EXPECT_EQ(FoundationClassText(2), "基Ⅱ");
    EXPECT_EQ(FoundationClassText(3), "基Ⅲ");
    EXPECT_EQ(FoundationClassText(0), "0");
    EXPECT_EQ(FoundationClassText(4), "0");
}

// ---------------------------------------------------------------- finish positions

// One outer wall row from 108 to 252 on line 540 and one finish segment
// (outside M, inside ﾗ1) in several positions.
TEST_F(FinishSteps, FinishStatusByPosition) {
    struct Case {
        const char* what;
        int line, a, b;
        const char* status;
        bool values;
    };
    const std::vector<Case> cases = {
        {"same ends", 540, 108, 252, "1", true},
        {"covers and reaches beyond both ends", 540, 72, 324, "1", true},
        {"covers from the start on", 540, 108, 324, "1", true},
        {"covers up to the end", 540, 72, 252, "1", true},
        {"inside", 540, 144, 216, "2", false},
        {"within from the start", 540, 108, 180, "2", false},
        {"within up to the end", 540, 180, 252, "2", false},
        {"overlaps the start", 540, 72, 180, "0", false},
        {"overlaps the end", 540, 180, 324, "0", false},
        {"touches the end", 540, 252, 324, "0", false},
        {"beyond the end", 540, 288, 324, "0", false},
        {"other line", 576, 72, 324, "0", false},
    };
    // Every case runs in both directions, so the flipped Y coordinates from AddRow must give the
    // same answers as X.
    for (int dir : {DirX, DirY}) {
        for (const Case& c : cases) {
            Reset();
            AddRow(dir, 540, 108, 252, "外無");
            AddRecord(Outer(dir), dir, c.line, c.a, c.b, 1, 1);
            // The full build order is run, so face 2 (ﾗ1) is included in the expected values.
            RunFinishesBracesMudWalls();
            const TWallTableRow& row = Row(dir, 1);
            const std::string at = std::string(DirName(dir)) + ": " + c.what;
            EXPECT_EQ(row[WallCell::OuterFinishStatus], c.status) << at;
            EXPECT_EQ(row[WallCell::PartitionFinishStatus], "0") << at;
            EXPECT_EQ(row[WallCell::Spec], c.values ? "Mﾗ1" : "0") << at;
            // "3.20" is M 2.2 plus ﾗ1 1.0, and "810" is 610 plus 200; the sum is written with two
            // decimals.
            EXPECT_EQ(row[WallCell::BaseStrength], c.values ? "3.20" : "0") << at;
            EXPECT_EQ(row[WallCell::BaseStiffness], c.values ? "810" : "0") << at;
        }
    }
}

// Segments are judged one at a time and never joined. The row 108..252 is covered by 108..180 and
// 180..252 together, yet each alone lies within it, so it only gets "2". Each segment on the
// second row overlaps just one end, so that row gets "0".
TEST_F(FinishSteps, TwoSegmentsMeetingInsideARow) {
    for (int dir : {DirX, DirY}) {
        Reset();
        // Row 108..252. Segments meeting at 180, both within the row.
        AddRow(dir, 540, 108, 252, "外無");
        AddRecord(Outer(dir), dir, 540, 108, 180, 1, 1);
        AddRecord(Outer(dir), dir, 540, 180, 252, 3, 4);
        // Row 396..540 on the same line. Segments meeting at 468, each
        // reaching beyond one end.
        AddRow(dir, 540, 396, 540, "外無");
        AddRecord(Outer(dir), dir, 540, 324, 468, 1, 1);
        AddRecord(Outer(dir), dir, 540, 468, 612, 1, 1);
        RunFinishesBracesMudWalls();
        EXPECT_EQ(Row(dir, 1)[WallCell::OuterFinishStatus], "2") << DirName(dir);
        EXPECT_EQ(Row(dir, 2)[WallCell::OuterFinishStatus], "0") << DirName(dir);
        for (int r : {1, 2}) {
            EXPECT_EQ(Row(dir, r)[WallCell::Spec], "0") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], "0") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], "0") << DirName(dir) << r;
        }
    }
}

// A segment along a whole line serves every row of its own group on it,
// openings included, and only writes a mismatch on rows of the other group.
TEST_F(FinishSteps, FinishServesRowsOfItsOwnGroupOnly) {
    // Outer segments serve rows whose kind begins with "外", whatever follows, and partition
    // segments serve "間" rows. A covering segment of the other group leaves the row at "0", but a
    // segment lying within a row of the other group still writes "2" into its status.
    for (int dir : {DirX, DirY}) {
        Reset();
        const int wall = AddRow(dir, 540, 72, 180, "外無");
        const int window = AddRow(dir, 540, 180, 252, "外マド");
        const int door = AddRow(dir, 540, 252, 324, "外戸");
        const int full = AddRow(dir, 540, 324, 396, "外全");
        const int partition = AddRow(dir, 540, 396, 468, "間無");
        const int longPartition = AddRow(dir, 540, 468, 612, "間戸");
        const int partOpen = AddRow(dir, 720, 72, 180, "間全");
        const int outerOnPartitionLine = AddRow(dir, 720, 180, 252, "外無");
        // This segment also covers the partition row 396..468, which must stay untouched.
        AddRecord(Outer(dir), dir, 540, 72, 468, 1, 1);     // covers rows 1..5
        AddRecord(Outer(dir), dir, 540, 504, 576, 3, 0);    // inside the partition door row
        AddRecord(Partition(dir), dir, 720, 72, 252, 4, 8); // G3 + G1
        RunFinishesBracesMudWalls();
        for (int r : {wall, window, door, full}) {
            EXPECT_EQ(Row(dir, r)[WallCell::Spec], "Mﾗ1") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], "3.20") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], "810") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::OuterFinishStatus], "1") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::PartitionFinishStatus], "0") << DirName(dir) << r;
        }
        for (int r : {partition, outerOnPartitionLine}) {
            EXPECT_EQ(Row(dir, r)[WallCell::Spec], "0") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], "0") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::OuterFinishStatus], "0") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::PartitionFinishStatus], "0") << DirName(dir) << r;
        }
        // An outer segment inside a longer partition row marks [31] there.
        EXPECT_EQ(Row(dir, longPartition)[WallCell::OuterFinishStatus], "2") << DirName(dir);
        // A "2" status never carries values, so the strength stays "0".
        EXPECT_EQ(Row(dir, longPartition)[WallCell::BaseStrength], "0") << DirName(dir);
        // G3 1.1 + G1 2.6 = 3.70; 180 + 450 = 630.
        EXPECT_EQ(Row(dir, partOpen)[WallCell::Spec], "G3G1") << DirName(dir);
        EXPECT_EQ(Row(dir, partOpen)[WallCell::BaseStrength], "3.70") << DirName(dir);
        EXPECT_EQ(Row(dir, partOpen)[WallCell::BaseStiffness], "630") << DirName(dir);
        EXPECT_EQ(Row(dir, partOpen)[WallCell::PartitionFinishStatus], "1") << DirName(dir);
    }
}

// ---------------------------------------------------------------- finish values

TEST_F(FinishSteps, FinishFacesBySpecification) {
    // These values are read by the U3 entries, outer code 11 and inner code 19. They round to
    // "2.3" and "403".
    p.UserStrength[3] = 2.34L;
    p.UserStiffness[3] = 402.6L;
    struct Case {
        bool outer;
        int code1, code2;
        const char* firstLabel;
        const char* firstStrength;
        const char* firstStiffness;
        const char* label;
        const char* strength;
        const char* stiffness;
    };
    // The first three text columns hold the row after face 1 alone, and the last three after face
    // 2. On outer rows code1 is read from the outer table and code2 from the inner table;
    // partition rows read both codes from the inner table. Face 1 copies the table text with one
    // decimal; face 2 writes the sum with two. That is why M + M from outer 1 and inner 10 gives
    // "4.40" and "1220".
    const std::vector<Case> cases = {
        {true, 1, 1, "M", "2.2", "610", "Mﾗ1", "3.20", "810"},
        {true, 1, 4, "M", "2.2", "610", "MG3", "3.30", "790"},
        {true, 7, 7, "", "0.0", "0", "", "0.00", "0"},
        {true, 2, 0, "S3", "1.7", "260", "S3", "1.70", "260"},
        {true, 8, 7, "P5", "5.0", "910", "P5", "5.00", "910"},
        {true, 1, 10, "M", "2.2", "610", "MM", "4.40", "1220"},
        // U3 outside (code 11) and inside (code 19): 2.3 and 403 each.
        {true, 11, 19, "U3", "2.3", "403", "U3U3", "4.60", "806"},
        {false, 1, 1, "ﾗ1", "1.0", "200", "ﾗ1ﾗ1", "2.00", "400"},
        {false, 7, 3, "", "0.0", "0", "ﾗ3", "1.80", "340"},
        {false, 16, 12, "P5", "5.0", "910", "P5P1", "10.20", "1770"},
        // Outside 11 on a partition is S3 of the inner table.
        {false, 11, 0, "S3", "1.7", "260", "S3", "1.70", "260"},
        // Codes without an entry count as no finish; the row is still served.
        {true, 21, 29, "", "0.0", "0", "", "0.00", "0"},
        {false, -5, 29, "", "0.0", "0", "", "0.00", "0"},
        {true, 1000, -1, "", "0.0", "0", "", "0.00", "0"},
    };
    for (int dir : {DirX, DirY}) {
        for (const Case& c : cases) {
            Reset();
            const int r = AddRow(dir, 540, 108, 252, c.outer ? "外無" : "間無");
            // The record has the same ends as the row, so the position is always "1" and only the
            // codes matter.
            AddRecord(c.outer ? Outer(dir) : Partition(dir), dir, 540, 108, 252, c.code1, c.code2);
            const std::string at = std::string(DirName(dir)) + " " + (c.outer ? "outer " : "partition ") +
                                   IntToStr(c.code1) + "/" + IntToStr(c.code2);
            // The faces are run without the brace step, so the value written by face 1 can be
            // checked on its own.
            ApplyFinishFaces(p, Storey1F, 1);
            EXPECT_EQ(Row(dir, r)[WallCell::Spec], c.firstLabel) << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], c.firstStrength) << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], c.firstStiffness) << at;
            ApplyFinishFaces(p, Storey1F, 2);
            EXPECT_EQ(Row(dir, r)[WallCell::Spec], c.label) << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], c.strength) << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], c.stiffness) << at;
            // Even an empty entry marks its own group as served, and the other group's status is
            // never set.
            EXPECT_EQ(Row(dir, r)[c.outer ? WallCell::OuterFinishStatus : WallCell::PartitionFinishStatus], "1") << at;
            EXPECT_EQ(Row(dir, r)[c.outer ? WallCell::PartitionFinishStatus : WallCell::OuterFinishStatus], "0") << at;
        }
    }
}

// Neither row has a record on its line, so all cells from 6 to 42 must stay "0" after every step,
// the short-wall and foundation steps included. The coordinates and kind sit below cell 6.
TEST_F(FinishSteps, RowWithoutAnythingKeepsItsCells) {
    AddRow(DirX, 540, 108, 252, "外無");
    AddRow(DirY, 540, 108, 252, "間無");
    AddRecord(Outer(DirX), DirX, 576, 108, 252, 1, 1);  // another line
    RunFinishesBracesMudWalls();
    ApplyShortWallsAndFoundations(p);
    for (int dir : {DirX, DirY})
        for (int cell = 6; cell <= 42; ++cell)
            EXPECT_EQ(Row(dir, 1).cell(cell), "0") << DirName(dir) << " [" << cell << "]";
}

TEST_F(FinishSteps, EmptyRegistersAndEmptyTablesChangeNothing) {
    // Records but no rows: the row after the (empty) range is never touched.
    AddRecord(Outer(DirX), DirX, 540, 0, 720, 1, 1);
    AddRecord(Braces(DirX), DirX, 540, 0, 720, 3, 1);
    AddRecord(Foundations(DirX), DirX, 540, 0, 720, 1);
    RunFinishesBracesMudWalls();
    ApplyShortWallsAndFoundations(p);
    for (int cell = 1; cell <= 42; ++cell) EXPECT_EQ(Row(DirX, 1).cell(cell), "0") << cell;
}

// The counts are set above what the arrays hold, both in the registers and in the Y table. The
// only expectations are that no exception escapes and that the row that does exist is still
// served.
TEST_F(FinishSteps, CountsBeyondTheArraysStayWithinThem) {
    // Only a damaged file can carry such counts; the steps read what exists.
    AddRow(DirX, 540, 108, 252, "外無");
    AddRecord(Outer(DirX), DirX, 540, 108, 252, 1, 1);
    Outer(DirX).count = 60;
    Braces(DirX).count = 1000;
    Foundations(DirX).count = 51;
    AddRecord(Braces(DirY), DirY, 72, 0, 180, 3, 1);
    T(DirY).count = 300;
    EXPECT_NO_THROW(RunFinishesBracesMudWalls());
    EXPECT_NO_THROW(ApplyShortWallsAndFoundations(p));
    EXPECT_EQ(Row(DirX, 1)[WallCell::Spec], "Mﾗ1");
}

TEST_F(FinishSteps, StiffnessSumBeyond32BitsIsRefused) {
    // User element 1 is outer code 9. Face 1 writes its stiffness as it stands; face 2 adds ﾗ1's
    // 200, giving 2147483800. That exceeds the largest 32-bit int, 2147483647, so the conversion
    // throws and the error carries the sum's text.
    p.UserStiffness[1] = 2147483600.0L;
    AddRow(DirX, 540, 108, 252, "外無");
    AddRecord(Outer(DirX), DirX, 540, 108, 252, 9, 1);  // U1 outside, ﾗ1 (200) inside
    ApplyFinishFaces(p, Storey1F, 1);
    EXPECT_EQ(Row(DirX, 1)[WallCell::BaseStiffness], "2147483600");
    try {
        ApplyFinishFaces(p, Storey1F, 2);
        // Reaching this line means the sum was accepted, which the test counts as a failure.
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.text(), "2147483800");
    }
}

// ---------------------------------------------------------------- braces and mud walls

TEST_F(FinishSteps, BraceAndMudWallAddToTheFirstFace) {
    // Braces and mud walls add to the values left by face 1, before face 2 appends its own. The
    // finish record 72..324 covers the row, while the brace coincides with it.
    for (int dir : {DirX, DirY}) {
        Reset();
        const int r = AddRow(dir, 540, 108, 252, "外無");
        AddRecord(Outer(dir), dir, 540, 72, 324, 1, 1);  // M, then ﾗ1
        AddRecord(Braces(dir), dir, 540, 108, 252, 3, 2);  // B5
        ApplyFinishFaces(p, Storey1F, 1);
        // Right after face 1 the strength still has the table's single decimal.
        EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], "2.2");
        ApplyBracesAndMudWalls(p, Storey1F);
        // 2.2 + 1.9 = 4.10; 610 + 390 = 1000.
        EXPECT_EQ(Row(dir, r)[WallCell::Spec], "MB5") << DirName(dir);
        EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], "4.10") << DirName(dir);
        EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], "1000") << DirName(dir);
        // The mud wall alone on a second run: 4.10 + 2.8 = 6.90; 1000 + 560.
        Braces(dir).count = 0;
        AddRecord(MudWalls(dir), dir, 540, 108, 252, 7);  // T2
        ApplyBracesAndMudWalls(p, Storey1F);
        EXPECT_EQ(Row(dir, r)[WallCell::Spec], "MB5T2") << DirName(dir);
        EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], "6.90") << DirName(dir);
        EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], "1560") << DirName(dir);
        ApplyFinishFaces(p, Storey1F, 2);
        // + ﾗ1: 6.90 + 1.0 = 7.90; 1560 + 200 = 1760.
        EXPECT_EQ(Row(dir, r)[WallCell::Spec], "MB5T2ﾗ1") << DirName(dir);
        EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], "7.90") << DirName(dir);
        EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], "1760") << DirName(dir);
        EXPECT_EQ(Row(dir, r)[WallCell::OuterFinishStatus], "1");
        EXPECT_EQ(Row(dir, r)[WallCell::BraceStatus], "1");
        EXPECT_EQ(Row(dir, r)[WallCell::MudWallStatus], "1");
        // The brace's code1 and code2 are written as its code and direction; the mud wall writes
        // neither.
        EXPECT_EQ(Row(dir, r)[WallCell::BraceSpec], "3");
        EXPECT_EQ(Row(dir, r)[WallCell::BraceDirection], "2");
    }
}

// One row, one brace or mud wall of each kind, on rows with no finish.
TEST_F(FinishSteps, FrameElementValues) {
    // Each row has the element's own length and ends. Braces shorter than 36 add "0.00" and "0"
    // but still append their label. A brace code without an entry appends nothing and writes "0"
    // as its code. Directions 1 to 3 are kept, and 9 is written as "0". Mud walls have no length
    // limit, write no codes, and entries 6 and 13 add nothing.
    struct Case {
        bool brace;
        int length, code1, code2;
        const char* label;
        const char* strength;
        const char* stiffness;
        const char* code;
        const char* direction;
    };
    const std::vector<Case> cases = {
        {true, 144, 1, 1, "0B1", "1.60", "320", "1", "1"},
        {true, 144, 14, 3, "0B16", "9.60", "1660", "14", "3"},
        {true, 72, 11, 2, "0B13", "3.40", "581", "11", "2"},
        // brace length rule: below one module the brace carries nothing
        {true, 36, 3, 1, "0B5", "1.90", "390", "3", "1"},
        {true, 35, 3, 1, "0B5", "0.00", "0", "3", "1"},
        {true, 30, 10, 3, "0B12", "0.00", "0", "10", "3"},
        // code 0 and codes without an entry: nothing, yet the brace is there
        {true, 144, 0, 3, "0", "0.00", "0", "0", "3"},
        {true, 144, 15, 1, "0", "0.00", "0", "0", "1"},
        {true, 144, -1, 2, "0", "0.00", "0", "0", "2"},
        {true, 144, 3, 9, "0B5", "1.90", "390", "3", "0"},
        // mud walls: no length rule, no codes written
        {false, 144, 5, 0, "0T1", "2.40", "480", "0", "0"},
        {false, 144, 9, 0, "0T3", "3.50", "680", "0", "0"},
        {false, 30, 11, 0, "0T4", "3.90", "750", "0", "0"},
        {false, 144, 6, 0, "0", "0.00", "0", "0", "0"},
        {false, 144, 13, 0, "0", "0.00", "0", "0", "0"},
    };
    for (int dir : {DirX, DirY}) {
        for (const Case& c : cases) {
            Reset();
            const int r = AddRow(dir, 540, 108, 108 + c.length, "外無");
            AddRecord(c.brace ? Braces(dir) : MudWalls(dir), dir, 540, 108, 108 + c.length, c.code1, c.code2);
            // The rows have no finish, so the expected labels start with the row's "0".
            RunFinishesBracesMudWalls();
            const std::string at = std::string(DirName(dir)) + (c.brace ? " brace " : " mud ") +
                                   IntToStr(c.code1) + " length " + IntToStr(c.length);
            EXPECT_EQ(Row(dir, r)[WallCell::Spec], c.label) << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], c.strength) << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], c.stiffness) << at;
            EXPECT_EQ(Row(dir, r)[c.brace ? WallCell::BraceStatus : WallCell::MudWallStatus], "1") << at;
            EXPECT_EQ(Row(dir, r)[c.brace ? WallCell::MudWallStatus : WallCell::BraceStatus], "0") << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BraceSpec], c.code) << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BraceDirection], c.direction) << at;
        }
    }
}

TEST_F(FinishSteps, ShortBraceKeepsTheValueOfAFinishedRow) {
    // 30 px row with M: the brace adds 0, and [8] is rewritten as a sum.
    AddRow(DirX, 540, 108, 138, "外マド");
    AddRecord(Outer(DirX), DirX, 540, 108, 138, 1, 0);
    AddRecord(Braces(DirX), DirX, 540, 108, 138, 3, 1);
    ApplyFinishFaces(p, Storey1F, 1);
    ApplyBracesAndMudWalls(p, Storey1F);
    EXPECT_EQ(Row(DirX, 1)[WallCell::Spec], "MB5");
    EXPECT_EQ(Row(DirX, 1)[WallCell::BaseStrength], "2.20");
    EXPECT_EQ(Row(DirX, 1)[WallCell::BaseStiffness], "610");
    EXPECT_EQ(Row(DirX, 1)[WallCell::BraceStatus], "1");
}

// Braces against a row from 108 to 252, or against its neighbour.
TEST_F(FinishSteps, BraceStatusByPosition) {
    // Braces use another position rule than finishes. Only exact coincidence gives "1" and adds
    // the values, while any overlap of positive length gives "2", including one that covers the
    // row. Each record rewrites the status, so the last matching record decides it; values from a
    // coinciding record stay. "twice the same" adds 1.9 twice, giving "3.80".
    struct Rec {
        int a, b;
    };
    struct Case {
        const char* what;
        std::vector<Rec> braces;
        const char* status;
        const char* strength;
        // The neighbour 252..324 shows that one brace can mark two rows, and that a brace starting
        // at the shared end coincides with the neighbour.
        const char* neighbourStatus;  // row 252..324
    };
    const std::vector<Case> cases = {
        {"coincides", {{108, 252}}, "1", "1.90", "0"},
        {"spans both rows", {{108, 324}}, "2", "0", "2"},
        {"inside", {{144, 216}}, "2", "0", "0"},
        {"overlaps the start", {{72, 144}}, "2", "0", "0"},
        {"ends where the row begins", {{36, 108}}, "0", "0", "0"},
        {"begins where the row ends", {{252, 324}}, "0", "0", "1"},
        {"coinciding, then overlapping the end", {{108, 252}, {216, 288}}, "2", "1.90", "2"},
        {"overlapping the end, then coinciding", {{216, 288}, {108, 252}}, "1", "1.90", "2"},
        {"twice the same", {{108, 252}, {108, 252}}, "1", "3.80", "0"},
    };
    for (int dir : {DirX, DirY}) {
        for (const Case& c : cases) {
            Reset();
            AddRow(dir, 540, 108, 252, "外無");
            AddRow(dir, 540, 252, 324, "外無");
            for (const Rec& b : c.braces) AddRecord(Braces(dir), dir, 540, b.a, b.b, 3, 1);
            AddRecord(Braces(dir), dir, 576, 108, 252, 3, 1);  // another line
            ApplyBracesAndMudWalls(p, Storey1F);
            const std::string at = std::string(DirName(dir)) + ": " + c.what;
            EXPECT_EQ(Row(dir, 1)[WallCell::BraceStatus], c.status) << at;
            EXPECT_EQ(Row(dir, 1)[WallCell::BaseStrength], c.strength) << at;
            EXPECT_EQ(Row(dir, 2)[WallCell::BraceStatus], c.neighbourStatus) << at;
        }
    }
}

TEST_F(FinishSteps, MudWallStatusByPosition) {
    // Mud walls follow the brace position rule and serve rows of both groups: the partition row
    // 324..396 takes T3. The brace status stays "0" on every row.
    for (int dir : {DirX, DirY}) {
        Reset();
        AddRow(dir, 540, 108, 252, "外無");
        AddRow(dir, 540, 252, 324, "間戸");
        AddRow(dir, 540, 324, 396, "間無");
        AddRecord(MudWalls(dir), dir, 540, 180, 324, 9);  // spans rows 1 and 2
        AddRecord(MudWalls(dir), dir, 540, 324, 396, 9);  // coincides with row 3
        ApplyBracesAndMudWalls(p, Storey1F);
        EXPECT_EQ(Row(dir, 1)[WallCell::MudWallStatus], "2");
        EXPECT_EQ(Row(dir, 2)[WallCell::MudWallStatus], "2");
        EXPECT_EQ(Row(dir, 3)[WallCell::MudWallStatus], "1");
        EXPECT_EQ(Row(dir, 1)[WallCell::BaseStrength], "0");
        EXPECT_EQ(Row(dir, 3)[WallCell::Spec], "0T3");
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(Row(dir, r)[WallCell::BraceStatus], "0");
    }
}

// ---------------------------------------------------------------- short walls

TEST_F(FinishSteps, ShortSolidWallsLoseTheirValues) {
    // Rows of kind "外無" or "間無" shorter than 24 lose their strength and stiffness, while 24 and
    // longer keep them. Rows of the other kinds keep their values at any length here, down to 12.
    // Labels and statuses stay in every case.
    struct Case {
        const char* kind;
        int length;
        bool zeroed;
    };
    const std::vector<Case> cases = {
        {"外無", 18, true},    {"間無", 23, true},   {"外無", 24, false}, {"間無", 30, false},
        {"外マド", 18, false}, {"外戸", 12, false},  {"間マド", 18, false}, {"間戸", 18, false},
        {"外全", 18, false},   {"間全", 18, false},
    };
    for (int dir : {DirX, DirY}) {
        for (const Case& c : cases) {
            Reset();
            const bool outer = std::string(c.kind).starts_with("外");
            const int r = AddRow(dir, 540, 108, 108 + c.length, c.kind);
            // A finish (P1 + ﾗ1), a brace (short: adds nothing) and a mud wall (T1).
            AddRecord(outer ? Outer(dir) : Partition(dir), dir, 540, 72, 324, outer ? 3 : 12, 1);
            // Every brace here is at most 30 long, under the 36 limit, so it adds only its label.
            AddRecord(Braces(dir), dir, 540, 108, 108 + c.length, 1, 1);
            AddRecord(MudWalls(dir), dir, 540, 108, 108 + c.length, 5);
            RunFinishesBracesMudWalls();
            ApplyShortWallsAndFoundations(p);
            const std::string at = std::string(DirName(dir)) + " " + c.kind + " " + IntToStr(c.length);
            // P1 5.2 + B1 0 + T1 2.4 + ﾗ1 1.0 = 8.60; 860 + 480 + 200 = 1540.
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStrength], c.zeroed ? "0" : "8.60") << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BaseStiffness], c.zeroed ? "0" : "1540") << at;
            EXPECT_EQ(Row(dir, r)[WallCell::Spec], "P1B1T1ﾗ1") << at;
            EXPECT_EQ(Row(dir, r)[outer ? WallCell::OuterFinishStatus : WallCell::PartitionFinishStatus], "1") << at;
            EXPECT_EQ(Row(dir, r)[WallCell::BraceStatus], "1") << at;
            EXPECT_EQ(Row(dir, r)[WallCell::MudWallStatus], "1") << at;
        }
    }
}

// ---------------------------------------------------------------- foundations

TEST_F(FinishSteps, FoundationStatusByPosition) {
    struct Rec {
        int a, b, code;
    };
    struct Case {
        const char* what;
        std::vector<Rec> foundations;
        const char* status;
        const char* cls;
    };
    const std::vector<Case> cases = {
        {"same ends", {{108, 252, 1}}, "1", "基Ⅰ"},
        {"covers beyond both ends", {{72, 324, 2}}, "1", "基Ⅱ"},
        {"covers up to the end", {{36, 252, 3}}, "1", "基Ⅲ"},
        {"two, each over one end", {{72, 180, 1}, {180, 324, 1}}, "0", "0"},
        {"within from the start", {{108, 180, 1}}, "2", "0"},
        {"inside", {{144, 216, 2}}, "2", "0"},
        {"beyond the end", {{288, 360, 1}}, "0", "0"},
        {"touches the start", {{36, 108, 1}}, "0", "0"},
        {"on another line", {{72, 324, 1}}, "1", "基Ⅰ"},  // line set below
        {"within, then covering", {{144, 216, 1}, {72, 324, 2}}, "1", "基Ⅱ"},
        {"covering, then within", {{72, 324, 2}, {144, 216, 1}}, "2", "基Ⅱ"},
        // classes without a text: served, with no class
        {"code 0", {{72, 324, 0}}, "1", "0"},
        {"code 4", {{72, 324, 4}}, "1", "0"},
    };
    for (int dir : {DirX, DirY}) {
        for (const Case& c : cases) {
            Reset();
            AddRow(dir, 540, 108, 252, "外無");
            const bool otherLine = std::string(c.what) == "on another line";
            for (const Rec& f : c.foundations) AddRecord(Foundations(dir), dir, otherLine ? 576 : 540, f.a, f.b, f.code);
            ApplyShortWallsAndFoundations(p);
            const std::string at = std::string(DirName(dir)) + ": " + c.what;
            EXPECT_EQ(Row(dir, 1)[WallCell::FoundationStatus], otherLine ? "0" : c.status) << at;
            EXPECT_EQ(Row(dir, 1)[WallCell::Foundation], otherLine ? "0" : c.cls) << at;
        }
    }
}

TEST_F(FinishSteps, OneFoundationUnderSeveralRowsOfEveryKind) {
    for (int dir : {DirX, DirY}) {
        Reset();
        AddRow(dir, 540, 72, 180, "外無");
        AddRow(dir, 540, 180, 252, "外マド");
        AddRow(dir, 540, 252, 396, "外無");
        AddRow(dir, 540, 396, 432, "外全");
        AddRow(dir, 720, 72, 180, "間無");
        AddRecord(Foundations(dir), dir, 540, 72, 432, 2);
        ApplyShortWallsAndFoundations(p);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(Row(dir, r)[WallCell::Foundation], "基Ⅱ") << DirName(dir) << r;
            EXPECT_EQ(Row(dir, r)[WallCell::FoundationStatus], "1") << DirName(dir) << r;
        }
        EXPECT_EQ(Row(dir, 5)[WallCell::Foundation], "0");
        EXPECT_EQ(Row(dir, 5)[WallCell::FoundationStatus], "0");
    }
}

// ---------------------------------------------------------------- second storey

TEST_F(FinishSteps, SecondStoreyUsesItsOwnRegistersAndTables) {
    // User element 1 rounds to "3.5" and "612" here. Each step is called for the second storey,
    // with ApplyShortWalls and SetFoundationClass2F in place of ApplyShortWallsAndFoundations. The
    // second storey's rows then show class "基Ⅰ" with foundation status "0", while the foundation
    // record itself (class 3) goes unused.
    p.UserStrength[1] = 3.46L;
    p.UserStiffness[1] = 612.4L;
    for (int dir : {DirX, DirY}) {
        AddRow(dir, 540, 108, 252, "外無", Storey2F);
        AddRow(dir, 540, 252, 270, "間無", Storey2F);  // 18 px
        AddRow(dir, 540, 108, 252, "外無", Storey1F);
        AddRecord(Outer(dir, Storey2F), dir, 540, 108, 252, 9, 4);         // U1 + G3
        // Inner code 7 has no entry, so face 2 adds nothing and the 18-long row keeps the label
        // "P1" before its values are cleared.
        AddRecord(Partition(dir, Storey2F), dir, 540, 252, 270, 12, 7);    // P1 + none
        AddRecord(Braces(dir, Storey2F), dir, 540, 108, 252, 1, 2);        // B1
        AddRecord(MudWalls(dir, Storey2F), dir, 540, 108, 252, 11);        // T4
        AddRecord(Foundations(dir), dir, 540, 72, 324, 3);                 // first storey only
    }
    ApplyFinishFaces(p, Storey2F, 1);
    ApplyBracesAndMudWalls(p, Storey2F);
    ApplyFinishFaces(p, Storey2F, 2);
    ApplyShortWalls(p, Storey2F);
    // The expectations show the class on rows 1 and 2 only, and "0" on row 3, beyond the table's
    // count.
    SetFoundationClass2F(p);
    for (int dir : {DirX, DirY}) {
        const TWallTableRow& wall = Row(dir, 1, Storey2F);
        // U1 3.5 + B1 1.6 + T4 3.9 + G3 1.1 = 10.10; 612 + 320 + 750 + 180 = 1862.
        EXPECT_EQ(wall[WallCell::Spec], "U1B1T4G3") << DirName(dir);
        EXPECT_EQ(wall[WallCell::BaseStrength], "10.10") << DirName(dir);
        EXPECT_EQ(wall[WallCell::BaseStiffness], "1862") << DirName(dir);
        EXPECT_EQ(wall[WallCell::OuterFinishStatus], "1");
        EXPECT_EQ(wall[WallCell::BraceStatus], "1");
        EXPECT_EQ(wall[WallCell::MudWallStatus], "1");
        EXPECT_EQ(wall[WallCell::BraceSpec], "1");
        EXPECT_EQ(wall[WallCell::BraceDirection], "2");
        EXPECT_EQ(wall[WallCell::Foundation], "基Ⅰ");
        EXPECT_EQ(wall[WallCell::FoundationStatus], "0");
        const TWallTableRow& shortWall = Row(dir, 2, Storey2F);
        EXPECT_EQ(shortWall[WallCell::Spec], "P1");
        EXPECT_EQ(shortWall[WallCell::BaseStrength], "0");
        EXPECT_EQ(shortWall[WallCell::BaseStiffness], "0");
        EXPECT_EQ(shortWall[WallCell::PartitionFinishStatus], "1");
        EXPECT_EQ(shortWall[WallCell::Foundation], "基Ⅰ");
        EXPECT_EQ(Row(dir, 3, Storey2F)[WallCell::Foundation], "0");  // after the used rows
        // The first-storey table saw nothing of it.
        for (int cell = 6; cell <= 42; ++cell) EXPECT_EQ(Row(dir, 1, Storey1F).cell(cell), "0") << cell;
    }
}

// ---------------------------------------------------------------- a small storey

// A one-storey plan: the steps in build order on both tables, every written
// cell checked. Values added by hand, in the order the steps add them.
TEST_F(FinishSteps, SmallStoreyInBuildOrder) {
    // X line 540: wall 72..252, window 252..324, wall 324..432, full opening 432..468.
    AddRow(DirX, 540, 72, 252, "外無");
    AddRow(DirX, 540, 252, 324, "外マド");
    AddRow(DirX, 540, 324, 432, "外無");
    AddRow(DirX, 540, 432, 468, "外全");
    // X line 720: partition 72..180 and a short partition 180..198.
    AddRow(DirX, 720, 72, 180, "間無");
    AddRow(DirX, 720, 180, 198, "間無");
    // Y line 72: wall a = 0..180, door 180..252.
    AddRow(DirY, 72, 0, 180, "外無");
    AddRow(DirY, 72, 180, 252, "外戸");

    // Outer code 3 is P1, and inner code 11 is S3 on the inside.
    AddRecord(Outer(DirX), DirX, 540, 72, 468, 3, 11);     // P1 + S3
    AddRecord(Partition(DirX), DirX, 720, 72, 198, 4, 4);  // G3 + G3
    AddRecord(Braces(DirX), DirX, 540, 72, 252, 9, 3);     // B11
    AddRecord(Braces(DirX), DirX, 720, 180, 198, 1, 1);    // B1 on 18 px
    AddRecord(MudWalls(DirX), DirX, 540, 324, 432, 5);     // T1
    AddRecord(Foundations(DirX), DirX, 540, 72, 468, 1);
    AddRecord(Foundations(DirX), DirX, 720, 72, 144, 2);   // within the partition

    AddRecord(Outer(DirY), DirY, 72, 0, 252, 1, 2);        // M + ﾗ2
    AddRecord(Braces(DirY), DirY, 72, 0, 180, 7, 2);       // B9
    AddRecord(Foundations(DirY), DirY, 72, 0, 252, 3);

    RunFinishesBracesMudWalls();
    ApplyShortWallsAndFoundations(p);

    // The statuses are in cell order: outer finish, partition finish, brace, mud wall, foundation.
    // They are followed by the brace code and direction.
    struct Expect {
        const char* label;
        const char* strength;
        const char* stiffness;
        const char* cls;
        const char* status31;
        const char* status32;
        const char* status33;
        const char* status34;
        const char* status35;
        const char* code40;
        const char* code41;
    };
    const std::vector<Expect> x = {
        // P1 5.2 + B11 5.2 + S3 1.7 = 12.10; 860 + 1040 + 260 = 2160
        {"P1B11S3", "12.10", "2160", "基Ⅰ", "1", "0", "1", "0", "1", "9", "3"},
        // P1 5.2 + S3 1.7 = 6.90; 860 + 260 = 1120
        {"P1S3", "6.90", "1120", "基Ⅰ", "1", "0", "0", "0", "1", "0", "0"},
        // P1 5.2 + T1 2.4 + S3 1.7 = 9.30; 860 + 480 + 260 = 1600
        {"P1T1S3", "9.30", "1600", "基Ⅰ", "1", "0", "0", "1", "1", "0", "0"},
        {"P1S3", "6.90", "1120", "基Ⅰ", "1", "0", "0", "0", "1", "0", "0"},
        // G3 1.1 + G3 1.1 = 2.20; 360; foundation within: "2"
        {"G3G3", "2.20", "360", "0", "0", "1", "0", "0", "2", "0", "0"},
        // 18 px solid wall: zeroed; the short brace writes its codes
        {"G3B1G3", "0", "0", "0", "0", "1", "1", "0", "0", "1", "1"},
    };
    const std::vector<Expect> y = {
        // M 2.2 + B9 2.6 + ﾗ2 1.3 = 6.10; 610 + 520 + 250 = 1380
        {"MB9ﾗ2", "6.10", "1380", "基Ⅲ", "1", "0", "1", "0", "1", "7", "2"},
        // M 2.2 + ﾗ2 1.3 = 3.50; 860
        {"Mﾗ2", "3.50", "860", "基Ⅲ", "1", "0", "0", "0", "1", "0", "0"},
    };
    for (int dir : {DirX, DirY}) {
        // The expectations are listed in the order the rows were added, so index i is row i + 1.
        const auto& rows = dir == DirX ? x : y;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Expect& e = rows[i];
            const TWallTableRow& row = Row(dir, static_cast<int>(i) + 1);
            const std::string at = std::string(DirName(dir)) + " row " + IntToStr(static_cast<int>(i) + 1);
            EXPECT_EQ(row[WallCell::Spec], e.label) << at;
            EXPECT_EQ(row[WallCell::BaseStrength], e.strength) << at;
            EXPECT_EQ(row[WallCell::BaseStiffness], e.stiffness) << at;
            EXPECT_EQ(row[WallCell::Foundation], e.cls) << at;
            EXPECT_EQ(row[WallCell::OuterFinishStatus], e.status31) << at;
            EXPECT_EQ(row[WallCell::PartitionFinishStatus], e.status32) << at;
            EXPECT_EQ(row[WallCell::BraceStatus], e.status33) << at;
            EXPECT_EQ(row[WallCell::MudWallStatus], e.status34) << at;
            EXPECT_EQ(row[WallCell::FoundationStatus], e.status35) << at;
            EXPECT_EQ(row[WallCell::BraceSpec], e.code40) << at;
            EXPECT_EQ(row[WallCell::BraceDirection], e.code41) << at;
        }
    }
}

}  // namespace
}  // namespace rk
