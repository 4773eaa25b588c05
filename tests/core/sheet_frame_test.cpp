// The page scale, the date text and the frame of the printed sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/draw/sheet_frame.h"
#include "checked.h"

namespace rk {
namespace {

using test::Nth;

TEST(PageScaleTest, BandsElseTheDimensionOver3360) {
    struct Case {
        int d;
        Real s;
    };
    for (Case c : {Case{4760, 1.4L}, Case{4620, 1.375L}, Case{4830, 1.4375L}, Case{3360, 1.0L}, Case{6816, 2.0L},
                   Case{2700, 0.8L}, Case{2640, 2640.0L / 3360.0L}, Case{3500, 3500.0L / 3360.0L},
                   Case{27000, 8.0L}, Case{4758, 1.4L}, Case{6817, 2.0L}})
        EXPECT_EQ(PageScale(c.d), c.s) << c.d;
    EXPECT_NEAR(static_cast<double>(PageScale(3000)), 0.892857142857, 1e-12);
}

TEST(PageScaleTest, ExactDecimalProductsTruncateToTheirInteger) {
    PageUnits u{PageScale(4760)};
    EXPECT_EQ(u.T(180), 252);
    EXPECT_EQ(u.T(45), 63);
    EXPECT_EQ(u.T(190), 266);
    EXPECT_EQ(u.T(20), 28);
    EXPECT_EQ(u.T(260), 364);
    // Rounding takes ties to even.
    PageUnits half{0.5L};
    EXPECT_EQ(half.R(5), 2);
    EXPECT_EQ(half.R(7), 4);
    EXPECT_EQ(half.T(7), 3);
}

TEST(DateTextTest, TwelveHourClockWithMonthUnpadded) {
    EXPECT_EQ(DateText({2024, 3, 5, 14, 7, 9}), "2024/3/05 pm 02:07:09");
    EXPECT_EQ(DateText({2024, 12, 1, 0, 30, 0}), "2024/12/01 am 12:30:00");
    EXPECT_EQ(DateText({2024, 12, 1, 12, 0, 0}), "2024/12/01 pm 12:00:00");
    EXPECT_EQ(DateText({2024, 1, 31, 11, 59, 59}), "2024/1/31 am 11:59:59");
}

struct FrameFixture : ::testing::Test {
    Project project;
    SheetContext ctx{project, {}, [this] {
                         LocalTime t{2024, 3, 5, 14, 7, 9};
                         t.second += ticks++;
                         return t;
                     }};
    int ticks = 0;
    FrameFixture() { ctx.form.Edit[2] = "A棟"; }

    struct Text {
        Point at;
        std::string text;
        Font font;
    };
    static std::vector<std::vector<Text>> Pages(const RecordingPrintJob& job) {
        std::vector<std::vector<Text>> pages;
        const auto& calls = job.recording().calls();
        for (size_t i = 0; i < calls.size(); ++i) {
            size_t page = 0;
            while (page + 1 < job.pageStarts().size() && i >= job.pageStarts()[page + 1]) ++page;
            pages.resize(std::max(pages.size(), page + 1));
            if (calls[i].op == RecordingCanvas::Op::Text)
                pages[page].push_back({calls[i].points[0], calls[i].text, calls[i].font});
        }
        return pages;
    }
};

// The frame of every routine as the rules give it: the header literals of the
// first and the later pages, the titles of both snow cases, the name box's
// head and tail and the empty box, with their places in page units. The page
// scale comes from the page height where fromHeight is set, else from its
// width; a guarded sheet begins its job only when the job is not aborted.
struct ExpectedRow {
    const char* name;
    Orientation orientation;
    bool fromHeight, guarded;
    const char* header;
    const char* laterHeader;
    TitleSnow titleSnow;  // whose snow case the title names
    const char* title0;
    const char* title1;
    Real titleX, titleY;
    const char* prefix;
    const char* suffix;
    Real nameX, nameY;
    const char* empty;
    Real emptyX, emptyY;
};

const ExpectedRow kExpected[] = {
    {"PrintGeneralItemsSheet", Orientation::Portrait, true, true, "ロクサム　　計画名：", "ロクサム　　　計画名：", TitleSnow::None, "一般事項・補強方針", "一般事項・補強方針", 3*107.48L, 240, "（　計画名    ", "　　　　　 　邸　）", 9*107.48L, 240, "（　　　　　　　）", 19*107.48L, 240},
    {"PrintColumnWallPlan1F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::None, "１階壁・柱 伏図", "１階壁・柱 伏図", 260, 180, "（計画名    ", "　　　　　　邸　）", 1100, 180, "（　　　　　　　　）", 2600, 180},
    {"PrintWallSpecPlan1F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::None, "１階･壁仕様 伏図", "１階･壁仕様 伏図", 260, 180, "（計画名    ", "　　　　　　邸　）", 1100, 180, "（　　　　　　　　）", 2600, 180},
    {"PrintFramePlan1F", Orientation::Portrait, false, false, "ロクサム　　　物件名：", "ロクサム　　　物件名：", TitleSnow::None, "１階軸組要素伏図", "１階軸組要素伏図", 260, 180, "（計画名    ", "　　　　　　邸　）", 1300, 180, "（　　　　　　　　）", 2600, 180},
    {"PrintFoundationPlan", Orientation::Portrait, false, false, "ロクサム　　　物件名：", "ロクサム　　　物件名：", TitleSnow::None, "基礎伏図", "基礎伏図", 260, 180, "（計画名    ", "　　　　　　邸　）", 1300, 180, "（　　　　　　　　）", 2600, 180},
    {"PrintColumnWallPlan2F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::None, "２階柱・壁 伏図", "２階柱・壁 伏図", 260, 180, "（計画名    ", "　　　　　　邸　）", 1100, 180, "（　　　　　　　　）", 2600, 180},
    {"PrintWallSpecPlan2F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::None, "２階壁仕様 伏図", "２階壁仕様 伏図", 260, 180, "（計画名    ", "　　　　　　邸　）", 1100, 180, "（　　　　　　　　）", 2600, 180},
    {"PrintFramePlan2F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::None, "２階軸組要素伏図", "２階軸組要素伏図", 260, 180, "（計画名    ", "　　　　　　邸　）", 1300, 180, "（　　　　　　　　）", 2600, 180},
    {"PrintWallSheet1F", Orientation::Landscape, false, true, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::Details, "1階壁耐力剛性　シート（雪なし）", "1階壁耐力剛性　シート（積雪時）", 260, 120, "（計画名    ", "　　　　　　邸　）", 1000, 120, "（　　　　　　　）", 3000, 120},
    {"PrintWallSheet2F", Orientation::Landscape, false, true, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::Details, "2階壁耐力剛性シート(雪なし)", "2階壁耐力剛性シート(積雪時)", 260, 120, "（計画名    ", "　　　　　　邸　）", 1000, 120, "（　　　　　　　）", 3000, 120},
    {"PrintFloorMagnificationSheet1F", Orientation::Portrait, false, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "1階平均床倍率シート（雪なし) ", "1階平均床倍率シート (積雪時)", 260, 180, "（計画名    ", "　　　　　 　邸　）", 1300, 180, "（　　　　　　　）", 2600, 180},
    {"PrintFloorMagnificationSheet2F", Orientation::Portrait, false, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "2階平均床倍率シート（雪なし) ", "2階平均床倍率シート (積雪時)", 260, 180, "（計画名    ", "　　　　　 　邸　）", 1300, 180, "（　　　　　　　）", 2600, 180},
    {"PrintRequiredAreaSheet1F", Orientation::Portrait, false, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "1階必要耐力面積シート（雪なし) ", "1階必要耐力面積シート (積雪時)", 260, 180, "（計画名    ", "　  　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintRequiredAreaSheet2F", Orientation::Portrait, false, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "2階必要耐力面積シート（雪なし) ", "2階必要耐力面積シート (積雪時)", 260, 180, "（計画名    ", "　  　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintGravitySheet1F", Orientation::Portrait, false, true, "ロクサム　　計画名：", "ロクサム　　　計画名：", TitleSnow::Scores, "1階重心算定シート（雪なし) ", "1階重心算定シート (積雪時 )", 260, 180, "（計画名    ", "　　　　　 　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintGravitySheet2F", Orientation::Portrait, false, true, "ロクサム　　計画名：", "ロクサム　　　計画名：", TitleSnow::Scores, "2階重心算定シート（雪なし) ", "2階重心算定シート (積雪時)", 260, 180, "（計画名    ", "　　　　　 　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintRigidityPlan1F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::Scores, "1階剛心算定伏図（雪なし) ", "1階剛心算定伏図 (積雪時)", 260, 180, "（計画名    ", "　　　　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintRigidityPlan2F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::Scores, "2階剛心算定伏図（雪なし) ", "2階剛心算定伏図 (積雪時)", 260, 180, "（計画名    ", "　　　　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintTorsionPlan1F", Orientation::Portrait, false, true, "ロクサム     計画名：", "ロクサム     計画名：", TitleSnow::Scores, "1階ねじり剛性伏図（雪なし) ", "1階ねじり剛性伏図 (積雪時)", 260, 180, "（計画名    ", "　　　　　 　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintTorsionPlan2F", Orientation::Portrait, false, true, "ロクサム     計画名：", "ロクサム     計画名：", TitleSnow::Scores, "2階ねじり剛性伏図（雪なし) ", "2階ねじり剛性伏図 (積雪時)", 260, 180, "（計画名    ", "　　　　　 　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintStiffnessEccentricitySheet", Orientation::Portrait, false, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "剛性率・偏心率　シート（雪なし) ", "剛性率・偏心率　シート (積雪時)", 260, 180, "（計画名    ", "　　　　　 　邸　）", 1400, 180, "（　　　　　　　）", 2600, 180},
    {"PrintRequiredStrengthFloorLoad", Orientation::Portrait, true, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "必要耐力（均し床荷重法・雪なし) ", "必要耐力（均し床荷重法・積雪時)", 260, 180, "（ 計画名    ", "　　　　   　邸　）", 1000, 180, "（　　　　　　　）", 2000, 180},
    {"PrintRequiredStrengthArt88", Orientation::Portrait, true, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "必要耐力（令88条法・雪なし) ", "必要耐力（令88条法・積雪時)", 260, 180, "（ 計画名    ", "　　　　   　邸　）", 1000, 180, "（　　　　　　　）", 2000, 180},
    {"PrintFeSheet", Orientation::Landscape, false, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "偏心率と床仕様低減シート（雪なし) ", "偏心率と床仕様低減シート(積雪時)", 260, 180, "（　計画名    ", "　　邸　）", 1300, 180, "（　　　　　　　）", 3000, 180},
    {"PrintJudgementFloorLoad", Orientation::Portrait, true, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "耐震診断補強判定書（均し床荷重法・雪なし) ", "耐震診断補強判定書（均し床荷重法・積雪時)", 260, 180, "（　計画名    ", "　　邸　）", 1300, 180, "（　　　　　　　）", 2000, 180},
    {"PrintJudgementArt88", Orientation::Portrait, true, true, "ロクサム　　計画名：", "ロクサム　　計画名：", TitleSnow::Scores, "耐震診断補強判定書（令88条法・雪なし) ", "耐震診断補強判定書（令88条法・積雪時)", 260, 180, "（　計画名    ", "　　邸　）", 1300, 180, "（　　　　　　　）", 2000, 180},
    {"PrintHardwarePlan1F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::NValues, "1階告示金物伏図(雪なし)", "1階告示金物伏図(積雪時)", 260, 180, "（計画名    ", "　　　　　　）", 1100, 180, "（　　　　　　　）", 2600, 180},
    {"PrintHardwarePlan2F", Orientation::Portrait, false, false, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::NValues, "2階告示金物伏図(雪なし)", "2階告示金物伏図(積雪時)", 260, 180, "（計画名    ", "　　　　　　）", 1100, 180, "（　　　　　　　）", 2600, 180},
    {"PrintNValueSheet", Orientation::Landscape, false, true, "ロクサム　　　計画名：", "ロクサム　　　計画名：", TitleSnow::NValues, "診断用N値計算シート       (雪なし   ", "診断用N値計算シート       (積雪時   ", 260, 180, "（計画名    ", "　　　　　　）", 1500, 180, "（　　　　　　　）", 3000, 180},
};

// What the later pages of the multi-page sheets print besides the header
// (the sheets not listed have one page), where it differs from the first
// page: the general items' boxes at their own places, the second storey's
// gravity title with snow and its required-area name box.
struct LaterExpected {
    SheetRoutine routine;
    LaterPages kind;
    const char* snowTitle = nullptr;  // the title with snow; null: as on the first page
    const char* suffix = nullptr;     // the name box's suffix; null: as on the first page
    Real nameX = 0;                   // the name box's x; 0: as on the first page
    FramePlace name{}, empty{};       // NameBoxes: the boxes' places
};

const LaterExpected kLater[] = {
    {SheetRoutine::GeneralItemsSheet, LaterPages::NameBoxes, nullptr, nullptr, 0, {10 * 107.48L, 120}, {19 * 107.48L, 120}},
    {SheetRoutine::WallSheet1F, LaterPages::HeaderOnly},
    {SheetRoutine::WallSheet2F, LaterPages::HeaderOnly},
    {SheetRoutine::NValueSheet, LaterPages::HeaderOnly},
    {SheetRoutine::FloorMagnificationSheet1F, LaterPages::Full},
    {SheetRoutine::FloorMagnificationSheet2F, LaterPages::Full},
    {SheetRoutine::RequiredAreaSheet1F, LaterPages::Full},
    {SheetRoutine::RequiredAreaSheet2F, LaterPages::Full, nullptr, "　　　　　 　邸　）", 1300},
    {SheetRoutine::GravitySheet1F, LaterPages::Full},
    {SheetRoutine::GravitySheet2F, LaterPages::Full, "2階重心算定シート (積雪時 )"},
};

// The header line as the frame prints it: the literal, the plan name, " 　 ",
// "邸　　" after a 物件名 literal, then the date.
std::string PrintedHeader(const std::string& literal, const std::string& plan, const std::string& date) {
    const bool property = literal.find("物件名") != std::string::npos;
    return literal + plan + " 　 " + (property ? "邸　　" : "") + date;
}

// Every routine's frame printed on a recording job of 4760 x 6730 portrait,
// whose width gives the scale 1.4 and whose height 2.0 (landscape: the width
// 6730 gives 2.0, the height 4760 gives 1.4), so that each place shows which
// dimension the scale was read from. A place in page units stands at that
// value times the scale, truncated.
TEST(FrameTableTest, EveryRoutineHasItsFrame) {
    ASSERT_EQ(std::size(kExpected), SheetTable().size());
    Project project;
    SheetContext ctx{project, {}, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};
    ctx.form.Edit[2] = "A棟";
    const std::string date = "2024/3/05 pm 02:07:09";
    for (size_t i = 0; i < SheetTable().size(); ++i) {
        const SheetRow& r = SheetTable()[i];
        const ExpectedRow& e = kExpected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(r.name, std::string(e.name));
        EXPECT_EQ(static_cast<size_t>(r.routine), i);
        const bool landscape = e.orientation == Orientation::Landscape;
        // D of 6730 gives 2.0, D of 4760 gives 1.4.
        const Real s = e.fromHeight != landscape ? 2.0L : 1.4L;
        const auto at = [&](Real x, Real y) { return Point{static_cast<int>(x * s), static_cast<int>(y * s)}; };
        // The N-value sheet is printed for a frame line, which ends its title.
        const bool nvalue = std::string(e.name) == "PrintNValueSheet";
        const std::string entry = nvalue ? "X2.50通軸組" : "";
        const std::string titleEnd = nvalue ? entry + "  )" : "";
        const std::string nameBox = std::string(e.prefix) + "A棟" + e.suffix;
        const auto later = std::find_if(std::begin(kLater), std::end(kLater),
                                        [&](const LaterExpected& l) { return l.routine == r.routine; });
        EXPECT_EQ(r.titleSnow, e.titleSnow);
        for (int snow : {0, 1}) {
            SCOPED_TRACE("snow case " + std::to_string(snow));
            // Only the snow case of the sheet's own results is `snow`: the
            // choice on the input-check window and the other results' are not.
            project.SnowCase = 1 - snow;
            project.ResultSnow = {1 - snow, 1 - snow, 1 - snow, 1 - snow};
            if (e.titleSnow == TitleSnow::Scores) project.ResultSnow.scores = snow;
            if (e.titleSnow == TitleSnow::Details) project.ResultSnow.details = snow;
            if (e.titleSnow == TitleSnow::NValues) project.ResultSnow.nvalues = snow;
            const std::string title = (snow == 0 ? e.title0 : e.title1) + titleEnd;
            RecordingPrintJob job(4760, 6730);
            SheetState st = SheetFrame(job, ctx, r, entry);
            if (later != std::end(kLater)) SheetNewPage(st);
            SheetEndJob(st);
            EXPECT_TRUE(job.begun());
            EXPECT_TRUE(job.ended());
            EXPECT_EQ(job.orientation(), e.orientation);
            const auto pages = FrameFixture::Pages(job);
            ASSERT_EQ(pages.size(), later != std::end(kLater) ? 2u : 1u);
            const auto& first = pages[0];
            ASSERT_EQ(first.size(), 4u);
            EXPECT_EQ(first[0].at, at(190, 20));
            EXPECT_EQ(first[0].text, PrintedHeader(e.header, "A棟", date));
            EXPECT_EQ(first[1].at, at(e.titleX, e.titleY));
            EXPECT_EQ(first[1].text, title);
            EXPECT_EQ(first[2].at, at(e.nameX, e.nameY));
            EXPECT_EQ(first[2].text, nameBox);
            EXPECT_EQ(first[3].at, at(e.emptyX, e.emptyY));
            EXPECT_EQ(first[3].text, e.empty);
            if (later == std::end(kLater)) continue;
            // The later page: the later header, then what the sheet repeats.
            const auto& next = pages[1];
            ASSERT_FALSE(next.empty());
            EXPECT_EQ(next[0].at, at(190, 20));
            EXPECT_EQ(next[0].text, PrintedHeader(e.laterHeader, "A棟", date));
            switch (later->kind) {
                case LaterPages::HeaderOnly: EXPECT_EQ(next.size(), 1u); break;
                case LaterPages::Full: {
                    ASSERT_EQ(next.size(), 4u);
                    EXPECT_EQ(next[1].at, at(e.titleX, e.titleY));
                    EXPECT_EQ(next[1].text, snow == 1 && later->snowTitle ? later->snowTitle : title);
                    EXPECT_EQ(next[2].at, at(later->nameX != 0 ? later->nameX : e.nameX, e.nameY));
                    EXPECT_EQ(next[2].text, later->suffix ? std::string(e.prefix) + "A棟" + later->suffix : nameBox);
                    EXPECT_EQ(next[3].at, at(e.emptyX, e.emptyY));
                    EXPECT_EQ(next[3].text, e.empty);
                    break;
                }
                case LaterPages::NameBoxes:
                    ASSERT_EQ(next.size(), 3u);
                    EXPECT_EQ(next[1].at, at(later->name.x, later->name.y));
                    EXPECT_EQ(next[1].text, nameBox);
                    EXPECT_EQ(next[2].at, at(later->empty.x, later->empty.y));
                    EXPECT_EQ(next[2].text, e.empty);
                    break;
                case LaterPages::OnePage: ADD_FAILURE() << "a later page of a one-page sheet"; break;
            }
        }
        // A guarded sheet does not begin a job that has been aborted; the
        // others begin it all the same.
        RecordingPrintJob aborted(4760, 6730);
        aborted.abort();
        SheetFrame(aborted, ctx, r, entry);
        EXPECT_EQ(aborted.begun(), !e.guarded);
    }
    // Later pages.
    auto later = [](SheetRoutine r) { return SheetRowOf(r).later; };
    EXPECT_EQ(later(SheetRoutine::GeneralItemsSheet), LaterPages::NameBoxes);
    EXPECT_EQ(later(SheetRoutine::WallSheet1F), LaterPages::HeaderOnly);
    EXPECT_EQ(later(SheetRoutine::WallSheet2F), LaterPages::HeaderOnly);
    EXPECT_EQ(later(SheetRoutine::NValueSheet), LaterPages::HeaderOnly);
    for (SheetRoutine r : {SheetRoutine::FloorMagnificationSheet1F, SheetRoutine::FloorMagnificationSheet2F,
                           SheetRoutine::RequiredAreaSheet1F, SheetRoutine::RequiredAreaSheet2F,
                           SheetRoutine::GravitySheet1F, SheetRoutine::GravitySheet2F})
        EXPECT_EQ(later(r), LaterPages::Full);
    int onePage = 0;
    for (const SheetRow& r : SheetTable()) onePage += r.later == LaterPages::OnePage;
    EXPECT_EQ(onePage, 29 - 4 - 6);
    const SheetRow& items = SheetRowOf(SheetRoutine::GeneralItemsSheet);
    EXPECT_EQ(items.laterNameAt.x, 10 * 107.48L);
    EXPECT_EQ(items.laterNameAt.y, 120);
    EXPECT_EQ(items.laterEmptyAt.x, 19 * 107.48L);
    EXPECT_EQ(items.laterEmptyAt.y, 120);
    EXPECT_EQ(NameBoxText(SheetRowOf(SheetRoutine::RequiredAreaSheet2F), "P", true), "（計画名    P　　　　　 　邸　）");
    EXPECT_EQ(SheetRowOf(SheetRoutine::RequiredAreaSheet2F).laterNameX, 1300);
    EXPECT_EQ(TitleText(SheetRowOf(SheetRoutine::GravitySheet2F), 1, "", true), "2階重心算定シート (積雪時 )");
    EXPECT_EQ(TitleText(SheetRowOf(SheetRoutine::GravitySheet2F), 1, "", false), "2階重心算定シート (積雪時)");
}

TEST(FrameTableTest, TitlesFollowTheSnowCase) {
    const SheetRow& rigidity = SheetRowOf(SheetRoutine::RigidityPlan1F);
    const SheetRow& plan = SheetRowOf(SheetRoutine::ColumnWallPlan1F);
    EXPECT_EQ(TitleText(rigidity, 0, ""), "1階剛心算定伏図（雪なし) ");
    EXPECT_EQ(TitleText(rigidity, 1, ""), "1階剛心算定伏図 (積雪時)");
    EXPECT_EQ(TitleText(rigidity, 2, ""), "");
    for (int snow : {0, 1, 2}) EXPECT_EQ(TitleText(plan, snow, ""), "１階壁・柱 伏図");
    EXPECT_EQ(TitleText(SheetRowOf(SheetRoutine::NValueSheet), 1, "Y3.00通軸組"),
              "診断用N値計算シート       (積雪時   Y3.00通軸組  )");
    EXPECT_EQ(HeaderText(HeaderVariant::H4, "A棟", "D"), "ロクサム　　　物件名：A棟 　 邸　　D");
    EXPECT_EQ(HeaderText(HeaderVariant::H1, "", "D"), "ロクサム　　　計画名： 　 D");
}

TEST_F(FrameFixture, APortraitSheetAtD4760) {
    RecordingPrintJob job(4760, 6730);
    SheetState st = SheetFrame(job, ctx, SheetRowOf(SheetRoutine::ColumnWallPlan1F));
    SheetEndJob(st);
    EXPECT_TRUE(job.ended());
    auto pages = Pages(job);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 4u);
    EXPECT_EQ(pages[0][0].at, (Point{266, 28}));
    EXPECT_EQ(pages[0][0].text, "ロクサム　　　計画名：A棟 　 2024/3/05 pm 02:07:09");
    EXPECT_EQ(pages[0][0].font.name, "MS Ｐ明朝");
    EXPECT_EQ(pages[0][0].font.size, 9);
    EXPECT_EQ(pages[0][1].at, (Point{364, 252}));
    EXPECT_EQ(pages[0][1].text, "１階壁・柱 伏図");
    EXPECT_EQ(pages[0][1].font.name, "MS Pゴシック");
    EXPECT_EQ(pages[0][1].font.size, 12);
    EXPECT_EQ(pages[0][2].at, (Point{1540, 252}));
    EXPECT_EQ(pages[0][2].text, "（計画名    A棟　　　　　　邸　）");
    EXPECT_EQ(pages[0][2].font.size, 10);
    EXPECT_EQ(pages[0][3].at, (Point{3640, 252}));
    EXPECT_EQ(pages[0][3].text, "（　　　　　　　　）");
}

TEST_F(FrameFixture, LandscapeAndHeightSheetsReadDAfterTheOrientationIsSet) {
    // Portrait 3360 x 4760: landscape width 4760 gives 1.4.
    RecordingPrintJob wall(3360, 4760);
    PrintSheet(wall, ctx, SheetRoutine::WallSheet1F);
    EXPECT_EQ(wall.orientation(), Orientation::Landscape);
    EXPECT_EQ(Nth(Nth(Pages(wall), 0), 1).at, (Point{364, 168}));
    // The height 4760 gives 1.4 where the width 3360 would give 1.0.
    RecordingPrintJob judgement(3360, 4760);
    PrintSheet(judgement, ctx, SheetRoutine::JudgementFloorLoad);
    EXPECT_EQ(Nth(Nth(Pages(judgement), 0), 1).at, (Point{364, 252}));
}

TEST_F(FrameFixture, TheGeneralItemsSheetHasThreePagesEachWithItsOwnDate) {
    RecordingPrintJob job;  // 4758 x 6817: the height gives 2.0
    PrintSheet(job, ctx, SheetRoutine::GeneralItemsSheet);
    auto pages = Pages(job);
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_GE(pages[0].size(), 4u);
    EXPECT_EQ(pages[0][0].text, "ロクサム　　計画名：A棟 　 2024/3/05 pm 02:07:09");
    EXPECT_EQ(pages[0][1].at, (Point{644, 480}));  // Trunc(3 x 107.48 x 2), 240 x 2
    EXPECT_EQ(pages[0][2].at, (Point{1934, 480}));
    EXPECT_EQ(pages[0][3].at, (Point{4084, 480}));
    for (int p : {1, 2}) {
        ASSERT_GE(pages[p].size(), 3u);  // the frame's texts come first
        EXPECT_EQ(pages[p][0].text, "ロクサム　　　計画名：A棟 　 2024/3/05 pm 02:07:" + std::string(p == 1 ? "10" : "11"));
        EXPECT_EQ(pages[p][1].at, (Point{2149, 240}));
        EXPECT_EQ(pages[p][1].text, "（　計画名    A棟　　　　　 　邸　）");
        EXPECT_EQ(pages[p][2].at, (Point{4084, 240}));
    }
}

TEST_F(FrameFixture, ALaterPageRepeatsWhatItsRowSaysWithTheSameDate) {
    RecordingPrintJob job(4760, 6730);
    project.ResultSnow.scores = 1;
    project.ResultSnow.nvalues = 1;
    SheetState st = SheetFrame(job, ctx, SheetRowOf(SheetRoutine::GravitySheet2F));
    SheetNewPage(st);
    SheetEndJob(st);
    auto pages = Pages(job);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_GE(pages[0].size(), 2u);
    ASSERT_EQ(pages[1].size(), 4u);
    EXPECT_EQ(pages[1][0].text, "ロクサム　　　計画名：A棟 　 2024/3/05 pm 02:07:09");
    EXPECT_EQ(pages[1][1].text, "2階重心算定シート (積雪時 )");
    EXPECT_EQ(pages[0][1].text, "2階重心算定シート (積雪時)");

    RecordingPrintJob nvalue(4760, 6730);
    PrintSheet(nvalue, ctx, SheetRoutine::NValueSheet, "X2.50通軸組");
    EXPECT_EQ(Nth(Nth(Pages(nvalue), 0), 1).text, "診断用N値計算シート       (積雪時   X2.50通軸組  )");
}


TEST_F(FrameFixture, TheJobIsToldItsTitleAndTheLaidOutPage) {
    // The program's own page: the layout is that page. The queue's page
    // (4658 x 6417 portrait): the width gives 1.4 again, the height D =
    // 6417 gives 6417 / 3360 where the own page's 6817 gives 2.0, so the
    // judgement's layout is 4758 x 6817 x 6417 / 6720 = 4543.47 x 6509.63.
    const struct {
        SheetRoutine routine;
        int width, height;
        Point layout;
        const char* title;
    } cases[] = {
        {SheetRoutine::ColumnWallPlan1F, 4758, 6817, {4758, 6817}, "１階壁・柱 伏図 A棟"},
        {SheetRoutine::ColumnWallPlan1F, 4658, 6417, {4758, 6817}, "１階壁・柱 伏図 A棟"},
        {SheetRoutine::JudgementFloorLoad, 4758, 6817, {4758, 6817}, "耐震診断補強判定書（均し床荷重法・雪なし) A棟"},
        {SheetRoutine::JudgementFloorLoad, 4658, 6417, {4543, 6510}, "耐震診断補強判定書（均し床荷重法・雪なし) A棟"},
        {SheetRoutine::WallSheet1F, 4758, 6817, {6817, 4758}, "1階壁耐力剛性　シート（雪なし） A棟"},
        {SheetRoutine::WallSheet1F, 4358, 6417, {6510, 4543}, "1階壁耐力剛性　シート（雪なし） A棟"},
    };
    for (const auto& c : cases) {
        RecordingPrintJob job(c.width, c.height);
        SheetState st = SheetFrame(job, ctx, SheetRowOf(c.routine));
        EXPECT_EQ(job.layout(), c.layout) << c.title << " " << c.width;
        EXPECT_EQ(st.layout, c.layout);
        EXPECT_EQ(job.title(), c.title);
    }
}

TEST(JobTitleTest, TheTitleOfTheSnowCaseTrimmedWithThePlanName) {
    const SheetRow& nvalue = SheetRowOf(SheetRoutine::NValueSheet);
    const SheetRow& fe = SheetRowOf(SheetRoutine::FeSheet);
    EXPECT_EQ(JobTitle(fe, 0, {}, "A棟"), "偏心率と床仕様低減シート（雪なし) A棟");
    EXPECT_EQ(JobTitle(fe, 1, {}, "A棟"), "偏心率と床仕様低減シート(積雪時) A棟");
    // A snow case that prints no title still names the job.
    EXPECT_EQ(JobTitle(fe, 2, {}, "A棟"), "偏心率と床仕様低減シート（雪なし) A棟");
    EXPECT_EQ(JobTitle(nvalue, 1, "Y3.00通軸組", "A棟"), "診断用N値計算シート (積雪時 Y3.00通軸組 ) A棟");
    EXPECT_EQ(JobTitle(SheetRowOf(SheetRoutine::GeneralItemsSheet), 0, {}, ""), "一般事項・補強方針");
}

TEST(LayoutPageTest, TheOwnPageAtTheScaleOfThePrintersPage) {
    const SheetRow& portrait = SheetRowOf(SheetRoutine::RigidityPlan1F);  // D: width
    const SheetRow& tall = SheetRowOf(SheetRoutine::RequiredStrengthArt88);  // D: height
    const SheetRow& landscape = SheetRowOf(SheetRoutine::NValueSheet);
    EXPECT_EQ(LayoutPage(portrait, 1.4L), (Point{4758, 6817}));
    EXPECT_EQ(LayoutPage(tall, 2.0L), (Point{4758, 6817}));
    EXPECT_EQ(LayoutPage(landscape, 2.0L), (Point{6817, 4758}));
    // At 1.0: 4758 / 1.4 = 3398.57, 6817 / 1.4 = 4869.29; 4758 / 2 = 2379, 6817 / 2 = 3408.5 (ties to even).
    EXPECT_EQ(LayoutPage(portrait, 1.0L), (Point{3399, 4869}));
    EXPECT_EQ(LayoutPage(tall, 1.0L), (Point{2379, 3408}));
    EXPECT_EQ(LayoutPage(landscape, 1.0L), (Point{3408, 2379}));
}

// The recording canvas's metric (full-width 13 px, ASCII 6 px at 10 pt)
// with the head "（計画名    " 4 x 13 + 4 x 6 = 76 px, the plan name
// "ＡＢＣＤ" 52 px and the tail "　邸　）" 52 px: 180 px in all.
TEST(TextOutWithPlanNameTest, OneTextWhereItFitsElseThePlanNameNarrowed) {
    const std::string head = "（計画名    ", plan = "ＡＢＣＤ", tail = "　邸　）";
    struct Piece {
        int x;
        std::string text;
        int stretch;
    };
    const struct {
        std::string plan;
        int right;
        std::vector<Piece> pieces;
    } cases[] = {
        // Ends at 280 exactly: as it is.
        {plan, 280, {{100, head + plan + tail, 100}}},
        // 26 px left for the plan name: 50 %; the tail from its end.
        {plan, 254, {{100, head, 100}, {176, plan, 50}, {202, tail, 100}}},
        // 25 px: 48 % (52 x 48 / 100 = 24.96, counted 24).
        {plan, 253, {{100, head, 100}, {176, plan, 48}, {200, tail, 100}}},
        // No room at all: the narrowest letters.
        {plan, 200, {{100, head, 100}, {176, plan, 1}, {176, tail, 100}}},
        // Without a plan name nothing narrows.
        {"", 150, {{100, head + tail, 100}}},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        SetFont(canvas, 10);
        TextOutWithPlanName(canvas, 100, 7, head, c.plan, tail, c.right);
        std::vector<Piece> drawn;
        for (const auto& call : canvas.calls()) drawn.push_back({call.points[0].x, call.text, call.font.stretch});
        ASSERT_EQ(drawn.size(), c.pieces.size()) << c.right;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].x, c.pieces[i].x) << c.right << " " << i;
            EXPECT_EQ(drawn[i].text, c.pieces[i].text) << c.right << " " << i;
            EXPECT_EQ(drawn[i].stretch, c.pieces[i].stretch) << c.right << " " << i;
        }
        EXPECT_EQ(canvas.font.stretch, 100);
    }
}

TEST(TextOutWithinTest, ALineThatWouldCrossTheEdgeEndsAtIt) {
    RecordingCanvas canvas;
    SetFont(canvas, 10);
    TextOutWithin(canvas, 0, 0, "ＡＢＣＤ", 52);  // 52 px: fits
    TextOutWithin(canvas, 0, 10, "ＡＢＣＤ", 39);  // 75 %
    ASSERT_EQ(canvas.calls().size(), 2u);
    EXPECT_EQ(canvas.calls()[0].font.stretch, 100);
    EXPECT_EQ(canvas.calls()[1].font.stretch, 75);
    EXPECT_EQ(canvas.font.stretch, 100);
}

// The name box on the recording canvas's metric (10 pt: full-width 13 px,
// ASCII 6 px; 9 pt: 12 and 6; 7 pt: 9 and 4) from x = 0: the head
// "（計画名    " 52 + 24 px, the plan name "ＡＢＣＤ" 52 px, the tail
// "　　　　　 　邸　）" 84 px of blanks and 39 px of "邸　）": 251 px in all.
TEST(TextOutNameBoxTest, BlanksThenStretchThenSizeThenTheNameIsCut) {
    const std::string head = "（計画名    ", tail = "　　　　　 　邸　）";
    struct Piece {
        int x, y;
        std::string text;
        int size, stretch;
    };
    const struct {
        std::string plan;
        int right;
        std::vector<Piece> pieces;
    } cases[] = {
        // Fits: one text, as it is.
        {"ＡＢＣＤ", 251, {{0, 7, head + "ＡＢＣＤ" + tail, 10, 100}}},
        // 13 px short: the tail's run, the wider, loses an ideographic space.
        {"ＡＢＣＤ", 238, {{0, 7, "（計画名    ＡＢＣＤ　　　　 　邸　）", 10, 100}}},
        // 71 px short: the tail's run down to " 　" (19 px), then the head's
        // (24 px, now the wider) loses a space.
        {"ＡＢＣＤ", 180, {{0, 7, "（計画名   ＡＢＣＤ 　邸　）", 10, 100}}},
        // Both runs one ASCII space: 52 + 6 + 52 + 6 + 39 = 155 px.
        {"ＡＢＣＤ", 155, {{0, 7, "（計画名 ＡＢＣＤ 邸　）", 10, 100}}},
        // A pixel less: 51 px for the name, 99 % (52 x 99 / 100 = 51.48).
        {"ＡＢＣＤ", 154, {{0, 7, "（計画名 ", 10, 100}, {58, 7, "ＡＢＣＤ", 10, 99}, {109, 7, " 邸　）", 10, 100}}},
        // 30 px: 59 % at 10 pt is too narrow; at 9 pt (48 px) 64 % gives
        // 30 px. The smaller name stands on the line's foot, a pixel lower.
        {"ＡＢＣＤ", 133, {{0, 7, "（計画名 ", 10, 100}, {58, 8, "ＡＢＣＤ", 9, 64}, {88, 7, " 邸　）", 10, 100}}},
        // 20 px: even 7 pt needs 58 %. At 7 pt and 60 % three characters
        // (16 px) fit, four (21 px) do not: two and "…", drawn at the widest
        // stretch that still fits, 77 % (27 x 77 / 100 = 20.79). The 4-byte
        // first character stays whole.
        {"𠮷ＢＣＤ", 123, {{0, 7, "（計画名 ", 10, 100}, {58, 11, "𠮷Ｂ…", 7, 77}, {78, 7, " 邸　）", 10, 100}}},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        SetFont(canvas, 10);
        TextOutNameBox(canvas, 0, 7, head, c.plan, tail, c.right);
        ASSERT_EQ(canvas.calls().size(), c.pieces.size()) << c.right;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const RecordingCanvas::Call& call = canvas.calls()[i];
            const Piece& e = c.pieces[i];
            EXPECT_EQ(call.points[0], (Point{e.x, e.y})) << c.right << " " << i;
            EXPECT_EQ(call.text, e.text) << c.right << " " << i;
            EXPECT_EQ(call.font.size, e.size) << c.right << " " << i;
            EXPECT_EQ(call.font.stretch, e.stretch) << c.right << " " << i;
        }
        EXPECT_EQ(canvas.font.size, 10);
        EXPECT_EQ(canvas.font.stretch, 100);
    }
}

// A job whose canvas measures as a 600 dpi printer roughly does: the
// recording canvas's metric taken at 600 dpi in place of 96.
class PrinterMetricCanvas : public RecordingCanvas {
public:
    int textWidth(const std::string& text) const override { return RecordingCanvas::textWidth(text) * 600 / 96; }
    int textHeight(const std::string& text) const override { return RecordingCanvas::textHeight(text) * 600 / 96; }
};
class PrinterMetricJob : public PrintJob {
public:
    PrinterMetricJob(int w, int h) : w_(w), h_(h) {}
    void setOrientation(Orientation o) override { o_ = o; }
    Orientation orientation() const override { return o_; }
    int pageWidth() const override { return o_ == Orientation::Portrait ? w_ : h_; }
    int pageHeight() const override { return o_ == Orientation::Portrait ? h_ : w_; }
    void setTitle(const std::string&) override {}
    void fitLayout(int, int) override {}
    void beginDoc() override { starts.push_back(canvas_.calls().size()); }
    void newPage() override { starts.push_back(canvas_.calls().size()); }
    void endDoc() override {}
    void abort() override {}
    bool aborted() const override { return false; }
    Canvas& canvas() override { return canvas_; }
    const PrinterMetricCanvas& recording() const { return canvas_; }
    std::vector<size_t> starts;

private:
    int w_, h_;
    Orientation o_ = Orientation::Portrait;
    PrinterMetricCanvas canvas_;
};

TEST_F(FrameFixture, TheFramesTextsNeverOverlapAndStayOnTheLaidOutPage) {
    // Every routine's first and second page, on the program's own page and
    // on a laser printer's (4658 x 6417), for plan names up to 40 letters.
    const std::string plans[] = {"", "A棟", "ＷＷＷＷＷＷＷＷＷＷＷＷ", std::string(40, 'W'),
                                 "壁表検証邸壁表検証邸壁表壁表検証邸壁表検証邸壁表"};
    for (const SheetRow& row : SheetTable()) {
        for (Point page : {Point{4758, 6817}, Point{4658, 6417}}) {
            for (const std::string& plan : plans) {
                for (int snow : {0, 1}) {
                    project.ResultSnow = {snow, snow, snow, snow};
                    ctx.form.Edit[2] = plan;
                    PrinterMetricJob job(page.x, page.y);
                    SheetState st = SheetFrame(job, ctx, row, "X12.50通軸組");
                    SheetNewPage(st);
                    const auto& calls = job.recording().calls();
                    struct Box {
                        int x1, y1, x2, y2;
                        std::string text;
                    };
                    std::vector<std::vector<Box>> pages(2);
                    PrinterMetricCanvas measure;
                    ASSERT_EQ(job.starts.size(), 2u);
                    for (size_t i = 0; i < calls.size(); ++i) {
                        measure.font = calls[i].font;
                        const Point at = calls[i].points[0];
                        pages[i >= job.starts[1]].push_back({at.x, at.y, at.x + measure.textWidth(calls[i].text),
                                                             at.y + measure.textHeight(calls[i].text), calls[i].text});
                    }
                    for (const auto& boxes : pages)
                        for (size_t i = 0; i < boxes.size(); ++i) {
                            EXPECT_LE(boxes[i].x2, st.layout.x) << row.name << " " << plan << " " << boxes[i].text;
                            for (size_t j = i + 1; j < boxes.size(); ++j) {
                                const Box &a = boxes[i], &b = boxes[j];
                                const bool overlap =
                                    std::min(a.x2, b.x2) > std::max(a.x1, b.x1) && std::min(a.y2, b.y2) > std::max(a.y1, b.y1);
                                EXPECT_FALSE(overlap) << row.name << " " << page.x << " " << plan << " '" << a.text
                                                      << "' over '" << b.text << "'";
                            }
                        }
                }
            }
        }
    }
}

// The name box of a judgement sheet and a plan sheet (portrait) and of the
// Fe sheet (landscape) on the program's own page, on the printer's metric
// (the recording canvas's taken by 600 / 96: at 10 pt a full-width letter
// 81 px, i.e. 13 units, an ASCII one 6 units; 9 pt 12 units; 8 pt 11; 7 pt 9;
// the line 81 px high at 10 pt, 56 px at 7 pt), for plan names of 4, 12, 24
// and 48 characters. The name box ends a space (37 px) before the empty box:
//  judgement  box from 2657 (the title "耐震診断補強判定書（均し床荷重法・雪なし) "
//             ends at 520 + 2100), the empty box at 4000: the box before 3963;
//  plan       box from 1540, the empty box at 3640: before 3603;
//  Fe         box from 2600, the empty box at 6000: before 5963.
// With both runs of blanks down to a space, the head "（　計画名 " is 443 px
// ("（計画名 " 362), the tail " 邸　）" 281, which leaves the name 582 px on
// the judgement sheet, 1420 on the plan sheet and 2639 on the Fe sheet: at
// most 93, 227 and 422 units before the factor 600 / 96.
TEST_F(FrameFixture, ALongPlanNameGivesWayInTheNameBoxAlone) {
    const std::string name48 = "壁表検証邸𠮷野家本店壁表検証邸𠮷野家本店壁表検証邸𠮷野家本店壁表検証邸𠮷野家本店壁表検証邸𠮷野家";
    const std::string name24 = "壁表検証邸𠮷野家本店壁表検証邸𠮷野家本店壁表検証";
    const std::string name12 = "壁表検証邸𠮷野家本店壁表";
    const std::string name4 = "壁表検証";
    struct Piece {
        int x, dy;  // dy: below the line's top
        std::string text;
        int size, stretch;
    };
    const struct {
        SheetRoutine routine;
        std::string plan;
        std::vector<Piece> box;
    } cases[] = {
        // Short enough: one text, as it always was.
        {SheetRoutine::JudgementFloorLoad, name4, {{2657, 0, "（　計画名    壁表検証　　邸　）", 10, 100}}},
        // 154 + 13 x 12 units = 1937 px from 2657: the blanks give way to
        // "（　計画名 " and " 邸　）"; then 156 units x 60 % = 93: 60 %.
        {SheetRoutine::JudgementFloorLoad, name12,
         {{2657, 0, "（　計画名 ", 10, 100}, {3100, 0, name12, 10, 60}, {3681, 0, " 邸　）", 10, 100}}},
        // 312 units: 30 % at 10 pt, 32 % at 9, 35 % at 8, 43 % at 7. At 7 pt
        // and 60 % sixteen characters and "…" are 91 units, seventeen 97:
        // cut after the 16th character (the 4-byte 𠮷), 61 % (153 x 61 / 100
        // = 93.3). 81 - 56 = 25 px lower.
        {SheetRoutine::JudgementFloorLoad, name24,
         {{2657, 0, "（　計画名 ", 10, 100}, {3100, 25, "壁表検証邸𠮷野家本店壁表検証邸𠮷…", 7, 61}, {3681, 0, " 邸　）", 10, 100}}},
        {SheetRoutine::JudgementFloorLoad, name48,
         {{2657, 0, "（　計画名 ", 10, 100}, {3100, 25, "壁表検証邸𠮷野家本店壁表検証邸𠮷…", 7, 61}, {3681, 0, " 邸　）", 10, 100}}},
        {SheetRoutine::ColumnWallPlan1F, name4, {{1540, 0, "（計画名    壁表検証　　　　　　邸　）", 10, 100}}},
        // 193 + 156 units = 2181 px of 2063: two ideographic spaces less
        // (2018 px) and it is one text again.
        {SheetRoutine::ColumnWallPlan1F, name12, {{1540, 0, "（計画名    " + name12 + "　　　　邸　）", 10, 100}}},
        // 312 units x 73 % = 227.8.
        {SheetRoutine::ColumnWallPlan1F, name24,
         {{1540, 0, "（計画名 ", 10, 100}, {1902, 0, name24, 10, 73}, {3320, 0, " 邸　）", 10, 100}}},
        // 624 units: 36 % at 10 pt ... 52 % at 7. At 7 pt and 60 % 41
        // characters and "…" are 226 units, 42 and "…" 232: 60 %, 1412 px.
        {SheetRoutine::ColumnWallPlan1F, name48,
         {{1540, 0, "（計画名 ", 10, 100},
          {1902, 25, "壁表検証邸𠮷野家本店壁表検証邸𠮷野家本店壁表検証邸𠮷野家本店壁表検証邸𠮷野家本店壁…", 7, 60},
          {3314, 0, " 邸　）", 10, 100}}},
        {SheetRoutine::FeSheet, name4, {{2600, 0, "（　計画名    壁表検証　　邸　）", 10, 100}}},
        {SheetRoutine::FeSheet, name12, {{2600, 0, "（　計画名    " + name12 + "　　邸　）", 10, 100}}},
        // 466 units = 2912 px of 3363: as it is.
        {SheetRoutine::FeSheet, name24, {{2600, 0, "（　計画名    " + name24 + "　　邸　）", 10, 100}}},
        // 624 units x 67 % = 418.1.
        {SheetRoutine::FeSheet, name48,
         {{2600, 0, "（　計画名 ", 10, 100}, {3043, 0, name48, 10, 67}, {5655, 0, " 邸　）", 10, 100}}},
    };
    const struct {
        SheetRoutine routine;
        Point title, empty;
        int headerY, boxEnd;
    } sheets[] = {
        {SheetRoutine::JudgementFloorLoad, {520, 360}, {4000, 360}, 40, 3963},
        {SheetRoutine::ColumnWallPlan1F, {364, 252}, {3640, 252}, 28, 3603},
        {SheetRoutine::FeSheet, {520, 360}, {6000, 360}, 40, 5963},
    };
    for (const auto& c : cases) {
        const SheetRow& row = SheetRowOf(c.routine);
        const auto& sheet = *std::find_if(std::begin(sheets), std::end(sheets),
                                          [&](const auto& s) { return s.routine == c.routine; });
        SCOPED_TRACE(std::string(row.name) + " " + c.plan);
        ctx.form.Edit[2] = c.plan;
        ticks = 0;
        PrinterMetricJob job(RecordingPrintJob::kA4Width, RecordingPrintJob::kA4Height);
        SheetFrame(job, ctx, row);
        const auto& calls = job.recording().calls();
        // The header line holds the whole name, in one text or narrowed in three.
        std::string header;
        size_t i = 0;
        for (; i < calls.size() && calls[i].points[0].y == sheet.headerY; ++i) header += calls[i].text;
        EXPECT_EQ(header, HeaderText(row.header, c.plan, "2024/3/05 pm 02:07:09"));
        // The title and the empty box stand where they stand for any name.
        ASSERT_EQ(calls.size(), i + 1 + c.box.size() + 1);
        EXPECT_EQ(calls[i].points[0], sheet.title);
        EXPECT_EQ(calls[i].text, TitleText(row, TitleSnowCase(row, project), ""));
        EXPECT_EQ(calls.back().points[0], sheet.empty);
        EXPECT_EQ(calls.back().text, row.emptyBox);
        PrinterMetricCanvas measure;
        for (size_t k = 0; k < c.box.size(); ++k) {
            const RecordingCanvas::Call& call = calls[i + 1 + k];
            const Piece& e = c.box[k];
            EXPECT_EQ(call.points[0], (Point{e.x, sheet.title.y + e.dy})) << k;
            EXPECT_EQ(call.text, e.text) << k;
            EXPECT_EQ(call.font.size, e.size) << k;
            EXPECT_EQ(call.font.stretch, e.stretch) << k;
            EXPECT_GE(call.font.size, kNameBoxMinSize) << k;
            EXPECT_GE(call.font.stretch, kNameBoxMinStretch) << k;
            measure.font = call.font;
            if (k + 1 == c.box.size()) {
                EXPECT_LE(call.points[0].x + measure.textWidth(call.text), sheet.boxEnd);
            }
        }
    }
}

}  // namespace
}  // namespace rk
