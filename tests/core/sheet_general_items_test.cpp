// The printed general-items sheet: its grid, the plan block and the policy,
// the check tables with their marks and rules, the floor-area tables, the
// heights, grid module, unit loads and user-defined elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/draw/sheet_frame.h"
#include "core/model/general_items.h"
#include "core/model/project_file.h"
#include "checked.h"

namespace rk {
namespace {

struct Text {
    Point at;
    std::string text;
    Font font;
};

struct Segment {
    Point from, to;
    bool operator==(const Segment&) const = default;
    bool operator<(const Segment& o) const {
        return std::tie(from.x, from.y, to.x, to.y) < std::tie(o.from.x, o.from.y, o.to.x, o.to.y);
    }
};

std::ostream& operator<<(std::ostream& os, const Segment& s) {
    return os << "(" << s.from.x << "," << s.from.y << ")-(" << s.to.x << "," << s.to.y << ")";
}

Segment H(int x1, int x2, int y) { return {{x1, y}, {x2, y}}; }
Segment V(int x, int y1, int y2) { return {{x, y1}, {x, y2}}; }

// Page heights that give the scale 1.0 and 2.0 (the scale follows the height).
constexpr int kWidth1 = 2376, kHeight1 = 3400;

struct GeneralItemsSheet : ::testing::Test {
    Project project;
    int ticks = 0;
    SheetContext ctx{project, DefaultGeneralItemsForm(), [this] {
                         LocalTime t{2026, 4, 1, 9, 30, 0};
                         t.second += ticks++;
                         return t;
                     }};

    GeneralItemsSheet() {
        SetGeneralItemDefaults(project);
        ctx.form.Edit[2] = "山田邸";
        Refresh();
    }
    // What the print-selection dialog does when it opens: the items from the
    // window as a save takes them.
    void Refresh() { SaveProjectToImages(project, ctx.form); }

    RecordingPrintJob Print(int width = kWidth1, int height = kHeight1) {
        RecordingPrintJob job(width, height);
        PrintSheet(job, ctx, SheetRoutine::GeneralItemsSheet);
        return job;
    }

    static size_t PageOf(const RecordingPrintJob& job, size_t call) {
        size_t page = 0;
        while (page + 1 < job.pageStarts().size() && call >= job.pageStarts()[page + 1]) ++page;
        return page;
    }
    static std::vector<Text> Texts(const RecordingPrintJob& job, size_t page) {
        std::vector<Text> out;
        const auto& calls = job.recording().calls();
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].op == RecordingCanvas::Op::Text && PageOf(job, i) == page)
                out.push_back({calls[i].points[0], calls[i].text, calls[i].font});
        return out;
    }
    // The texts drawn at a point of a page.
    static std::vector<std::string> At(const RecordingPrintJob& job, size_t page, Point p) {
        std::vector<std::string> out;
        for (const Text& t : Texts(job, page))
            if (t.at == p) out.push_back(t.text);
        return out;
    }
    // Lines of a page drawn with this pen whose ends both lie in y0..y1, sorted.
    static std::vector<Segment> Lines(const RecordingPrintJob& job, size_t page, int y0, int y1,
                                      Pen pen = Pen{clBlack, 2, PenStyle::Solid, PenMode::Copy}) {
        std::vector<Segment> out;
        const auto& calls = job.recording().calls();
        for (size_t i = 0; i < calls.size(); ++i) {
            const auto& c = calls[i];
            if (c.op != RecordingCanvas::Op::LineTo || PageOf(job, i) != page || !(c.pen == pen)) continue;
            Segment s{c.points[0], c.points[1]};
            if (s.from.y >= y0 && s.from.y <= y1 && s.to.y >= y0 && s.to.y <= y1) out.push_back(s);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<Segment> Sorted(std::vector<Segment> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Column positions at the scale 1.0 (x(i) = Trunc(i x 107.48)), row j at 60 j.
int X1(int i) { return static_cast<int>(i * 10748 / 100); }
constexpr int kLeft = 274, kValue = 614, kNumber = 1582, kMark = 1904, kAfter = 2072, kRight = 2257;

TEST_F(GeneralItemsSheet, GridAtTheScaleTwoAndAtAnUnbandedHeight) {
    // 6817 lies in the band 6600..6900: s = 2.0.
    RecordingPrintJob job = Print(4758, 6817);
    ASSERT_EQ(job.pageStarts().size(), 3u);
    // The specifications table closes at row 51: y(51) = 6120, its rule 20 above.
    // Its right edge runs at x(21) = Trunc(2257.08 x 2) = 4514.
    const auto spec = Lines(job, 0, 4780, 6100);
    EXPECT_NE(std::find(spec.begin(), spec.end(), V(4514, 4780, 6100)), spec.end());
    EXPECT_NE(std::find(spec.begin(), spec.end(), H(1229, 4514, 6100)), spec.end());  // x(6) - 60 = 1289 - 60
    // 補強後 of a check table at x(19) + Trunc(60 x 2) = 4084 + 120.
    EXPECT_EQ(At(job, 0, {4204, 4800}), std::vector<std::string>{"補強後"});
    EXPECT_EQ(At(job, 2, {4204, 2640}), std::vector<std::string>{"補強後"});
    // The raised "2" of the first floor area: x(17) + 60, y(30) - Trunc(3 x 2).
    EXPECT_EQ(At(job, 0, {3654 + 60, 3600 - 6}), std::vector<std::string>{"2"});
    for (const Text& t : Texts(job, 0)) {
        if (t.at == Point{3714, 3594}) {
            EXPECT_EQ(t.font.size, 6);
        }
    }

    // 3508 lies in no band: s = 3508 / 3360; x(21) = Trunc(2356.50..) = 2356,
    // y(51) = Trunc(3194.78..) = 3194 and its rule Trunc(10.44..) = 10 above.
    RecordingPrintJob odd = Print(2480, 3508);
    const auto oddSpec = Lines(odd, 0, 2400, 3184);
    EXPECT_NE(std::find(oddSpec.begin(), oddSpec.end(), V(2356, 2495, 3184)), oddSpec.end())
        << "y(40) - 10 = Trunc(2505.71..) - 10";
}

TEST_F(GeneralItemsSheet, PlanBlockPrintsTheNumberAndBlanksAZeroAddressOrName) {
    const struct {
        const char* number;
        const char* address;
        const char* name;
        const char* shownNumber;
        bool shown;
    } cases[] = {
        {"", "", "", "0  回目", false},
        {"2", "0", "0", "2  回目", false},
        {"1", "東京都杉並区", "山田太郎", "1  回目", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownNumber);
        ctx.form.Edit[1] = c.number;
        ctx.form.Edit[3] = c.address;
        ctx.form.Edit[4] = c.name;
        Refresh();
        RecordingPrintJob job = Print();
        EXPECT_EQ(At(job, 0, {X1(7), 480}), std::vector<std::string>{c.shownNumber});
        const auto address = At(job, 0, {X1(14), 420});
        const auto name = At(job, 0, {X1(14), 480});
        if (c.shown) {
            EXPECT_EQ(address, std::vector<std::string>{c.address});
            EXPECT_EQ(name, std::vector<std::string>{c.name});
        } else {
            EXPECT_TRUE(address.empty());
            EXPECT_TRUE(name.empty());
        }
    }
    // Two boxes from y(7) - 10 down to y(9), each with its divider.
    RecordingPrintJob job = Print();
    EXPECT_EQ(Lines(job, 0, 410, 540),
              Sorted({H(kLeft, 919, 410), H(kLeft, 919, 540), V(kLeft, 410, 540), V(537, 410, 540), V(919, 410, 540),
                      H(1122, kRight, 410), H(1122, kRight, 540), V(1122, 410, 540), V(1444, 410, 540),
                      V(kRight, 410, 540)}));
}

TEST_F(GeneralItemsSheet, PolicyLinesFillTheirRowsInsideTheBox) {
    const std::string longLine(60, 'A');
    ctx.form.MemoLines = {"耐力壁を増設する", longLine, "基礎を補強する"};
    RecordingPrintJob job = Print();
    EXPECT_EQ(At(job, 0, {X1(3), 600}), std::vector<std::string>{"補強方針（現況の診断では未記入）"});
    EXPECT_EQ(At(job, 0, {X1(3), 660}), std::vector<std::string>{"耐力壁を増設する"});
    EXPECT_EQ(At(job, 0, {X1(3), 720}), std::vector<std::string>{longLine});
    EXPECT_EQ(At(job, 0, {X1(3), 780}), std::vector<std::string>{"基礎を補強する"});
    for (int row = 14; row <= 18; ++row) EXPECT_TRUE(At(job, 0, {X1(3), 60 * row}).empty()) << row;

    // The box: y(11) - 10 to y(19); dotted width-1 rules above rows 12..18.
    const auto& calls = job.recording().calls();
    auto box = std::find_if(calls.begin(), calls.end(),
                            [](const auto& c) { return c.op == RecordingCanvas::Op::Rectangle; });
    ASSERT_NE(box, calls.end());
    EXPECT_EQ(box->points, (std::vector<Point>{{kLeft, 650}, {kRight, 1140}}));
    EXPECT_EQ(box->pen.width, 2);
    EXPECT_EQ(box->brush.style, BrushStyle::Clear);
    std::vector<Segment> dotted;
    for (int j = 12; j <= 18; ++j) dotted.push_back(H(kLeft, kRight, 60 * j - 10));
    EXPECT_EQ(Lines(job, 0, 0, 6000, Pen{clBlack, 1, PenStyle::Dot, PenMode::Copy}), dotted);
}

// The items of the check tables as the sheet's layout gives them: page, item
// row, caption, where the two choice texts come from ('I' general item, 'C'
// combo box text, none) and the first of the item's boxes.
struct ExpectedItem {
    size_t page;
    int row;
    const char* caption;
    char firstKind;
    int first;
    char secondKind;
    int second;
    int box;
};
const ExpectedItem kItems[] = {
    {0, 21, "階　数", 'I', 25, 'I', 26, 1},
    {0, 23, "用　途", 'I', 27, 'I', 28, 5},
    {0, 25, "地階・地下車庫", 'I', 29, 'I', 30, 9},
    {0, 41, "2階床下地仕様", 'I', 31, 'I', 32, 13},
    {0, 43, "下屋下地仕様", 'I', 33, 'I', 34, 17},
    {0, 45, "屋根下地仕様", 'I', 35, 'I', 36, 21},
    {0, 47, "筋カイ仕様", 'I', 37, 'I', 38, 25},
    {0, 49, "2階柱頭柱脚", 'I', 39, 'I', 40, 29},
    {1, 4, "1階柱頭柱脚", 'I', 41, 'I', 42, 33},
    {1, 6, "建物仕様", 'I', 43, 'I', 44, 37},
    {1, 8, "基礎仕様", 'I', 45, 'I', 46, 41},
    {1, 10, "地　盤", 'C', 23, '-', 0, 45},
    {1, 12, "地　形", 'I', 48, '-', 0, 47},
    {1, 14, "積雪深", 'I', 131, '-', 0, 69},
    {1, 16, "地震地域係数", 'I', 132, '-', 0, 71},
    {1, 20, "最高の高さ", 'C', 38, 'C', 39, 73},
    {1, 22, "軒高", 'C', 40, 'C', 41, 77},
    {1, 24, "2F階高", 'C', 42, 'C', 43, 81},
    {1, 26, "1F階高", 'C', 44, 'C', 45, 85},
    {1, 28, "1F床高", 'C', 46, 'C', 47, 89},
    {1, 30, "2階妻勾配(寸)", 'C', 48, 'C', 49, 93},
    {1, 32, "2階屋根軒出", 'C', 50, 'C', 51, 97},
    {1, 34, "1階妻勾配(寸)", 'C', 52, 'C', 53, 101},
    {1, 36, "1階屋根軒出", 'C', 54, 'C', 55, 105},
    {2, 23, "地盤の破壊", 'I', 49, 'I', 50, 49},
    {2, 25, "基礎の破損", 'I', 51, 'I', 52, 53},
    {2, 27, "床面等の損傷", 'I', 53, 'I', 54, 57},
    {2, 29, "横架材の接合", 'I', 55, 'I', 56, 61},
    {2, 31, "瓦等落下防止", 'I', 57, 'I', 58, 65},
};

TEST_F(GeneralItemsSheet, EveryItemPrintsItsCaptionTextsAndEachBoxItsMark) {
    ctx.form.CheckBox = {};
    // Each source gets a text of its own.
    auto textOf = [](char kind, int n) { return std::string(1, kind) + std::to_string(n); };
    for (const ExpectedItem& e : kItems) {
        for (auto [kind, n] : {std::pair{e.firstKind, e.first}, std::pair{e.secondKind, e.second}}) {
            if (kind == 'I') project.GeneralItems[static_cast<size_t>(n)] = textOf(kind, n);
            if (kind == 'C') ctx.form.ComboBox[static_cast<size_t>(n)].text = textOf(kind, n);
        }
    }
    RecordingPrintJob job = Print();
    for (const ExpectedItem& e : kItems) {
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(At(job, e.page, {X1(3), 60 * e.row}), std::vector<std::string>{e.caption});
        // The second choice row prints whether or not a box is ticked (none is).
        std::vector<std::string> second;
        if (e.secondKind != '-') second.push_back(textOf(e.secondKind, e.second));
        EXPECT_EQ(At(job, e.page, {X1(6), 60 * e.row}), std::vector<std::string>{textOf(e.firstKind, e.first)});
        EXPECT_EQ(At(job, e.page, {X1(6), 60 * (e.row + 1)}), second);
    }
    for (size_t p = 0; p < 3; ++p)
        for (const Text& t : Texts(job, p)) EXPECT_NE(t.text, "レ") << "no box is ticked";

    // One box at a time: odd boxes 現況 at x(18), even 補強後 at x(20); the
    // first pair in the item row, the second pair in the row below.
    for (const ExpectedItem& e : kItems) {
        const int boxes = e.secondKind == '-' ? 2 : 4;
        for (int k = 0; k < boxes; ++k) {
            const int box = e.box + k;
            SCOPED_TRACE(box);
            ctx.form.CheckBox = {};
            ctx.form.CheckBox[static_cast<size_t>(box)] = true;
            RecordingPrintJob one = Print();
            std::vector<std::pair<size_t, Point>> marks;
            for (size_t p = 0; p < 3; ++p)
                for (const Text& t : Texts(one, p))
                    if (t.text == "レ") marks.push_back({p, t.at});
            const Point expected{X1(k % 2 == 0 ? 18 : 20), 60 * (e.row + k / 2)};
            EXPECT_EQ(marks, (std::vector<std::pair<size_t, Point>>{{e.page, expected}}));
        }
    }
    // Both boxes of a row print both marks.
    ctx.form.CheckBox = {};
    ctx.form.CheckBox[1] = ctx.form.CheckBox[2] = true;
    RecordingPrintJob both = Print();
    EXPECT_EQ(At(both, 0, {X1(18), 1260}), std::vector<std::string>{"レ"});
    EXPECT_EQ(At(both, 0, {X1(20), 1260}), std::vector<std::string>{"レ"});
}

TEST_F(GeneralItemsSheet, GroundRowPrintsTheTextItsBoxShows) {
    SetComboIndex(ctx.form, 23, 1);
    Refresh();
    RecordingPrintJob job = Print();
    EXPECT_EQ(At(job, 1, {X1(6), 600}), std::vector<std::string>{"悪い(Cg=1.0)"});
}

// The rule pattern of the five check tables: heading row (0: none), rows
// with a full rule, closing row and item rows, drawn at the scale 1.0.
TEST_F(GeneralItemsSheet, CheckTablesFollowTheirRulePattern) {
    const struct {
        const char* name;
        size_t page;
        int heading;  // with its 現況 / 補強後 cells
        int firstFull, lastFull, closing;
        std::vector<int> items;
    } tables[] = {
        {"building", 0, 20, 21, 26, 28, {21, 23, 25}},
        {"specifications", 0, 40, 41, 50, 51, {41, 43, 45, 47, 49}},
        {"specifications, continued", 1, 0, 4, 17, 18, {4, 6, 8, 10, 12, 14, 16}},
        {"heights", 1, 0, 20, 37, 38, {20, 22, 24, 26, 28, 30, 32, 34, 36}},
        {"problems", 2, 22, 23, 32, 33, {23, 25, 27, 29, 31}},
    };
    RecordingPrintJob job = Print();
    auto rule = [](int row) { return 60 * row - 10; };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        const int top = t.heading ? t.heading : t.firstFull;
        std::vector<Segment> expected;
        if (t.heading) expected.push_back(H(kMark, kRight, rule(t.heading)));
        for (int j = t.firstFull; j <= t.lastFull; ++j) expected.push_back(H(kLeft, kRight, rule(j)));
        expected.push_back(H(kValue, kRight, rule(t.closing)));
        for (int r : t.items) expected.push_back(V(kLeft, rule(r), rule(r + 1)));
        expected.push_back(V(kValue, rule(t.firstFull), rule(t.closing)));
        for (int edge : {kMark, kAfter, kRight}) expected.push_back(V(edge, rule(top), rule(t.closing)));
        EXPECT_EQ(Lines(job, t.page, rule(top), rule(t.closing)), Sorted(expected));
    }
    // No rule closes the building table's last choice row before row 28.
    EXPECT_TRUE(Lines(job, 0, rule(27), rule(27)).empty());
}

TEST_F(GeneralItemsSheet, FloorAreaTablesPrintFiguresWithTheirUnitAndStrikeTheEmptyCells) {
    ctx.form.Edit[11] = "120.50";
    ctx.form.Edit[21] = "000.00";
    ctx.form.Edit[5] = "";  // 増築 left empty: the dialog's refresh makes it "0"
    ctx.form.Edit[6] = "8.25";
    Refresh();
    RecordingPrintJob job = Print();
    const std::vector<Text> texts = Texts(job, 0);
    auto fontAt = [&](Point p) {
        for (const Text& t : texts)
            if (t.at == p) return t.font.size;
        return 0;
    };
    // 1階床面積: 現況 at x(16) - 30, unit at x(17), "2" at x(17) + 30 and 3 above.
    EXPECT_EQ(At(job, 0, {X1(6), 1800}), std::vector<std::string>{"1階床面積"});
    EXPECT_EQ(At(job, 0, {1689, 1800}), std::vector<std::string>{"120.50"});
    EXPECT_EQ(At(job, 0, {1827, 1800}), std::vector<std::string>{"m"});
    EXPECT_EQ(At(job, 0, {1857, 1797}), std::vector<std::string>{"2"});
    EXPECT_EQ(fontAt({1857, 1797}), 6);
    EXPECT_EQ(fontAt({1827, 1800}), 10);
    // 補強後 at x(19) - 30, unit at x(20), "2" at x(20) + 30.
    EXPECT_EQ(At(job, 0, {2012, 1800}), std::vector<std::string>{"000.00"});
    EXPECT_EQ(At(job, 0, {2149, 1800}), std::vector<std::string>{"m"});
    EXPECT_EQ(At(job, 0, {2179, 1797}), std::vector<std::string>{"2"});
    // Enlargement: only 補強後 figures; the empty 増築 prints "0".
    EXPECT_EQ(At(job, 0, {2012, 2220}), std::vector<std::string>{"0"});
    EXPECT_EQ(At(job, 0, {2012, 2280}), std::vector<std::string>{"8.25"});
    EXPECT_TRUE(At(job, 0, {1689, 2220}).empty());
    EXPECT_TRUE(At(job, 0, {1827, 2220}).empty());
    EXPECT_EQ(At(job, 0, {2149, 2280}), std::vector<std::string>{"m"});

    EXPECT_EQ(Lines(job, 0, 1730, 2090),
              Sorted({H(kNumber, kRight, 1730), H(kLeft, kRight, 1790), H(kLeft, kRight, 1850),
                      H(kValue, kRight, 1910), H(kValue, kRight, 1970), H(kValue, kRight, 2030),
                      H(kValue, kRight, 2090), V(kLeft, 1790, 1850), V(kValue, 1790, 2090), V(kNumber, 1730, 2090),
                      V(kMark, 1730, 2090), V(kRight, 1730, 2090)}));
    EXPECT_EQ(Lines(job, 0, 2150, 2330),
              Sorted({H(kNumber, kRight, 2150), H(kLeft, kRight, 2210), H(kLeft, kRight, 2270),
                      H(kValue, kRight, 2330), V(kLeft, 2210, 2270), V(kValue, 2210, 2330), V(kNumber, 2150, 2330),
                      V(kMark, 2150, 2330), V(kRight, 2150, 2330),
                      // the 現況 cells struck from lower left to upper right
                      {{kNumber, 2270}, {kMark, 2210}}, {{kNumber, 2330}, {kMark, 2270}}}));
}

TEST_F(GeneralItemsSheet, GridModuleUnitLoadsAndUserElements) {
    project.GridModule = 985;
    SetComboIndex(ctx.form, 57, 0);         // the blank entry
    SetComboTyped(ctx.form, 61, "0.85");    // a typed number
    SetComboIndex(ctx.form, 62, 1);         // a listed entry
    project.UserStrength[1] = 0;
    project.UserStrength[2] = 2.5L;
    project.UserStiffness[3] = 1234.4L;
    project.UserStiffness[4] = 0;
    RecordingPrintJob job = Print();

    EXPECT_EQ(At(job, 1, {X1(3), 2400}), std::vector<std::string>{"グリッド"});
    EXPECT_EQ(At(job, 1, {X1(6), 2400}), std::vector<std::string>{"@985"});
    EXPECT_TRUE(At(job, 1, {X1(6), 60 * 43}).empty());
    EXPECT_EQ(At(job, 1, {X1(3), 60 * 43}), std::vector<std::string>{"2階屋根"});
    EXPECT_EQ(At(job, 1, {X1(6), 60 * 47}), std::vector<std::string>{"0.85"});
    EXPECT_EQ(At(job, 1, {X1(6), 60 * 48}), std::vector<std::string>{test::Nth(ComboEntries(62), 1)});
    EXPECT_EQ(At(job, 1, {X1(3), 60 * 49}), std::vector<std::string>{"1階内壁"});

    EXPECT_EQ(At(job, 2, {X1(3), 360}), std::vector<std::string>{"U-1"});
    EXPECT_EQ(At(job, 2, {X1(3), 1020}), std::vector<std::string>{"U-12"});
    EXPECT_EQ(At(job, 2, {X1(6), 360}), std::vector<std::string>{"0.00"});
    EXPECT_EQ(At(job, 2, {X1(6), 420}), std::vector<std::string>{"2.50"});
    EXPECT_EQ(At(job, 2, {X1(12), 480}), std::vector<std::string>{"1234"});
    EXPECT_EQ(At(job, 2, {X1(12), 540}), std::vector<std::string>{"0"});

    // Grid row and unit loads: ruled from the left edge to the mark edge.
    std::vector<Segment> loads{H(kLeft, kMark, 2390), H(kLeft, kMark, 2450), V(kLeft, 2390, 2450),
                               V(kValue, 2390, 2450), V(kMark, 2390, 2450)};
    for (int j = 43; j <= 50; ++j) loads.push_back(H(kLeft, kMark, 60 * j - 10));
    for (int x : {kLeft, kValue, kMark}) loads.push_back(V(x, 2570, 2990));
    EXPECT_EQ(Lines(job, 1, 2390, 2990), Sorted(loads));
    // User elements: a further edge at x(12) - 30.
    std::vector<Segment> users;
    for (int j = 6; j <= 18; ++j) users.push_back(H(kLeft, kMark, 60 * j - 10));
    for (int x : {kLeft, kValue, 1259, kMark}) users.push_back(V(x, 350, 1070));
    EXPECT_EQ(Lines(job, 2, 290, 1070), Sorted(users));
}

TEST_F(GeneralItemsSheet, SecondStoreyRowsPrintForOneStorey) {
    project.StoreyCount = 1;
    project.GeneralItems[14] = "000.00";
    project.GeneralItems[31] = "構造用合板";
    SetComboTyped(ctx.form, 42, "2.8");
    RecordingPrintJob job = Print();
    EXPECT_EQ(At(job, 0, {X1(6), 1860}), std::vector<std::string>{"2階床面積"});
    EXPECT_EQ(At(job, 0, {1689, 1860}), std::vector<std::string>{"000.00"});
    EXPECT_EQ(At(job, 0, {X1(6), 2460}), std::vector<std::string>{"構造用合板"});
    EXPECT_EQ(At(job, 1, {X1(6), 1440}), std::vector<std::string>{"2.8"});
    EXPECT_EQ(At(job, 1, {X1(3), 60 * 46}), std::vector<std::string>{"2階床"});
}

}  // namespace
}  // namespace rk
