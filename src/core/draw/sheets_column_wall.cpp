// The column and wall plans of both storeys: one routine on the storey's
// registers.
#include <algorithm>
#include <string>

#include "core/draw/plan_print.h"
#include "core/draw/plan_symbols.h"
#include "core/draw/sheet_drawings.h"
#include "core/model/slots.h"

namespace rk {

namespace {

// The joint mark of a column: none for 釘打 (1), "V" for VP (2), "告" for a
// notified joint (3); no mark for a kind outside the table.
std::string JointMark(int32_t kind) {
    switch (kind) {
        case 2: return "V";
        case 3: return "告";
        default: return {};
    }
}

// Opening types: 1 outer window type, 2 outer sweep-out, 3 partition window
// type, 4 partition sweep-out, 5 partition full opening, 6 outer full opening.
bool KnownOpening(int32_t type) { return type >= 1 && type <= 6; }
int OpeningPenWidth(int32_t type) { return type == 1 || type == 2 || type == 6 ? 6 : 3; }
int OpeningTicks(int32_t type) {
    switch (type) {
        case 1:
        case 3: return 1;
        case 2:
        case 4: return 2;
        default: return 0;
    }
}

class ColumnWallPlan : PrintedPlan {
public:
    using PrintedPlan::PrintedPlan;

    void draw() {
        DrawPlanCaption(c_, u_, st_.row.routine);
        legend();
        DrawPrintedPlanGrid(c_, u_, kRowEndsColumnWall);
        columns();
        walls(DirX);
        walls(DirY);
        openings(DirX);
        openings(DirY);
        DrawPrintedRoomNames(c_, u_, kColumnWallOrigin, regs_.RoomNames);
    }

private:
    Point P(int64_t x, int64_t y, PlanOrigin o = kColumnWallOrigin) const { return MapPlan(u_, o, x, y); }

    void text(Real x, Real y, const char* s) { c_.textOut(T(x), T(y), s); }

    // A legend symbol's pen and brush; the pen style stays as it is.
    void symbol(int width, Color brush) {
        c_.pen.color = clBlack;
        c_.pen.width = width;
        c_.brush.style = BrushStyle::Solid;
        c_.brush.color = brush;
    }
    void legendLine(Real x1, Real y1, Real x2, Real y2) { c_.line(T(x1), T(y1), T(x2), T(y2)); }

    void legend() {
        c_.font.color = clBlack;
        text(2400, 500, "凡例");

        symbol(3, clWhite);
        c_.rectangle(T(2430), T(605), T(2460), T(635));
        text(2550, 585, "柱を示す");
        text(2550, 645, "(添字は接合金物を示す)");
        text(2550, 704, "無記入- 釘打");
        text(2550, 764, "V        -VP等");
        text(2550, 824, "告       -告示接合");

        symbol(3, clBlack);
        c_.rectangle(T(2420), T(910), T(2520), T(925));
        c_.brush.color = clWhite;
        text(2550, 884, "外周壁を示す");

        // Openings: outer ones with a pen of 6, partition ones with 3; the
        // window type has one tick, the sweep-out type two, the full opening none.
        struct OpeningRow {
            int width;
            Real y;
            int ticks;
            const char* label;
        };
        const OpeningRow outer[] = {{6, 974, 1, "外周壁マド型開口を示す"},
                                    {6, 1034, 2, "外周壁掃出し開口を示す"},
                                    {6, 1094, 0, "外周壁全開口を示す"}};
        const OpeningRow partition[] = {{3, 1214, 1, "間仕切壁マド型開口を示す"},
                                        {3, 1274, 2, "間仕切壁掃出し開口を示す"},
                                        {3, 1334, 0, "間仕切壁全開口を示す"}};
        auto openingRow = [&](const OpeningRow& r) {
            symbol(r.width, clWhite);
            legendLine(2420, r.y, 2520, r.y);
            if (r.ticks == 1) legendLine(2470, r.y - 10, 2470, r.y + 10);
            if (r.ticks == 2) {
                legendLine(2460, r.y - 10, 2460, r.y + 10);
                legendLine(2480, r.y - 10, 2480, r.y + 10);
            }
            text(2550, r.y - 30, r.label);
        };
        for (const OpeningRow& r : outer) openingRow(r);

        symbol(3, clWhite);
        c_.rectangle(T(2420), T(1154), T(2520), T(1169));
        text(2550, 1124, "間仕切壁を示す");

        for (const OpeningRow& r : partition) openingRow(r);

        text(2420, 1364, "共通：");
        text(2550, 1364, "数値は劣化度を示す");
    }

    // A deterioration digit ("1" 分劣, "2" 劣化; none for 健全 or an unknown
    // code) with its top-left corner at plan point (lx, ly).
    void mark(int32_t code2, int64_t lx, int64_t ly, PlanOrigin o) {
        const std::string m = DeteriorationMark(code2);
        if (m.empty()) return;
        const Point p = P(lx, ly, o);
        DrawPlanLabel(c_, p.x, p.y, 7, m);
    }

    void columns() {
        const ColumnRegister& cols = regs_.Columns;
        for (int i : UsedSlots(cols)) {
            const TPlanColumn& col = cols[i];
            if (!PrintedColumnShown(col)) continue;
            const Point p = P(col.X, col.Y);
            c_.pen = Pen{clBlack, 3, PenStyle::Solid, PenMode::Copy};
            c_.brush.style = BrushStyle::Solid;
            c_.brush.color = clWhite;
            c_.rectangle(p.x - T(12), p.y - T(12), p.x + T(12), p.y + T(12));
            c_.font.size = 7;
            const std::string m = JointMark(col.JointKind);
            if (!m.empty()) c_.textOut(p.x - T(50), p.y - T(50), m);
        }
    }

    // Outer walls (Code1 1) as black bars, partitions (2) as white ones, 12
    // units thick and 10 units short of each end; any other Code1 draws nothing.
    void walls(Dir d) {
        const LineRegister100& reg = regs_.Walls[d];
        for (int i : UsedSlots(reg)) {
            const TPlanSegment& w = reg[i];
            if (w.Code1 != 1 && w.Code1 != 2) continue;
            const Point p1 = P(w.X1, w.Y1), p2 = P(w.X2, w.Y2);
            c_.pen = Pen{clBlack, 2, PenStyle::Solid, PenMode::Copy};
            c_.brush.style = BrushStyle::Solid;
            c_.brush.color = w.Code1 == 1 ? clBlack : clWhite;
            if (d == DirX) {
                c_.rectangle(p1.x + T(10), p1.y + T(6), p2.x - T(10), p2.y - T(6));
                mark(w.Code2, RoundToInt(HalfSpan(w.X1, w.X2) + w.X1 - 12), int64_t{w.Y1} - 13, kColumnWallMarkOrigin);
            } else {
                c_.rectangle(p1.x + T(6), p1.y - T(10), p2.x - T(6), p2.y + T(10));
                mark(w.Code2, int64_t{w.X1} - 10, RoundToInt(std::min<Real>(w.Y1, w.Y2) - 6 + HalfSpan(w.Y1, w.Y2)),
                     kColumnWallOrigin);
            }
        }
    }

    void openings(Dir d) {
        const LineRegister100& reg = regs_.Openings[d];
        for (int i : UsedSlots(reg)) {
            const TPlanSegment& o = reg[i];
            if (!KnownOpening(o.Code1)) continue;
            const Point p1 = P(o.X1, o.Y1), p2 = P(o.X2, o.Y2);
            SetPen(c_, clBlack, OpeningPenWidth(o.Code1));
            const int ticks = OpeningTicks(o.Code1);
            if (d == DirX) {
                c_.line(p1.x + T(10), p1.y, p2.x - T(10), p2.y);
                const int32_t mx = RoundToInt(std::min(o.X1, o.X2) + HalfSpan(o.X1, o.X2));
                const int t = MapPlanX(u_, kColumnWallOrigin, mx);
                if (ticks == 1) c_.line(t, p1.y + T(10), t, p2.y - T(10));
                if (ticks == 2) {
                    c_.line(t - T(4), p1.y + T(10), t - T(4), p2.y - T(10));
                    c_.line(t + T(4), p1.y + T(10), t + T(4), p2.y - T(10));
                }
                const int32_t lx = o.Code1 <= 4 ? RoundToInt(HalfSpan(o.X1, o.X2) + o.X1 - 12) : mx;
                mark(o.Code2, lx, int64_t{o.Y1} - 13, kColumnWallMarkOrigin);
            } else {
                c_.line(p1.x, p1.y - T(10), p2.x, p2.y + T(10));
                const int32_t my = RoundToInt(std::min(o.Y1, o.Y2) + HalfSpan(o.Y1, o.Y2));
                const int t = MapPlanY(u_, kColumnWallMarkOrigin, my);
                if (ticks == 1) c_.line(p1.x - T(10), t, p1.x + T(10), t);
                if (ticks == 2) {
                    c_.line(p1.x - T(10), t - T(4), p1.x + T(10), t - T(4));
                    c_.line(p1.x - T(10), t + T(6), p1.x + T(10), t + T(6));
                }
                // On the second storey the digit of an outer full opening
                // stands 3 units further right.
                PlanOrigin at = kColumnWallMarkOrigin;
                if (storey_ == Storey2F && o.Code1 == 6) at.x = 59.38L;
                mark(o.Code2, int64_t{o.X1} - 8, int64_t{my} + 6, at);
            }
        }
    }
};

}  // namespace

void DrawColumnWallPlan(SheetState& st) { ColumnWallPlan(st).draw(); }

}  // namespace rk
