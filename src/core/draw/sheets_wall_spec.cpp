// The wall-specification plans of both storeys: every outer-wall and
// partition finish segment as a double line with the symbols of its two
// finishes, over the module grid, with the room names and a legend of the
// line styles, the finish symbols and the twelve user-defined elements.
#include <algorithm>
#include <string>

#include "core/draw/plan_print.h"
#include "core/draw/plan_symbols.h"
#include "core/draw/sheet_drawings.h"
#include "core/model/slots.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// The finish symbols the legend explains, one row every 60 units from y 825.
// Some of them no code prints; the ceramic siding of both finish lists
// prints "S3", and so its row reads.
constexpr const char* kCatalogue[] = {
    "P1-構造用合板(ｱ)7.5大壁耐力壁",   "P2-構造用合板(ｱ)7.5真壁耐力壁",  "P3-構造用合板(ｱ)7.5大壁川の字",
    "P4-構造用合板(ｱ)7.5大壁非耐力壁", "P5-構造用合板(ｱ)7.5真壁受材仕様", "ｼ1 -大壁ラスシートモルタル",
    "M -大壁木摺モルタル",             "S1 -大壁横張窯業系サイディング",  "S3 -大壁縦張窯業系サイディング",
    "G1-石膏ﾎﾞｰﾄﾞ(ｱ)12大壁耐力壁",      "G2-石膏ﾎﾞｰﾄﾞ(ｱ)12真壁耐力壁",     "G3-石膏ﾎﾞｰﾄﾞ(ｱ)9大壁非耐力",
    "G4-石膏ﾎﾞｰﾄﾞ(ｱ)9真壁非耐力",       "G5-石膏ﾎﾞｰﾄﾞ(ｱ)12準耐力",        "ﾗ1-ラスボード(ｱ)7",
    "ﾗ2-ラスボード(ｱ)7+漆喰(ｱ)9",      "ﾗ3-ラスボード(ｱ)7+モルタル(ｱ)14",
};

class WallSpecPlan : PrintedPlan {
public:
    using PrintedPlan::PrintedPlan;

    void draw() {
        DrawPrintedPlanGrid(c_, u_, kRowEndsWallSpec);
        DrawPlanCaption(c_, u_, st_.row.routine);
        legend();
        segments(FinishWall::Outer, DirX);
        segments(FinishWall::Outer, DirY);
        segments(FinishWall::Partition, DirX);
        segments(FinishWall::Partition, DirY);
        DrawPrintedRoomNames(c_, u_, kWallSpecOrigin, regs_.RoomNames);
    }

private:
    void text(Real x, Real y, const std::string& s) { c_.textOut(u_.T(x), u_.T(y), s); }
    void sample(Real y) { c_.line(u_.T(2400), u_.T(y), u_.T(2520), u_.T(y)); }

    void legend() {
        c_.font.name = "MS Pゴシック";
        c_.font.size = 9;
        c_.font.color = clBlack;
        c_.brush.style = BrushStyle::Clear;
        text(2400, 500, "凡例");
        text(2550, 585, "外周壁仕様を示す。");
        text(2550, 645, "間仕切壁仕様を示す。");
        text(2400, 765, "仕様記号");
        Real y = 825;
        for (const char* row : kCatalogue) {
            text(2400, y, row);
            y += 60;
        }
        const Project& p = st_.ctx.project;
        for (int k = 1; k <= 12; ++k) {
            const Real top = 1845 + 180 * (k - 1);
            text(2400, top, "U" + IntToStr(k) + "-ユーザー定義耐力要素");
            text(2500, top + 60, "基準耐力 " + FormatFloat("0.0", p.UserStrength[k]) + " kN/m");
            text(2500, top + 120, "基準剛性 " + FormatFloat("0", p.UserStiffness[k]) + " kN/Rad/m");
        }
        // Both storeys' samples of the outer wall are 6 wide.
        c_.pen = Pen{clBlack, 6, PenStyle::Solid, PenMode::Copy};
        sample(605);
        sample(620);
        c_.pen.width = 2;
        sample(665);
        sample(680);
    }

    void segments(FinishWall w, Dir d) {
        const bool outer = w == FinishWall::Outer;
        const LineRegister50& reg = outer ? regs_.OuterSpecs[d] : regs_.PartitionSpecs[d];
        const int width = !outer ? 2 : storey_ == Storey1F ? 5 : 6;
        for (int i : UsedSlots(reg)) {
            const TPlanSegment& s = reg[i];
            segment(d, width, s, (outer ? OutsideFinishLabel(s.Code1) : FaceFinishLabel(s.Code1)) + FaceFinishLabel(s.Code2));
        }
    }

    // A double line r6 either side of the wall line, r8 short of each end,
    // and the symbol above an X wall's middle or left of a Y wall's.
    void segment(Dir d, int width, const TPlanSegment& s, const std::string& symbol) {
        const Point p1 = MapPlan(u_, kWallSpecOrigin, s.X1, s.Y1);
        const Point p2 = MapPlan(u_, kWallSpecOrigin, s.X2, s.Y2);
        const int r6 = u_.R(6), r8 = u_.R(8);
        c_.pen = Pen{clBlack, width, PenStyle::Solid, PenMode::Copy};
        c_.brush.style = BrushStyle::Clear;
        Point at;
        if (d == DirX) {
            c_.line(p1.x + r8, p1.y + r6, p2.x - r8, p2.y + r6);
            c_.line(p1.x + r8, p1.y - r6, p2.x - r8, p2.y - r6);
            at = {RoundToInt(std::min(p1.x, p2.x) - 20 * u_.s + HalfSpan(p1.x, p2.x)), RoundToInt(p1.y - 46 * u_.s)};
        } else {
            c_.line(p1.x + r6, p1.y - r8, p2.x + r6, p2.y + r8);
            c_.line(p1.x - r6, p1.y - r8, p2.x - r6, p2.y + r8);
            at = {RoundToInt(p1.x - 30 * u_.s), RoundToInt(std::min(p1.y, p2.y) - 10 * u_.s + HalfSpan(p1.y, p2.y))};
        }
        if (!symbol.empty()) DrawPlanLabel(c_, at.x, at.y, 7, symbol);
    }
};

}  // namespace

void DrawWallSpecPlan(SheetState& st) { WallSpecPlan(st).draw(); }

}  // namespace rk
