// The N-value run: column points, wall values, rows, the pull-out force and
// hardware class, the frame-line names and the N-value table grid. Expected
// values are worked out by hand in the comments.
#include "core/results/nvalue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/numtext.h"
#include "test_helpers.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;
using test::GridRow;

P NewProject(int storeys) {
    P p = std::make_unique<Project>();
    ClearProjectData(*p);
    p->StoreyCount = storeys;
    p->GridModule = 910;
    return p;
}

// A wall-table row: the segment, its kind text, wall value (field 19), the
// joint kinds of its end columns (38, 39) and its brace (40, 41).
struct Row {
    int x1, y1, x2, y2;
    const char* v = "0";
    const char* kind = "外無";
    const char* j1 = "0";
    const char* j2 = "0";
    const char* brace = "0";
    const char* braceDir = "0";
};

void SetTable(Project& p, Storey s, Dir d, const std::vector<Row>& rows) {
    WallTable& t = p.wallTable(s, d);
    t.clear();
    int i = 0;
    for (const Row& r : rows) {
        TWallTableRow& w = t.row[static_cast<size_t>(++i)];
        w[WallCell::X1] = IntToStr(r.x1);
        w[WallCell::Y1] = IntToStr(r.y1);
        w[WallCell::X2] = IntToStr(r.x2);
        w[WallCell::Y2] = IntToStr(r.y2);
        w[WallCell::Kind] = r.kind;
        w[WallCell::ReducedStrength] = r.v;
        w[WallCell::StartJoint] = r.j1;
        w[WallCell::EndJoint] = r.j2;
        w[WallCell::BraceSpec] = r.brace;
        w[WallCell::BraceDirection] = r.braceDir;
    }
    t.count = i;
}

void AddColumn(Project& p, int x, int y, int joint) {
    ColumnRegister& c = p.plan(Storey1F).Columns;
    ++c.count;
    c[c.count] = TPlanColumn{x, y, joint, 0, 0, 0};
}

void AddOutline(Project& p, Storey s, int x1, int y1, int x2, int y2) {
    RectRegister& r = p.plan(s).GravityRects;
    ++r.count;
    r[r.count] = TPlanRect{x1, y1, x2, y2, 0, 0, 1};
}

const TNValueRow& RowOf(const Project& p, Storey s, Dir d, int i) { return p.NValueTable[s][d][i]; }

std::vector<std::string> Field(const Project& p, Storey s, Dir d, NValueField f) {
    std::vector<std::string> out;
    for (int i = 1; i <= p.NValueRows[s][d]; ++i) out.push_back(RowOf(p, s, d, i)[f]);
    return out;
}

using T = std::vector<std::string>;

// Three segments on one line: A 1.96 from 1 to 3 modules; a gap; B 2.94 from
// 5 to 7 and C 0.98 from 7 to 9. Points 1, 3 (end of A), 5, 7, 9 (end of C):
// Pw |vA| = 1.96, |vA| = 1.96, |vB| = 2.94 (start after a gap),
// |vC - vB| = 1.96 (junction), |vC| = 0.98.
TEST(CalcNValue, WallValuesAtTheColumnPointsOfEveryStoreyAndDirection) {
    for (Storey s : {Storey1F, Storey2F}) {
        for (Dir d : {DirX, DirY}) {
            P p = NewProject(2);
            const auto seg = [d](int from, int to, const char* v) {
                // On line Y20 (y 540) or X13 (x 540); modules counted along the line.
                return d == DirX ? Row{72 + 36 * from, 540, 72 + 36 * to, 540, v}
                                 : Row{540, 1260 - 36 * from, 540, 1260 - 36 * to, v};
            };
            SetTable(*p, s, d, {seg(1, 3, "1.96"), seg(5, 7, "2.94"), seg(7, 9, "0.98")});
            CalcNValue(*p, d);
            const char* what = d == DirX ? (s == Storey1F ? "1FX" : "2FX") : (s == Storey1F ? "1FY" : "2FY");
            EXPECT_EQ(p->NValueRows[s][d], 5) << what;
            EXPECT_EQ(Field(*p, s, d, NValueField::Pw1), (T{"1.96", "1.96", "2.94", "1.96", "0.98"})) << what;
            const char* axis = d == DirX ? "X" : "Y";
            EXPECT_EQ(Field(*p, s, d, NValueField::Position), (T{std::string(axis) + "1.00", std::string(axis) + "3.00",
                                             std::string(axis) + "5.00", std::string(axis) + "7.00",
                                             std::string(axis) + "9.00"}))
                << what;
            EXPECT_EQ(Field(*p, s, d, NValueField::Storey), T(5, s == Storey1F ? "1階" : "2階")) << what;
            EXPECT_EQ(Field(*p, s, d, NValueField::LineName), T(5, d == DirX ? "Y20.00" : "X13.00")) << what;
            EXPECT_EQ(Field(*p, s, d, NValueField::Blank), T(5, "")) << what;
            EXPECT_EQ(p->NValueRows[1 - s][d], 0) << what;
        }
    }
}

TEST(CalcNValue, TwoAbuttingSegmentsAndTheRecordsTheyLeave) {
    // A 1.96 from x 108 to 180, B 2.94 from 180 to 252: start |vA| = 1.96,
    // junction |vB - vA| = 0.98, end point |vB| = 2.94.
    P p = NewProject(1);
    SetTable(*p, Storey1F, DirX, {{108, 540, 180, 540, "1.96"}, {180, 540, 252, 540, "2.94"}});
    CalcNValueX(*p);
    EXPECT_EQ(Field(*p, Storey1F, DirX, NValueField::Pw1), (T{"1.96", "0.98", "2.94"}));
    const auto& recs = p->FrameRecords[Storey1F][DirX];
    EXPECT_EQ(recs[2][FrameField::Position], 180);
    EXPECT_EQ(recs[2][FrameField::WallEnd], 252);
    EXPECT_EQ(recs[3][FrameField::Position], 252);
    EXPECT_EQ(recs[3][FrameField::WallEnd], 0);
    EXPECT_EQ(recs[4][FrameField::Line], 0);
}

TEST(CalcNValue, KindAndBraceCodesInEveryStoreyAndDirection) {
    for (Storey s : {Storey1F, Storey2F}) {
        for (Dir d : {DirX, DirY}) {
            P p = NewProject(2);
            const auto seg = [d](int from, int to) {
                return d == DirX ? Row{72 + 36 * from, 540, 72 + 36 * to, 540} : Row{540, 1260 - 36 * from, 540, 1260 - 36 * to};
            };
            Row a = seg(1, 3), b = seg(3, 5);
            a.kind = "間マド";
            a.brace = "6";  // crossed 30x90
            a.braceDir = "3";
            b.kind = "外戸";
            SetTable(*p, s, d, {a, b});
            CalcNValue(*p, d);
            const auto& recs = p->FrameRecords[s][d];
            EXPECT_EQ(recs[1][FrameField::Kind], 1);
            EXPECT_EQ(recs[1][FrameField::Brace], 3030);
            EXPECT_EQ(recs[1][FrameField::BraceDirection], 3);
            EXPECT_EQ(recs[2][FrameField::Kind], 2);
            EXPECT_EQ(recs[2][FrameField::Brace], 0);  // no brace, whatever the row before had
            EXPECT_EQ(recs[2][FrameField::BraceDirection], 0);
        }
    }
}

TEST(CalcNValue, JointCodesOfBothStoreys) {
    P p = NewProject(2);
    // Second storey: the end column of the segment is notified, its start VP.
    SetTable(*p, Storey2F, DirX, {{108, 540, 180, 540, "1.96", "外無", "2", "3"}});
    // First storey: three columns at x 108, the last one in slot order
    // counts; none at 180.
    SetTable(*p, Storey1F, DirX, {{108, 540, 180, 540, "1.96"}});
    AddColumn(*p, 108, 540, 2);
    AddColumn(*p, 108, 540, 3);
    AddColumn(*p, 180, 541, 3);
    AddColumn(*p, 108, 540, 1);
    CalcNValueX(*p);
    EXPECT_EQ(Field(*p, Storey2F, DirX, NValueField::Joint), (T{"2", "3"}));
    EXPECT_EQ(Field(*p, Storey1F, DirX, NValueField::Joint), (T{"1", "0"}));
}

TEST(CalcNValue, LineNamesDistinctAndInOrder) {
    P p = NewProject(2);
    SetTable(*p, Storey2F, DirX, {{108, 1152, 180, 1152, "1"}});
    SetTable(*p, Storey1F, DirX, {{108, 540, 180, 540, "1"}, {108, 1152, 180, 1152, "1"}});
    SetTable(*p, Storey2F, DirY, {{162, 1152, 162, 1080, "1"}});
    SetTable(*p, Storey1F, DirY, {{162, 1152, 162, 1080, "1"}, {108, 1152, 108, 1080, "1"}});
    CalcNValueX(*p);
    CalcNValueY(*p);
    // X lines by decreasing y: 1152 -> Y3.00, 540 -> Y20.00; Y lines by
    // increasing x: 108 -> X1.00, 162 -> X2.50.
    EXPECT_EQ(p->LineNames[DirX][1], "Y3.00通");
    EXPECT_EQ(p->LineNames[DirX][2], "Y20.00通");
    EXPECT_EQ(p->LineNames[DirX][3], "");
    EXPECT_EQ(p->LineCoords[DirX][1], 1152);
    EXPECT_EQ(p->LineCoords[DirX][2], 540);
    EXPECT_EQ(p->LineCoords[DirX][3], 0);
    EXPECT_EQ(p->LineNames[DirY][1], "X1.00通");
    EXPECT_EQ(p->LineNames[DirY][2], "X2.50通");
    EXPECT_EQ(p->LineNames[DirY][3], "");
    // Rows: the first storey's points by line: y 540 before 1152, x 108 before 162.
    EXPECT_EQ(Field(*p, Storey1F, DirX, NValueField::LineName), (T{"Y20.00", "Y20.00", "Y3.00", "Y3.00"}));
    EXPECT_EQ(Field(*p, Storey2F, DirX, NValueField::LineName), (T{"Y3.00", "Y3.00"}));
    EXPECT_EQ(Field(*p, Storey1F, DirY, NValueField::LineName), (T{"X1.00", "X1.00", "X2.50", "X2.50"}));
    EXPECT_EQ(Field(*p, Storey1F, DirY, NValueField::Position), (T{"Y3.00", "Y5.00", "Y3.00", "Y5.00"}));
}

TEST(CalcNValue, NothingToDoAndStoreyCountZero) {
    P p = NewProject(1);
    p->NValueTable[Storey1F][DirY][1][NValueField::LineName] = "x";
    p->LineNames[DirY][1] = "X1.00通";
    p->NValueRows[Storey2F][DirY] = 7;
    CalcNValueY(*p);
    EXPECT_EQ(p->NValueRows[Storey1F][DirY], 0);
    EXPECT_EQ(p->NValueRows[Storey2F][DirY], 7);  // set only for two storeys
    EXPECT_EQ(RowOf(*p, Storey1F, DirY, 1)[NValueField::LineName], "0");
    EXPECT_EQ(p->LineNames[DirY][1], "");

    P q = NewProject(0);
    SetTable(*q, Storey1F, DirX, {{108, 540, 180, 540, "1"}});
    q->NValueTable[Storey2F][DirX][5][NValueField::To] = "x";
    q->HardwareMarks[Storey1F][DirX][1].Code = 4;
    q->NValueRows[Storey1F][DirX] = 3;
    CalcNValueX(*q);
    EXPECT_EQ(q->NValueTable[Storey2F][DirX][5][NValueField::To], "0");
    EXPECT_EQ(q->HardwareMarks[Storey1F][DirX][1], THardwareMark{});
    EXPECT_EQ(q->FrameRecords[Storey1F][DirX][1][FrameField::Line], 0);
    EXPECT_EQ(q->NValueRows[Storey1F][DirX], 3);
}

TEST(CalcNValue, ASecondRunForgetsADeletedWall) {
    P p = NewProject(1);
    SetTable(*p, Storey1F, DirX, {{108, 252, 180, 252, "1.96"}, {108, 540, 180, 540, "1.96"}});
    for (int x : {108, 180})
        for (int y : {252, 540}) AddColumn(*p, x, y, 3);
    CalcNValueX(*p);
    ASSERT_EQ(p->NValueRows[Storey1F][DirX], 4);
    EXPECT_EQ(p->HardwareMarks[Storey1F][DirX][4], (THardwareMark{180, 540, 1}));
    EXPECT_EQ(p->LineNames[DirX][2], "Y28.00通");

    SetTable(*p, Storey1F, DirX, {{108, 540, 180, 540, "1.96"}});
    CalcNValueX(*p);
    EXPECT_EQ(p->NValueRows[Storey1F][DirX], 2);
    EXPECT_EQ(p->HardwareMarks[Storey1F][DirX][2], (THardwareMark{180, 540, 1}));
    EXPECT_EQ(p->HardwareMarks[Storey1F][DirX][3], THardwareMark{});
    EXPECT_EQ(p->HardwareMarks[Storey1F][DirX][4], THardwareMark{});
    EXPECT_EQ(RowOf(*p, Storey1F, DirX, 3)[NValueField::LineName], "0");
    EXPECT_EQ(p->LineNames[DirX][1], "Y20.00通");
    EXPECT_EQ(p->LineNames[DirX][2], "");
}

TEST(CalcNValue, TwoHundredSegmentsApartGiveEveryPointItsRow) {
    // 100 walls and 100 openings of one module, one module apart: nine on
    // each line from y 1260 up, 23 lines; each gives a start and an end point.
    P p = NewProject(1);
    std::vector<Row> rows;
    for (int k = 0; k < 200; ++k) {
        const int y = 1260 - 36 * (k / 9), x = 72 + 72 * (k % 9);
        rows.push_back({x, y, x + 36, y, "1.96", k % 2 ? "外マド" : "外無"});
    }
    SetTable(*p, Storey1F, DirX, rows);
    for (const Row& r : rows) AddColumn(*p, r.x1, r.y1, 3);
    CalcNValueX(*p);
    ASSERT_EQ(p->NValueRows[Storey1F][DirX], 400);
    for (int i = 1; i <= 400; ++i) {
        const TNValueRow& row = RowOf(*p, Storey1F, DirX, i);
        EXPECT_EQ(row[NValueField::Pw1], "1.96") << i;
        // Every start column is notified: rows 1, 3, 5 ... carry a mark.
        EXPECT_EQ(p->HardwareMarks[Storey1F][DirX][i].Code != 0, i % 2 == 1) << i;
    }
    // The first row is the lowest line (y 468), the last its highest (y 1260).
    EXPECT_EQ(RowOf(*p, Storey1F, DirX, 1)[NValueField::LineName], "Y22.00");
    EXPECT_EQ(RowOf(*p, Storey1F, DirX, 400)[NValueField::LineName], "Y0.00");
    EXPECT_EQ(RowOf(*p, Storey1F, DirX, 400)[NValueField::Position], "X17.00");
    EXPECT_EQ(p->LineNames[DirX][23], "Y22.00通");
}

TEST(CalcNValue, AWallTableTextThatIsNoNumberStopsTheRun) {
    P p = NewProject(1);
    SetTable(*p, Storey1F, DirY, {{108, 540, 108, 468, "1.9x"}});
    EXPECT_THROW(CalcNValueY(*p), ConvertError);
}

// ---- To and the hardware class

TEST(HardwareClassOf, BoundsBelongToTheirClass) {
    const struct {
        const char* t;
        const char* name;
        int code;
    } cases[] = {
        {"-1.00", "釘", 1},         {"0.00", "釘", 1},        {"0.01", "CPL", 2},       {"3.44", "CPL", 2},
        {"3.45", "VP", 3},          {"5.29", "VP", 3},        {"7.41", "羽子板", 4},    {"8.47", "羽子ｽｸﾘｭ", 5},
        {"9.53", "HDB-10", 6},      {"9.54", "HDB-15", 7},    {"14.82", "HDB-15", 7},   {"19.58", "HDB-20", 8},
        {"24.87", "HDB-25", 9},     {"29.64", "HDB-30", 10},  {"29.65", "HD-35", 11},   {"35.00", "HD-35", 11},
        {"40.00", "HD-40", 12},     {"45.00", "HD-45", 13},   {"50.00", "HD-50", 14},   {"50.01", "HD-55以上", 15},
        {"80.00", "HD-55以上", 15},
    };
    for (const auto& c : cases) {
        const HardwareClass h = HardwareClassOf(StrToFloat(c.t));
        EXPECT_STREQ(h.name, c.name) << c.t;
        EXPECT_EQ(h.code, c.code) << c.t;
    }
}

TEST(ColumnBAndL, ByCornerUpperColumnAndSnow) {
    const struct {
        bool corner, upper;
        int snowCase;
        const char* b;
        const char* l;
        Real value;
    } cases[] = {
        {true, false, 0, "0.8", "1.96x0.4", 0.4L},
        {false, false, 0, "0.5", "1.96x0.6", 0.6L},
        {true, true, 0, "0.8", "1.96x1.0", 1.0L},
        {false, true, 0, "0.5", "1.96x1.6", 1.6L},
        // d 150: 150 x 0.0056 + 0.4 = 1.24; 150 x 0.01 + 0.6 = 2.1 ...
        {true, false, 1, "0.8", "1.96x(0.4+0.0056d)", 150 * 0.0056L + 0.4L},
        {false, false, 1, "0.5", "1.96x(0.6+0.01d)", 150 * 0.01L + 0.6L},
        {true, true, 1, "0.8", "1.96x(1.0+0.0056d)", 150 * 0.0056L + 1.0L},
        {false, true, 1, "0.5", "1.96x(1.6+0.01d)", 150 * 0.01L + 1.6L},
    };
    for (const auto& c : cases) {
        const BAndL r = ColumnBAndL(c.corner, c.upper, c.snowCase, 150);
        EXPECT_EQ(r.BText, c.b);
        EXPECT_EQ(r.B, c.corner ? 0.8L : 0.5L);
        EXPECT_EQ(r.LText, c.l);
        EXPECT_EQ(r.L, c.value) << c.l;
    }
    EXPECT_EQ(FormatFloat("0.00", ColumnBAndL(true, false, 1, 150).L), "1.24");
}

TEST(CalcNValue, SecondStoreyCornerColumnToClassAndMark) {
    // Corner (108, 540) of the outline 108..324 x 252..540; the wall 2.94
    // from 108 to 180. Start: ((2.94 + 0) x 0.8 - 0.4 x 1.96) x 2.7 = 4.2336
    // -> "4.23" -> VP. End point, no corner: (2.94 x 0.5 - 0.6 x 1.96) x 2.7
    // = 0.7938 -> "0.79" -> CPL.
    for (const char* joint : {"3", "1"}) {
        P p = NewProject(2);
        AddOutline(*p, Storey2F, 108, 540, 324, 252);
        SetTable(*p, Storey2F, DirX, {{108, 540, 180, 540, "2.94", "外無", joint, joint}});
        CalcNValueX(*p);
        const TNValueRow& start = RowOf(*p, Storey2F, DirX, 1);
        const TNValueRow& end = RowOf(*p, Storey2F, DirX, 2);
        EXPECT_EQ(start[NValueField::Corner], "1");
        EXPECT_EQ(start[NValueField::B1], "0.8");
        EXPECT_EQ(start[NValueField::LTerm], "1.96x0.4");
        EXPECT_EQ(start[NValueField::To], "4.23");
        EXPECT_EQ(end[NValueField::Corner], "0");
        EXPECT_EQ(end[NValueField::B1], "0.5");
        EXPECT_EQ(end[NValueField::To], "0.79");
        if (std::string(joint) == "3") {
            EXPECT_EQ(start[NValueField::HardwareClass], "VP");
            EXPECT_EQ(end[NValueField::HardwareClass], "CPL");
            EXPECT_EQ(p->HardwareMarks[Storey2F][DirX][1], (THardwareMark{108, 540, 3}));
            EXPECT_EQ(p->HardwareMarks[Storey2F][DirX][2], (THardwareMark{180, 540, 2}));
        } else {
            EXPECT_EQ(start[NValueField::HardwareClass], "0");
            EXPECT_EQ(p->HardwareMarks[Storey2F][DirX][1], THardwareMark{});
        }
    }
}

TEST(CalcNValue, OneStoreyRowsWithSnowAndTheirCorrectionTexts) {
    // A Y wall 1.96 at x 108 from y 540 to 468 with a 15x90 brace, an X wall
    // without brace at y 540 from 108 to 180; the corner (108, 540) of the
    // outline; snow d 150.
    // Y start (corner): ((1.96 + 0) x 0.8 - 1.24 x 1.96) x 2.7 = (1.568 -
    // 2.4304) x 2.7 = -2.32848 -> "-2.33" -> 釘; Y end: (0.98 - 2.1 x 1.96)
    // x 2.7 = -8.4672 -> "-8.47".
    P p = NewProject(1);
    p->SnowCase = 1;
    p->SnowDepthCm = 150;
    AddOutline(*p, Storey1F, 108, 540, 324, 252);
    SetTable(*p, Storey1F, DirY, {{108, 540, 108, 468, "1.96", "外無", "0", "0", "1", "1"}});
    SetTable(*p, Storey1F, DirX, {{108, 540, 180, 540, "1.96"}});
    AddColumn(*p, 108, 540, 3);
    CalcNValueX(*p);
    CalcNValueY(*p);
    EXPECT_EQ(Field(*p, Storey1F, DirY, NValueField::To), (T{"-2.33", "-8.47"}));
    EXPECT_EQ(Field(*p, Storey1F, DirY, NValueField::LTerm), (T{"1.96x(0.4+0.0056d)", "1.96x(0.6+0.01d)"}));
    EXPECT_EQ(Field(*p, Storey1F, DirY, NValueField::HardwareClass), (T{"釘", "0"}));
    EXPECT_EQ(p->HardwareMarks[Storey1F][DirY][1], (THardwareMark{108, 540, 1}));
    // The Y rows keep the correction texts of the brace rule, the X rows
    // write theirs with two decimals.
    EXPECT_EQ(Field(*p, Storey1F, DirY, NValueField::BraceCorrection), (T{"0.0", "0.0"}));
    EXPECT_EQ(Field(*p, Storey1F, DirX, NValueField::BraceCorrection), (T{"0.00", "0.00"}));
    EXPECT_EQ(Field(*p, Storey1F, DirX, NValueField::Pw2), (T{"0", "0"}));
}

// ---- first-storey columns under a second storey

struct UpperCase {
    const char* what;
    int module;
    std::vector<Row> upper, lower;  // X walls of the second and first storey
    std::vector<T> rows;            // fields 5, 6, 7, 8, 9, 10, 11, 12, 13 of each first-storey row
};

TEST(CalcNValue, FirstStoreyRowsCarryTheUpperColumns) {
    const UpperCase cases[] = {
        // 1F wall P 108 - Q 180 (two modules), 2F wall 72 - 144 with a rising
        // 30x90 brace: its end column 144 stands at mid-span with Pw 2.94 and
        // correction +0.98, so Pw2 = 3.92. Slot 4 of P by the next column,
        // slot 1 of Q passed on from P; a = b = 36 / 36 x 0.91 = 0.91, W 1.82;
        // share 3.92 x 0.5 x 0.5 = 0.98. To = (1.96 x 0.5 + 0.98 - 1.6 x
        // 1.96) x 2.7 = -3.1752 for both.
        {"column at mid-span", 910,
         {{72, 540, 144, 540, "2.94", "外無", "0", "0", "3", "1"}},
         {{108, 540, 180, 540, "1.96"}},
         {{"1.96", "0.5", " , , ,3.92 ,", " , , ,0.5 ,", " , , ,0.91 ,", " , , ,0.91 ,", " , , ,1.82 ,", "1.96x1.6",
           "-3.18"},
          {"1.96", "0.5", "3.92 , , , ,", "0.5 , , , ,", "0.91 , , , ,", "0.91 , , , ,", "1.82 , , , ,", "1.96x1.6",
           "-3.18"}}},
        // Module 1000, a one-module wall 108 - 144, the column at 126: a = b
        // = 0.5, W = 1, no texts; share 2 x 0.5 x 0.5 / 1 = 0.5. To = (1 x 0.5
        // + 0.5 - 3.136) x 2.7 = -5.7672.
        {"W of 1", 1000,
         {{90, 540, 126, 540, "2.00"}},
         {{108, 540, 144, 540, "1.00"}},
         {{"1", "0.5", " , , ,2.00 ,", " , , ,0.5 ,", " , , , ,", " , , , ,", " , , , ,", "1.96x1.6", "-5.77"},
          {"1", "0.5", "2.00 , , , ,", "0.5 , , , ,", " , , , ,", " , , , ,", " , , , ,", "1.96x1.6", "-5.77"}}},
        // No second-storey column on the line: L 0.6, four separators.
        // To = (1.96 x 0.5 - 0.6 x 1.96) x 2.7 = -0.5292.
        {"no upper column", 910,
         {{108, 252, 180, 252, "2.94"}},
         {{108, 540, 180, 540, "1.96"}},
         {{"1.96", "0.5", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "1.96x0.6", "-0.53"},
          {"1.96", "0.5", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "1.96x0.6", "-0.53"}}},
        // Kept as they are, all on the safe side:
        // - 540:180 takes the 2F column 144 into slot 1 because the
        //   first-storey entry three places back (252:108) lies before it,
        //   though on another line; its reference is the entry before it,
        //   the end point 252:180 of the other line: a = 36 px = 0.91,
        //   b = 144 px to the coordinate 0 = 3.64, W = 4.55; share 2.94 x 0.5
        //   x 0.91 / 4.55 = 0.294; To = (1.96 x 0.5 + 0.294 - 3.136) x 2.7 =
        //   -5.0274.
        // - the end point 540:252 takes the next column 360 into slot 4
        //   without a span: a = 108 px = 2.73, b = 360 px to 0 = 9.10,
        //   W = 11.83; share 2.94 x 0.5 x 9.1 / 11.83 = 1.130769...; To =
        //   (0.98 + 1.130769 - 3.136) x 2.7 = -2.768123 -> -2.77.
        {"kept rules", 910,
         {{144, 540, 360, 540, "2.94"}},
         {{108, 252, 180, 252, "1.96"}, {180, 540, 252, 540, "1.96"}},
         {{"1.96", "0.5", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "1.96x0.6", "-0.53"},
          {"1.96", "0.5", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "1.96x0.6", "-0.53"},
          {"1.96", "0.5", "2.94 , , , ,", "0.5 , , , ,", "0.91 , , , ,", "3.64 , , , ,", "4.55 , , , ,", "1.96x1.6",
           "-5.03"},
          {"1.96", "0.5", " , , ,2.94 ,", " , , ,0.5 ,", " , , ,2.73 ,", " , , ,9.10 ,", " , , ,11.83 ,", "1.96x1.6",
           "-2.77"}}},
    };
    for (const auto& c : cases) {
        P p = NewProject(2);
        p->GridModule = c.module;
        SetTable(*p, Storey2F, DirX, c.upper);
        SetTable(*p, Storey1F, DirX, c.lower);
        CalcNValueX(*p);
        ASSERT_EQ(p->NValueRows[Storey1F][DirX], static_cast<int>(c.rows.size())) << c.what;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const TNValueRow& row = RowOf(*p, Storey1F, DirX, static_cast<int>(i) + 1);
            T got;
            for (NValueField f : {NValueField::Pw1, NValueField::B1, NValueField::Pw2, NValueField::B2,
                                  NValueField::SpanA, NValueField::SpanB, NValueField::SpanW, NValueField::LTerm,
                                  NValueField::To})
                got.push_back(row[f]);
            EXPECT_EQ(got, c.rows[i]) << c.what << " row " << i + 1;
        }
    }
}

TEST(CalcNValue, ColumnDirectlyAboveACornerColumn) {
    // Both outlines 108..324 x 252..540. 1F wall 108 - 180 (3.92), 2F wall
    // 108 - 180 (2.94); columns above both ends go into slot 3 in full.
    // P (corner): ((3.92 + 0) x 0.8 + 2.94 x 0.8 - 1.0 x 1.96) x 2.7 =
    // (3.136 + 2.352 - 1.96) x 2.7 = 9.5256 -> "9.53" -> HDB-10 on its bound.
    // Q: (3.92 x 0.5 + 2.94 x 0.5 - 1.6 x 1.96) x 2.7 = 0.7938 -> "0.79".
    P p = NewProject(2);
    AddOutline(*p, Storey1F, 108, 540, 324, 252);
    AddOutline(*p, Storey2F, 108, 540, 324, 252);
    SetTable(*p, Storey2F, DirX, {{108, 540, 180, 540, "2.94"}});
    SetTable(*p, Storey1F, DirX, {{108, 540, 180, 540, "3.92"}});
    AddColumn(*p, 108, 540, 3);
    CalcNValueX(*p);
    const TNValueRow& pRow = RowOf(*p, Storey1F, DirX, 1);
    const TNValueRow& qRow = RowOf(*p, Storey1F, DirX, 2);
    EXPECT_EQ(pRow[NValueField::B1], "0.8");
    EXPECT_EQ(pRow[NValueField::Pw2], " , ,2.94 , ,");
    EXPECT_EQ(pRow[NValueField::B2], " , ,0.8 , ,");
    EXPECT_EQ(pRow[NValueField::SpanA], " , , , ,");
    EXPECT_EQ(pRow[NValueField::LTerm], "1.96x1.0");
    EXPECT_EQ(pRow[NValueField::To], "9.53");
    EXPECT_EQ(pRow[NValueField::HardwareClass], "HDB-10");
    EXPECT_EQ(p->HardwareMarks[Storey1F][DirX][1], (THardwareMark{108, 540, 6}));
    EXPECT_EQ(qRow[NValueField::Pw2], " , ,2.94 , ,");
    EXPECT_EQ(qRow[NValueField::LTerm], "1.96x1.6");
    EXPECT_EQ(qRow[NValueField::To], "0.79");
}

// ---- the grid

// Rows of the four tables with the storey, position and joint code given;
// line names "L<table><row>".
void FakeRows(Project& p, Storey s, Dir d, int n, int skip = 0) {
    p.NValueRows[s][d] = n;
    for (int i = 1; i <= n; ++i) {
        if (i == skip) continue;
        p.FrameRecords[s][d][i][FrameField::Line] = 540;
        TNValueRow& r = p.NValueTable[s][d][i];
        for (int f = 0; f < TNValueRow::fieldCount; ++f) r.field(f) = "f" + IntToStr(f);
        r[NValueField::LineName] = std::string("L") + (s == Storey1F ? "1" : "2") + (d == DirX ? "X" : "Y") + IntToStr(i);
        r[NValueField::Joint] = i == 1 ? "3" : "1";
    }
}

TEST(FillNValueGrid, OneStoreyLayout) {
    P p = NewProject(1);
    FakeRows(*p, Storey1F, DirX, 3);
    FakeRows(*p, Storey1F, DirY, 2);
    FakeRows(*p, Storey2F, DirX, 4);  // stale: not shown
    TextGrid& g = p->Grids.Nchi.StringGrid1;
    g.resize(3, 30);
    g.setCell(1, 6, "old");
    FillNValueGrid(*p);
    ASSERT_EQ(g.rowCount(), 7);
    ASSERT_EQ(g.colCount(), 14);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 0);
    EXPECT_EQ(GridRow(g, 0), (T{"通", "階", "位置", "Pw1", "補正", "B1", "Pw2（補正値込）", "    B2", "     a", "     b",
                                "    W", "1.96xL)x2.7", "To", "告示金物"}));
    EXPECT_EQ(GridRow(g, 1), (T{"L1X1", "f2", "f3", "f5", "f17", "f6", "", "", "", "", "", "f12", "f13", "f14"}));
    EXPECT_EQ(GridRow(g, 2), (T{"L1X2", "f2", "f3", "f5", "f17", "f6", "", "", "", "", "", "f12", "f13", ""}));
    EXPECT_EQ(GridRow(g, 4), T(14, ""));
    EXPECT_EQ(g.cell(0, 5), "L1Y1");
    EXPECT_EQ(g.cell(0, 6), "L1Y2");
    EXPECT_EQ(g.cell(1, 6), "f2");
}

TEST(FillNValueGrid, TwoStoreyLayoutWithASkippedRow) {
    P p = NewProject(2);
    FakeRows(*p, Storey2F, DirX, 2);
    FakeRows(*p, Storey1F, DirX, 3, 2);  // table row 2 without a point
    FakeRows(*p, Storey2F, DirY, 1);
    FakeRows(*p, Storey1F, DirY, 2);
    TextGrid g;
    FillNValueGrid(*p, g);
    ASSERT_EQ(g.rowCount(), 12);
    const T empty(14, "");
    for (int r : {3, 5, 7, 9}) EXPECT_EQ(GridRow(g, r), empty) << r;
    EXPECT_EQ(GridRow(g, 4), (T{"L1X1", "f2", "f3", "f5", "f17", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14"}));
    EXPECT_EQ(g.cell(0, 6), "L1X3");
    EXPECT_EQ(g.cell(7, 6), "f8");
    EXPECT_EQ(g.cell(0, 8), "L2Y1");
    EXPECT_EQ(g.cell(6, 8), "");
    EXPECT_EQ(g.cell(0, 1), "L2X1");
    EXPECT_EQ(g.cell(10, 2), "");
    EXPECT_EQ(g.cell(0, 11), "L1Y2");
    EXPECT_EQ(g.cell(10, 11), "f11");
    EXPECT_EQ(g.cell(13, 11), "");

    // The same rows fill a second grid alike; no storeys leave it as it is.
    TextGrid again;
    FillNValueGrid(*p, again);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(GridRow(again, r), GridRow(g, r));
    p->StoreyCount = 0;
    FillNValueGrid(*p, g);
    EXPECT_EQ(g.rowCount(), 12);
    EXPECT_EQ(g.cell(0, 11), "L1Y2");
}

}  // namespace
}  // namespace rk
