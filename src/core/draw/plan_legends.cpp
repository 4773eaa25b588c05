/*
 * Draws the sample figures and instruction texts of a plan tool's legend. DrawToolLegend accepts
 * only tool numbers 1..10 and 51..59, installs the legend font and a clear brush, writes the
 * title, and dispatches to one routine per tool. Routines place their entries either on EntryY
 * rows 48 px apart or at fixed coordinates. Most clear the brush before writing so the texts are
 * transparent. RectEntry, the gravity, live-load and gable legends instead write their texts over
 * a silver brush. Several tool numbers share one routine.
 */
#include "core/draw/plan_legends.h"

#include <string>
#include <vector>

namespace rk {

namespace {

// Entry e has its reference line at 32 + 48 e.
constexpr int EntryY(int e) { return 32 + 48 * e; }
// The middle of a line sample from x 6 to x 24.
constexpr int kSampleMid = (24 - 6) / 2 + 6;

// Only the brush style changes; the brush colour keeps its last value.
void ClearBrush(Canvas& c) { c.brush.style = BrushStyle::Clear; }

// Text lines at x, from y down, `step` px apart.
void Lines(Canvas& c, int x, int y, int step, const std::vector<std::string>& lines) {
    // Each string takes its own line in vector order; an empty vector writes nothing.
    for (const std::string& s : lines) {
        c.textOut(x, y, s);
        y += step;
    }
}

// Point and line tools: the entry's texts at x 32, from y - 6, 16 px apart.
void EntryTexts(Canvas& c, int y, const std::vector<std::string>& lines) { Lines(c, 32, y - 6, 16, lines); }

// With y 32 and the sample middle at 15, the square runs from (11, 28) to (19, 37).
void ColumnLegend(Canvas& c) {
    const int y = EntryY(0);
    SetPen(c, clFuchsia, 2);
    ClearBrush(c);
    c.rectangle(kSampleMid - 4, y - 4, kSampleMid + 4, y + 5);
    EntryTexts(c, y, {"柱(添字は接合仕様)", "左クリックで入力", "右クリックで削除"});
}

// Entries 0 and 1 sit at y 32 and 80. Each band is 18 px long and 4 px tall, given bottom edge
// first (y + 2, then y - 2).
void WallLegend(Canvas& c) {
    struct Entry {
        Color color;
        const char* name;
    };
    const Entry entries[] = {{clTeal, "外周壁"}, {clPurple, "間仕切壁"}};
    for (int e = 0; e < 2; ++e) {
        const int y = EntryY(e);
        SetPen(c, entries[e].color, 1);
        SetBrush(c, entries[e].color);
        c.rectangle(6, y + 2, 24, y - 2);
        ClearBrush(c);
        EntryTexts(c, y, {entries[e].name, "左ドラッグで入力", "右クリックで削除"});
    }
}

void OpeningLegend(Canvas& c) {
    struct Entry {
        Color color;
        int ticks;  // 1: window, 2: sweep-out, 0: full opening
        const char* name;
    };
    const Entry entries[] = {
        {clTeal, 1, "外周壁窓型開口"},     {clTeal, 2, "外周壁掃出開口"},      {clTeal, 0, "外周壁全開口"},
        {clPurple, 1, "間仕切壁窓型開口"}, {clPurple, 2, "間仕切壁掃出開口 "}, {clPurple, 0, "間仕切壁全開口"},
    };
    // Cleared once before the loop; the samples are lines only, so the brush stays clear for every
    // entry's text.
    ClearBrush(c);
    for (int e = 0; e < 6; ++e) {
        const int y = EntryY(e);
        SetPen(c, entries[e].color, 2);
        c.line(6, y, 24, y);
        // A window has one tick at x 15. A sweep-out opening has two ticks, at 13 and 17. A full
        // opening has none.
        if (entries[e].ticks == 1) c.line(kSampleMid, y + 3, kSampleMid, y - 3);
        if (entries[e].ticks == 2) {
            c.line(kSampleMid - 2, y + 3, kSampleMid - 2, y - 3);
            c.line(kSampleMid + 2, y + 3, kSampleMid + 2, y - 3);
        }
        EntryTexts(c, y, {entries[e].name, "左ドラッグで入力", "右クリックで削除"});
    }
}

// No samples: fixed rows 16 px apart, with an empty row at 80 that separates the two sections.
// DrawToolLegend writes no title for this tool.
void RoomNameLegend(Canvas& c) {
    c.textOut(6, 16, "[室名入力]");
    c.textOut(6, 32, "左Clickで入力位置指定");
    c.textOut(6, 48, "室名Boxから室名選択");
    c.textOut(6, 64, "室名頭上右Clickで削除");
    c.textOut(6, 96, "[画面清掃]");
    c.textOut(6, 112, "グリッド上を右Click");
}

// Rectangle tools: the sample rectangle (6, y) - (24, y + 32), pen width 3,
// filled silver; the texts at x 32 from y, 16 px apart, on the silver brush.
void RectEntry(Canvas& c, int e, Color pen, const std::vector<std::string>& lines) {
    // Unlike EntryTexts, the texts start at y itself rather than y - 6, and they are written over
    // the silver brush left set here.
    const int y = EntryY(e);
    SetPen(c, pen, 3);
    SetBrush(c, clSilver);
    c.rectangle(6, y, 24, y + 32);
    Lines(c, 32, y, 16, lines);
}

void ReqAreaLegend(Canvas& c) { RectEntry(c, 0, clOlive, {"必要耐力面積矩形 - ", "2階床・下屋部など"}); }

// The second entry, at y 80, repeats the rectangle at width 3 and then crosses it with two
// diagonals at width 2.
void GravityLegend(Canvas& c) {
    RectEntry(c, 0, clBlue, {"重心矩形 - ", "2階床・軽い", "屋根など"});
    const int y = EntryY(1);
    SetPen(c, clBlue, 3);
    SetBrush(c, clSilver);
    c.rectangle(6, y, 24, y + 32);
    c.pen.width = 2;
    c.line(6, y, 24, y + 32);
    c.line(6, y + 32, 24, y);
    Lines(c, 32, y, 16, {"重心矩形 - 小屋", "裏収納", "(屋根矩形等に", " 重複入力)"});
}

// Both floor-specification tools draw the same samples; they differ only in where the first
// entry's text is wrapped.
void FloorSpecLegend(Canvas& c, bool floorTool) {
    if (floorTool)
        RectEntry(c, 0, clGreen, {"床仕様矩形 - ", "2階床下地＋火打"});
    else
        RectEntry(c, 0, clGreen, {"床仕様矩形 - ", "2階床下地", "＋火打"});
    RectEntry(c, 1, clNavy, {"屋根矩形 - ", "屋根・下屋野地", "＋火打"});
}

// 外周壁 and 間仕切壁 of the finish sheets.
void FinishLegend(Canvas& c, Color pen, const char* line1, const char* line2) {
    // The finish sample is a fixed white band from y 29 to 35, not an EntryY row; its seven text
    // lines start at (14, 42).
    SetPen(c, pen, 2);
    SetBrush(c, clWhite);
    c.rectangle(6, 29, 24, 35);
    ClearBrush(c);
    Lines(c, 14, 42, 16,
          {line1, line2, "選択、左ドラッグで入力、", "右クリックで削除。", "同一仕様の壁・開口は、",
           "一つの壁と見なして入力", "できます。"});
}

// A triangle filled yellow and outlined black, width 1.
void BraceTriangle(Canvas& c, Point a, Point b, Point d) {
    SetPen(c, clBlack, 1);
    SetBrush(c, clYellow);
    c.polygon({a, b, d});
}

// Three entries at y 32, 128 and 224, 96 px apart. A single brace of unknown direction has one
// triangle above the line, with its apex on the line. A surveyed one has a right-angled triangle
// crossing the line. A cross brace has one triangle above and one below.
void BraceLegend(Canvas& c) {
    constexpr int mid = (6 + 24) / 2;
    // The three closing text lines shared by all brace entries.
    const char* const tail[] = {"添字は仕様記号。左ド", "ラッグで入力、右ク", "リックで削除"};
    auto sample = [&](int y) {
        SetPen(c, clGreen, 3);
        c.line(6, y, 24, y);
    };
    auto texts = [&](int y, const char* first) {
        // The triangles leave a yellow brush, so the brush is cleared before each entry's text.
        ClearBrush(c);
        Lines(c, 14, y + 10, 16, {first, tail[0], tail[1], tail[2]});
    };
    sample(32);
    BraceTriangle(c, {mid, 32}, {12, 26}, {18, 26});
    texts(32, "片筋カイ(方向未調査）");
    sample(128);
    BraceTriangle(c, {18, 122}, {12, 134}, {18, 134});
    texts(128, "片筋カイ(方向調査済）");
    sample(224);
    BraceTriangle(c, {mid, 224}, {12, 218}, {18, 218});
    BraceTriangle(c, {mid, 224}, {12, 230}, {18, 230});
    texts(224, "たすき筋カイ");
}

void MudWallLegend(Canvas& c) {
    SetPen(c, clMaroon, 1);
    SetBrush(c, clMaroon);
    c.rectangle(6, 31, 24, 35);
    ClearBrush(c);
    Lines(c, 14, 42, 16, {"塗り壁(添字は仕様記号)", "左ドラッグで入力", "右クリックで削除"});
}

void FoundationLegend(Canvas& c) {
    SetPen(c, clBlack, 1);
    SetBrush(c, clGray);
    c.rectangle(6, 31, 24, 35);
    ClearBrush(c);
    Lines(c, 14, 42, 16,
          {"基礎(添え字は仕様記号)", "左ドラッグで入力、", "右クリックで削除。", "同一仕様の基礎は、壁・",
           "開口と無関係に一つの連", "続基礎として入力します"});
}

// The brush is not set here; it is still the clear one that DrawToolLegend set.
void FootingStoneLegend(Canvas& c) {
    SetPen(c, clNavy, 3);
    c.line(6, 32, 14, 32);
    c.line(10, 28, 10, 36);
    c.textOut(32, 26, "束石 左クリックで入力、");
    c.textOut(32, 42, "右クリックで削除");
}

// Both storeys' live-load tools draw this one legend, "１階用" included.
void LiveLoadLegend(Canvas& c) {
    SetPen(c, clMaroon, 3);
    SetBrush(c, clSilver);
    c.rectangle(6, 32, 24, 64);
    Lines(c, 32, 32, 16,
          {"１階用積載矩形", "(積載なし", "バルコニー用", "居住室、宿泊室", "小屋裏床下収納", "事務室など）"});
}

void GableLegend(Canvas& c) {
    // Apex x 18 is the middle of the sample span 6..30.
    constexpr int apex = (6 + 30) / 2;
    struct Entry {
        Color pen, fill;
        std::vector<Point> vertices;
        std::vector<std::string> lines;  // at x 38, 12 px apart
        int textY;
    };
    // Isosceles gables have their apex at (18, y - 8). Half gables rise at x 6, the left end of
    // their base, which is the sample's first vertex.
    const Entry entries[] = {
        {clPurple, clBtnFace, {{6, 40}, {30, 40}, {apex, 32}}, {"外壁2等辺妻壁"}, 32},
        {clPurple, clBtnFace, {{6, 64}, {30, 64}, {6, 56}}, {"外壁半妻壁", "(第1点が先端部)"}, 56},
        {clGray, clWhite, {{6, 102}, {30, 102}, {apex, 94}}, {"内壁2等辺妻壁"}, 94},
        {clGray, clWhite, {{6, 126}, {30, 126}, {6, 118}}, {"内壁半妻壁", "(第1点が先端部)"}, 118},
    };
    for (const Entry& e : entries) {
        SetPen(c, e.pen, 3);
        SetBrush(c, e.fill);
        c.polygon(e.vertices);
        // The texts are written over a silver brush once the polygon is filled.
        SetBrush(c, clSilver);
        Lines(c, 38, e.textY, 12, e.lines);
    }
}

}  // namespace

// Returns a complete font value; DrawToolLegend assigns the whole of it, so no earlier font
// setting survives.
Font LegendFont() {
    Font f;
    f.name = "MS Pゴシック";
    f.size = 10;
    f.style = 0;
    f.color = clBlack;
    return f;
}

void DrawToolLegend(Canvas& c, int tool) {
    // Any other number returns before the font or brush is touched.
    if (!(tool >= 1 && tool <= 10) && !(tool >= 51 && tool <= 59)) return;
    c.font = LegendFont();
    c.brush.style = BrushStyle::Clear;
    if (tool != 4) c.textOut(6, 9, "凡例");
    switch (tool) {
        case 1: return ColumnLegend(c);
        case 2: return WallLegend(c);
        case 3: return OpeningLegend(c);
        case 4: return RoomNameLegend(c);
        case 5: return FinishLegend(c, clTeal, "外周壁仕様（添字は仕", "様記号)外壁面の仕様を");
        case 6: return FinishLegend(c, clPurple, "間仕切壁仕様（添字は仕", "様記号)内壁面の仕様を");
        case 7: return BraceLegend(c);
        case 8: return MudWallLegend(c);
        case 9: return FoundationLegend(c);
        case 10: return FootingStoneLegend(c);
        // Tools 51 and 55 share the required-area legend, 56 and 57 share the live-load legend,
        // and 58 and 59 share the gable legend.
        case 51:
        case 55: return ReqAreaLegend(c);
        case 52: return GravityLegend(c);
        case 53: return FloorSpecLegend(c, true);
        case 54: return FloorSpecLegend(c, false);
        case 56:
        case 57: return LiveLoadLegend(c);
        case 58:
        case 59: return GableLegend(c);
        default: return;
    }
}

}  // namespace rk
