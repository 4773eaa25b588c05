#include "core/draw/sheet_frame.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "core/results/gravity.h"
#include "core/results/nvalue.h"

namespace rk {

namespace {

// Spaces of the frame's texts, spelt out so that their counts show.
std::string Rep(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
const char* const I = "　";  // ideographic space
const char* const A = " ";   // ASCII space

struct Band {
    int low, high;
    Real s;
};
// Open intervals; the values are the long doubles nearest to the decimals.
const Band kBands[] = {
    {2640, 2760, 0.8L},   {3300, 3500, 1.0L},   {3960, 4140, 1.2L},   {4620, 4830, 1.4L},
    {5280, 5520, 1.6L},   {5940, 6210, 1.8L},   {6600, 6900, 2.0L},   {7920, 8280, 2.4L},
    {10560, 11040, 3.2L}, {13200, 13800, 4.0L}, {15840, 16560, 4.8L}, {26400, 27600, 8.0L},
};

// Columns and rows of the general-items sheet's layout grid.
constexpr Real kItemColumn = 107.48L;

std::array<FrameRow, kSheetRoutineCount> BuildTable() {
    using O = Orientation;
    using H = HeaderVariant;
    using L = LaterPages;
    const std::string N1 = "（計画名" + Rep(A, 4);
    const std::string N2 = std::string("（") + I + "計画名" + Rep(A, 4);
    const std::string N3 = std::string("（") + A + "計画名" + Rep(A, 4);
    const std::string S1 = Rep(I, 6) + "邸" + I + "）";
    const std::string S2 = Rep(I, 6) + "）";
    const std::string S3 = Rep(I, 4) + "邸" + I + "）";
    const std::string S4 = Rep(I, 5) + A + I + "邸" + I + "）";
    const std::string S5 = Rep(I, 2) + "邸" + I + "）";
    const std::string S6 = Rep(I, 4) + Rep(A, 3) + I + "邸" + I + "）";
    const std::string S7 = std::string(I) + Rep(A, 2) + I + "邸" + I + "）";
    const std::string E1 = "（" + Rep(I, 8) + "）";
    const std::string E2 = "（" + Rep(I, 7) + "）";
    const FramePlace at180{260, 180}, at120{260, 120};

    // A sheet whose title follows the snow case: "（雪なし) " / " (積雪時)".
    auto snow = [](const std::string& head) {
        return std::array<std::string, 2>{head + "（雪なし) ", head + " (積雪時)"};
    };
    auto row = [](SheetRoutine r, const char* name, O o, bool height, bool guarded, H h, H later,
                  std::array<std::string, 2> titles, bool snowTitles, FramePlace titleAt, std::string prefix,
                  std::string suffix, Real nameX, std::string empty, Real emptyX, L pages) {
        FrameRow f{};
        f.routine = r;
        f.name = name;
        f.orientation = o;
        f.dFromHeight = height;
        f.guarded = guarded;
        f.header = h;
        f.laterHeader = later;
        f.snowTitles = snowTitles;
        f.title[0] = titles[0];
        f.title[1] = titles[1];
        f.titleAt = titleAt;
        f.namePrefix = std::move(prefix);
        f.nameSuffix = std::move(suffix);
        f.nameX = nameX;
        f.emptyBox = std::move(empty);
        f.emptyX = emptyX;
        f.later = pages;
        return f;
    };
    auto one = [](const char* t) { return std::array<std::string, 2>{t, t}; };
    using R = SheetRoutine;

    std::array<FrameRow, kSheetRoutineCount> t{
        row(R::GeneralItemsSheet, "PrintGeneralItemsSheet", O::Portrait, true, true, H::H2, H::H1,
            one("一般事項・補強方針"), false, {3 * kItemColumn, 240}, N2, S4, 9 * kItemColumn, E2, 19 * kItemColumn,
            L::NameBoxes),
        row(R::ColumnWallPlan1F, "PrintColumnWallPlan1F", O::Portrait, false, false, H::H1, H::H1,
            one("１階壁・柱 伏図"), false, at180, N1, S1, 1100, E1, 2600, L::OnePage),
        row(R::WallSpecPlan1F, "PrintWallSpecPlan1F", O::Portrait, false, false, H::H1, H::H1,
            one("１階･壁仕様 伏図"), false, at180, N1, S1, 1100, E1, 2600, L::OnePage),
        row(R::FramePlan1F, "PrintFramePlan1F", O::Portrait, false, false, H::H4, H::H4, one("１階軸組要素伏図"),
            false, at180, N1, S1, 1300, E1, 2600, L::OnePage),
        row(R::FoundationPlan, "PrintFoundationPlan", O::Portrait, false, false, H::H4, H::H4, one("基礎伏図"), false,
            at180, N1, S1, 1300, E1, 2600, L::OnePage),
        row(R::ColumnWallPlan2F, "PrintColumnWallPlan2F", O::Portrait, false, false, H::H1, H::H1,
            one("２階柱・壁 伏図"), false, at180, N1, S1, 1100, E1, 2600, L::OnePage),
        row(R::WallSpecPlan2F, "PrintWallSpecPlan2F", O::Portrait, false, false, H::H1, H::H1,
            one("２階壁仕様 伏図"), false, at180, N1, S1, 1100, E1, 2600, L::OnePage),
        row(R::FramePlan2F, "PrintFramePlan2F", O::Portrait, false, false, H::H1, H::H1, one("２階軸組要素伏図"),
            false, at180, N1, S1, 1300, E1, 2600, L::OnePage),
        row(R::WallSheet1F, "PrintWallSheet1F", O::Landscape, false, true, H::H1, H::H1,
            {std::string("1階壁耐力剛性") + I + "シート（雪なし）", std::string("1階壁耐力剛性") + I + "シート（積雪時）"},
            true, at120, N1, S1, 1000, E2, 3000, L::HeaderOnly),
        row(R::WallSheet2F, "PrintWallSheet2F", O::Landscape, false, true, H::H1, H::H1,
            {"2階壁耐力剛性シート(雪なし)", "2階壁耐力剛性シート(積雪時)"}, true, at120, N1, S1, 1000, E2, 3000,
            L::HeaderOnly),
        row(R::FloorMagnificationSheet1F, "PrintFloorMagnificationSheet1F", O::Portrait, false, true, H::H2, H::H2,
            snow("1階平均床倍率シート"), true, at180, N1, S4, 1300, E2, 2600, L::Full),
        row(R::FloorMagnificationSheet2F, "PrintFloorMagnificationSheet2F", O::Portrait, false, true, H::H2, H::H2,
            snow("2階平均床倍率シート"), true, at180, N1, S4, 1300, E2, 2600, L::Full),
        row(R::RequiredAreaSheet1F, "PrintRequiredAreaSheet1F", O::Portrait, false, true, H::H2, H::H2,
            snow("1階必要耐力面積シート"), true, at180, N1, S7, 1400, E2, 2600, L::Full),
        row(R::RequiredAreaSheet2F, "PrintRequiredAreaSheet2F", O::Portrait, false, true, H::H2, H::H2,
            snow("2階必要耐力面積シート"), true, at180, N1, S7, 1400, E2, 2600, L::Full),
        row(R::GravitySheet1F, "PrintGravitySheet1F", O::Portrait, false, true, H::H2, H::H1,
            {"1階重心算定シート（雪なし) ", "1階重心算定シート (積雪時 )"}, true, at180, N1, S4, 1400, E2, 2600, L::Full),
        row(R::GravitySheet2F, "PrintGravitySheet2F", O::Portrait, false, true, H::H2, H::H1,
            snow("2階重心算定シート"), true, at180, N1, S4, 1400, E2, 2600, L::Full),
        row(R::RigidityPlan1F, "PrintRigidityPlan1F", O::Portrait, false, false, H::H1, H::H1,
            snow("1階剛心算定伏図"), true, at180, N1, S3, 1400, E2, 2600, L::OnePage),
        row(R::RigidityPlan2F, "PrintRigidityPlan2F", O::Portrait, false, false, H::H1, H::H1,
            snow("2階剛心算定伏図"), true, at180, N1, S3, 1400, E2, 2600, L::OnePage),
        row(R::TorsionPlan1F, "PrintTorsionPlan1F", O::Portrait, false, true, H::H3, H::H3,
            snow("1階ねじり剛性伏図"), true, at180, N1, S4, 1400, E2, 2600, L::OnePage),
        row(R::TorsionPlan2F, "PrintTorsionPlan2F", O::Portrait, false, true, H::H3, H::H3,
            snow("2階ねじり剛性伏図"), true, at180, N1, S4, 1400, E2, 2600, L::OnePage),
        row(R::StiffnessEccentricitySheet, "PrintStiffnessEccentricitySheet", O::Portrait, false, true, H::H2, H::H2,
            snow(std::string("剛性率・偏心率") + I + "シート"), true, at180, N1, S4, 1400, E2, 2600, L::OnePage),
        row(R::RequiredStrengthFloorLoad, "PrintRequiredStrengthFloorLoad", O::Portrait, true, true, H::H2, H::H2,
            {"必要耐力（均し床荷重法・雪なし) ", "必要耐力（均し床荷重法・積雪時)"}, true, at180, N3, S6, 1000, E2, 2000,
            L::OnePage),
        row(R::RequiredStrengthArt88, "PrintRequiredStrengthArt88", O::Portrait, true, true, H::H2, H::H2,
            {"必要耐力（令88条法・雪なし) ", "必要耐力（令88条法・積雪時)"}, true, at180, N3, S6, 1000, E2, 2000,
            L::OnePage),
        row(R::FeSheet, "PrintFeSheet", O::Landscape, false, true, H::H2, H::H2,
            {"偏心率と床仕様低減シート（雪なし) ", "偏心率と床仕様低減シート(積雪時)"}, true, at180, N2, S5, 1300, E2, 3000,
            L::OnePage),
        row(R::JudgementFloorLoad, "PrintJudgementFloorLoad", O::Portrait, true, true, H::H2, H::H2,
            {"耐震診断補強判定書（均し床荷重法・雪なし) ", "耐震診断補強判定書（均し床荷重法・積雪時)"}, true, at180, N2,
            S5, 1300, E2, 2000, L::OnePage),
        row(R::JudgementArt88, "PrintJudgementArt88", O::Portrait, true, true, H::H2, H::H2,
            {"耐震診断補強判定書（令88条法・雪なし) ", "耐震診断補強判定書（令88条法・積雪時)"}, true, at180, N2, S5,
            1300, E2, 2000, L::OnePage),
        row(R::HardwarePlan1F, "PrintHardwarePlan1F", O::Portrait, false, false, H::H1, H::H1,
            {"1階告示金物伏図(雪なし)", "1階告示金物伏図(積雪時)"}, true, at180, N1, S2, 1100, E2, 2600, L::OnePage),
        row(R::HardwarePlan2F, "PrintHardwarePlan2F", O::Portrait, false, false, H::H1, H::H1,
            {"2階告示金物伏図(雪なし)", "2階告示金物伏図(積雪時)"}, true, at180, N1, S2, 1100, E2, 2600, L::OnePage),
        row(R::NValueSheet, "PrintNValueSheet", O::Landscape, false, true, H::H1, H::H1,
            {"診断用N値計算シート" + Rep(A, 7) + "(雪なし" + Rep(A, 3), "診断用N値計算シート" + Rep(A, 7) + "(積雪時" + Rep(A, 3)},
            true, at180, N1, S2, 1500, E2, 3000, L::HeaderOnly),
    };
    FrameRow& items = t[static_cast<size_t>(R::GeneralItemsSheet)];
    items.laterNameAt = {10 * kItemColumn, 120};
    items.laterEmptyAt = {19 * kItemColumn, 120};
    items.datePerPage = true;
    FrameRow& area2 = t[static_cast<size_t>(R::RequiredAreaSheet2F)];
    area2.laterNameSuffix = S4;
    area2.laterNameX = 1300;
    t[static_cast<size_t>(R::GravitySheet2F)].laterSnowTitle = "2階重心算定シート (積雪時 )";
    return t;
}

void DrawHeader(SheetState& st, HeaderVariant v) {
    Canvas& c = st.canvas();
    c.font.name = "MS Ｐ明朝";
    c.font.size = 9;
    TextOutWithPlanName(c, st.units.T(190), st.units.T(20), HeaderLiteral(v), st.ctx.planName(),
                        HeaderTail(v, st.date), st.layout.x);
}

// The title; the device x where it ends, or -1 when there is none.
int DrawTitle(SheetState& st, bool later) {
    std::string title = TitleText(st.row, st.ctx.project.SnowCase, st.entry, later);
    if (title.empty()) return -1;
    Canvas& c = st.canvas();
    c.font.name = "MS Pゴシック";
    c.font.size = 12;
    const int x = st.units.T(st.row.titleAt.x);
    c.textOut(x, st.units.T(st.row.titleAt.y), title);
    return x + c.textWidth(title);
}

// The name box and the empty box, on the title's line. The name box keeps a
// space's width from the title's end and from the empty box, the empty box
// stays inside the laid-out page; the plan name gives way where the name box
// would not fit between them.
void DrawNameBoxes(SheetState& st, bool later, int titleRight) {
    const FrameRow& r = st.row;
    FramePlace name{r.nameX, r.titleAt.y}, empty{r.emptyX, r.titleAt.y};
    if (later && r.later == LaterPages::NameBoxes) {
        name = r.laterNameAt;
        empty = r.laterEmptyAt;
    } else if (later && r.laterNameX != 0) {
        name.x = r.laterNameX;
    }
    Canvas& c = st.canvas();
    c.font.name = "MS Pゴシック";
    c.font.size = 10;
    const int gap = c.textWidth(" ");
    const int emptyX = std::min(st.units.T(empty.x), st.layout.x - c.textWidth(r.emptyBox));
    int nameX = st.units.T(name.x);
    if (titleRight >= 0 && name.y == r.titleAt.y) nameX = std::max(nameX, titleRight + gap);
    const std::string& suffix = later && !r.laterNameSuffix.empty() ? r.laterNameSuffix : r.nameSuffix;
    TextOutWithPlanName(c, nameX, st.units.T(name.y), r.namePrefix, st.ctx.planName(), suffix, emptyX - gap);
    c.textOut(emptyX, st.units.T(empty.y), r.emptyBox);
}

// The widest stretch (percent, 1 to 100) at which the text is at most
// `room` pixels wide; 1 where none is.
int StretchWithin(Canvas& c, const std::string& text, int room) {
    const int saved = c.font.stretch;
    c.font.stretch = 100;
    const int full = c.textWidth(text);
    int k = full > 0 ? static_cast<int>(100LL * std::max(room, 0) / full) : 100;
    k = std::clamp(k, 1, 100);
    for (c.font.stretch = k; k > 1 && c.textWidth(text) > room; c.font.stretch = --k) {
    }
    c.font.stretch = saved;
    return k;
}

}  // namespace

SheetContext::SheetContext(const Project& p, GeneralItemsForm f, SheetClock c)
    : project(p), form(std::move(f)), clock(std::move(c)) {
    FillGravityTable(p, Storey1F, GravityTables[Storey1F]);
    FillGravityTable(p, Storey2F, GravityTables[Storey2F]);
    FillNValueGrid(p, NValueTable);
}

Real PageScale(int d) {
    for (const Band& b : kBands)
        if (d > b.low && d < b.high) return b.s;
    return static_cast<Real>(d) / 3360.0L;
}

LocalTime NowLocal() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string DateText(const LocalTime& t) {
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + two(t.day) + " " +
           (t.hour < 12 ? "am" : "pm") + " " + two(hour12) + ":" + two(t.minute) + ":" + two(t.second);
}

const char* HeaderLiteral(HeaderVariant v) {
    switch (v) {
        case HeaderVariant::H1: return "ロクサム　　　計画名：";
        case HeaderVariant::H2: return "ロクサム　　計画名：";
        case HeaderVariant::H3: return "ロクサム     計画名：";
        case HeaderVariant::H4: return "ロクサム　　　物件名：";
    }
    return "";
}

std::string HeaderTail(HeaderVariant v, const std::string& date) {
    std::string s = " 　 ";
    if (v == HeaderVariant::H4) s += "邸　　";
    return s + date;
}

std::string HeaderText(HeaderVariant v, const std::string& plan, const std::string& date) {
    return HeaderLiteral(v) + plan + HeaderTail(v, date);
}

void TextOutWithin(Canvas& c, int x, int y, const std::string& text, int right) {
    if (x + c.textWidth(text) <= right) {
        c.textOut(x, y, text);
        return;
    }
    const int saved = c.font.stretch;
    c.font.stretch = StretchWithin(c, text, right - x);
    c.textOut(x, y, text);
    c.font.stretch = saved;
}

void TextOutWithPlanName(Canvas& c, int x, int y, const std::string& head, const std::string& plan,
                         const std::string& tail, int right) {
    const std::string whole = head + plan + tail;
    if (plan.empty() || x + c.textWidth(whole) <= right) {
        c.textOut(x, y, whole);
        return;
    }
    const int headWidth = c.textWidth(head);
    const int stretch = StretchWithin(c, plan, right - x - headWidth - c.textWidth(tail));
    c.textOut(x, y, head);
    const int saved = c.font.stretch;
    c.font.stretch = stretch;
    const int planWidth = c.textWidth(plan);
    c.textOut(x + headWidth, y, plan);
    c.font.stretch = saved;
    c.textOut(x + headWidth + planWidth, y, tail);
}

std::string TitleText(const FrameRow& row, int32_t snowCase, const std::string& entry, bool later) {
    std::string title;
    if (!row.snowTitles) title = row.title[0];
    else if (snowCase == 0) title = row.title[0];
    else if (snowCase == 1) title = later && !row.laterSnowTitle.empty() ? row.laterSnowTitle : row.title[1];
    if (title.empty()) return title;
    if (row.routine == SheetRoutine::NValueSheet) title += entry + "  )";
    return title;
}

std::string NameBoxText(const FrameRow& row, const std::string& plan, bool later) {
    const std::string& suffix = later && !row.laterNameSuffix.empty() ? row.laterNameSuffix : row.nameSuffix;
    return row.namePrefix + plan + suffix;
}

std::string JobTitle(const FrameRow& row, int32_t snowCase, const std::string& entry, const std::string& plan) {
    std::string title = TitleText(row, snowCase, entry);
    if (title.empty()) title = TitleText(row, 0, entry);
    std::string out;
    for (char ch : title) {
        if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += ch;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!plan.empty()) out += " " + plan;
    return out;
}

Point LayoutPage(const FrameRow& row, Real s) {
    const bool landscape = row.orientation == Orientation::Landscape;
    const Real w = landscape ? RecordingPrintJob::kA4Height : RecordingPrintJob::kA4Width;
    const Real h = landscape ? RecordingPrintJob::kA4Width : RecordingPrintJob::kA4Height;
    const Real own = PageScale(static_cast<int>(row.dFromHeight ? h : w));
    return {RoundToInt(w * s / own), RoundToInt(h * s / own)};
}

const std::array<FrameRow, kSheetRoutineCount>& FrameTable() {
    static const std::array<FrameRow, kSheetRoutineCount> table = BuildTable();
    return table;
}

const FrameRow& FrameRowOf(SheetRoutine r) { return FrameTable().at(static_cast<size_t>(r)); }

SheetState SheetFrame(PrintJob& job, const SheetContext& ctx, const FrameRow& row, std::string entry) {
    job.setOrientation(row.orientation);
    const int d = row.dFromHeight ? job.pageHeight() : job.pageWidth();
    SheetState st{job, ctx, row, std::move(entry), PageUnits{PageScale(d)}, {}, {}};
    st.layout = LayoutPage(row, st.units.s);
    job.fitLayout(st.layout.x, st.layout.y);
    job.setTitle(JobTitle(row, ctx.project.SnowCase, st.entry, ctx.planName()));
    if (!row.guarded || !job.aborted()) job.beginDoc();
    st.date = DateText(ctx.clock());
    Canvas& c = job.canvas();
    c.pen = Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy};
    c.brush.style = BrushStyle::Clear;
    DrawHeader(st, row.header);
    DrawNameBoxes(st, false, DrawTitle(st, false));
    return st;
}

void SheetNewPage(SheetState& st) {
    if (!st.job.aborted()) st.job.newPage();
    if (st.row.datePerPage) st.date = DateText(st.ctx.clock());
    DrawHeader(st, st.row.laterHeader);
    const int titleRight = st.row.later == LaterPages::Full ? DrawTitle(st, true) : -1;
    if (st.row.later == LaterPages::Full || st.row.later == LaterPages::NameBoxes) DrawNameBoxes(st, true, titleRight);
}

void SheetEndJob(SheetState& st) {
    if (!st.job.aborted()) st.job.endDoc();
}

SheetRoutineFn SheetRoutineOf(SheetRoutine r) {
    static const SheetRoutineFn fns[kSheetRoutineCount - 1] = {
        PrintGeneralItemsSheet,         PrintColumnWallPlan1F,          PrintWallSpecPlan1F,
        PrintFramePlan1F,               PrintFoundationPlan,            PrintColumnWallPlan2F,
        PrintWallSpecPlan2F,            PrintFramePlan2F,               PrintWallSheet1F,
        PrintWallSheet2F,               PrintFloorMagnificationSheet1F, PrintFloorMagnificationSheet2F,
        PrintRequiredAreaSheet1F,       PrintRequiredAreaSheet2F,       PrintGravitySheet1F,
        PrintGravitySheet2F,            PrintRigidityPlan1F,            PrintRigidityPlan2F,
        PrintTorsionPlan1F,             PrintTorsionPlan2F,             PrintStiffnessEccentricitySheet,
        PrintRequiredStrengthFloorLoad, PrintRequiredStrengthArt88,     PrintFeSheet,
        PrintJudgementFloorLoad,        PrintJudgementArt88,            PrintHardwarePlan1F,
        PrintHardwarePlan2F,
    };
    if (r == SheetRoutine::NValueSheet) throw std::invalid_argument("the N-value sheet takes its entry");
    return fns[static_cast<size_t>(r)];
}

}  // namespace rk
