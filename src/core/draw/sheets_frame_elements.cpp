// The frame-element plans of both storeys: braces as heavy bars with their
// direction marks and symbols, mud walls as black bands, over the wall
// finishes in grey, the module grid and the room names, with a legend of the
// marks and of every brace and mud-wall specification.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/draw/plan_print.h"
#include "core/draw/plan_symbols.h"
#include "core/draw/sheet_drawings.h"
#include "core/model/slots.h"

namespace rk {

namespace {

constexpr Color kUnderlayGrey = RGBColor(128, 128, 128);

// The legend's texts: the marks at x 2550, the specifications at x 2400.
struct LegendRow {
    Real x, y;
    const char* text;
};
constexpr LegendRow kLegendHead[] = {
    {2400, 500, "凡例"},
    {2550, 585, "片筋カイ方向未調査を示す。"},
    {2550, 645, "片筋カイ方向調査済を示す。"},
    {2550, 705, "タスキ筋カイを示す。"},
    {2550, 764, "土塗壁を示す。"},
    {2400, 964, "筋カイ仕様"},
};
// One row every 60 units from y 1024.
constexpr const char* kSpecifications[] = {
    "B1-15x90片筋カイびんた伸ばし", "B3-15x90タスキ筋カイびんた伸ばし", "B5-30x90片筋カイ釘打",
    "B6-30x90片筋カイBP",          "B7-30x90タスキ筋カイ釘打",         "B8-30x90タスキ筋カイBP",
    "B9-45x90片筋カイ釘打",        "B10-45x90片筋カイBP-2",           "B11-45x90タスキ筋カイ釘打",
    "B12-45x90タスキ筋カイBP-2",   "B13-90x90片筋カイ釘打",           "B14-90x90片筋カイM12ﾎﾞﾙﾄ",
    "B15-90x90タスキ筋カイ釘打",   "B16-90x90タスキ筋カイM12ﾎﾞﾙﾄ",     "T1-土塗壁厚4cm以上5cm未満",
    "T2-土塗壁厚5cm以上7cm未満",   "T3-土塗壁厚7cm以上9cm未満",        "T4-土塗壁厚9cm以上",
};

// A triangle as three points.
using Triangle = std::array<Point, 3>;

class FramePlan : PrintedPlan {
public:
    explicit FramePlan(SheetState& st)
        : PrintedPlan(st), origin_(storey_ == Storey1F ? kFramePlanOrigin1F : kFramePlanOrigin2F) {}

    void draw() {
        DrawPlanCaption(c_, u_, st_.row.routine);
        legendTexts();
        legendSamples();
        DrawPrintedPlanGrid(c_, u_, kRowEndsWallSpec);
        for (const auto* specs : {&regs_.OuterSpecs, &regs_.PartitionSpecs})
            for (Dir d : {DirX, DirY}) underlay((*specs)[d]);
        braces(DirX);
        braces(DirY);
        mudWalls(DirX);
        mudWalls(DirY);
        DrawPrintedRoomNames(c_, u_, origin_, regs_.RoomNames);
    }

private:
    Point P(int64_t x, int64_t y) const { return MapPlan(u_, origin_, x, y); }

    void legendTexts() {
        c_.font.name = "MS Pゴシック";
        c_.font.size = 9;
        c_.font.color = clBlack;
        c_.brush.style = BrushStyle::Clear;
        for (const LegendRow& r : kLegendHead) c_.textOut(T(r.x), T(r.y), r.text);
        Real y = 1024;
        for (const char* row : kSpecifications) {
            c_.textOut(T(2400), T(y), row);
            y += 60;
        }
    }

    // A bar of pen 12 from x 2420 to 2520.
    void sampleBar(Real y) {
        c_.pen = Pen{clBlack, 12, PenStyle::Solid, PenMode::Copy};
        c_.line(T(2420), T(y), T(2520), T(y));
    }
    // A triangle's outline in pen 4, back to its first point.
    void sampleTriangle(std::array<FramePlace, 3> t) {
        c_.pen.width = 4;
        c_.moveTo(T(t[0].x), T(t[0].y));
        for (const FramePlace& p : {t[1], t[2], t[0]}) c_.lineTo(T(p.x), T(p.y));
    }

    void legendSamples() {
        sampleBar(615);  // single brace, direction not surveyed
        sampleTriangle({{{2470, 615}, {2480, 585}, {2460, 585}}});
        sampleBar(675);  // single brace, direction surveyed
        sampleTriangle({{{2460, 655}, {2460, 695}, {2480, 695}}});
        sampleBar(735);  // crossed braces
        sampleTriangle({{{2470, 735}, {2480, 715}, {2460, 715}}});
        sampleTriangle({{{2470, 735}, {2480, 755}, {2460, 755}}});
        c_.pen.width = 2;  // mud wall
        c_.brush.style = BrushStyle::Solid;
        c_.brush.color = clBlack;
        c_.rectangle(T(2420), T(795), T(2520), T(810));
    }

    // The rectangle of a segment's mapped ends, r6 inside both corners: on an
    // X segment a band 2 r6 high, r6 short of each end; on a Y segment (its
    // first point the lower end) a band 2 r6 wide, r6 beyond each end.
    void band(const TPlanSegment& s) {
        const Point p1 = P(s.X1, s.Y1), p2 = P(s.X2, s.Y2);
        const int r6 = u_.R(6);
        c_.rectangle(p1.x + r6, p1.y + r6, p2.x - r6, p2.y - r6);
    }

    void underlay(const LineRegister50& reg) {
        for (int i : UsedSlots(reg)) {
            c_.pen = Pen{kUnderlayGrey, 1, PenStyle::Solid, PenMode::Copy};
            c_.brush.style = BrushStyle::Solid;
            c_.brush.color = kUnderlayGrey;
            band(reg[i]);
        }
    }

    // A symbol with its top-left corner at (x, y), black on white.
    void symbol(int x, int y, int size, const std::string& s) {
        if (!s.empty()) DrawPlanLabel(c_, x, y, size, s);
    }

    // The marks of a brace about its centre c on the wall line, by its group
    // and direction code; none for a combination the table has not.
    std::vector<Triangle> marks(Dir d, const TPlanSegment& b, Point c) const {
        if (b.Code1 < 1 || b.Code1 > 14) return {};
        const bool single = IsSingleBrace(b.Code1);
        const int r11 = u_.R(11), r18 = u_.R(18), r22 = u_.R(22);
        const int x = c.x, y = c.y;
        if (single && (b.Code2 == 1 || b.Code2 == 2)) {
            const int k = b.Code2 == 1 ? 1 : -1;  // the leaning side
            if (d == DirX) return {{{{x, y - r18}, {x, y + r18}, {x - k * r18, y + r18}}}};
            return {{{{x - r18, y}, {x + r18, y}, {x + r18, y + k * r18}}}};
        }
        if (b.Code2 != 3) return {};
        std::vector<Triangle> t;
        if (d == DirX) {
            t.push_back({{{x, y}, {x - r11, y - r22}, {x + r11, y - r22}}});
            if (!single) t.push_back({{{x, y}, {x - r11, y + r22}, {x + r11, y + r22}}});
        } else {
            t.push_back({{{x, y}, {x - r22, y - r11}, {x - r22, y + r11}}});
            if (!single) t.push_back({{{x, y}, {x + r22, y - r11}, {x + r22, y + r11}}});
        }
        return t;
    }

    void braces(Dir d) {
        const LineRegister50& reg = regs_.Braces[d];
        for (int i : UsedSlots(reg)) {
            const TPlanSegment& b = reg[i];
            if (!PrintedBraceShown(b)) continue;
            const Point p1 = P(b.X1, b.Y1), p2 = P(b.X2, b.Y2);
            c_.pen = Pen{clBlack, 16, PenStyle::Solid, PenMode::Copy};
            Point centre, at;
            if (d == DirX) {
                c_.line(p1.x + u_.R(8), p1.y, p2.x - u_.R(8), p2.y);
                const int32_t mid = RoundToInt(std::min(b.X1, b.X2) + HalfSpan(b.X1, b.X2));
                centre = {MapPlanX(u_, origin_, mid), p1.y};
                // The first storey's symbol stands 28 units right of the
                // middle, the second storey's at the middle and 2 plan pixels higher.
                if (storey_ == Storey1F)
                    at = {RoundToInt((mid * kPlanToPage + origin_.x + 28) * u_.s), MapPlanY(u_, origin_, int64_t{b.Y1} - 22)};
                else
                    at = {centre.x, MapPlanY(u_, origin_, int64_t{b.Y1} - 24)};
            } else {
                c_.line(p1.x, p1.y - u_.R(6), p2.x, p2.y + u_.R(6));
                const int32_t mid = RoundToInt(std::min(b.Y1, b.Y2) + HalfSpan(b.Y1, b.Y2));
                centre = {p1.x, MapPlanY(u_, origin_, mid)};
                at = {MapPlanX(u_, origin_, int64_t{b.X1} - 18), centre.y};
            }
            for (const Triangle& t : marks(d, b, centre)) {
                c_.pen = Pen{clBlack, 4, PenStyle::Solid, PenMode::Copy};
                c_.brush.style = BrushStyle::Solid;
                c_.brush.color = clWhite;
                c_.polygon({t.begin(), t.end()});
            }
            symbol(at.x, at.y, 7, BraceLabel(b.Code1));
        }
    }

    void mudWalls(Dir d) {
        const LineRegister50& reg = regs_.MudWalls[d];
        for (int i : UsedSlots(reg)) {
            const TPlanSegment& m = reg[i];
            c_.pen = Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy};
            c_.brush.style = BrushStyle::Solid;
            c_.brush.color = clBlack;
            band(m);
            // The symbol's plan point, in 64 bits.
            int64_t ax = 0, ay = 0;
            if (d == DirX) {
                ax = RoundToInt(std::min<Real>(m.X1, m.X2) - (storey_ == Storey1F ? 15 : 10) + HalfSpan(m.X1, m.X2));
                ay = int64_t{m.Y1} - 13;
            } else {
                ax = int64_t{m.X1} + 5;
                ay = RoundToInt(std::min<Real>(m.Y1, m.Y2) - 6 + HalfSpan(m.Y1, m.Y2));
            }
            const Point at = P(ax, ay);
            symbol(at.x, at.y, 6, MudWallLabel(m.Code1));
        }
    }

    const PlanOrigin origin_;
};

}  // namespace

void DrawFramePlan(SheetState& st) { FramePlan(st).draw(); }

}  // namespace rk
