// Run marks of the openings, the lengths and effective lengths of the rows,
// the 3 m cap and the opening coefficient.
#include <cstdlib>
#include <stdexcept>

#include "core/model/plan_geometry.h"
#include "core/tables/module_factor.h"
#include "core/tables/wall_row_kinds.h"
#include "core/tables/wall_table.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

using wallrow::Axis;
using wallrow::AxisOf;
using wallrow::IsRunOpening;
using wallrow::IsSolidWall;
using wallrow::SameLine;
using wallrow::Touches;

bool TouchEitherWay(const TWallTableRow& a, const TWallTableRow& b, const Axis& ax) {
    return Touches(a, b, ax) || Touches(b, a, ax);
}

// An opening right after a solid wall it touches.
void MarkAfterSolid(WallTable& t, const Axis& ax) {
    for (int i = 1; i <= t.count - 1; ++i) {
        TWallTableRow& a = t.at(i);
        TWallTableRow& b = t.at(i + 1);
        if (IsSolidWall(a[WallCell::Kind]) && IsRunOpening(b[WallCell::Kind]) && SameLine(a, b, ax) && TouchEitherWay(a, b, ax)) b[WallCell::RunMark] = "3";
    }
}

// Forward along a chain: a mark set here is seen by the next row.
void MarkForwardChain(WallTable& t, const Axis& ax) {
    for (int i = 1; i <= t.count - 1; ++i) {
        TWallTableRow& a = t.at(i);
        TWallTableRow& b = t.at(i + 1);
        if (IsRunOpening(a[WallCell::Kind]) && a[WallCell::RunMark] == "3" && IsRunOpening(b[WallCell::Kind]) && SameLine(a, b, ax) && Touches(a, b, ax))
            b[WallCell::RunMark] = "3";
    }
}

// How an opening must meet the solid wall that follows it in the table for
// the backward pass to mark it: at either end (first storey), or only with
// the opening's end at the wall's start (second storey).
enum class WallAfterOpening { TouchEitherWay, OpeningEndsAtWall };

// An opening right before a solid wall it touches.
void MarkBeforeSolid(WallTable& t, const Axis& ax, WallAfterOpening meet) {
    for (int i = t.count - 1; i >= 1; --i) {
        TWallTableRow& a = t.at(i);
        TWallTableRow& b = t.at(i + 1);
        const bool meets = meet == WallAfterOpening::TouchEitherWay ? TouchEitherWay(a, b, ax) : Touches(a, b, ax);
        if (IsRunOpening(a[WallCell::Kind]) && IsSolidWall(b[WallCell::Kind]) && SameLine(a, b, ax) && meets) a[WallCell::RunMark] = "3";
    }
}

// Backward along a chain.
void MarkBackwardChain(WallTable& t, const Axis& ax) {
    for (int i = t.count - 1; i >= 1; --i) {
        TWallTableRow& b = t.at(i);
        TWallTableRow& a = t.at(i - 1);
        if (IsRunOpening(b[WallCell::Kind]) && b[WallCell::RunMark] == "3" && IsRunOpening(a[WallCell::Kind]) && SameLine(a, b, ax) && Touches(a, b, ax))
            a[WallCell::RunMark] = "3";
    }
}

Real LengthOf(const TWallTableRow& row, const Axis& ax, Real f) {
    // In 64 bits: coordinates from a damaged file may lie far apart.
    const int64_t d = std::abs(static_cast<int64_t>(StrToInt(row[ax.end])) - StrToInt(row[ax.start]));
    return static_cast<Real>(d) / kModulePx * f;
}

// The four passes, each on the X and then on the Y table of the storey; each
// pass sees the marks set before it.
void MarkRuns(Project& p, int storey, WallAfterOpening meet) {
    WallTable& x = p.wallTable(storey, DirX);
    WallTable& y = p.wallTable(storey, DirY);
    const Axis ax = AxisOf(DirX), ay = AxisOf(DirY);
    MarkAfterSolid(x, ax);
    MarkAfterSolid(y, ay);
    MarkForwardChain(x, ax);
    MarkForwardChain(y, ay);
    MarkBeforeSolid(x, ax, meet);
    MarkBeforeSolid(y, ay, meet);
    MarkBackwardChain(x, ax);
    MarkBackwardChain(y, ay);
}

}  // namespace

void MarkOpeningRuns(Project& p, int storey) { MarkRuns(p, storey, WallAfterOpening::TouchEitherWay); }

void MarkOpeningRuns2F(Project& p) { MarkRuns(p, Storey2F, WallAfterOpening::OpeningEndsAtWall); }

void SetLengthsAndOpeningCoefficients(Project& p, int storey, int dir) {
    WallTable& t = p.wallTable(storey, dir);
    const Axis ax = AxisOf(dir);
    const Real f = ModuleFactor(p.GridModule);
    for (int i = 1; i <= t.count; ++i) {
        TWallTableRow& row = t.at(i);
        const std::string length = FormatFloat("0.00", LengthOf(row, ax, f));
        row[WallCell::Length] = length;
        row[WallCell::EffectiveLength] = length;
    }
    // Unmarked openings count for nothing.
    for (int i = 1; i <= t.count; ++i) {
        TWallTableRow& row = t.at(i);
        if (row[WallCell::RunMark] != "3" && (IsRunOpening(row[WallCell::Kind]) || wallrow::IsFullOpening(row[WallCell::Kind]))) row[WallCell::EffectiveLength] = "0.00";
    }
    // A marked opening counts for 3 m at most; the coefficient by kind.
    for (int i = 1; i <= t.count; ++i) {
        TWallTableRow& row = t.at(i);
        Real len = LengthOf(row, ax, f);
        if (len >= 3.0L && row[WallCell::RunMark] == "3") {
            len = 3.0L;
            row[WallCell::Length] = FormatFloat("0.00", len);
            row[WallCell::EffectiveLength] = FormatFloat("0.00", len);
        }
        const std::string& kind = row[WallCell::Kind];
        if (IsSolidWall(kind)) {
            row[WallCell::OpeningFactor] = "1.0";
        } else if (len > 0) {
            if (wallrow::IsWindow(kind)) row[WallCell::OpeningFactor] = FormatFloat("0.00", 0.4L / len);
            else if (wallrow::IsDoor(kind)) row[WallCell::OpeningFactor] = FormatFloat("0.00", 0.2L / len);
            else if (wallrow::IsFullOpening(kind)) row[WallCell::OpeningFactor] = "0.0";
        }
    }
}

}  // namespace rk
