// The rectangle sheets: average floor magnification, required-strength
// areas and centre of gravity, recorded call by call.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/draw/sheet_frame.h"
#include "core/results/floor_load_tables.h"
#include "core/results/floor_magnification.h"
#include "core/results/gravity.h"

namespace rk {
namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;

// Portrait page widths that give s = 1, 1.4 and 2.
constexpr int kWidthS1 = 3360, kWidthS14 = 4760, kWidthS2 = 6720;

// Fixture holding one project per test. Helpers fill its tables and registers, print one sheet
// into a recording job, split the recorded calls into pages and look up texts by content or by
// page y.
struct Sheets : ::testing::Test {
    // The project lives on the heap and is reached through p. p must stay declared after owned:
    // members are initialised in declaration order, and p dereferences owned.
    std::unique_ptr<Project> owned = std::make_unique<Project>();
    Project& p = *owned;
    // A print run's context, made when the print begins: after the project
    // has its results.
    SheetContext Ctx() { return SheetContext{p, {}, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }}; }

    // Two storeys by default. Tests of a one-storey run set StoreyCount to 1 before they fill any
    // table.
    Sheets() { p.StoreyCount = 2; }

    // The calls of each page, in order.
    static std::vector<std::vector<Call>> Pages(const RecordingPrintJob& job) {
        std::vector<std::vector<Call>> pages(job.pageStarts().size());
        const auto& calls = job.recording().calls();
        size_t page = 0;
        // The page index moves forward while the next page's first call index is at or below i, so
        // a page with no calls is skipped and stays empty. With starts {0, 5}, calls 0..4 go to
        // page 0 and calls from 5 on go to page 1.
        for (size_t i = 0; i < calls.size(); ++i) {
            while (page + 1 < job.pageStarts().size() && i >= job.pageStarts()[page + 1]) ++page;
            pages[page].push_back(calls[i]);
        }
        return pages;
    }
    // The calls of the job's first page; a failure, and no calls, where it
    // printed none.
    static std::vector<Call> FirstPage(const RecordingPrintJob& job) {
        auto pages = Pages(job);
        // An empty list means the job recorded no page start, which makes every later lookup on
        // the page meaningless.
        if (pages.empty()) {
            ADD_FAILURE() << "no page printed";
            return {};
        }
        return pages[0];
    }
    // Keeps the calls of one operation in recorded order, so an index such as lines[40] counts
    // only calls of that operation.
    static std::vector<Call> Of(const std::vector<Call>& calls, Op op) {
        std::vector<Call> out;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [op](const Call& c) { return c.op == op; });
        return out;
    }
    // Returns only the earliest matching text call; a text drawn twice is found at its first
    // drawing.
    static std::optional<Call> Text(const std::vector<Call>& calls, const std::string& text) {
        for (const Call& c : calls)
            if (c.op == Op::Text && c.text == text) return c;
        return std::nullopt;
    }
    // A text above the table (y 4100 at s = 1): on the plan.
    static std::optional<Call> PlanText(const std::vector<Call>& calls, const std::string& text) {
        // Compares raw page y, so the 4100 boundary only separates plan from table at s = 1.
        for (const Call& c : calls)
            if (c.op == Op::Text && c.text == text && c.points[0].y < 4100) return c;
        return std::nullopt;
    }
    // The texts printed at a page y, left to right as drawn.
    static std::vector<std::string> TextsAtY(const std::vector<Call>& calls, int y) {
        // Needs an exact y match, so a text one pixel off its row is not collected.
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.op == Op::Text && c.points[0].y == y) out.push_back(c.text);
        return out;
    }
    // The k-th of them (0 first); a failure, and an empty text, where fewer
    // are printed there.
    static std::string TextAtY(const std::vector<Call>& calls, int y, size_t k) {
        const auto texts = TextsAtY(calls, y);
        if (k < texts.size()) return texts[k];
        ADD_FAILURE() << "no text " << k + 1 << " at y " << y;
        return {};
    }
    // Joins the points of every call of op in drawing order. An ellipse gives its two bounding
    // corners, so each dot adds two entries.
    static std::vector<Point> Corners(const std::vector<Call>& calls, Op op) {
        std::vector<Point> out;
        for (const Call& c : Of(calls, op)) out.insert(out.end(), c.points.begin(), c.points.end());
        return out;
    }

    // Pre-increments count and stores at the new value. Slots are used from 1, slot 0 is never
    // written, and count ends as the index of the last rectangle.
    static void AddRect(RectRegister& reg, TPlanRect r) { reg[++reg.count] = r; }

    // The floor-magnification table of the run: `n` rows per storey, each
    // row's number cell "(j)" and its short side "s<storey>-<j>".
    void FloorMagRows(int n1, int n2) {
        // n1 rows for the first storey and n2 for the second; a storey given 0 rows gets none.
        for (Storey s : {Storey1F, Storey2F}) {
            const int n = s == Storey1F ? n1 : n2;
            p.FloorMagTableRows[s] = n;
            for (int j = 1; j <= n; ++j) {
                auto& row = p.FloorMagTable[s][static_cast<size_t>(j)];
                // Only columns 1, 2, 5 and 6 are filled on every row. The other columns stay empty
                // and print nothing.
                row[1] = "(" + IntToStr(j) + ")";
                row[2] = std::string(s == Storey1F ? "s1-" : "s2-") + IntToStr(j);
                row[5] = "1.00";
                row[6] = "1.00";
                // Only the last row carries columns 7 and 8, both set to the row count. With 15
                // rows they read "15", which the page-two test finds at (2010, 600).
                if (j == n) row[7] = IntToStr(n), row[8] = IntToStr(n);
            }
        }
        // Called once, after both storeys' rows are set, so it works on the complete table.
        FillFloorMagnification(p);
    }

    // The required-area table of the run, likewise.
    void ReqAreaRows(int n1, int n2) {
        for (Storey s : {Storey1F, Storey2F}) {
            const int n = s == Storey1F ? n1 : n2;
            p.ReqAreaTableRows[s] = n;
            for (int j = 1; j <= n; ++j) {
                auto& row = p.ReqAreaTable[s][static_cast<size_t>(j)];
                row[1] = "(" + IntToStr(j) + ")";
                row[2] = std::string(s == Storey1F ? "a1-" : "a2-") + IntToStr(j);
                // Every row carries "6.00". ReqAreaRowsOfEachStoreyAndTheirColumns still expects
                // the first printed "6.00" on the last first-storey row.
                row[6] = "6.00";
            }
        }
        // Called once, after both storeys' rows are set.
        FillRequiredAreaTable(p);
    }

    // `n` gravity rectangles of the storey as the calculation took them,
    // in the register and in the sums; kinds run 1..7.
    void GravityRects(Storey s, int n) {
        RectRegister& reg = p.plan(s).GravityRects;
        GravitySums& g = p.Gravity[s];
        // Resetting count makes a repeated call replace the register's rectangles instead of
        // appending to them.
        reg.count = 0;
        g.RectCount = n;
        for (int i = 1; i <= n; ++i) {
            // Five rectangles per row, 108 apart across and down. For i = 7: x = 72 + 108 × 1 =
            // 180 and y = 1260 − 108 × 1 = 1152, giving a 72 square from (180, 1152) to (252,
            // 1080).
            const int x = 72 + 36 * ((i - 1) % 5) * 3, y = 1260 - 36 * ((i - 1) / 5) * 3;
            // Kind cycles through 1..7, so i = 8 is back at kind 1.
            const TPlanRect r{x, y, x + 72, y - 72, 0, 0, (i - 1) % 7 + 1};
            AddRect(reg, r);
            // The same corners and kind go into the sums, so register and sums agree until a test
            // edits one of them.
            g.Rects[i] = {r.X1, r.Y1, r.X2, r.Y2, r.Kind};
            g.Area[i] = 1;
            g.CentroidXText[i] = "x" + IntToStr(i);
            g.CentroidYText[i] = "y" + IntToStr(i);
        }
        // The first table row prints these as "11.50", "22.25" and "33.00".
        g.StoreyTotal.Weight = 11.5L;
        g.StoreyTotal.MomentX = 22.25L;
        g.StoreyTotal.MomentY = 33;
    }
};

// ---- the module grid the three sheets share

TEST_F(Sheets, TheModuleGridEndsItsRowsAsTheColumnAndWallPlans) {
    // One sheet of each family: floor magnification, required area and gravity.
    for (SheetRoutine print :
         {SheetRoutine::FloorMagnificationSheet1F, SheetRoutine::RequiredAreaSheet2F, SheetRoutine::GravitySheet1F}) {
        // 4760 / 3360 gives s = 1.4.
        RecordingPrintJob job(kWidthS14, 6730);
        PrintSheet(job, Ctx(), print);
        const auto lines = Of(FirstPage(job), Op::LineTo);
        // At least 42 lines are needed so that index 41 exists.
        ASSERT_GE(lines.size(), 42u);
        // Row Y34: 260..2166 and 2076..2223 at y 550, times 1.4.
        EXPECT_EQ(lines[40].points, (std::vector<Point>{{364, 770}, {3032, 770}}));
        EXPECT_EQ(lines[41].points, (std::vector<Point>{{2906, 770}, {3112, 770}}));
        // The short piece past the row's end is dotted.
        EXPECT_EQ(lines[41].pen.style, PenStyle::Dot);
    }
}

// Every slot up to capacity holds a drawable rectangle, so the number drawn shows how many slots
// each sheet reads: the count clamped into 0..capacity.
TEST_F(Sheets, RegistersAreReadOverTheirUsedSlots) {
    for (Storey s : {Storey1F, Storey2F}) {
        StoreyRegisters& r = p.plan(s);
        for (int i = 1; i <= RectRegister::capacity; ++i) {
            // Rectangles 18 apart, each 18 square. Kind 1 lies in the 1..3 that the required-area
            // sheet draws.
            const TPlanRect rect{72 + 18 * i, 1260, 90 + 18 * i, 1242, 1, 12, 1};
            r.FloorSpecRects[i] = r.ReqAreaRects[i] = r.GravityRects[i] = rect;
        }
    }
    // −3 must draw nothing and 25 no more than capacity; 4 draws four.
    for (int32_t count : {25, -3, 4}) {
        for (Storey s : {Storey1F, Storey2F}) {
            StoreyRegisters& r = p.plan(s);
            r.FloorSpecRects.count = r.ReqAreaRects.count = r.GravityRects.count = count;
        }
        const size_t drawn = static_cast<size_t>(std::clamp(count, 0, RectRegister::capacity));
        for (SheetRoutine print : {SheetRoutine::FloorMagnificationSheet1F, SheetRoutine::FloorMagnificationSheet2F,
                            SheetRoutine::RequiredAreaSheet1F, SheetRoutine::RequiredAreaSheet2F,
                            SheetRoutine::GravitySheet1F, SheetRoutine::GravitySheet2F}) {
            RecordingPrintJob job(kWidthS1, 4760);
            PrintSheet(job, Ctx(), print);
            // The job still ends normally with a negative or oversized count.
            EXPECT_TRUE(job.ended());
            // Counts rectangles over every page of the job, not just the first.
            EXPECT_EQ(Of(job.recording().calls(), Op::Rectangle).size(), drawn) << count;
        }
    }
}

// ---- average floor magnification

TEST_F(Sheets, FloorMagRectangleAndLabelAtScaleOne) {
    // Fields 5 and 12 make the label "5+12"; kind 0.
    AddRect(p.plan(Storey1F).FloorSpecRects, {72, 1260, 180, 1152, 5, 12, 0});
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::FloorMagnificationSheet1F);
    const auto page = FirstPage(job);
    const auto rects = Of(page, Op::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    // The 108-unit square spans 308 px at s = 1.
    EXPECT_EQ(rects[0].points, (std::vector<Point>{{261, 4036}, {569, 3728}}));
    EXPECT_EQ(rects[0].pen, (Pen{clBlack, 8, PenStyle::InsideFrame, PenMode::Copy}));
    EXPECT_EQ(rects[0].brush, (Brush{clBtnFace, BrushStyle::Solid}));
    const auto label = Text(page, "5+12");
    ASSERT_TRUE(label);
    // The label sits at the rectangle's top-left corner plus (20, −60): 261 + 20 and 4036 − 60.
    EXPECT_EQ(label->points[0], (Point{281, 3976}));
    EXPECT_EQ(label->brush.style, BrushStyle::Clear);
    EXPECT_EQ(label->font.size, 8);
}

TEST_F(Sheets, FloorMagLegendAtRoundedPositionsWithTheRoofSlopesNamed) {
    RecordingPrintJob job(3000, 4760);  // s = 3000 / 3360
    PrintSheet(job, Ctx(), SheetRoutine::FloorMagnificationSheet2F);
    const auto page = FirstPage(job);
    // 2400 s = 2142.86 rounds to 2143 where truncation gives 2142; the y
    // values likewise (480 s = 428.57, 1150 s = 1026.79, 1300 s = 1160.71).
    struct Line {
        const char* text;
        int y, size;
    };
    // The heading is 9 point; the other legend lines are 8 point.
    for (Line l : {Line{"凡例 - ", 429, 9}, Line{"( )は単位床倍率", 536, 8},
                   Line{"10 -(0.20) 5寸勾配杉板9x18垂木@500N50@150", 1027, 8},
                   Line{"11 -(0.70) 5寸勾配合板厚9垂木@500N50@150", 1071, 8},
                   Line{"12-(0.15) 火打梁負担面積5m2梁成105以上", 1161, 8}}) {
        const auto t = Text(page, l.text);
        ASSERT_TRUE(t) << l.text;
        EXPECT_EQ(t->points[0], (Point{2143, l.y})) << l.text;
        EXPECT_EQ(t->font.size, l.size);
        EXPECT_EQ(t->brush.style, BrushStyle::Clear);
    }
    EXPECT_TRUE(Text(page, "21-(0.80) 火打梁負担面積2.5m2梁成240以上"));
    // Heading, two lines and 21 specification lines.
    int legend = 0;
    // The bool adds 1 for each text placed on the legend's x.
    for (const Call& c : Of(page, Op::Text)) legend += c.points[0].x == 2143;
    EXPECT_EQ(legend, 24);
}

TEST_F(Sheets, FloorMagFifteenRowsContinueOnPageTwo) {
    // One storey, so the first-storey rows start at table row 1.
    p.StoreyCount = 1;
    FloorMagRows(15, 0);
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::FloorMagnificationSheet1F);
    const auto pages = Pages(job);
    // Fifteen rows need two pages.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(TextsAtY(pages[0], 4100),
              (std::vector<std::string>{"矩形No", "短辺(m)", "長辺(m)", "床倍率", "矩形面積", "面積x倍率", "面積計",
                                        "面倍計", "平均床倍率"}));
    // Rows lie at 4100 + 50 k. Each prints storey, number, short side and the two "1.00" columns;
    // its empty columns print nothing.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(TextsAtY(pages[0], 4100 + 50 * k),
                  (std::vector<std::string>{"1F", "(" + IntToStr(k) + ")", "s1-" + IntToStr(k), "1.00", "1.00"}));
    // Row 11's place (4650) is empty: page one holds ten rows.
    EXPECT_TRUE(TextsAtY(pages[0], 4650).empty());
    // Page two repeats the nine captions at y 350, with its rows from 400 on.
    EXPECT_EQ(TextsAtY(pages[1], 350).size(), 9u);
    for (int k = 1; k <= 5; ++k) {
        const auto row = TextsAtY(pages[1], 350 + 50 * k);
        ASSERT_GE(row.size(), 2u);
        EXPECT_EQ(row[1], "(" + IntToStr(10 + k) + ")");
    }
    // The last row holds the sums and the average in columns 7 to 9.
    const auto sum = Text(pages[1], "15"), number = Text(pages[1], "(15)"),
               title = Text(pages[1], "1階平均床倍率シート（雪なし) ");
    ASSERT_TRUE(sum && number && title);
    // Row 15 is the fifth row on page two: 350 + 5 × 50 = 600.
    EXPECT_EQ(sum->points[0], (Point{2010, 600}));
    EXPECT_EQ(number->points[0], (Point{510, 600}));
    EXPECT_EQ(title->points[0], (Point{260, 180}));
}

TEST_F(Sheets, FloorMagEachStoreyPrintsItsOwnRows) {
    // Two storeys, five second-storey rows before eight first-storey rows.
    FloorMagRows(8, 5);
    RecordingPrintJob lower(kWidthS1, 4760);
    PrintSheet(lower, Ctx(), SheetRoutine::FloorMagnificationSheet1F);
    auto pages = Pages(lower);
    ASSERT_EQ(pages.size(), 1u);
    // Text index 2 of each row is the short side, after storey and number.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(TextAtY(pages[0], 4100 + 50 * k, 2), "s1-" + IntToStr(k));
    // Row 9's place (4550) is empty: only the eight first-storey rows print.
    EXPECT_TRUE(TextsAtY(pages[0], 4550).empty());

    RecordingPrintJob upper(kWidthS1, 4760);
    PrintSheet(upper, Ctx(), SheetRoutine::FloorMagnificationSheet2F);
    pages = Pages(upper);
    ASSERT_EQ(pages.size(), 1u);
    // Text index 0 is the storey column.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(TextAtY(pages[0], 4100 + 50 * k, 0), "2F");
    // Row 6's place (4400) is empty.
    EXPECT_TRUE(TextsAtY(pages[0], 4400).empty());

    // One storey with a leftover second-storey table: the first-storey rows
    // start at row 1 and every one of them prints.
    p.StoreyCount = 1;
    // The second storey keeps a four-row table although only one storey is counted.
    FloorMagRows(3, 4);
    RecordingPrintJob single(kWidthS1, 4760);
    PrintSheet(single, Ctx(), SheetRoutine::FloorMagnificationSheet1F);
    pages = Pages(single);
    ASSERT_FALSE(pages.empty());
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(TextAtY(pages[0], 4100 + 50 * k, 1), "(" + IntToStr(k) + ")");
    // Row 4's place (4300) is empty.
    EXPECT_TRUE(TextsAtY(pages[0], 4300).empty());
}

TEST_F(Sheets, FloorMagStoreyTextAtScaleTwoAndAnEmptyStorey) {
    p.StoreyCount = 1;
    FloorMagRows(1, 0);
    // 6720 / 3360 gives s = 2.
    RecordingPrintJob job(kWidthS2, 9000);
    PrintSheet(job, Ctx(), SheetRoutine::FloorMagnificationSheet1F);
    const auto storey = Text(FirstPage(job), "1F");
    ASSERT_TRUE(storey);
    // Row 1's storey text stands at (360, 4150) at s = 1, doubled here.
    EXPECT_EQ(storey->points[0], (Point{720, 8300}));

    // Without rectangles: grid, legend and the table's header line.
    FloorMagRows(0, 0);
    RecordingPrintJob empty(kWidthS1, 4760);
    PrintSheet(empty, Ctx(), SheetRoutine::FloorMagnificationSheet1F);
    const auto page = FirstPage(empty);
    EXPECT_TRUE(Of(page, Op::Rectangle).empty());
    // All nine captions still print with no rows.
    EXPECT_EQ(TextsAtY(page, 4100).size(), 9u);
    EXPECT_TRUE(TextsAtY(page, 4150).empty());
    EXPECT_TRUE(Text(page, "凡例 - "));
}

// ---- required-strength areas

TEST_F(Sheets, ReqAreaRectangleLabelOnItsColourAndKindsOutsideOneToThree) {
    // Kinds 2, 4 and 0: only kind 2 is drawn or labelled.
    RectRegister& reg = p.plan(Storey1F).ReqAreaRects;
    AddRect(reg, {180, 1260, 360, 1080, 0, 0, 2});
    AddRect(reg, {396, 1260, 468, 1188, 0, 0, 4});
    AddRect(reg, {396, 1260, 468, 1188, 0, 0, 0});
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::RequiredAreaSheet1F);
    const auto page = FirstPage(job);
    const auto rects = Of(page, Op::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].points, (std::vector<Point>{{569, 4036}, {1081, 3523}}));
    EXPECT_EQ(rects[0].pen, (Pen{clBlack, 8, PenStyle::InsideFrame, PenMode::Copy}));
    EXPECT_EQ(rects[0].brush, (Brush{clBtnFace, BrushStyle::Solid}));
    const auto label = Text(page, "2");
    ASSERT_TRUE(label);
    // Same (20, −60) offset from the corner as the floor-magnification label, but drawn on the
    // button-face brush instead of a clear one.
    EXPECT_EQ(label->points[0], (Point{589, 3976}));
    EXPECT_EQ(label->brush, (Brush{clBtnFace, BrushStyle::Solid}));
    EXPECT_FALSE(Text(page, "4"));
    const auto legend = Text(page, "2 -跳出しバルコニー");
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->points[0], (Point{2550, 705}));
    EXPECT_EQ(legend->brush.style, BrushStyle::Clear);
    const auto heading = Text(page, "凡例 - ");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->points[0], (Point{2400, 585}));
}

// Three first-storey rows and two second-storey rows.
TEST_F(Sheets, ReqAreaRowsOfEachStoreyAndTheirColumns) {
    ReqAreaRows(3, 2);  // grid rows 1, 2: "2F"; rows 3 to 5: "1F"
    RecordingPrintJob lower(kWidthS1, 4760);
    PrintSheet(lower, Ctx(), SheetRoutine::RequiredAreaSheet1F);
    auto page = FirstPage(lower);
    EXPECT_EQ(TextsAtY(page, 4100),
              (std::vector<std::string>{"矩形No", "短辺(m)", "長辺(m)", "種別", "矩形面積", "面積計(m2)"}));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(TextAtY(page, 4100 + 50 * k, 2), "a1-" + IntToStr(k));
    // Row 4's place (4300) is empty.
    EXPECT_TRUE(TextsAtY(page, 4300).empty());
    const auto side = Text(page, "a1-1"), head = Text(page, "面積計(m2)"), sum = Text(page, "6.00");
    ASSERT_TRUE(side && head && sum);
    // Column places differ by storey: the short side at 960 here and 860 on the upper sheet, the
    // sum heading at 2360 here and 2060 there.
    EXPECT_EQ(side->points[0].x, 960);
    EXPECT_EQ(head->points[0].x, 2360);
    EXPECT_EQ(sum->points[0], (Point{2360, 4250}));  // the sum on the last row

    RecordingPrintJob upper(kWidthS1, 4760);
    PrintSheet(upper, Ctx(), SheetRoutine::RequiredAreaSheet2F);
    page = FirstPage(upper);
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(TextAtY(page, 4100 + 50 * k, 2), "a2-" + IntToStr(k));
    // Row 3's place (4250) is empty.
    EXPECT_TRUE(TextsAtY(page, 4250).empty());
    const auto head2 = Text(page, "面積計(m2)"), side2 = Text(page, "a2-2"), storey = Text(page, "2F");
    ASSERT_TRUE(head2 && side2 && storey);
    EXPECT_EQ(head2->points[0].x, 2060);
    EXPECT_EQ(side2->points[0], (Point{860, 4200}));
    EXPECT_EQ(storey->points[0].x, 360);
}

TEST_F(Sheets, ReqAreaFifteenRowsAfterThreeContinueOnPageTwo) {
    ReqAreaRows(15, 3);
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::RequiredAreaSheet1F);
    const auto pages = Pages(job);
    // The three second-storey rows do not push the first storey's fifteen onto more than two
    // pages.
    ASSERT_EQ(pages.size(), 2u);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(TextAtY(pages[0], 4100 + 50 * k, 2), "a1-" + IntToStr(k));
    // Page two repeats the six captions at y 350.
    EXPECT_EQ(TextsAtY(pages[1], 350).size(), 6u);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(TextAtY(pages[1], 350 + 50 * k, 2), "a1-" + IntToStr(10 + k));
    // Row 6's place on page two (650) is empty.
    EXPECT_TRUE(TextsAtY(pages[1], 650).empty());
}

TEST_F(Sheets, ReqAreaOneStoreyRunAfterATwoStoreyRun) {
    ReqAreaRows(3, 2);
    // The one-storey run keeps the second storey's row count: its rows stand
    // empty before the first storey's, and the register may hold any count.
    p.StoreyCount = 1;
    // A refill with StoreyCount 1 that still leaves two second-storey rows.
    ReqAreaRows(3, 2);
    AddRect(p.plan(Storey2F).ReqAreaRects, {72, 1260, 144, 1188, 0, 0, 3});
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::RequiredAreaSheet1F);
    const auto page = FirstPage(job);
    // Each of the three rows starts with the first storey's name.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(TextAtY(page, 4100 + 50 * k, 0), "1F") << k;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(TextAtY(page, 4100 + 50 * k, 2), "a1-" + IntToStr(k));
    EXPECT_TRUE(TextsAtY(page, 4300).empty());
}

// ---- centre of gravity

TEST_F(Sheets, GravityPagesByRectangleCount) {
    struct Case {
        int rects;
        size_t pages;
        int page1Rows;   // data rows with a name on page 1
        int page2Texts;  // texts of page 2 below the frame: six a rectangle
    };
    // Ten rectangles already open a second page holding only its eleven captions; twenty add six
    // texts for each of rectangles 11..20.
    for (Case c : {Case{0, 1, 0, 0}, Case{9, 1, 9, 0}, Case{10, 2, 10, 11}, Case{20, 2, 10, 11 + 10 * 6}}) {
        // GravityRects resets the register each time, so cases do not accumulate rectangles.
        GravityRects(Storey1F, c.rects);
        RecordingPrintJob job(kWidthS1, 4760);
        PrintSheet(job, Ctx(), SheetRoutine::GravitySheet1F);
        const auto pages = Pages(job);
        ASSERT_EQ(pages.size(), c.pages) << c.rects;
        EXPECT_EQ(TextsAtY(pages[0], 4100).size(), 11u) << c.rects;  // the captions of rows 0..7, 9..11
        EXPECT_EQ(TextAtY(pages[0], 4100, 8), "面*係計");
        int named = 0;
        for (int k = 1; k <= 11; ++k) {
            const auto row = TextsAtY(pages[0], 4100 + 50 * k);
            // Counts only rows whose first text is the expected name at that row.
            if (!row.empty() && row[0] == "A1-" + IntToStr(k)) ++named;
        }
        EXPECT_EQ(named, c.page1Rows) << c.rects;
        if (c.pages == 2) {
            const auto texts = Of(pages[1], Op::Text);
            // The page frame adds four texts beyond the table.
            EXPECT_EQ(texts.size() - 4, static_cast<size_t>(c.page2Texts)) << c.rects;  // frame: 4 texts
            EXPECT_EQ(TextAtY(pages[1], 350, 0), "No");
            const auto no = Text(pages[1], "No");
            ASSERT_TRUE(no) << c.rects;
            EXPECT_EQ(no->font.size, 9);
            if (c.rects == 20) {
                // Page-two rows start at y 400 with a pitch of 50, so A1-20 stands at 400 + 9 × 50
                // = 850.
                EXPECT_EQ(TextAtY(pages[1], 400, 0), "A1-11");
                EXPECT_EQ(TextAtY(pages[1], 850, 0), "A1-20");
            }
        }
    }
}

TEST_F(Sheets, GravityRectanglesKindSevenCrossedAndTheirLabels) {
    GravityRects(Storey1F, 7);
    // Only the register's kind changes; the sums keep 3. The label "A1-3(5)" therefore shows the
    // register's kind.
    p.plan(Storey1F).GravityRects[3].Kind = 5;
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::GravitySheet1F);
    const auto page = FirstPage(job);
    const auto rects = Of(page, Op::Rectangle);
    ASSERT_EQ(rects.size(), 7u);
    EXPECT_EQ(rects[0].brush, (Brush{clWhite, BrushStyle::Solid}));
    EXPECT_EQ(rects[0].pen, (Pen{clBlack, 8, PenStyle::InsideFrame, PenMode::Copy}));
    const TPlanRect& r7 = p.plan(Storey1F).GravityRects[7];
    // Kind 7 comes from (7 − 1) % 7 + 1.
    ASSERT_EQ(r7.Kind, 7);
    const Point a = rects[6].points[0], b = rects[6].points[1];
    std::vector<std::vector<Point>> cross;
    for (const Call& c : Of(page, Op::LineTo))
        if (c.pen.width == 8) cross.push_back(c.points);
    // Both diagonals are inset 4 px from the rectangle's corners.
    EXPECT_EQ(cross, (std::vector<std::vector<Point>>{{{a.x + 4, a.y - 4}, {b.x - 4, b.y + 4}},
                                                      {{a.x + 4, b.y + 4}, {b.x - 4, a.y - 4}}}));
    // "A1-" + number + (kind), at (PX1 + 12, PY1 - 60) on white.
    const auto label = Text(page, "A1-3(5)");
    ASSERT_TRUE(label);
    // rects[2] is the third rectangle, the one whose kind was changed.
    EXPECT_EQ(label->points[0], (Point{rects[2].points[0].x + 12, rects[2].points[0].y - 60}));
    EXPECT_EQ(label->brush, (Brush{clWhite, BrushStyle::Solid}));
    EXPECT_TRUE(Text(page, "A1-7(7)"));
    EXPECT_TRUE(Text(page, "(7) は小屋裏収納矩形を示す。"));

    // Second storey: "A2-", no legend.
    GravityRects(Storey2F, 4);
    // The second storey's register gets kind 4, shown as "A2-1(4)".
    p.plan(Storey2F).GravityRects[1].Kind = 4;
    RecordingPrintJob upper(kWidthS1, 4760);
    PrintSheet(upper, Ctx(), SheetRoutine::GravitySheet2F);
    const auto page2 = FirstPage(upper);
    EXPECT_TRUE(Text(page2, "A2-1(4)"));
    EXPECT_FALSE(Text(page2, "凡例 - "));
}

TEST_F(Sheets, GravityDimensionLinesWithTheirDotsAndTexts) {
    // Columns reach X9 (396) and Y28 (252): RightX = Trunc(9 x 102.46 + 260)
    // = 1182, TopY = Trunc(6 x 102.46 + 550) = 1164. Rectangle (108, 1224) ..
    // (252, 1080) lies at 364, 3933 .. 774, 3523: centre (569, 3728).
    p.Extents.ColumnsMaxX = 396;
    p.Extents.ColumnsMinY = 252;
    GravityRects(Storey1F, 1);
    TPlanRect& r = p.plan(Storey1F).GravityRects[1];
    // Only the register gets the new corners, so the plan and its dimension lines follow them,
    // while the texts x1 and y1 still come from the sums.
    r = {108, 1224, 252, 1080, 0, 0, 1};
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::GravitySheet1F);
    auto page = FirstPage(job);
    const auto rects = Of(page, Op::Rectangle);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].points, (std::vector<Point>{{364, 3933}, {774, 3523}}));
    std::vector<std::vector<Point>> thin;
    for (const Call& c : Of(page, Op::LineTo))
        if (c.pen == Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy}) thin.push_back(c.points);
    // Row 1164 - Trunc(102.46) = 1062; column 1182 + 102 = 1284.
    EXPECT_EQ(thin, (std::vector<std::vector<Point>>{{{260, 1062}, {569, 1062}}, {{1284, 4034}, {1284, 3728}}}));
    // Each dot is 12 px across, centred on a line end: (260, 1062) gives (254, 1056) to (266,
    // 1068).
    EXPECT_EQ(Corners(page, Op::Ellipse), (std::vector<Point>{{254, 1056},
                                                               {266, 1068},
                                                               {563, 1056},
                                                               {575, 1068},
                                                               {1278, 4028},
                                                               {1290, 4040},
                                                               {1278, 3722},
                                                               {1290, 3734}}));
    const auto dots = Of(page, Op::Ellipse);
    ASSERT_FALSE(dots.empty());
    // The dots are filled black.
    EXPECT_EQ(dots[0].brush, (Brush{clBlack, BrushStyle::Solid}));
    const auto x = PlanText(page, "x1"), y = PlanText(page, "y1");
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->points[0], (Point{414, 1038}));   // (260 + 569) / 2, 1062 - 24
    EXPECT_EQ(y->points[0], (Point{1245, 3881}));  // 1284 - 39, (4034 + 3728) / 2
    EXPECT_EQ(x->brush, (Brush{clWhite, BrushStyle::Solid}));

    // Columns up to Y34: the row would lie above the grid, so the X
    // dimension is left out; the Y dimension and the rectangle stay.
    p.Extents.ColumnsMinY = 36;
    RecordingPrintJob high(kWidthS1, 4760);
    PrintSheet(high, Ctx(), SheetRoutine::GravitySheet1F);
    page = FirstPage(high);
    // The rectangle is still drawn without the X dimension.
    EXPECT_EQ(Of(page, Op::Rectangle).size(), 1u);
    EXPECT_FALSE(PlanText(page, "x1"));
    EXPECT_TRUE(PlanText(page, "y1"));
    // Only the Y dimension's two dots remain.
    EXPECT_EQ(Of(page, Op::Ellipse).size(), 2u);

    // Columns far right: the column lies right of 2166 and the Y dimension goes.
    p.Extents.ColumnsMinY = 252;
    // 756 is the plan x of X19.
    p.Extents.ColumnsMaxX = 756;
    RecordingPrintJob right(kWidthS1, 4760);
    PrintSheet(right, Ctx(), SheetRoutine::GravitySheet1F);
    page = FirstPage(right);
    EXPECT_TRUE(PlanText(page, "x1"));
    EXPECT_FALSE(PlanText(page, "y1"));
}

TEST_F(Sheets, GravityTableTurnedWithTheSumsOnceAndAfterTheWindowEmptiedItsGrid) {
    // Two rectangles, so only the first row carries the storey sums.
    GravityRects(Storey1F, 2);
    // The score window's grid, emptied by its deactivation, is not the source.
    p.Grids.Fes.StringGrid13 = TextGrid(4, 25);
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::GravitySheet1F);
    const auto page = FirstPage(job);
    const auto heads = TextsAtY(page, 4100);
    // Eleven captions, with "No" first.
    ASSERT_EQ(heads.size(), 11u);
    EXPECT_EQ(heads[0], "No");
    const auto row9 = Text(page, "面*係計"), row11 = Text(page, "面係(Y)計");
    ASSERT_TRUE(row9 && row11);
    EXPECT_EQ(row9->points[0].x, 2420);   // grid row 9 at X[8]
    EXPECT_EQ(row11->points[0].x, 2960);  // grid row 11 at X[10]
    const auto first = TextsAtY(page, 4150);
    EXPECT_EQ(first, (std::vector<std::string>{"A1-1", "2F床", "3.5", "1.00", "x1", "y1", "11.50", "22.25",
                                               "33.00"}));
    const auto name = Text(page, "A1-1"), weight = Text(page, "11.50");
    ASSERT_TRUE(name && weight);
    EXPECT_EQ(name->points[0].x, 260);
    // The weight is printed at the x of grid row 9's caption, 2420, on row 1's y.
    EXPECT_EQ(weight->points[0], (Point{2420, 4150}));
    // The second rectangle's row has no sums; the empty third column prints nothing.
    EXPECT_EQ(TextsAtY(page, 4200).size(), 6u);
    // Row 3's place (4250) is empty with two rectangles.
    EXPECT_TRUE(TextsAtY(page, 4250).empty());
}

TEST_F(Sheets, GravitySecondStoreyRowPitchAndPageTwoFont) {
    // Twelve second-storey rectangles: ten on page one and two on page two.
    GravityRects(Storey2F, 12);
    RecordingPrintJob job(kWidthS1, 4760);
    PrintSheet(job, Ctx(), SheetRoutine::GravitySheet2F);
    const auto pages = Pages(job);
    ASSERT_EQ(pages.size(), 2u);
    // The second storey uses a row pitch of 60: row 10 stands at 4100 + 10 × 60 = 4700.
    EXPECT_EQ(TextAtY(pages[0], 4700, 0), "A2-10");
    // Page-two rows start at 410, again 60 apart.
    EXPECT_EQ(TextAtY(pages[1], 410, 0), "A2-11");
    EXPECT_EQ(TextAtY(pages[1], 470, 0), "A2-12");
    const auto name = Text(pages[1], "A2-11"), title = Text(pages[1], "2階重心算定シート（雪なし) ");
    ASSERT_TRUE(name && title);
    // Page-two rows print in 8 point.
    EXPECT_EQ(name->font.size, 8);
    EXPECT_EQ(title->points[0], (Point{260, 180}));
}

}  // namespace
}  // namespace rk
