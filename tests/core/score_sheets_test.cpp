// The score sheets on recording print jobs: judgement sheets, the Fe sheet,
// the stiffness-ratio and eccentricity sheet, the wall sheets and the
// required-strength sheets. Positions are page units at the scale the job's
// page gives (1.0 unless a case says otherwise).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/sheet_frame.h"
#include "core/draw/sheets_score.h"
#include "core/model/general_items.h"
#include "checked.h"
#include "test_helpers.h"

namespace rk {
namespace {

// One recorded text call: the page it falls on (from the job's page starts), its anchor point, the
// string and the font size, so tests can match texts by position, page or size.
struct Text {
    size_t page;
    Point at;
    std::string text;
    int size;
};
// One recorded LineTo call with its pen width; the defaulted == compares both endpoints and the
// width, so a rule drawn in the opposite direction or with another pen does not match.
struct Line {
    Point from, to;
    int width;
    bool operator==(const Line&) const = default;
};

// Walks every recorded call in drawing order and keeps only the text calls, tagging each with its
// page so the wall-sheet test can split the texts by page.
std::vector<Text> Texts(const RecordingPrintJob& job) {
    std::vector<Text> out;
    const auto& calls = job.recording().calls();
    const auto& starts = job.pageStarts();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != RecordingCanvas::Op::Text) continue;
        // upper_bound finds the first page start after call i, and one less is the page whose
        // start is at or before i. Example: starts {0, 40}: call 39 gives page 0 and call 40 gives
        // page 1. Every text call must come at or after the first page start, or the subtraction
        // wraps.
        const size_t page = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
        out.push_back({page, calls[i].points[0], calls[i].text, calls[i].font.size});
    }
    return out;
}

// Keeps the LineTo calls in recording order, which the Art88 test relies on when it checks the
// first and last rule by index.
std::vector<Line> Lines(const RecordingPrintJob& job) {
    std::vector<Line> out;
    for (const auto& c : job.recording().calls())
        if (c.op == RecordingCanvas::Op::LineTo) out.push_back({c.points[0], c.points[1], c.pen.width});
    return out;
}

// The texts drawn at a point.
std::vector<std::string> At(const std::vector<Text>& texts, int x, int y) {
    // Exact match on the anchor; several texts at one point come back in drawing order, and no
    // text gives an empty vector.
    std::vector<std::string> out;
    for (const Text& t : texts)
        if (t.at == Point{x, y}) out.push_back(t.text);
    return out;
}
using Strings = std::vector<std::string>;

// True only for a rule with the same two endpoints, in the same order, and the same width.
bool HasLine(const std::vector<Line>& lines, Line l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); }

// Page sides that give the scale 1.0: a portrait page 3400 high (D from the
// height) and, turned, a landscape page 3400 wide (D from the width).
constexpr int kSide = 2400, kLong = 3400;

// Fixture: tests fill p, and some replace it for each case, then build a fresh context with
// Context() before every PrintSheet so the sheet sees the project as it stands at that moment.
struct SheetTest : ::testing::Test {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    // Seconds added to the fixed clock on each reading; Context() resets it to zero.
    int ticks = 0;
    // Kept after printing so a test can inspect the gravity tables the context built.
    std::unique_ptr<SheetContext> ctx;

    // The context as a print run makes it: from the project as it stands.
    SheetContext& Context() {
        // With the counter back at zero, the first clock reading of each context is 14:07:09,
        // which the wall-sheet header shows as pm 02:07:09 on every page.
        ticks = 0;
        // The clock returns the fixed time plus ticks seconds and then increments: 14:07:09, then
        // 14:07:10, and so on.
        ctx = std::make_unique<SheetContext>(*p, GeneralItemsForm{}, [this] {
            LocalTime t{2024, 3, 5, 14, 7, 9};
            t.second += ticks++;
            return t;
        });
        return *ctx;
    }
};

// ---- judgement sheets -----------------------------------------------------

void FillScoreGrid(TextGrid& g, int storeys, const std::string& score) {
    // Five columns by nine rows, laid out like the floor-load score table: labels in column 0,
    // headers in rows 0 and 1, values in rows 2 to 7 and the upper score in row 8.
    g.resize(5, 9);
    const char* labels[9] = {"方向", "階", "必要耐力(kN)", "耐力", "剛性率低減(Fs)", "偏心率・床仕様低減(Fe)",
                             "保有する耐力(kN)", "評点(保耐/必耐)", "上部構造評点"};
    for (int r = 0; r < 9; ++r) g.setCell(0, r, labels[r]);
    // One storey uses columns 1 (X) and 2 (Y); two storeys use 1 to 4 as X 1F, X 2F, Y 1F, Y 2F.
    const int cols = storeys == 1 ? 2 : 4;
    for (int c = 1; c <= cols; ++c) {
        g.setCell(c, 1, storeys == 1 || c % 2 == 1 ? "1階" : "2階");
        // Each body cell names its column and row, e.g. column 1 row 2 gives "v12" and column 2
        // row 7 gives "v27", so a position check shows which cell landed there.
        for (int r = 2; r <= 7; ++r) g.setCell(c, r, "v" + std::to_string(c) + std::to_string(r));
    }
    g.setCell(1, 0, "X方向");
    g.setCell(storeys == 1 ? 2 : 3, 0, "Y方向");
    // The upper score sits only in the last used column of row 8: column 2 for one storey, column
    // 4 for two.
    g.setCell(cols, 8, score);
}

// At scale 1.0 the body columns are 375 apart from x 795 (795, 1170, 1545, 1920), and rows 2 to 8
// are 240 apart from y 900, so row 7 is at 2100 and row 8 at 2340. One storey draws a heavy
// divider between the X and Y headers.
TEST_F(SheetTest, JudgementOneStoreyHeadersDividerAndScore) {
    p->StoreyCount = 1;
    FillScoreGrid(p->Grids.Fes.StringGrid1, 1, "4.39");
    RecordingPrintJob job(kSide, kLong);
    PrintSheet(job, Context(), SheetRoutine::JudgementFloorLoad);
    const auto texts = Texts(job);
    const auto lines = Lines(job);
    EXPECT_EQ(At(texts, 895, 420), Strings{"X方向"});
    EXPECT_EQ(At(texts, 1220, 420), Strings{"Y方向"});
    EXPECT_EQ(At(texts, 300, 420), Strings{"方向"});
    EXPECT_TRUE(HasLine(lines, {{1115, 410}, {1115, 530}, 8}));
    EXPECT_EQ(At(texts, 1170, 2340), Strings{"4.39"});
    // Body: cell (i, j) at (x_i, y_j); columns 3 and 4 stay empty.
    EXPECT_EQ(At(texts, 795, 900), Strings{"v12"});
    EXPECT_EQ(At(texts, 1170, 2100), Strings{"v27"});
    // Column 3 at x 1545 would be the first column past the two that one storey uses.
    EXPECT_EQ(At(texts, 1545, 900), Strings{});
    EXPECT_EQ(At(texts, 300, 2340), Strings{"上部構造評点"});
    // Notes in size 8 under their row labels.
    for (auto [x, y, text] : {std::tuple{300, 1905, "=耐力*Fs*Fe"}, std::tuple{300, 2140, "(小数点3桁以下切捨て、"},
                              std::tuple{300, 2170, "小数点以下2桁表示)"}, std::tuple{300, 2385, "(各階各方向評点の最小値)"}}) {
        const std::string wanted = text;  // clang 14 lets no lambda capture a structured binding
        // Each note string is unique on the sheet, so the first match is the only one.
        auto it = std::find_if(texts.begin(), texts.end(), [&](const Text& t) { return t.text == wanted; });
        ASSERT_NE(it, texts.end()) << text;
        EXPECT_EQ(it->at, (Point{x, y})) << text;
        EXPECT_EQ(it->size, 8) << text;
    }
}

// Two storeys: each direction header is centred over its pair of columns (995 and 1745). The score
// moves to column 4 at x 1920, and the one-storey divider is not drawn.
TEST_F(SheetTest, JudgementTwoStoreysHeadersOverTwoColumns) {
    p->StoreyCount = 2;
    FillScoreGrid(p->Grids.Fes.StringGrid5, 2, "1.10");
    RecordingPrintJob job(kSide, kLong);
    PrintSheet(job, Context(), SheetRoutine::JudgementArt88);
    const auto texts = Texts(job);
    EXPECT_EQ(At(texts, 995, 420), Strings{"X方向"});
    EXPECT_EQ(At(texts, 1745, 420), Strings{"Y方向"});
    EXPECT_EQ(At(texts, 1920, 2340), Strings{"1.10"});
    EXPECT_EQ(At(texts, 1920, 660), Strings{"2階"});
    EXPECT_FALSE(HasLine(Lines(job), {{1115, 410}, {1115, 530}, 8}));
    // The Art88 title is matched exactly, including its full-width parenthesis and trailing space.
    EXPECT_EQ(test::Nth(texts, 1).text, "耐震診断補強判定書（令88条法・雪なし) ");
}

// Both methods share one ruling, so their rule lists must be equal. There are 20 rules in all, the
// last four being the heavy frame around the score row.
TEST_F(SheetTest, JudgementBothMethodsDrawTheSameRulesAndTheFrameScales) {
    p->StoreyCount = 2;
    FillScoreGrid(p->Grids.Fes.StringGrid1, 2, "1.28");
    FillScoreGrid(p->Grids.Fes.StringGrid5, 2, "1.10");
    RecordingPrintJob floor, art88;  // A4 at 600 dpi: the height 6817 gives 2.0
    PrintSheet(floor, Context(), SheetRoutine::JudgementFloorLoad);
    PrintSheet(art88, Context(), SheetRoutine::JudgementArt88);
    const auto lines = Lines(floor);
    EXPECT_EQ(lines, Lines(art88));
    ASSERT_EQ(lines.size(), 10u + 6u + 4u);
    // Seeds far above and below any coordinate, so the first rule sets the bounds; a maximum seed
    // of 0 works because page coordinates are not negative.
    int minX = 1 << 30, minY = 1 << 30, maxX = 0, maxY = 0;
    for (const Line& l : lines) {
        minX = std::min({minX, l.from.x, l.to.x});
        minY = std::min({minY, l.from.y, l.to.y});
        maxX = std::max({maxX, l.from.x, l.to.x});
        maxY = std::max({maxY, l.from.y, l.to.y});
    }
    // At scale 1.0 the box is (260, 410) to (2240, 2570); scale 2.0 doubles each coordinate.
    EXPECT_EQ((Point{minX, minY}), (Point{520, 820}));
    EXPECT_EQ((Point{maxX, maxY}), (Point{4480, 5140}));
    // The last row framed heavy.
    for (Line l : {Line{{520, 4660}, {4480, 4660}, 8}, Line{{520, 5140}, {4480, 5140}, 8},
                   Line{{520, 4660}, {520, 5140}, 8}, Line{{4480, 4660}, {4480, 5140}, 8}})
        EXPECT_TRUE(HasLine(lines, l));
    // The score cell (1920, 2340) at scale 1.0 doubles to (3840, 4680).
    EXPECT_EQ(At(Texts(floor), 3840, 4680), Strings{"1.28"});
    EXPECT_EQ(At(Texts(art88), 3840, 4680), Strings{"1.10"});
}

// ---- Fe sheet ---------------------------------------------------------------

// Column and row lines of the Fe table at the scale 1.0.
int FeX(int i) { return 210 + 190 * i; }
// Rows are 110 apart from y 400 and columns 190 apart from x 210, e.g. FeX(4) = 970 and FeY(5) =
// 950.
int FeY(int j) { return 400 + 110 * j; }

// Texts inside the cells right of the class column, within rows g to g + 2.
std::vector<Text> FeCells(const std::vector<Text>& texts, int g) {
    // One group is three rows, one per floor class. Only cells right of the class column count, so
    // labels at FeX(1) and FeX(2) are left out, and the texts keep drawing order.
    std::vector<Text> out;
    for (const Text& t : texts)
        if (t.at.x >= FeX(4) && t.at.y >= FeY(g) && t.at.y < FeY(g + 3)) out.push_back(t);
    return out;
}

// The band comes from Re with the lower bound inclusive: below 0.15 is B1, 0.15 to 0.3 B2, 0.3 to
// 0.45 B3, 0.45 to 0.6 B4 and 0.6 up B5. The class row comes from the average floor magnitude a:
// 1.0 and up is the top row, 0.5 to 1.0 the middle and below 0.5 the bottom.
TEST_F(SheetTest, FeTheClassAndBandSelectOneCell) {
    struct Expected {
        int x, y;
        const char* text;
    };
    struct Case {
        Storey storey;
        Dir dir;
        Real a, re, fe;
        std::vector<Expected> cells;
    };
    // Group start rows: g4 is X of the first storey, g1 X of the second and g10 Y of the first.
    const int g4 = 4, g1 = 1, g10 = 10;
    const Case cases[] = {
        // B1 whatever the class: "1.0" in the middle row, no value.
        {Storey1F, DirX, 1.0L, 0.1499L, 0.9L, {{FeX(4) + 10, FeY(g4 + 1) + 60, "1.0"}}},
        {Storey1F, DirX, 0.4999L, 0.0L, 0.9L, {{FeX(4) + 10, FeY(g4 + 1) + 60, "1.0"}}},
        // B2: label on top, Fe in the middle row, whatever the class.
        {Storey1F, DirX, 0.5L, 0.15L, 0.8456L,
         {{FeX(5) + 10, FeY(g4) + 60, "1/(3.33Rex+0.5)="}, {FeX(5) + 10, FeY(g4 + 1) + 60, "0.85"}}},
        // B3 in the class's row.
        {Storey1F, DirX, 1.0L, 0.3L, 0.7L,
         {{FeX(7) + 10, FeY(g4) + 60, "(3.3-Rex)/{3*(3.33Rex+0.5)}="}, {FeX(11) + 10, FeY(g4) + 60, "0.70"}}},
        {Storey1F, DirX, 0.5L, 0.44L, 0.5L,
         {{FeX(7) + 10, FeY(g4 + 1) + 60, "(2.3-Rex)/{2*(3.33Rex+0.5)}="}, {FeX(11) + 10, FeY(g4 + 1) + 60, "0.50"}}},
        {Storey1F, DirY, 0.4999L, 0.3L, 0.6L,
         {{FeX(7) + 10, FeY(g10 + 2) + 60, "(3.6-2Rey)/{3*(3.33Rey+0.5)}="},
          {FeX(11) + 10, FeY(g10 + 2) + 60, "0.60"}}},
        // B4: the first-storey class-1 cell sits 2 and 4 units further right.
        {Storey1F, DirX, 1.0L, 0.45L, 0.475L,
         {{FeX(12) + 12, FeY(g4) + 60, "(3.3-Rex)/6="}, {FeX(14) + 14, FeY(g4) + 60, "0.48"}}},
        {Storey1F, DirY, 1.0L, 0.5999L, 0.45L,
         {{FeX(12) + 12, FeY(g10) + 60, "(3.3-Rey)/6="}, {FeX(14) + 14, FeY(g10) + 60, "0.45"}}},
        {Storey2F, DirX, 1.0L, 0.45L, 0.475L,
         {{FeX(12) + 10, FeY(g1) + 60, "(3.3-Rex)/6="}, {FeX(14) + 10, FeY(g1) + 60, "0.48"}}},
        {Storey1F, DirX, 0.5L, 0.45L, 0.4625L,
         {{FeX(12) + 10, FeY(g4 + 1) + 60, "(2.3-Rex)/4="}, {FeX(14) + 10, FeY(g4 + 1) + 60, "0.46"}}},
        {Storey1F, DirX, 0.4999L, 0.45L, 0.45L,
         {{FeX(12) + 10, FeY(g4 + 2) + 60, "(3.6-2Rex)/6="}, {FeX(14) + 10, FeY(g4 + 2) + 60, "0.45"}}},
        // B5: the fixed factor only.
        {Storey1F, DirX, 1.0L, 0.6L, 0.45L, {{FeX(15) + 10, FeY(g4) + 60, "0.45"}}},
        {Storey1F, DirX, 0.5L, 0.9L, 0.425L, {{FeX(15) + 10, FeY(g4 + 1) + 60, "0.425"}}},
        {Storey1F, DirX, 0.0L, 0.6L, 0.4L, {{FeX(15) + 10, FeY(g4 + 2) + 60, "0.40"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << static_cast<double>(c.a) << " Re " << static_cast<double>(c.re)
                                        << " storey " << c.storey << " dir " << c.dir);
        // A fresh project for each case, so only the storey and direction under test hold values;
        // the other groups stay in B1.
        p = std::make_unique<Project>();
        p->StoreyCount = 2;
        p->AvgFloorMag[c.storey] = c.a;
        p->res(c.storey, c.dir).EccRatio = c.re;
        p->res(c.storey, c.dir).Fe = c.fe;
        // Every other group in B1.
        RecordingPrintJob job(kSide, kLong);
        PrintSheet(job, Context(), SheetRoutine::FeSheet);
        // X groups start at row 1 and Y groups at row 7, and the first storey sits three rows
        // lower. Example: DirY, Storey1F gives 7 + 3 = 10.
        const int g = (c.dir == DirX ? 1 : 7) + (c.storey == Storey1F ? 3 : 0);
        const auto cells = FeCells(Texts(job), g);
        ASSERT_EQ(cells.size(), c.cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].text, c.cells[i].text);
            EXPECT_EQ(cells[i].at, (Point{c.cells[i].x, c.cells[i].y})) << c.cells[i].text;
            EXPECT_EQ(cells[i].size, 10);
        }
    }
}

// With one storey the second-storey groups (rows 1 and 7) print no values even though their
// results are set. Each first-storey group prints a B2 label and value, since Re 0.2 falls in B2.
TEST_F(SheetTest, FeOneStoreyLeavesTheSecondStoreyGroupsEmpty) {
    p->StoreyCount = 1;
    for (int s : {Storey1F, Storey2F}) {
        p->AvgFloorMag[s] = 1.2L;
        for (int d : {DirX, DirY}) {
            p->res(s, d).EccRatio = 0.2L;
            p->res(s, d).Fe = 0.86L;
        }
    }
    RecordingPrintJob job(kSide, kLong);
    PrintSheet(job, Context(), SheetRoutine::FeSheet);
    EXPECT_EQ(job.orientation(), Orientation::Landscape);
    const auto texts = Texts(job);
    EXPECT_TRUE(FeCells(texts, 1).empty());
    EXPECT_TRUE(FeCells(texts, 7).empty());
    EXPECT_EQ(FeCells(texts, 4).size(), 2u);
    EXPECT_EQ(FeCells(texts, 10).size(), 2u);
    // B2 writes its value in the middle row whatever the class: group 10 plus one gives row 11.
    EXPECT_EQ(At(texts, FeX(5) + 10, FeY(11) + 60), Strings{"0.86"});
    // Their labels and rules stay.
    EXPECT_EQ(At(texts, FeX(2) + 10, FeY(1) + 60), Strings{"1.0以上"});
    EXPECT_EQ(At(texts, FeX(1) + 10, FeY(7) + 60), Strings{"2階"});
    // The second-storey rules are still drawn: row 2 from column 7 to column 16.
    EXPECT_TRUE(HasLine(Lines(job), {{FeX(7), FeY(2)}, {FeX(16), FeY(2)}, 2}));
    // The notes, the second as the calculation reads it.
    EXPECT_EQ(At(texts, FeX(1) - 100, FeY(13) + 50), Strings{"２）1階の検討時は２F床・下屋下地の平均床倍率"});
    EXPECT_EQ(At(texts, FeX(13) - 30, FeY(0) + 60), Strings{"0.45以上0.6未満"});
}

// Arguments are the band, the class row (1 to 3) and the ratio name. B1 and B5 have no formula
// label, and B2 gives the same label for every class.
TEST(FeCellLabelTest, LabelsMatchTheCalculation) {
    EXPECT_EQ(FeCellLabel(1, 1, "Rex"), "");
    EXPECT_EQ(FeCellLabel(5, 1, "Rex"), "");
    EXPECT_EQ(FeCellLabel(2, 3, "Rey"), "1/(3.33Rey+0.5)=");
    EXPECT_EQ(FeCellLabel(3, 1, "Rey"), "(3.3-Rey)/{3*(3.33Rey+0.5)}=");
    EXPECT_EQ(FeCellLabel(3, 2, "Rey"), "(2.3-Rey)/{2*(3.33Rey+0.5)}=");
    EXPECT_EQ(FeCellLabel(3, 3, "Rex"), "(3.6-2Rex)/{3*(3.33Rex+0.5)}=");
    EXPECT_EQ(FeCellLabel(4, 2, "Rey"), "(2.3-Rey)/4=");
    EXPECT_EQ(FeCellLabel(4, 3, "Rey"), "(3.6-2Rey)/6=");
}

// ---- stiffness-ratio and eccentricity sheet --------------------------------

TEST_F(SheetTest, StiffnessRowsLandOnTheirLinesAndTheGravityTablesComeFromTheRun) {
    // The stiffness table's row r is at y 500 + 120r. Column 0 is at x 460 and columns 1 to 4 at
    // 1400, 1870, 2340 and 2810.
    p->StoreyCount = 1;
    TextGrid& ratio = p->Grids.Fes.StringGrid2;
    ratio.resize(5, 9);
    for (int r = 0; r < 9; ++r) ratio.setCell(0, r, "cap" + std::to_string(r));
    for (int c : {1, 3})  // one storey: the 2F columns stay empty
        for (int r = 2; r < 9; ++r) ratio.setCell(c, r, "c" + std::to_string(c) + "r" + std::to_string(r));
    ratio.setCell(1, 4, "1/123");
    // Stored results of the run; the window's tables have been emptied.
    p->res(Storey1F, DirX).EccRatio = 0.25L;
    p->res(Storey2F, DirY).EccRatio = 0.31L;
    // With the window's gravity tables emptied, the values can only come from the stored results,
    // which the context turns into its own gravity tables.
    p->Grids.Fes.StringGrid13 = TextGrid();
    p->Grids.Fes.StringGrid23 = TextGrid();

    RecordingPrintJob job(kLong, 4800);  // the width 3400 gives 1.0
    PrintSheet(job, Context(), SheetRoutine::StiffnessEccentricitySheet);
    const auto texts = Texts(job);
    EXPECT_EQ(At(texts, 460, 380), Strings{"剛性率"});
    EXPECT_EQ(At(texts, 460, 500 + 120 * 8), Strings{"cap8"});
    EXPECT_EQ(At(texts, 1400, 980), Strings{"1/123"});
    EXPECT_EQ(At(texts, 2340, 740), Strings{"c3r2"});
    for (int x : {1870, 2810})
        for (int r = 0; r < 9; ++r) EXPECT_TRUE(At(texts, x, 500 + 120 * r).empty()) << x << " " << r;
    EXPECT_EQ(At(texts, 460, 1700), Strings{"偏心率"});
    EXPECT_EQ(At(texts, 460, 1820), Strings{"1階"});
    EXPECT_EQ(At(texts, 1870, 1820), Strings{"2階"});
    // Row r of both gravity tables at y 500 + 120 (r + 3).
    EXPECT_EQ(At(texts, 460, 500 + 120 * 26), Strings{"Rex = ey / rex"});
    EXPECT_EQ(At(texts, 1400, 500 + 120 * 26), Strings{"0.25"});
    EXPECT_EQ(At(texts, 1870, 500 + 120 * 18), Strings{"2階重心(Xg)"});
    EXPECT_EQ(At(texts, 2810, 500 + 120 * 27), Strings{"0.31"});
    EXPECT_TRUE(At(texts, 1870, 500 + 120 * 15).empty());  // row 12 of the second storey has no caption
    // The context's gravity table writes the stored 0.25 with two decimals in row 23.
    EXPECT_EQ(ctx->gravityTable(Storey1F).cell(1, 23), "0.25");
    // Rules: 10 + 6 of the stiffness table, 20 + 5 of the eccentricity table.
    EXPECT_EQ(Lines(job).size(), 41u);
    EXPECT_TRUE(HasLine(Lines(job), {{1750, 590}, {1750, 1550}, 2}));
}

// ---- wall sheets ------------------------------------------------------------

const char* const kWallCaptions[25] = {"方向", "補No", "通",   "始点", "タイプ", "仕様", "壁長", "基耐", "基剛",
                                       "開口", "修耐", "金物", "基礎", "接係",   "劣化", "劣係", "最小", "修小",
                                       "有効", "耐力", "剛性", "耐小", "剛小",   "耐計", "剛計"};

// 25 columns by rows + 1. Row 0 holds the captions; each list row marks only its first and last
// column ("row<r>", "k<r>"), so the first and last slots can be traced.
void FillWallList(TextGrid& g, int rows) {
    g.resize(25, rows + 1);
    for (int c = 0; c < 25; ++c) g.setCell(c, 0, kWallCaptions[c]);
    for (int r = 1; r <= rows; ++r) {
        g.setCell(0, r, "row" + std::to_string(r));
        g.setCell(24, r, "k" + std::to_string(r));
    }
}

// 52 list rows a page, and at least one page: 0 rows still gives one page with the caption row.
// Example: 150 rows gives 52, 52 and 150 - 104 = 46 on the last page; 250 gives 5 pages with 42 on
// the last.
TEST_F(SheetTest, WallSheetsPrintEveryRow52APage) {
    const struct {
        int rows, pages, lastPageRows;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {52, 1, 52}, {53, 2, 1}, {150, 3, 46}, {208, 4, 52}, {250, 5, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(WallSheetPageCount(c.rows), c.pages);
        p = std::make_unique<Project>();
        FillWallList(p->Grids.Hyouji.StringGrid21, c.rows);
        RecordingPrintJob job(kSide, kLong);
        PrintSheet(job, Context(), SheetRoutine::WallSheet2F);
        EXPECT_EQ(job.orientation(), Orientation::Landscape);
        ASSERT_EQ(job.pageStarts().size(), static_cast<size_t>(c.pages));
        const auto texts = Texts(job);
        for (size_t page = 0; page < job.pageStarts().size(); ++page) {
            std::vector<Text> onPage;
            for (const Text& t : texts)
                if (t.page == page) onPage.push_back(t);
            // The header first, then the caption row at slot 0 on every page.
            ASSERT_FALSE(onPage.empty());
            // The header is the first text on every page, and each page shows the same time.
            EXPECT_EQ(onPage[0].text, "ロクサム　　　計画名： 　 2024/3/05 pm 02:07:09");
            EXPECT_EQ(At(onPage, 180, 200), Strings{"方向"});
            // The last caption sits at slot 26, not 24: the slots do not follow the caption
            // indices one to one.
            EXPECT_EQ(At(onPage, 180 + 115 * 26, 200), Strings{"剛計"});
            int listRows = 0;
            // rfind with position 0 is a prefix test. The captions and the "k" cells do not start
            // with "row", so only list rows count.
            for (const Text& t : onPage) listRows += t.text.rfind("row", 0) == 0;
            const bool last = page + 1 == job.pageStarts().size();
            EXPECT_EQ(listRows, last ? c.lastPageRows : 52);
            if (listRows > 0) {
                // The first list row on page n is n x 52 + 1, e.g. page 2 starts at row105. Rows
                // are 40 units apart below the captions at y 200.
                const int first = static_cast<int>(page) * 52 + 1;
                EXPECT_EQ(At(onPage, 180, 240), Strings{"row" + std::to_string(first)});
                EXPECT_EQ(At(onPage, 180 + 115 * 26, 240), Strings{"k" + std::to_string(first)});
            }
        }
    }
}

TEST_F(SheetTest, WallSheetColumnSlotsAtScale1_4) {
    FillWallList(p->Grids.Hyouji.StringGrid11, 3);
    // A set snow flag in the details result switches the title to the snow variant.
    p->ResultSnow.details = 1;
    RecordingPrintJob job(kLong, 4760);  // landscape width 4760 gives 1.4
    PrintSheet(job, Context(), SheetRoutine::WallSheet1F);
    const auto texts = Texts(job);
    EXPECT_EQ(test::Nth(texts, 1).text, "1階壁耐力剛性　シート（積雪時）");
    EXPECT_EQ(At(texts, 1218, 280), Strings{"仕様"});   // slot 6: Trunc(870 x 1.4)
    EXPECT_EQ(At(texts, 896, 280), Strings{"タイプ"});   // slot 4: Trunc(640 x 1.4)
    EXPECT_EQ(At(texts, 1540, 280), Strings{"壁長"});   // slot 8: Trunc(1100 x 1.4)
    EXPECT_EQ(At(texts, 4438, 280), Strings{"剛計"});
    // Rows 56 apart at scale 1.4, i.e. 40 x 1.4, below the caption row at 200 x 1.4 = 280.
    EXPECT_EQ(At(texts, 252, 336), Strings{"row1"});
    EXPECT_EQ(At(texts, 252, 392), Strings{"row2"});
    for (const Text& t : texts)
        if (t.text == "row3") {
            EXPECT_EQ(t.size, 8);
        }
}

// ---- required-strength sheets ---------------------------------------------

TEST(FormulaPiecesTest, ThreeLinesCountedInCharacters) {
    using P = std::array<std::string, 3>;
    // The first line takes at most 14 characters before "="; the middle line takes the rest up to
    // "="; the last line runs from "=" to the end. Example: "(0.28QKfl2+Ws)" is exactly 14
    // characters, so the middle line is "xA2xZxCg".
    EXPECT_EQ(FormulaPieces("(0.28QKfl2+Ws)xA2xZxCg=12.34"), (P{"(0.28QKfl2+Ws)", "xA2xZxCg", "=12.34"}));
    EXPECT_EQ(FormulaPieces("(0.72QKfl1+Ws)xA1xCdxZxCg=20.16"), (P{"(0.72QKfl1+Ws)", "xA1xCdxZxCg", "=20.16"}));
    EXPECT_EQ(FormulaPieces("(0.28+Ws)xA1xZxCg=5.00"), (P{"(0.28+Ws)xA1xZ", "xCg", "=5.00"}));
    // Without "=": the first 14 characters, nothing, the whole text.
    EXPECT_EQ(FormulaPieces("(0.28+Ws)xA1xZxCg"), (P{"(0.28+Ws)xA1xZ", "", "(0.28+Ws)xA1xZxCg"}));
    // A "=" inside the first 14 characters leaves the middle line empty.
    EXPECT_EQ(FormulaPieces("Qi=12"), (P{"Qi=12", "", "=12"}));
    // Three-byte characters count as one each.
    EXPECT_EQ(FormulaPieces("必要耐力必要耐力必要耐力必要耐力=1"), (P{"必要耐力必要耐力必要耐力必要", "耐力", "=1"}));
}

void FillFormulaGrid(TextGrid& f, int storeys) {
    f.resize(4, 4);
    const char* head[4] = {"　建物仕様", "２階建２Fの必要耐力", "２階建１Fの必要耐力", "　　平屋の必要耐力"};
    for (int c = 0; c < 4; ++c) f.setCell(c, 0, head[c]);
    f.setCell(0, 1, "　軽い建物");
    f.setCell(0, 2, "　重い建物");
    f.setCell(0, 3, "　非常に重い");
    if (storeys == 2) {
        f.setCell(1, 1, "(0.28QKfl2+Ws)xA2xZxCg=12.34");
        f.setCell(2, 1, "(0.72QKfl1+Ws)xA1xCdxZxCg=30.55");
    } else {
        f.setCell(3, 1, "(0.28+Ws)xA1xZxCg=8.75");
    }
}

// Twelve columns but only 11 filled, so the table has 11 depth cells and 11 load cells, 22 in all.
void FillSnowGrid(TextGrid& g) {
    g.resize(12, 2);
    const char* depth[11] = {"一般地", " 1m", " 1.1m", " 1.2m", " 1.3m", " 1.4m", " 1.5m", " 1.6m", " 1.7m", " 1.8m", " 1.9m"};
    const char* load[11] = {" 0.00", " 0.26", " 0.29", " 0.31", " 0.34", " 0.36", " 0.39", " 0.42", " 0.44", " 0.47", " 0.49"};
    for (int c = 0; c < 11; ++c) {
        g.setCell(c, 0, depth[c]);
        g.setCell(c, 1, load[c]);
    }
}

TEST_F(SheetTest, RequiredStrengthFormulasOnThreeLines) {
    for (int storeys : {1, 2}) {
        SCOPED_TRACE(storeys);
        p = std::make_unique<Project>();
        FillFormulaGrid(p->Grids.Fes.StringGrid55, storeys);
        RecordingPrintJob job(kSide, kLong);
        PrintSheet(job, Context(), SheetRoutine::RequiredStrengthFloorLoad);
        const auto texts = Texts(job);
        if (storeys == 2) {
            EXPECT_EQ(At(texts, 820, 1800), Strings{"(0.28QKfl2+Ws)"});
            EXPECT_EQ(At(texts, 820, 1860), Strings{"xA2xZxCg"});
            EXPECT_EQ(At(texts, 820, 1920), Strings{"=12.34"});
            EXPECT_EQ(At(texts, 1280, 1860), Strings{"xA1xCdxZxCg"});
        } else {
            EXPECT_EQ(At(texts, 1740, 1800), Strings{"(0.28+Ws)xA1xZ"});
            EXPECT_EQ(At(texts, 1740, 1860), Strings{"xCg"});
            EXPECT_EQ(At(texts, 1740, 1920), Strings{"=8.75"});
        }
        EXPECT_EQ(At(texts, 360, 1740), Strings{"　建物仕様"});
        EXPECT_EQ(At(texts, 1740, 1740), Strings{"　　平屋の必要耐力"});
        EXPECT_EQ(At(texts, 360, 1980), Strings{"　重い建物"});
        EXPECT_EQ(At(texts, 360, 2160), Strings{"　非常に重い建物"});
        // Only the filled cells print: nothing in the empty class rows.
        for (int y : {1980, 2040, 2100, 2220, 2280}) EXPECT_TRUE(At(texts, 820, y).empty()) << y;
    }
}

// The snow table's cells print at y 1500 (depth) and 1560 (load), x 280 + 165c. SnowCase is set to
// the opposite value so that only the scores' snow flag can decide.
TEST_F(SheetTest, RequiredStrengthSnowTableOnlyWithSnow) {
    for (int snow : {0, 1}) {
        SCOPED_TRACE(snow);
        p = std::make_unique<Project>();
        // The scores' snow case decides, not the choice made since.
        p->ResultSnow.scores = snow;
        p->SnowCase = 1 - snow;
        FillSnowGrid(p->Grids.Fes.StringGrid56);  // as a run with snow left it
        RecordingPrintJob job(kSide, kLong);
        PrintSheet(job, Context(), SheetRoutine::RequiredStrengthFloorLoad);
        const auto texts = Texts(job);
        int cells = 0;
        for (const Text& t : texts) cells += t.at.y == 1500 || t.at.y == 1560;
        EXPECT_EQ(cells, snow == 1 ? 22 : 0);
        EXPECT_EQ(At(texts, 360, 1440), Strings{"積雪荷重(Ws)--積雪なしのときは表示されません。"});
        if (snow == 1) {
            EXPECT_EQ(At(texts, 280, 1500), Strings{"一般地"});
            EXPECT_EQ(At(texts, 280 + 165 * 10, 1560), Strings{" 0.49"});
        }
        // The ruled table is there either way: 12 columns of 165 and the right edge.
        EXPECT_TRUE(HasLine(Lines(job), {{2075, 1490}, {2075, 1610}, 2}));
        EXPECT_TRUE(HasLine(Lines(job), {{260, 1550}, {2240, 1550}, 2}));
    }
}

// The first grid's row r is at y 480 + 60r, so row 25 lands at 1980. Its columns 0, 1 and 4 are at
// x 240, 980 and 1940. The other two grids each contribute one value cell.
TEST_F(SheetTest, RequiredStrengthArt88OuterFramesAndRows) {
    TextGrid& w = p->Grids.Fes.StringGrid57;
    w.resize(5, 26);
    for (int r = 0; r < 26; ++r)
        for (int c = 0; c < 5; ++c) w.setCell(c, r, "w" + std::to_string(c) + "_" + std::to_string(r));
    p->Grids.Fes.StringGrid58.resize(4, 2);
    p->Grids.Fes.StringGrid58.setCell(3, 1, "0.85");
    p->Grids.Fes.StringGrid59.resize(10, 3);
    p->Grids.Fes.StringGrid59.setCell(9, 2, "42.10");
    RecordingPrintJob job(kSide, kLong);
    PrintSheet(job, Context(), SheetRoutine::RequiredStrengthArt88);
    const auto texts = Texts(job);
    EXPECT_EQ(At(texts, 240, 360), Strings{"自重"});
    EXPECT_EQ(At(texts, 240, 480), Strings{"w0_0"});
    EXPECT_EQ(At(texts, 240, 1980), Strings{"w0_25"});
    EXPECT_EQ(At(texts, 1940, 1980), Strings{"w4_25"});
    EXPECT_EQ(At(texts, 980, 540), Strings{"w1_1"});
    EXPECT_EQ(At(texts, 240, 2080), Strings{"Rt（振動特性係数）"});
    EXPECT_EQ(At(texts, 1620, 2280), Strings{"0.85"});
    EXPECT_EQ(At(texts, 240, 2380), Strings{"必要耐力"});
    EXPECT_EQ(At(texts, 2040, 2640), Strings{"42.10"});
    // Texts above y 300 (title and header) are left out of the size check.
    for (const Text& t : texts)
        if (t.at.y >= 300) {
            EXPECT_EQ(t.size, 10) << t.text;
        }
    // Outer frames only: four rules a table.
    const auto lines = Lines(job);
    // Three tables with four outer rules each give 12. The first rule is the top of the first
    // table and the last is the right edge of the third.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], (Line{{200, 470}, {2240, 470}, 2}));
    EXPECT_EQ(lines[11], (Line{{2240, 2500}, {2240, 2700}, 2}));
}

// A default job is at scale 2.0, so each scale-1.0 position doubles: "自重" (240, 360) becomes (480,
// 720), and a note at y 2393 becomes 4786. Only the first Art88 grid is sized, with a single row.
TEST_F(SheetTest, RequiredStrengthPositionsAtScale2) {
    p->Grids.Fes.StringGrid57.resize(5, 1);
    RecordingPrintJob art88, floor;  // the height 6817 gives 2.0
    PrintSheet(art88, Context(), SheetRoutine::RequiredStrengthArt88);
    PrintSheet(floor, Context(), SheetRoutine::RequiredStrengthFloorLoad);
    EXPECT_EQ(At(Texts(art88), 480, 720), Strings{"自重"});
    EXPECT_EQ(At(Texts(floor), 920, 4680), Strings{"該当する建物の必要耐力を計算して記入"});
    EXPECT_EQ(At(Texts(floor), 920, 4786),
              Strings{"2階建1階の必要耐力算定においては、形状割増係数を乗じてもとめる。平屋建の場合は、形状"});
    EXPECT_EQ(At(Texts(floor), 720, 854), Strings{"１）算定用面積は、必要耐力面積より転記"});
}

// ---- sheets of a calculated project ---------------------------------------

TEST_F(SheetTest, JudgementOfACalculatedProjectPrintsTheGoldenScores) {
    // The upper-structure scores worked out by hand for the golden runs.
    const struct {
        const char* fixture;
        int32_t snow;
        int x;
        const char* floorLoad;
        const char* art88;
    } cases[] = {{"one_storey_finished", 0, 1170, "4.39", "1.91"}, {"two_storey_finished", 1, 1920, "0.86", "0.79"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        p = test::Calculated(c.fixture, c.snow);
        RecordingPrintJob floor(kSide, kLong), art88(kSide, kLong);
        PrintSheet(floor, Context(), SheetRoutine::JudgementFloorLoad);
        PrintSheet(art88, Context(), SheetRoutine::JudgementArt88);
        EXPECT_EQ(At(Texts(floor), c.x, 2340), Strings{c.floorLoad});
        EXPECT_EQ(At(Texts(art88), c.x, 2340), Strings{c.art88});
        // The gravity tables of the context are those of the run.
        for (int s : {Storey1F, Storey2F}) {
            // Unlike the stiffness test, the run's tables are left filled here, so rows 9 to 24 of
            // the context's tables can be compared cell by cell with them.
            const TextGrid& run = s == Storey1F ? p->Grids.Fes.StringGrid13 : p->Grids.Fes.StringGrid23;
            for (int r = 9; r < 25; ++r) EXPECT_EQ(ctx->gravityTable(static_cast<Storey>(s)).cell(1, r), run.cell(1, r));
        }
    }
}

}  // namespace
}  // namespace rk
