#include "core/draw/sheet_frame.h"

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "core/results/gravity.h"
#include "core/results/nvalue.h"

namespace rk {

namespace {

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

void DrawHeader(SheetState& st, HeaderVariant v) {
    Canvas& c = st.canvas();
    c.font.name = "MS Ｐ明朝";
    c.font.size = 9;
    TextOutWithPlanName(c, st.units.T(190), st.units.T(20), HeaderLiteral(v), st.ctx.planName(),
                        HeaderTail(v, st.date), st.layout.x);
}

// The title; the device x where it ends, or -1 when there is none.
int DrawTitle(SheetState& st, bool later) {
    std::string title = TitleText(st.row, TitleSnowCase(st.row, st.ctx.project), st.entry, later);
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
    const SheetRow& r = st.row;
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
    TextOutNameBox(c, nameX, st.units.T(name.y), r.namePrefix, st.ctx.planName(), suffix, emptyX - gap);
    c.textOut(emptyX, st.units.T(empty.y), r.emptyBox);
}

// A stretch (percent, 1 to 100) at which the text is at most `room` pixels
// wide: the one its full width gives, narrowed until the text is; 1 where
// none is.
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

// The widest stretch at which the text is at most `room` pixels wide:
// StretchWithin's, then wider while the next step still is, as its estimate
// from the full width can fall a step or two short.
int WidestStretch(Canvas& c, const std::string& text, int room) {
    int k = StretchWithin(c, text, room);
    const int saved = c.font.stretch;
    while (k < 100) {
        c.font.stretch = k + 1;
        if (c.textWidth(text) > room) break;
        ++k;
    }
    c.font.stretch = saved;
    return k;
}

const char kIdeographicSpace[] = "\u3000";
const char kEllipsis[] = "\u2026";

// Where the run of blanks (ASCII and ideographic spaces) that ends s begins.
size_t TrailingBlanksFrom(const std::string& s) {
    size_t e = s.size();
    for (;;) {
        if (e >= 1 && s[e - 1] == ' ') e -= 1;
        else if (e >= 3 && s.compare(e - 3, 3, kIdeographicSpace) == 0) e -= 3;
        else return e;
    }
}

// Where the run of blanks that begins s ends.
size_t LeadingBlanksTo(const std::string& s) {
    size_t b = 0;
    for (;;) {
        if (b < s.size() && s[b] == ' ') b += 1;
        else if (s.compare(b, 3, kIdeographicSpace) == 0) b += 3;
        else return b;
    }
}

// A run of blanks shortens while it is more than one ASCII space.
bool CanShorten(const std::string& run) { return !run.empty() && run != " "; }

// One step shorter: a blank less at its end (atEnd) or its start, or the
// one ideographic space left made an ASCII space.
void ShortenBlanks(std::string& run, bool atEnd) {
    if (run == kIdeographicSpace) run = " ";
    else if (atEnd) run.erase(run.size() - (run.back() == ' ' ? 1 : 3));
    else run.erase(0, run.front() == ' ' ? 1 : 3);
}

// The byte offsets at which the characters (code points) of a UTF-8 text
// end, in order; the last is the text's size.
std::vector<size_t> CharacterEnds(const std::string& s) {
    std::vector<size_t> ends;
    for (size_t i = 1; i <= s.size(); ++i)
        if (i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ends.push_back(i);
    return ends;
}

// The plan name cut after its last whole character that, followed by "…",
// is at most `room` pixels wide in the canvas's font; "…" alone where not
// even the first character is.
std::string CutWithEllipsis(Canvas& c, const std::string& plan, int room) {
    const std::vector<size_t> ends = CharacterEnds(plan);
    // The widths grow with the characters kept: the most that fit by halves.
    size_t lo = 0, hi = ends.size();  // lo characters fit; more than hi do not
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (c.textWidth(plan.substr(0, ends[mid - 1]) + kEllipsis) <= room) lo = mid;
        else hi = mid - 1;
    }
    return (lo == 0 ? std::string() : plan.substr(0, ends[lo - 1])) + kEllipsis;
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

void TextOutNameBox(Canvas& c, int x, int y, const std::string& head, const std::string& plan,
                    const std::string& tail, int right) {
    // 1. The blanks beside the plan name shorten, the wider run first.
    const std::string lead = head.substr(0, TrailingBlanksFrom(head));
    std::string before = head.substr(lead.size());
    std::string after = tail.substr(0, LeadingBlanksTo(tail));
    const std::string rest = tail.substr(after.size());
    const auto fits = [&] { return x + c.textWidth(lead + before + plan + after + rest) <= right; };
    while (!fits() && (CanShorten(before) || CanShorten(after))) {
        const bool tailSide = CanShorten(after) && (!CanShorten(before) || c.textWidth(after) >= c.textWidth(before));
        ShortenBlanks(tailSide ? after : before, !tailSide);
    }
    if (plan.empty() || fits()) {
        c.textOut(x, y, lead + before + plan + after + rest);
        return;
    }
    const std::string h = lead + before, t = after + rest;
    const Font saved = c.font;
    const int headWidth = c.textWidth(h);
    const int room = right - x - headWidth - c.textWidth(t);
    const int lineHeight = c.textHeight(h);
    // 2. The plan name narrows; 3. its size steps down.
    std::string name = plan;
    int stretch = WidestStretch(c, name, room);
    while (stretch < kNameBoxMinStretch && c.font.size > kNameBoxMinSize) {
        --c.font.size;
        stretch = WidestStretch(c, name, room);
    }
    // 4. It is cut.
    if (stretch < kNameBoxMinStretch) {
        c.font.stretch = kNameBoxMinStretch;
        name = CutWithEllipsis(c, plan, room);
        stretch = WidestStretch(c, name, room);
    }
    const int size = c.font.size;
    c.font = saved;
    c.textOut(x, y, h);
    c.font.size = size;
    c.font.stretch = stretch;
    const int nameWidth = c.textWidth(name);
    c.textOut(x + headWidth, y + lineHeight - c.textHeight(name), name);
    c.font = saved;
    c.textOut(x + headWidth + nameWidth, y, t);
}

int32_t TitleSnowCase(const SheetRow& row, const Project& p) {
    switch (row.titleSnow) {
        case TitleSnow::None: return 0;
        case TitleSnow::Scores: return p.ResultSnow.scores;
        case TitleSnow::Details: return p.ResultSnow.details;
        case TitleSnow::NValues: return p.ResultSnow.nvalues;
    }
    return 0;
}

std::string TitleText(const SheetRow& row, int32_t snowCase, const std::string& entry, bool later) {
    std::string title;
    if (row.titleSnow == TitleSnow::None) title = row.title[0];
    else if (snowCase == 0) title = row.title[0];
    else if (snowCase == 1) title = later && !row.laterSnowTitle.empty() ? row.laterSnowTitle : row.title[1];
    if (title.empty()) return title;
    if (row.entryInTitle) title += entry + "  )";
    return title;
}

std::string NameBoxText(const SheetRow& row, const std::string& plan, bool later) {
    const std::string& suffix = later && !row.laterNameSuffix.empty() ? row.laterNameSuffix : row.nameSuffix;
    return row.namePrefix + plan + suffix;
}

std::string JobTitle(const SheetRow& row, int32_t snowCase, const std::string& entry, const std::string& plan) {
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

Point LayoutPage(const SheetRow& row, Real s) {
    const bool landscape = row.orientation == Orientation::Landscape;
    const Real w = landscape ? RecordingPrintJob::kA4Height : RecordingPrintJob::kA4Width;
    const Real h = landscape ? RecordingPrintJob::kA4Width : RecordingPrintJob::kA4Height;
    const Real own = PageScale(static_cast<int>(row.dFromHeight ? h : w));
    return {RoundToInt(w * s / own), RoundToInt(h * s / own)};
}

SheetState SheetFrame(PrintJob& job, const SheetContext& ctx, const SheetRow& row, std::string entry) {
    job.setOrientation(row.orientation);
    const int d = row.dFromHeight ? job.pageHeight() : job.pageWidth();
    SheetState st{job, ctx, row, std::move(entry), PageUnits{PageScale(d)}, {}, {}};
    st.layout = LayoutPage(row, st.units.s);
    job.fitLayout(st.layout.x, st.layout.y);
    job.setTitle(JobTitle(row, TitleSnowCase(row, ctx.project), st.entry, ctx.planName()));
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

void PrintSheet(PrintJob& job, const SheetContext& ctx, SheetRoutine r, const std::string& entry) {
    const SheetRow& row = SheetRowOf(r);
    SheetState st = SheetFrame(job, ctx, row, entry);
    row.draw(st);
    SheetEndJob(st);
}

}  // namespace rk
