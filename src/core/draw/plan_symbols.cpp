#include "core/draw/plan_symbols.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/edit/raster.h"

namespace rk {

namespace {

// A record's coordinates at the zoom, with its midpoint along the line.
struct Zoomed {
    int x1, y1, x2, y2;
    int mx, my;
    bool at200;
    int y() const { return y1; }  // the line of an X record
    int x() const { return x1; }  // the line of a Y record
};

bool ZoomDraws(int zoom) { return zoom == 100 || zoom == 200; }

// The ends are kept device positions (see DevicePos), so the midpoint, the
// span and the offsets added to them cannot overflow.
Zoomed ZoomedRecord(int zoom, const TPlanSegment& r) {
    const Point a = ScreenPoint(zoom, r.X1, r.Y1), b = ScreenPoint(zoom, r.X2, r.Y2);
    Zoomed z{a.x, a.y, b.x, b.y, 0, 0, zoom == 200};
    z.mx = static_cast<int>(std::nearbyint(z.x1 + (static_cast<double>(z.x2) - z.x1) / 2.0));
    z.my = static_cast<int>(std::nearbyint(z.y2 + (static_cast<double>(z.y1) - z.y2) / 2.0));
    return z;
}

// A label: black "MS Pゴシック" of the size on a clBtnFace box. An empty text
// puts nothing on the canvas, but the font and brush are set all the same.
void Label(Canvas& c, int size, Point at, const std::string& text) {
    SetFont(c, size);
    SetBrush(c, clBtnFace);
    if (!text.empty()) c.textOut(at.x, at.y, text);
}

// A bar along the line: `along1` and `along2` px short of the first and the
// second end, `across1` and `across2` px to either side:
//   X: Rectangle(x1 + along1, y + across1, x2 - along2, y - across2)
//   Y: Rectangle(x + across1, y1 - along1, x - across2, y2 + along2)
struct Bar {
    int along1, along2, across1, across2;
};

void DrawBar(Canvas& c, Dir d, const Zoomed& z, Bar b) {
    if (d == DirX)
        c.rectangle(z.x1 + b.along1, z.y() + b.across1, z.x2 - b.along2, z.y() - b.across2);
    else
        c.rectangle(z.x() + b.across1, z.y1 - b.along1, z.x() - b.across2, z.y2 + b.along2);
}

// The line of the record, e px short of each end.
void DrawInsetLine(Canvas& c, Dir d, const Zoomed& z, int e) {
    if (d == DirX) {
        c.moveTo(z.x1 + e, z.y());
        c.lineTo(z.x2 - e, z.y());
    } else {
        c.moveTo(z.x(), z.y1 - e);
        c.lineTo(z.x(), z.y2 + e);
    }
}

// A label point as an offset from the midpoint on the line: (mx + dx, y + dy)
// for X, (x + dx, my + dy) for Y.
Point LabelPoint(Dir d, const Zoomed& z, Point offset) {
    return d == DirX ? Point{z.mx + offset.x, z.y() + offset.y} : Point{z.x() + offset.x, z.my + offset.y};
}

// What a bar symbol changes between its direction and zoom.
struct BarLayout {
    Bar bar;
    Point label;
    int penWidth;
    int fontSize;
};
using BarLayouts = std::array<std::array<BarLayout, 2>, 2>;  // [direction][0: 100 %, 1: 200 %]

const BarLayout& LayoutOf(const BarLayouts& t, Dir d, const Zoomed& z) {
    return t[static_cast<size_t>(d)][z.at200 ? 1 : 0];
}

// The 200 % insets are not symmetric (+6 at the first end, -5 at the other)
// and the mud walls' sizes and widths differ by direction: the symbols are
// drawn so.
constexpr BarLayouts kWallLayout{{
    {{{{3, 3, 2, 2}, {-9, -17}, 1, 10}, {{6, 5, 5, 5}, {-9, -18}, 1, 10}}},
    {{{{3, 3, 2, 2}, {-10, -6}, 1, 10}, {{5, 6, 5, 5}, {-12, -6}, 1, 10}}},
}};
constexpr BarLayouts kOuterFinishLayout{{
    {{{{3, 3, 3, 3}, {-9, -17}, 2, 10}, {{6, 5, 5, 5}, {-9, -20}, 4, 10}}},
    {{{{3, 3, 3, 3}, {-16, -6}, 2, 10}, {{5, 6, 5, 5}, {-16, -6}, 4, 10}}},
}};
constexpr BarLayouts kPartitionFinishLayout{{
    {{{{3, 3, 3, 3}, {-15, -17}, 2, 10}, {{6, 5, 5, 5}, {-15, -20}, 4, 10}}},
    {{{{3, 3, 3, 3}, {-16, -6}, 2, 10}, {{5, 6, 5, 5}, {-16, -6}, 4, 10}}},
}};
constexpr BarLayouts kMudWallLayout{{
    {{{{3, 3, 2, 2}, {-15, -15}, 1, 10}, {{6, 6, 3, 3}, {-15, -16}, 1, 9}}},
    {{{{3, 3, 2, 1}, {-16, -6}, 2, 9}, {{6, 6, 3, 3}, {-19, -6}, 2, 10}}},
}};
constexpr BarLayouts kFoundationLayout{{
    {{{{3, 3, 3, 3}, {-15, -17}, 1, 10}, {{5, 5, 5, 5}, {-15, -19}, 1, 10}}},
    {{{{3, 3, 3, 3}, {-16, -6}, 1, 10}, {{5, 5, 5, 5}, {-19, -6}, 1, 10}}},
}};

// Braces and gable walls are drawn only when their first point (model px)
// lies in the plan area.
bool FirstPointInPlan(const TPlanSegment& r) { return InPlanArea(r.X1, r.Y1); }

template <size_t N>
std::string FromTable(const std::array<const char*, N>& table, int code) {
    return code >= 1 && code <= static_cast<int>(N) ? table[static_cast<size_t>(code - 1)] : "";
}

}  // namespace

// ---- walls and openings

std::string DeteriorationMark(int code2) { return code2 == 2 ? "1" : code2 == 3 ? "2" : ""; }

void DrawWallSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec) {
    if (!ZoomDraws(zoomPercent) || (rec.Code1 != 1 && rec.Code1 != 2)) return;
    const Color color = rec.Code1 == 1 ? clTeal : clPurple;
    const Zoomed z = ZoomedRecord(zoomPercent, rec);
    const BarLayout& l = LayoutOf(kWallLayout, d, z);
    SetPen(c, color, l.penWidth);
    SetBrush(c, color);
    DrawBar(c, d, z, l.bar);
    Label(c, l.fontSize, LabelPoint(d, z, l.label), DeteriorationMark(rec.Code2));
}

void DrawOpeningSymbol(Canvas& c, int zoomPercent, Storey s, Dir d, const TPlanSegment& rec) {
    if (!ZoomDraws(zoomPercent) || rec.Code1 < 1 || rec.Code1 > 6) return;
    // Code1 1 外周壁マド型 .. 6 外周壁全開口: colour and number of ticks.
    static constexpr std::array<Color, 6> kColor{clTeal, clTeal, clPurple, clPurple, clPurple, clTeal};
    static constexpr std::array<int, 6> kTicks{1, 2, 1, 2, 0, 0};
    const size_t k = static_cast<size_t>(rec.Code1 - 1);
    const Zoomed z = ZoomedRecord(zoomPercent, rec);
    const bool full = rec.Code1 >= 5;
    const int e = !z.at200 ? 3 : !full || (s == Storey1F && d == DirX) ? 5 : 3;

    SetPen(c, kColor[k], 2);
    DrawInsetLine(c, d, z, e);
    std::vector<int> ticks;
    if (kTicks[k] == 1) ticks = {0};
    if (kTicks[k] == 2) ticks = {-2, 3};
    for (int t : ticks) {
        if (d == DirX) {
            c.moveTo(z.mx + t, z.y() + 4);
            c.lineTo(z.mx + t, z.y() - 4);
        } else {
            c.moveTo(z.x() - 4, z.my + t);
            c.lineTo(z.x() + 4, z.my + t);
        }
    }
    Label(c, 10, LabelPoint(d, z, d == DirX ? Point{-12, -15} : Point{-10, 5}), DeteriorationMark(rec.Code2));
}

// ---- wall finishes

std::string OutsideFinishLabel(int code) {
    static constexpr std::array<const char*, 20> kLabels{"M",  "S3", "P1", "P2", "P3",  "P4",  "",    "P5", "U1", "U2",
                                                         "U3", "U4", "U5", "U6", "U7", "U8", "U9", "U10", "U11", "U12"};
    return FromTable(kLabels, code);
}

std::string FaceFinishLabel(int code) {
    // Code 11 (the item "S -") is labelled "S3", as the outside finish S3.
    static constexpr std::array<const char*, 28> kLabels{
        "ﾗ1", "ﾗ2", "ﾗ3", "G3", "G4", "G5", "",   "G1", "G2", "M",  "S3", "P1",  "P2",  "P3",
        "P4", "P5", "U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "U9", "U10", "U11", "U12"};
    return FromTable(kLabels, code);
}

void DrawFinishSymbol(Canvas& c, int zoomPercent, FinishWall w, Dir d, const TPlanSegment& rec) {
    if (!ZoomDraws(zoomPercent)) return;
    const bool outer = w == FinishWall::Outer;
    const std::string text =
        (outer ? OutsideFinishLabel(rec.Code1) : FaceFinishLabel(rec.Code1)) + FaceFinishLabel(rec.Code2);
    const Zoomed z = ZoomedRecord(zoomPercent, rec);
    const BarLayout& l = LayoutOf(outer ? kOuterFinishLayout : kPartitionFinishLayout, d, z);
    SetPen(c, outer ? clTeal : clPurple, l.penWidth);
    SetBrush(c, clWhite);
    DrawBar(c, d, z, l.bar);
    Label(c, l.fontSize, LabelPoint(d, z, l.label), text);
}

// ---- braces

std::string BraceLabel(int code1) {
    static constexpr std::array<const char*, 14> kLabels{"B1",  "B3",  "B5",  "B6",  "B7",  "B8",  "B9",
                                                         "B10", "B11", "B12", "B13", "B14", "B15", "B16"};
    return FromTable(kLabels, code1);
}

bool IsSingleBrace(int code1) {
    switch (code1) {
        case 1: case 3: case 4: case 7: case 8: case 11: case 12: return true;
        default: return false;
    }
}

void DrawBraceSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec) {
    if (!ZoomDraws(zoomPercent) || !FirstPointInPlan(rec)) return;
    const Zoomed z = ZoomedRecord(zoomPercent, rec);
    SetPen(c, clGreen, 6);
    DrawInsetLine(c, d, z, z.at200 ? 5 : 3);

    // The triangles as offsets (dx, dy) from the midpoint on the line.
    using Triangle = std::array<Point, 3>;
    std::vector<Triangle> triangles;
    const bool known = rec.Code1 >= 1 && rec.Code1 <= 14;
    const bool single = IsSingleBrace(rec.Code1);
    if (known && single && rec.Code2 == 1) {
        triangles = {d == DirX ? Triangle{{{4, -8}, {-4, 8}, {4, 8}}} : Triangle{{{-8, -4}, {8, 4}, {8, -4}}}};
    } else if (known && single && rec.Code2 == 2) {
        triangles = {d == DirX ? Triangle{{{-4, -8}, {4, 8}, {-4, 8}}} : Triangle{{{-8, 4}, {8, 4}, {8, -4}}}};
    } else if (known && rec.Code2 == 3) {
        triangles = {d == DirX ? Triangle{{{0, 0}, {-4, -8}, {4, -8}}} : Triangle{{{0, 0}, {-8, -4}, {-8, 4}}}};
        if (!single)
            triangles.push_back(d == DirX ? Triangle{{{0, 0}, {-4, 8}, {4, 8}}} : Triangle{{{0, 0}, {8, -4}, {8, 4}}});
    }
    const Point centre = d == DirX ? Point{z.mx, z.y()} : Point{z.x(), z.my};
    for (const Triangle& t : triangles) {
        c.pen.color = clBlack;
        c.pen.style = PenStyle::Solid;
        c.pen.width = 1;
        SetBrush(c, clYellow);
        c.polygon({{centre.x + t[0].x, centre.y + t[0].y},
                   {centre.x + t[1].x, centre.y + t[1].y},
                   {centre.x + t[2].x, centre.y + t[2].y}});
    }
    Label(c, 10, LabelPoint(d, z, d == DirX ? Point{-4, -22} : Point{-18, 6}), BraceLabel(rec.Code1));
}

// ---- mud walls and foundations

std::string MudWallLabel(int code1) {
    switch (code1) {
        case 5: return "T1";
        case 7: return "T2";
        case 9: return "T3";
        case 11: return "T4";
        default: return {};
    }
}

void DrawMudWallSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec) {
    if (!ZoomDraws(zoomPercent)) return;
    const std::string text = MudWallLabel(rec.Code1);
    const Zoomed z = ZoomedRecord(zoomPercent, rec);
    const BarLayout& l = LayoutOf(kMudWallLayout, d, z);
    SetPen(c, clMaroon, l.penWidth);
    SetBrush(c, clMaroon);
    DrawBar(c, d, z, l.bar);
    Label(c, l.fontSize, LabelPoint(d, z, l.label), text);
}

void DrawFoundationSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec) {
    if (!ZoomDraws(zoomPercent)) return;
    static constexpr std::array<const char*, 3> kLabels{"Ⅰ", "Ⅱ", "Ⅲ"};  // U+2160..U+2162
    const Zoomed z = ZoomedRecord(zoomPercent, rec);
    const BarLayout& l = LayoutOf(kFoundationLayout, d, z);
    SetPen(c, clBlack, l.penWidth);
    SetBrush(c, clGray);
    DrawBar(c, d, z, l.bar);
    Label(c, l.fontSize, LabelPoint(d, z, l.label), FromTable(kLabels, rec.Code1));
}

// ---- gable walls

// h = Round(sin 30° x span / 2). sin 30° is taken as exactly 0.5, so a span
// whose quarter ends in .5 (18, 42, 66 ... px at 100 %) rounds to the even
// neighbour: a span of 18 px gives 4.
int GableHeight(int span) { return static_cast<int>(std::nearbyint(0.5 * span / 2.0)); }

void DrawGableSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec) {
    if (!ZoomDraws(zoomPercent) || !FirstPointInPlan(rec)) return;
    if (rec.Code1 < 1 || rec.Code1 > 4) return;
    const bool half = rec.Code1 == 2 || rec.Code1 == 4;
    if (half && rec.Code2 != 1 && rec.Code2 != 2) return;
    const Zoomed z = ZoomedRecord(zoomPercent, rec);
    const int h = GableHeight(d == DirX ? z.x2 - z.x1 : z.y1 - z.y2);

    const bool outer = rec.Code1 <= 2;
    SetPen(c, outer ? clPurple : clGray, 4);
    SetBrush(c, outer ? clBtnFace : clWhite);
    if (d == DirX) {
        const int y = z.y();
        const int apexX = !half ? z.mx : rec.Code2 == 1 ? z.x2 - 4 : z.x1 + 4;
        c.polygon({{z.x1 + 4, y}, {z.x2 - 4, y}, {apexX, y - h}});
    } else {
        const int x = z.x();
        const int apexY = !half ? z.my : rec.Code2 == 1 ? z.y2 + 4 : z.y1 - 4;
        c.polygon({{x, z.y1 - 4}, {x, z.y2 + 4}, {x - h, apexY}});
    }
}

}  // namespace rk
