// The hardware plans and the N-value sheet on recording print jobs. Device
// positions are worked out by hand from the page units at the job's scale:
// s = 1 (portrait width 3360, or landscape width 3400) unless a case says
// otherwise; s = 1.4 on the program's A4 page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/build_tables.h"
#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "core/results/nvalue.h"
#include "core/model/general_items.h"
#include "core/model/project_file.h"
#include "checked.h"
#include "recorded_calls.h"
#include "test_helpers.h"

namespace rk {
namespace {

using Op = RecordingCanvas::Op;
using Calls = std::vector<std::string>;
using Strings = std::vector<std::string>;
using test::Golden;
using test::Described;
using test::Texts;
using test::FirstN;
using test::Last;
using test::Nth;
using test::Slice;

// What these tests show of a call: lines with their pen, figures with pen
// and brush, texts with their size and background (the brush, a clear one
// with its colour). Not the font's face and colour.
const test::Shown kShown{.penStyle = test::StyleShown::Name, .fontName = false, .fontColor = false};

// The index just after the first text call that reads `text` (the end when none).
size_t After(const std::vector<RecordingCanvas::Call>& calls, const std::string& text, size_t from = 0) {
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].op == Op::Text && calls[i].text == text) return i + 1;
    ADD_FAILURE() << "no text " << text;
    return calls.size();
}

// The texts drawn with their top-left corner at (x, y).
Strings At(const std::vector<RecordingCanvas::Call>& calls, int x, int y) {
    Strings t;
    for (const auto& c : calls)
        if (c.op == Op::Text && c.points[0] == Point{x, y}) t.push_back(c.text);
    return t;
}

struct Fixture : ::testing::Test {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    std::unique_ptr<SheetContext> ctx;
    SheetContext& Context() {
        ctx = std::make_unique<SheetContext>(*p, GeneralItemsForm{}, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; });
        return *ctx;
    }
};

// ---- hardware plans ------------------------------------------------------

struct HardwarePlanTest : Fixture {
    THardwareMark& Mark(Storey s, Dir d, size_t k) { return p->HardwareMarks[s][d][k]; }

    // The calls of a plan after its module grid (the grid ends with "Y0").
    Calls AfterGrid(SheetRoutine routine, int width = 3360) {
        RecordingPrintJob job(width, 4760);
        PrintSheet(job, Context(), routine);
        EXPECT_TRUE(job.ended());
        EXPECT_EQ(job.pageStarts().size(), 1u);
        const auto& calls = job.recording().calls();
        return Described(calls, kShown, After(calls, "Y0"), calls.size());
    }
};

// Plan point (108, 1224) lies at (364, 3933) at s = 1: Round(108 x 2.846 +
// 56.38) = Round(363.748) and Round(1224 x 2.846 + 449.69) = Round(3933.194);
// at s = 1.4 at Round(509.2472) = 509 and Round(5506.4716) = 5506.
TEST_F(HardwarePlanTest, ACode6MarkPrintsHd10AtItsColumnAndTheLegendExplainsIt) {
    Mark(Storey1F, DirX, 1) = {108, 1224, 6};
    RecordingPrintJob job;  // A4 at 600 dpi: s = 1.4
    PrintSheet(job, Context(), SheetRoutine::HardwarePlan1F);
    const auto& calls = job.recording().calls();
    const Calls marks = Described(calls, kShown, After(calls, "Y0"), After(calls, "HD10"));
    // Square 13 units (Trunc(18.2) = 18) to each side; the label 50 and 44
    // units (70 and Trunc(61.6) = 61) up and left, on the white brush.
    EXPECT_EQ(marks, (Calls{"Rectangle(491,5488,527,5524) pen black/2/solid/copy brush white/solid",
                            "Text (439,5445) \"HD10\" font 6 brush white/solid"}));
    // Legend row 16 at s = 1.4: ix(1) = Round(2515.196 x 1.4) = 3521, ix(3) =
    // Round(2617.652 x 1.4) = 3665, iy(16) = Round(1234.496 x 1.4) = 1728;
    // symbol at ix(1) - Round(15.9376) = 3505, both at iy(16) - Round(23.9064) = 1704.
    EXPECT_EQ(At(calls, 3505, 1704), (Strings{"10"}));
    EXPECT_EQ(At(calls, 3665, 1704), (Strings{"HD-10"}));
}

TEST_F(HardwarePlanTest, WallsAreGreyBarsShortOfTheirEndsInTheGridsPenStyle) {
    StoreyRegisters& plan = p->plan(Storey1F);
    plan.Walls[DirX][1] = {72, 1224, 180, 1224, 1, 1, 0};
    plan.Walls[DirX].count = 1;
    plan.Walls[DirY][1] = {108, 1224, 108, 1116, 1, 1, 0};
    plan.Walls[DirY][2] = {144, 1224, 144, 1188, 1, 1, 0};  // beyond the count: not drawn
    plan.Walls[DirY].count = 1;
    // X wall: x Round(261.292) + 13 .. Round(568.66) - 13, y 3933 + 8 .. 3933 - 8;
    // Y wall: x 364 + 8 .. 364 - 8, y 3933 - 13 .. Round(3625.826) + 13.
    EXPECT_EQ(Nth(AfterGrid(SheetRoutine::HardwarePlan1F), 0),
              "Rectangle(274,3941,556,3925) pen black/2/dot/copy brush gray/solid");
    EXPECT_EQ(Nth(AfterGrid(SheetRoutine::HardwarePlan1F), 1),
              "Rectangle(372,3920,356,3639) pen black/2/dot/copy brush gray/solid");
    EXPECT_EQ(Nth(AfterGrid(SheetRoutine::HardwarePlan1F), 2), "Text (2494,536) \"凡例\" font 10 brush gray/clear");
}

TEST_F(HardwarePlanTest, AColumnWithMarksOfBothDirectionsGetsOneSquareAndTwoLabels) {
    Mark(Storey1F, DirX, 3) = {108, 1224, 1};
    Mark(Storey1F, DirY, 5) = {108, 1224, 15};
    const Calls calls = AfterGrid(SheetRoutine::HardwarePlan1F);
    const Calls marks = FirstN(calls, 4);
    EXPECT_EQ(marks, (Calls{"Rectangle(351,3920,377,3946) pen black/2/solid/copy brush white/solid",
                            "Text (314,3889) \"釘\" font 6 brush white/solid",
                            "Rectangle(351,3920,377,3946) pen black/2/solid/copy brush white/solid",
                            "Text (382,3943) \"HD55\" font 6 brush white/solid"}));
}

TEST_F(HardwarePlanTest, EntriesWithoutPositionPrintNothingAndEveryEntryHeldIsVisited) {
    Mark(Storey1F, DirX, 1) = {0, 1224, 6};     // no position
    Mark(Storey1F, DirX, 2) = {108, 0, 6};
    Mark(Storey1F, DirX, 3) = {71, 1224, 6};    // left of X0
    Mark(Storey1F, DirX, 4) = {108, 35, 6};     // above the plan
    Mark(Storey1F, DirY, 150) = {72, 36, 7};    // the edge, beyond the hundredth entry
    Mark(Storey1F, DirY, kNValuePoints) = {144, 1188, 0};  // the last entry: a square and no label
    const Calls calls = AfterGrid(SheetRoutine::HardwarePlan1F);
    // (72, 36): Round(261.292) = 261, Round(552.146) = 552; (144, 1188): Round(466.204), Round(3830.738).
    const Calls marks = FirstN(calls, 3);
    EXPECT_EQ(marks, (Calls{"Rectangle(248,539,274,565) pen black/2/solid/copy brush white/solid",
                            "Text (279,562) \"HD15\" font 6 brush white/solid",
                            "Rectangle(453,3818,479,3844) pen black/2/solid/copy brush white/solid"}));
    EXPECT_EQ(Nth(calls, 3), "Text (2494,536) \"凡例\" font 10 brush white/clear");
}

TEST_F(HardwarePlanTest, TheSecondStoreyPrintsItsYLabelsOneSizeLargerAndItsOwnTitle) {
    p->ResultSnow.nvalues = 1;
    Mark(Storey2F, DirX, 1) = {108, 1224, 2};
    Mark(Storey2F, DirY, 1) = {108, 1224, 3};
    Mark(Storey1F, DirY, 1) = {144, 1224, 4};  // another storey's mark
    RecordingPrintJob job(3360, 4760);
    PrintSheet(job, Context(), SheetRoutine::HardwarePlan2F);
    const auto& calls = job.recording().calls();
    EXPECT_EQ(Nth(Texts(calls), 1), "2階告示金物伏図(積雪時)");
    EXPECT_EQ(Nth(Texts(calls), 4), "2階告示金物伏図");
    const Calls marks = Described(calls, kShown, After(calls, "Y0"), After(calls, "凡例") - 1);
    EXPECT_EQ(marks, (Calls{"Rectangle(351,3920,377,3946) pen black/2/solid/copy brush white/solid",
                            "Text (314,3889) \"PL\" font 6 brush white/solid",
                            "Rectangle(351,3920,377,3946) pen black/2/solid/copy brush white/solid",
                            "Text (382,3943) \"VP\" font 7 brush white/solid"}));
    // The first storey labels both directions in size 6.
    Mark(Storey1F, DirX, 1) = {108, 1224, 2};
    const Calls first = AfterGrid(SheetRoutine::HardwarePlan1F);
    EXPECT_EQ(Nth(first, 1), "Text (314,3889) \"PL\" font 6 brush white/solid");
    EXPECT_EQ(Nth(first, 3), "Text (484,3943) \"羽\" font 6 brush white/solid");
}

TEST_F(HardwarePlanTest, AnEmptyStoreyPrintsFrameCaptionGridAndLegend) {
    RecordingPrintJob job(3360, 4760);
    PrintSheet(job, Context(), SheetRoutine::HardwarePlan1F);
    const auto& calls = job.recording().calls();
    const Strings t = Texts(calls);
    // Header, title, name box, empty box, caption, 20 + 35 grid labels, the
    // legend: 凡例, the two sample labels and 26 texts and symbols.
    ASSERT_EQ(t.size(), 5u + 55 + 1 + 2 + 22 + 15);
    EXPECT_EQ(t[1], "1階告示金物伏図(雪なし)");
    EXPECT_EQ(t[3], "（　　　　　　　）");
    EXPECT_EQ(t[4], "1階告示金物伏図");
    EXPECT_EQ(t[5], "X0");
    EXPECT_EQ(t[59], "Y0");
    EXPECT_EQ(t[60], "凡例");
    const auto cap = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.text == "1階告示金物伏図"; });
    ASSERT_NE(cap, calls.end());
    EXPECT_EQ(cap->points[0], (Point{1686, 4110}));
    EXPECT_EQ(cap->font.size, 9);
    int rects = 0;
    for (const auto& c : calls) rects += c.op == Op::Rectangle;
    EXPECT_EQ(rects, 1);  // the legend's sample column
}

// Legend columns at s = 1: ix = 2464, 2515, 2566, 2618 (first storey, 18 a
// column) and 2464, 2510, 2555, 2601 (second storey, 16 a column); rows
// iy(3) = 643, iy(9) = 916, iy(25) = 1644.
TEST_F(HardwarePlanTest, LegendRowsStandAtTheirColumnsAndRows) {
    const Calls first = AfterGrid(SheetRoutine::HardwarePlan1F);
    const Calls legend1{
        "Text (2494,536) \"凡例\" font 10 brush white/clear",
        // Sample column: ix(1) - 9 .. ix(1) + 11, iy(3) - 11 .. iy(3) + 11.
        "Rectangle(2506,632,2526,654) pen black/3/solid/copy brush white/clear",
        "Text (2469,609) \"釘\" font 7 brush white/clear",
        "Text (2526,654) \"PL\" font 7 brush white/clear",
        "Line (2566,643)-(2589,643) pen black/3/solid/copy",
        "Text (2618,626) \"柱を示す。\" font 8 brush white/clear",
    };
    EXPECT_EQ(FirstN(first, 6), legend1);
    const auto has = [](const Calls& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    for (const char* call : {"Text (2504,899) \"釘\" font 8 brush white/clear",
                             "Text (2618,899) \"釘打、カスガイを示す\" font 8 brush white/clear",
                             "Line (2566,916)-(2589,916) pen black/3/solid/copy",
                             "Text (2504,1627) \"55\" font 8 brush white/clear",
                             "Text (2618,1627) \"HD-55\" font 8 brush white/clear",
                             "Line (2566,1644)-(2589,1644) pen black/3/solid/copy",
                             "Text (2618,1172) \"(ｽｸﾘｭｳ釘あり)\" font 8 brush white/clear"})
        EXPECT_TRUE(has(first, call)) << call;
    const Calls second = AfterGrid(SheetRoutine::HardwarePlan2F);
    for (const char* call : {"Text (2499,899) \"釘\" font 8 brush white/clear",
                             "Text (2601,899) \"釘打、カスガイを示す\" font 8 brush white/clear",
                             "Line (2555,916)-(2578,916) pen black/3/solid/copy",
                             "Text (2499,1627) \"55\" font 8 brush white/clear"})
        EXPECT_TRUE(has(second, call)) << call;
    // Rows 4 to 7, 13, 14 and 15 have no leader: 15 leaders in all.
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const std::string& c) { return c.starts_with("Line"); }),
              15);
}

// ---- N-value sheet -------------------------------------------------------

// A landscape page 3400 wide: s = 1.
constexpr int kSide = 2400, kLong = 3400;

struct NValueSheetTest : Fixture {
    TFrameRecord& Record(Storey s, Dir d, size_t k) { return p->FrameRecords[s][d][k]; }
    // A record of an X-direction line at plan y (or a Y-direction line at plan x).
    void Put(Storey s, Dir d, size_t k, Real line, Real pos, Real end, Real pw, Real kind = 0, Real braceDir = 0) {
        TFrameRecord& r = Record(s, d, k);
        r[FrameField::Line] = line;
        r[FrameField::Position] = pos;
        r[FrameField::WallEnd] = end;
        r[FrameField::Pw] = pw;
        r[FrameField::Kind] = kind;
        r[FrameField::BraceDirection] = braceDir;
    }

    std::unique_ptr<RecordingPrintJob> Print(const std::string& entry) {
        auto job = std::make_unique<RecordingPrintJob>(kSide, kLong);
        PrintSheet(*job, Context(), SheetRoutine::NValueSheet, entry);
        EXPECT_TRUE(job->ended());
        return job;
    }
    // The elevation's records: the calls after the grid (its last label and
    // the three storey lines) up to the table's headings.
    Calls Records(const RecordingPrintJob& job, const std::string& lastLabel) {
        const auto& calls = job.recording().calls();
        const size_t from = After(calls, lastLabel, 4);
        const size_t to = After(calls, "通", from) - 1;
        Calls out = Described(calls, kShown, from, to);
        EXPECT_GE(out.size(), 3u);
        out.erase(out.begin(), out.begin() + std::min<long>(3, static_cast<long>(out.size())));
        return out;
    }
};

TEST_F(NValueSheetTest, AYLineSelectsItsRecordsOfBothStoreysTheUpperBandFirst) {
    p->StoreyCount = 2;
    // Line Y3.00 lies at plan y 1260 - 3 x 36 = 1152.
    Put(Storey1F, DirX, 1, 1152, 108, 180, 5.46L);   // x 240 .. 400
    Put(Storey1F, DirX, 2, 1260, 108, 180, 9);       // line Y0.00
    Put(Storey2F, DirX, 200, 1152, 144, 0, 2.5L);    // the last record of the storey: x 320
    const auto job = Print("Y3.00通軸組");
    EXPECT_EQ(Nth(Texts(job->recording().calls()), 1), "診断用N値計算シート       (雪なし   Y3.00通軸組  )");
    EXPECT_EQ(Records(*job, "X19"),
              (Calls{"Line (320,606)-(320,406) pen black/4/solid/copy",
                     "Text (285,500) \"2.5\" font 8 brush white/clear",
                     "Line (240,806)-(240,606) pen black/4/solid/copy",
                     "Line (240,606)-(400,606) pen black/4/solid/copy",
                     "Rectangle(240,806,400,606) pen black/4/inside/copy brush gray/solid",
                     "Text (205,700) \"5.46\" font 8 brush white/solid"}));
}

TEST_F(NValueSheetTest, TheElevationGridOfAYLineAndOfAnXLine) {
    const auto ylin = Print("Y3.00通軸組");
    const Calls y = Described(ylin->recording().calls(), kShown, After(ylin->recording().calls(), "（　　　　　　　）"),
                              ylin->recording().calls().size());
    EXPECT_EQ(FirstN(y, 3),
              (Calls{"Line (160,406)-(160,806) pen black/1/dot/copy", "Line (160,382)-(160,398) pen black/1/dot/copy",
                     "Text (137,332) \"X0\" font 8 brush white/clear"}));
    EXPECT_EQ(Nth(y, 3 * 19 + 2), "Text (1657,332) \"X19\" font 8 brush white/clear");
    EXPECT_EQ(Slice(y, 60, 3),
              (Calls{"Line (160,406)-(1680,406) pen black/1/dot/copy", "Line (160,606)-(1680,606) pen black/1/dot/copy",
                     "Line (160,806)-(1680,806) pen black/1/dot/copy"}));

    const auto xlin = Print("X2.50通軸組");
    const auto& calls = xlin->recording().calls();
    const Calls x = Described(calls, kShown, After(calls, "（　　　　　　　）"), calls.size());
    EXPECT_EQ(Nth(x, 2), "Text (137,332) \"Y0\" font 8 brush white/clear");
    EXPECT_EQ(Nth(x, 3 * 34), "Line (2880,406)-(2880,806) pen black/1/dot/copy");
    EXPECT_EQ(Nth(x, 3 * 34 + 2), "Text (2857,332) \"Y34\" font 8 brush white/clear");
    EXPECT_EQ(Nth(x, 3 * 35 + 2), "Line (160,806)-(2880,806) pen black/1/dot/copy");
}

TEST_F(NValueSheetTest, AnXLineReadsFromY0AndOneStoreyLeavesTheUpperBandEmpty) {
    p->StoreyCount = 1;
    // Line X2.50 lies at plan x 72 + 2.5 x 36 = 162; Y0 at plan y 1260.
    Put(Storey1F, DirY, 1, 162, 1260, 1188, 1.18L, 0, 1);  // x 160 .. 320
    Put(Storey1F, DirY, 2, 162, 1188, 0, 0.5L);           // x 320
    Put(Storey2F, DirY, 1, 162, 1260, 1188, 3);           // upper storey of a one-storey plan
    Put(Storey1F, DirY, 3, 198, 1260, 1188, 7);           // line X3.50
    const auto job = Print("X2.50通軸組");
    EXPECT_EQ(Records(*job, "Y34"),
              (Calls{"Line (160,806)-(160,606) pen black/4/solid/copy",
                     "Line (160,606)-(320,606) pen black/4/solid/copy",
                     "Rectangle(160,806,320,606) pen black/4/inside/copy brush gray/solid",
                     "Line (160,806)-(320,606) pen black/4/inside/copy",
                     "Text (125,700) \"1.18\" font 8 brush white/solid",
                     "Line (320,806)-(320,606) pen black/4/solid/copy",
                     "Text (285,750) \"0.5\" font 8 brush white/solid"}));
}

TEST_F(NValueSheetTest, RecordsDrawTheirColumnBeamPanelAndDiagonalByTheirFields) {
    p->StoreyCount = 2;
    Put(Storey2F, DirX, 1, 1152, 108, 0, 1, 0, 1);     // no panel: column and label only
    Put(Storey2F, DirX, 2, 1152, 144, 180, 2, 1, 1);   // an opening: beam, no fill; brace 1
    Put(Storey2F, DirX, 3, 1152, 180, 216, 3, 2, 2);   // brace 2
    Put(Storey2F, DirX, 4, 1152, 216, 252, 4, 0, 3);   // another code: no diagonal
    // x = Round(N2(x / 36) x 80): 108 -> 240, 144 -> 320, 180 -> 400, 216 -> 480, 252 -> 560.
    const auto job = Print("Y3.00通軸組");
    EXPECT_EQ(Records(*job, "X19"),
              (Calls{"Line (240,606)-(240,406) pen black/4/solid/copy", "Text (205,500) \"1\" font 8 brush white/clear",
                     "Line (320,606)-(320,406) pen black/4/solid/copy",
                     "Line (320,406)-(400,406) pen black/4/solid/copy",
                     "Line (320,606)-(400,406) pen black/4/solid/copy", "Text (285,450) \"2\" font 8 brush white/clear",
                     "Line (400,606)-(400,406) pen black/4/solid/copy",
                     "Line (400,406)-(480,406) pen black/4/solid/copy",
                     "Line (400,406)-(480,606) pen black/4/solid/copy", "Text (365,500) \"3\" font 8 brush white/clear",
                     "Line (480,606)-(480,406) pen black/4/solid/copy",
                     "Line (480,406)-(560,406) pen black/4/solid/copy",
                     "Rectangle(480,606,560,406) pen black/4/inside/copy brush gray/solid",
                     "Text (445,450) \"4\" font 8 brush white/solid"}));
}

TEST_F(NValueSheetTest, PositionsGoThroughTheirTwoDecimalTextAndLabelsAlternatePerStorey) {
    p->StoreyCount = 2;
    // 119 / 36 = 3.3055.. reads 3.31: x Round(264.8) = 265, label Round(229.8) = 230.
    Put(Storey2F, DirX, 1, 1152, 119, 0, 0.25L);
    Put(Storey2F, DirX, 2, 1152, 144, 0, 1.5L);
    Put(Storey2F, DirX, 3, 1152, 180, 0, 2);
    Put(Storey1F, DirX, 1, 1152, 108, 0, 12.345L);
    Put(Storey1F, DirX, 2, 1152, 144, 0, -0.98L);
    const auto job = Print("Y3.00通軸組");
    const Calls r = Records(*job, "X19");
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0], "Line (265,606)-(265,406) pen black/4/solid/copy");
    EXPECT_EQ(r[1], "Text (230,500) \"0.25\" font 8 brush white/clear");
    EXPECT_EQ(r[3], "Text (285,450) \"1.5\" font 8 brush white/clear");
    EXPECT_EQ(r[5], "Text (365,500) \"2\" font 8 brush white/clear");
    EXPECT_EQ(r[7], "Text (205,700) \"12.345\" font 8 brush white/clear");
    EXPECT_EQ(r[9], "Text (285,650) \"-0.98\" font 8 brush white/clear");
}

// Stored rows for m table rows of line Y3.00 on the first storey, and one
// row of another line after them.
void StoreRows(Project& p, int m) {
    p.StoreyCount = 1;
    for (int i = 1; i <= m + 1; ++i) {
        p.FrameRecords[Storey1F][DirX][static_cast<size_t>(i)][FrameField::Line] = i <= m ? 1152 : 1260;
        TNValueRow& row = p.NValueTable[Storey1F][DirX][static_cast<size_t>(i)];
        row[NValueField::LineName] = i <= m ? "Y3.00" : "Y0.00";
        row[NValueField::Storey] = "1階";
        row[NValueField::Position] = "r" + std::to_string(i);
    }
    p.NValueRows[Storey1F][DirX] = m + 1;
}

TEST_F(NValueSheetTest, TableRowsRun26OnTheFirstPageAnd39OnEachFurtherPage) {
    for (auto [m, pages] : {std::pair{25, 1}, {26, 1}, {27, 2}, {65, 2}, {66, 3}, {0, 1}}) {
        p = std::make_unique<Project>();
        StoreRows(*p, m);
        const auto job = Print("Y3.00通軸組");
        const auto& calls = job->recording().calls();
        const auto& starts = job->pageStarts();
        ASSERT_EQ(starts.size(), static_cast<size_t>(pages)) << m;
        // Page 1: the headings at y 900 and row r at 900 + 50 r.
        EXPECT_EQ(At(calls, 180, 900), Strings{"通"}) << m;
        if (m > 0) {
            EXPECT_EQ(At(calls, 400, 950), Strings{"r1"}) << m;
        }
        const int onFirst = std::min(m, 26);
        EXPECT_EQ(At(calls, 400, 900 + 50 * onFirst), Strings{onFirst ? "r" + std::to_string(onFirst) : "位置"}) << m;
        EXPECT_EQ(At(calls, 400, 900 + 50 * (onFirst + 1)), Strings{}) << m;
        for (size_t page = 1; page < starts.size(); ++page) {
            const size_t end = page + 1 < starts.size() ? starts[page + 1] : calls.size();
            const std::vector<RecordingCanvas::Call> onPage(calls.begin() + static_cast<long>(starts[page]),
                                                            calls.begin() + static_cast<long>(end));
            const int first = 27 + 39 * static_cast<int>(page - 1);
            const int last = std::min(m, first + 38);
            // The header line, the headings at y 280, rows from y 330.
            EXPECT_EQ(Nth(onPage, 0).text.rfind("ロクサム", 0), 0u) << m;
            EXPECT_EQ(At(onPage, 180, 280), Strings{"通"}) << m;
            EXPECT_EQ(At(onPage, 400, 330), Strings{"r" + std::to_string(first)}) << m;
            EXPECT_EQ(At(onPage, 400, 280 + 50 * (last - first + 1)), Strings{"r" + std::to_string(last)}) << m;
            EXPECT_EQ(Texts(onPage).size(), 1u + 14 + 8 * static_cast<size_t>(last - first + 1)) << m;
        }
    }
}

TEST_F(NValueSheetTest, RowsPrintFromTheStoredTablesAfterTheWindowEmptiedItsGrid) {
    StoreRows(*p, 2);
    FillNValueGrid(*p);
    p->Grids.Nchi.StringGrid1.resize(14, 1);  // the calculation tab was hidden
    const auto job = Print("Y3.00通軸組");
    const auto& calls = job->recording().calls();
    EXPECT_EQ(At(calls, 400, 950), Strings{"r1"});
    EXPECT_EQ(At(calls, 400, 1000), Strings{"r2"});
    // Each cell at its column: 通, 階, 位置, Pw1 ... the unused columns 6-10 empty.
    EXPECT_EQ(At(calls, 180, 950), Strings{"Y3.00"});
    EXPECT_EQ(At(calls, 290, 950), Strings{"1階"});
    EXPECT_EQ(At(calls, 510, 950), Strings{"0"});
    EXPECT_EQ(At(calls, 840, 950), Strings{});
    EXPECT_EQ(At(calls, 2930, 950), Strings{"0"});
    EXPECT_EQ(At(calls, 3150, 900), Strings{"告示金物"});
    EXPECT_EQ(At(calls, 3150, 950), Strings{});
}

TEST_F(NValueSheetTest, StaleUpperRowCountsOfAOneStoreyProjectReadNoFurtherThanTheTable) {
    StoreRows(*p, 30);
    p->NValueRows[Storey2F][DirX] = 400;
    p->NValueRows[Storey2F][DirY] = 400;
    const auto job = Print("Y3.00通軸組");
    EXPECT_EQ(job->pageStarts().size(), 2u);
    const Strings t = Texts(job->recording().calls());
    EXPECT_EQ(std::count(t.begin(), t.end(), "Y3.00"), 30);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Y0.00"), 0);
}

TEST_F(NValueSheetTest, AnEntryWithoutTheLineSuffixPrintsNoElevationAndNoRows) {
    StoreRows(*p, 3);
    Put(Storey1F, DirX, 1, 1152, 108, 0, 1);
    for (const char* entry : {"Y3.00", "Z3.00通軸組", ""}) {
        const auto job = Print(entry);
        const Strings t = Texts(job->recording().calls());
        EXPECT_EQ(std::count(t.begin(), t.end(), "Y3.00"), 0) << entry;
        EXPECT_EQ(std::count(t.begin(), t.end(), "1"), 0) << entry;
        EXPECT_EQ(Last(t), "告示金物") << entry;
    }
}

// ---- the two-storey fixture, calculated --------------------------------

TEST(NValueSheetFixture, TheSheetOfLineY0PrintsItsRowsOfTheCalculatedTable) {
    auto p = std::make_unique<Project>();
    GeneralItemsForm f = DefaultGeneralItemsForm();
    OpenLoadedProject(*p, f, ReadProjectFile(Golden("two_storey_finished.rk5")));
    std::vector<std::string> messages;
    ApplyGeneralItems(*p, f, messages);
    p->CalcOpenFlag = 1;
    BuildWallTables(*p);
    const auto out = RunCalculation(*p, f, CalcItem::NValue, 0);
    const SheetContext ctx(*out, f, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; });
    RecordingPrintJob job(kSide, kLong);
    PrintSheet(job, ctx, SheetRoutine::NValueSheet, "Y0.00通軸組");
    const auto& calls = job.recording().calls();
    // Grid rows 3..7 (second storey) and 12..16 (first storey) of the table.
    EXPECT_EQ(At(calls, 180, 950), Strings{"Y0.00"});
    EXPECT_EQ(At(calls, 290, 950), Strings{"2階"});
    EXPECT_EQ(At(calls, 510, 950), Strings{"1.09"});
    EXPECT_EQ(At(calls, 3150, 950), Strings{"CPL"});
    EXPECT_EQ(At(calls, 290, 1150), Strings{"2階"});
    EXPECT_EQ(At(calls, 2930, 1150), Strings{"3.35"});
    EXPECT_EQ(At(calls, 290, 1200), Strings{"1階"});
    EXPECT_EQ(At(calls, 620, 1200), Strings{"-0.98"});
    EXPECT_EQ(At(calls, 3150, 1350), Strings{"釘"});
    EXPECT_EQ(At(calls, 180, 1400), Strings{"Y0.00"});
    EXPECT_EQ(At(calls, 180, 1450), Strings{});
    // The Pw labels of the elevation read the same values.
    EXPECT_EQ(At(calls, 125, 500), Strings{"1.09"});
}

}  // namespace
}  // namespace rk
