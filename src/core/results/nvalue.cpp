#include "core/results/nvalue.h"

#include <memory>
#include <algorithm>
#include <cmath>
#include <compare>
#include <limits>
#include <utility>
#include <vector>

#include "core/tables/module_factor.h"
#include "core/model/numbered.h"
#include "core/model/plan_geometry.h"
#include "core/model/slots.h"
#include "core/results/nvalue_records.h"
#include "core/text/numtext.h"

namespace rk {

// ---- hardware class, B and L

namespace {

struct ClassBound {
    Real upper;  // inclusive
    HardwareClass cls;
};
const ClassBound kClasses[] = {
    {0.0L, {"釘", 1}},         {3.44L, {"CPL", 2}},     {5.29L, {"VP", 3}},      {7.41L, {"羽子板", 4}},
    {8.47L, {"羽子ｽｸﾘｭ", 5}}, {9.53L, {"HDB-10", 6}},  {14.82L, {"HDB-15", 7}}, {19.58L, {"HDB-20", 8}},
    {24.87L, {"HDB-25", 9}},   {29.64L, {"HDB-30", 10}}, {35.0L, {"HD-35", 11}},  {40.0L, {"HD-40", 12}},
    {45.0L, {"HD-45", 13}},    {50.0L, {"HD-50", 14}},
};

}  // namespace

HardwareClass HardwareClassOf(Real t) {
    for (const auto& c : kClasses)
        if (t <= c.upper) return c.cls;
    return {"HD-55以上", 15};
}

BAndL ColumnBAndL(bool corner, bool carriesUpperColumn, int32_t snowCase, int32_t snowDepthCm) {
    BAndL r{corner ? 0.8L : 0.5L, corner ? "0.8" : "0.5", 0, ""};
    const char* base = carriesUpperColumn ? (corner ? "1.0" : "1.6") : (corner ? "0.4" : "0.6");
    const Real baseValue = carriesUpperColumn ? (corner ? 1.0L : 1.6L) : (corner ? 0.4L : 0.6L);
    if (snowCase == 1) {
        const Real d = static_cast<Real>(snowDepthCm);
        r.L = corner ? d * 0.0056L + baseValue : d * 0.01L + baseValue;
        r.LText = std::string("1.96x(") + base + (corner ? "+0.0056d)" : "+0.01d)");
    } else {
        r.L = baseValue;
        r.LText = std::string("1.96x") + base;
    }
    return r;
}

namespace {

// ---- the two directions

// How one direction reads its wall tables and names its points.
struct Axis {
    Dir dir;
    WallCell lineField, posField, endField;

    // Along the line: increasing x on an X-direction line, decreasing y on a
    // Y-direction line.
    bool before(Real a, Real b) const { return dir == DirX ? a < b : a > b; }
    // The line's grid text and a position's along it, with two decimals.
    std::string lineName(Real c) const { return GridText(dir == DirX ? GridAxis::Y : GridAxis::X, c, "0.00"); }
    std::string positionText(Real pos) const { return GridText(dir == DirX ? GridAxis::X : GridAxis::Y, pos, "0.00"); }
    Real planX(Real line, Real pos) const { return dir == DirX ? pos : line; }
    Real planY(Real line, Real pos) const { return dir == DirX ? line : pos; }
};

Axis AxisOf(Dir d) { return d == DirX ? Axis{DirX, WallCell::Y1, WallCell::X1, WallCell::X2}
                        : Axis{DirY, WallCell::X1, WallCell::Y1, WallCell::Y2}; }

// A plan point with integer coordinates, ordered for searching.
struct GridPoint {
    int32_t x = 0, y = 0;
    auto operator<=>(const GridPoint&) const = default;
};

// The integer point equal to (x, y), when there is one: only such a point
// can equal a stored column or corner.
bool ExactGridPoint(Real x, Real y, GridPoint& out) {
    constexpr Real lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    if (!(x >= lo && x <= hi && y >= lo && y <= hi)) return false;
    out = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    return static_cast<Real>(out.x) == x && static_cast<Real>(out.y) == y;
}

using F = FrameField;
using N = NValueField;

using Records = FixedTable<TFrameRecord, kNValuePoints + 2>;

// An upper column that a first-storey point carries, as the second-storey
// point gives it: its position along the line, Pw, corner flag and brace
// correction. A position of 0 marks an empty slot.
struct UpperSlot {
    Real pos = 0, pw = 0, corner = 0, correction = 0;
};

// The five upper slots of a first-storey point, in the order of the row's
// joined texts.
enum class Upper : int {
    Before1 = 1,  // a column inside the span of the wall that ends at the point
    Before2 = 2,  // a second one there
    Above = 3,    // the column right above the point
    After1 = 4,   // a column inside the span of the wall that starts at the point
    After2 = 5,   // a second one there
};

// An entry of the first-storey work: a column point of either storey (its
// frame record's line, position, wall end, Pw, corner flag and brace
// correction, and the storey) and, on a first-storey point, the upper
// columns it carries (see RelateUpperColumns). Entries 1..kNValueWorkPoints
// and three empty ones after them; the computation's own, cleared for every
// direction.
struct ColumnWork {
    Real line = 0, pos = 0, end = 0, pw = 0, corner = 0, storey = 0, correction = 0;
    Numbered<UpperSlot, 5, Upper> slots;
};
using Work = FixedTable<ColumnWork, kNValueWorkPoints + 4>;

// The N-value tables count their records, rows and work entries from 1.
constexpr size_t kSegments = kNValueSegments, kPoints = kNValuePoints, kWorkPoints = kNValueWorkPoints;

// ---- the storey pass

// Segments of wall-table rows 1..kNValueSegments into records 1.., end
// points into the records after them, compacted, ordered by line and along
// the line; then the wall values Pw and the corner flags.
void StoreyPass(Project& p, Storey s, const Axis& ax) {
    const WallTable& table = p.wallTable(s, ax.dir);
    Records& recs = p.FrameRecords[s][ax.dir];
    const Real storey = s == Storey2F ? 2 : 1;

    for (size_t i = 1; i <= kSegments; ++i) {
        const TWallTableRow& row = table.row[i];
        if (!(StrToFloat(row[WallCell::X1]) > 0)) continue;
        TFrameRecord& r = recs[i];
        r[F::Line] = StrToFloat(row[ax.lineField]);
        r[F::Storey] = storey;
        r[F::Position] = StrToFloat(row[ax.posField]);
        r[F::WallEnd] = StrToFloat(row[ax.endField]);
        r[F::WallValue] = StrToFloat(row[WallCell::ReducedStrength]);
        r[F::Kind] = NValueKindCode(row[WallCell::Kind]);
        r[F::Joint] = StrToFloat(row[WallCell::StartJoint]);
        r[F::EndJoint] = StrToFloat(row[WallCell::EndJoint]);
        r[F::Brace] = NValueBraceCode(StrToFloat(row[WallCell::BraceSpec]));
        r[F::BraceDirection] = StrToFloat(row[WallCell::BraceDirection]);
    }

    // End points: where the next segment of the table is on another line or
    // does not start at this segment's end. The last segment has no next.
    const TFrameRecord none{};
    for (size_t i = 1; i <= kSegments; ++i) {
        const TFrameRecord& seg = recs[i];
        if (!(seg[F::Storey] == storey && seg[F::Line] > 0 && seg[F::WallEnd] > 0)) continue;
        const TFrameRecord& next = i < kSegments ? recs[i + 1] : none;
        const bool otherLine = next[F::Line] != seg[F::Line];
        if (!(otherLine || (next[F::Position] > 0 && next[F::Position] != seg[F::WallEnd]))) continue;
        TFrameRecord e = seg;
        e[F::Position] = seg[F::WallEnd];
        e[F::WallEnd] = 0;
        e[F::Pw] = 0;
        e[F::Joint] = seg[F::EndJoint];
        recs[i + kSegments] = e;
    }

    // Compaction, then the order by line and along the line (stable).
    auto first = recs.begin() + 1, last = recs.begin() + 1 + kNValuePoints;
    auto used = std::stable_partition(first, last, [&](const TFrameRecord& r) {
        return r[F::Storey] == storey && r[F::Line] > 0;
    });
    std::stable_sort(first, used, [&](const TFrameRecord& a, const TFrameRecord& b) {
        if (a[F::Line] != b[F::Line]) return a[F::Line] < b[F::Line];
        return ax.before(a[F::Position], b[F::Position]);
    });
    for (auto it = used; it != last; ++it) *it = TFrameRecord{};

    // Pw: the first sweep's rules in order, a later one overwriting; then the
    // second sweep's. No rule reads Pw, so each sweep works record by record.
    const auto line = [&](size_t k) { return recs[k][F::Line]; };
    const auto pos = [&](size_t k) { return recs[k][F::Position]; };
    const auto end = [&](size_t k) { return recs[k][F::WallEnd]; };
    const auto val = [&](size_t k) { return recs[k][F::WallValue]; };
    const auto ours = [&](size_t k) { return recs[k][F::Storey] == storey; };
    for (size_t i = 1; i <= kPoints; ++i) {
        Real& pw = recs[i][F::Pw];
        if (i == 1) {
            pw = std::fabs(val(i));
            continue;
        }
        const bool own = ours(i) && line(i) > 0;
        const bool samePrev = own && line(i) == line(i - 1);
        if (own && end(i + 1) == 0 && pos(i + 1) == end(i)) pw = std::fabs(val(i));
        if (samePrev && pos(i) == end(i - 1)) pw = std::fabs(val(i) - val(i - 1));
        if (samePrev && pos(i) > 0 && end(i) > 0 && pos(i) != end(i - 1)) pw = std::fabs(val(i));
        if (own && line(i + 1) == line(i) && pos(i) > 0 && end(i) > 0 && pos(i + 1) != end(i)) pw = std::fabs(val(i));
        if (own && end(i) == 0) pw = std::fabs(val(i));
    }
    for (size_t i = 2; i <= kPoints; ++i) {
        if (!ours(i) || !(line(i) > 0)) continue;
        Real& pw = recs[i][F::Pw];
        if (line(i) != line(i - 1) && line(i - 1) > 0) pw = std::fabs(val(i));
        if (pos(i + 1) == end(i) && line(i + 1) != line(i) && line(i + 1) > 0) pw = std::fabs(val(i));
    }

    // Corner flags from the storey's outline: a point that is one of its
    // corners (every slot, as stored).
    BuildOutlineCorners(p, s);
    const auto& corners = p.OutlineCorners[s];
    std::vector<GridPoint> cornerPoints;
    cornerPoints.reserve(kOutlineCorners);
    for (size_t k = 1; k <= kOutlineCorners; ++k) cornerPoints.push_back({corners[k].X, corners[k].Y});
    std::sort(cornerPoints.begin(), cornerPoints.end());
    for (size_t i = 1; i <= kPoints; ++i) {
        TFrameRecord& r = recs[i];
        if (!(r[F::Line] > 0)) continue;
        GridPoint at;
        if (ExactGridPoint(ax.planX(r[F::Line], r[F::Position]), ax.planY(r[F::Line], r[F::Position]), at) &&
            std::binary_search(cornerPoints.begin(), cornerPoints.end(), at))
            r[F::Corner] = 1;
    }
}

// ---- rows

// Line name, storey, position, corner flag and Pw of a row.
void WriteIdentification(TNValueRow& row, const Axis& ax, Real line, const char* storey, Real pos, Real corner,
                         Real pw) {
    row[N::LineName] = ax.lineName(line);
    row[N::Blank] = "";
    row[N::Storey] = storey;
    row[N::Position] = ax.positionText(pos);
    row[N::Corner] = FormatGeneral(corner);
    row[N::Pw1] = FormatGeneral(pw);
}

// B1, L and To of a column without upper column.
void WritePlainValues(const Project& p, TNValueRow& row, Real pw, Real c, bool corner) {
    const BAndL bl = ColumnBAndL(corner, false, p.SnowCase, p.SnowDepthCm);
    row[N::B1] = bl.BText;
    row[N::LTerm] = bl.LText;
    const Real to = ((pw + c) * bl.B - bl.L * 1.96L) * 2.7L;
    row[N::To] = FormatFloat("0.00", to);
}

// The hardware class of a notified joint and its mark at plan (x, y).
void WriteClass(TNValueRow& row, THardwareMark& mark, Real x, Real y) {
    if (row[N::Joint] != "3") return;
    const HardwareClass cls = HardwareClassOf(StrToFloat(row[N::To]));
    row[N::HardwareClass] = cls.name;
    mark = THardwareMark{StrToInt(FormatGeneral(x)), StrToInt(FormatGeneral(y)), cls.code};
}

int CountPoints(const Records& recs) {
    int n = 0;
    for (size_t i = 1; i <= kPoints; ++i)
        if (recs[i][F::Line] > 0) ++n;
    return n;
}

void SecondStoreyRows(Project& p, const Axis& ax) {
    Records& recs = p.FrameRecords[Storey2F][ax.dir];
    auto& rows = p.NValueTable[Storey2F][ax.dir];
    auto& marks = p.HardwareMarks[Storey2F][ax.dir];
    for (size_t i = 1; i <= kPoints; ++i) {
        const TFrameRecord& r = recs[i];
        if (!(r[F::Line] > 0)) continue;
        WriteIdentification(rows[i], ax, r[F::Line], "2階", r[F::Position], r[F::Corner], r[F::Pw]);
        rows[i][N::Joint] = FormatGeneral(r[F::Joint]);
    }
    CalcBraceCorrection(p, Storey2F, ax.dir);
    for (size_t i = 1; i <= kPoints; ++i) {
        const TFrameRecord& r = recs[i];
        if (!(r[F::Line] > 0)) continue;
        TNValueRow& row = rows[i];
        WritePlainValues(p, row, r[F::Pw], r[F::BraceCorrection], row[N::Corner] == "1");
        WriteClass(row, marks[i], ax.planX(r[F::Line], r[F::Position]), ax.planY(r[F::Line], r[F::Position]));
    }
    p.NValueRows[Storey2F][ax.dir] = CountPoints(recs);
}

// ---- the first-storey work

// Stable order of work entries: by line, along the line, the first storey
// before the second at one place, empty entries last.
void SortWork(Work& work, const Axis& ax, bool byStorey) {
    // The entries are large: order their numbers, then move each entry once.
    std::vector<size_t> order;
    order.reserve(kWorkPoints);
    for (size_t i = 1; i <= kWorkPoints; ++i)
        if (work[i].line > 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t i, size_t j) {
        const ColumnWork& a = work[i];
        const ColumnWork& b = work[j];
        if (a.line != b.line) return a.line < b.line;
        if (a.pos != b.pos) return ax.before(a.pos, b.pos);
        return byStorey && a.storey < b.storey;
    });
    for (size_t i = 1; i <= kWorkPoints; ++i)
        if (!(work[i].line > 0)) order.push_back(i);  // empty entries last, in their order
    std::vector<ColumnWork> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(work[i]);
    for (size_t k = 0; k < sorted.size(); ++k) work[k + 1] = sorted[k];
}

ColumnWork WorkEntry(const TFrameRecord& r, Real storey) {
    ColumnWork e;
    e.line = r[F::Line];
    e.pos = r[F::Position];
    e.end = r[F::WallEnd];
    e.pw = r[F::Pw];
    e.corner = r[F::Corner];
    e.correction = r[F::BraceCorrection];
    e.storey = storey;
    return e;
}

// The upper slots (Upper): which second-storey points a first-storey point
// carries. Each rule runs over all entries before the next.
void FillSlot(ColumnWork& e, Upper slot, const ColumnWork& upper) {
    e.slots[slot] = UpperSlot{upper.pos, upper.pw, upper.corner, upper.correction};
}

bool SlotPresent(const ColumnWork& e, Upper slot) { return e.slots[slot].pos > 0; }

void RelateUpperColumns(Work& s, const Axis& ax) {
    const auto first = [&](size_t i) { return s[i].storey == 1; };
    const auto second = [&](size_t i) { return s[i].storey == 2; };
    const auto line = [&](size_t i) { return s[i].line; };
    const auto pos = [&](size_t i) { return s[i].pos; };
    const auto sameLine = [&](size_t i, size_t j) { return line(i) > 0 && line(i) == line(j); };
    // Strictly after the point and strictly before its wall end; none for an end point.
    const auto inSpan = [&](size_t i, size_t j) {
        const Real end = s[i].end;
        return end != 0 && ax.before(pos(i), pos(j)) && ax.before(pos(j), end);
    };
    const auto upper = [&](size_t i, size_t j) { return second(j) && sameLine(i, j); };
    constexpr size_t n = kWorkPoints;

    // 1. A column before the point on its line, after the first-storey
    //    entry three places back (which may lie on another line).
    for (size_t i = 4; i <= n; ++i)
        if (first(i) && upper(i, i - 1) && ax.before(pos(i - 1), pos(i)) && first(i - 3) &&
            ax.before(pos(i - 3), pos(i - 1)))
            FillSlot(s[i], Upper::Before1, s[i - 1]);
    // 2. The next column after the point on its line, with no test of the span.
    for (size_t i = 1; i < n; ++i)
        if (first(i) && upper(i, i + 1) && ax.before(pos(i), pos(i + 1))) FillSlot(s[i], Upper::After1, s[i + 1]);
    // 3. Two columns in the span.
    for (size_t i = 1; i <= n - 2; ++i)
        if (first(i) && upper(i, i + 1) && upper(i, i + 2) && inSpan(i, i + 1) && inSpan(i, i + 2)) {
            FillSlot(s[i], Upper::After1, s[i + 1]);
            FillSlot(s[i], Upper::After2, s[i + 2]);
        }
    // 4. A column above and two in the span.
    for (size_t i = 1; i <= n - 3; ++i)
        if (first(i) && upper(i, i + 1) && upper(i, i + 2) && upper(i, i + 3) && pos(i + 1) == pos(i) &&
            inSpan(i, i + 2) && inSpan(i, i + 3)) {
            FillSlot(s[i], Upper::Above, s[i + 1]);
            FillSlot(s[i], Upper::After1, s[i + 2]);
            FillSlot(s[i], Upper::After2, s[i + 3]);
        }
    // 5. A column above and one in the span.
    for (size_t i = 1; i <= n - 2; ++i)
        if (first(i) && upper(i, i + 1) && upper(i, i + 2) && pos(i + 1) == pos(i) && inSpan(i, i + 2)) {
            FillSlot(s[i], Upper::Above, s[i + 1]);
            FillSlot(s[i], Upper::After1, s[i + 2]);
        }
    // 6. A column above.
    for (size_t i = 1; i < n; ++i)
        if (first(i) && upper(i, i + 1) && pos(i + 1) == pos(i)) FillSlot(s[i], Upper::Above, s[i + 1]);
}

// The columns in the span of a wall reach the point at its end too.
void PassOnSlots(Work& s) {
    for (size_t i = 1; i < kWorkPoints; ++i) {
        const ColumnWork& a = s[i];
        ColumnWork& b = s[i + 1];
        if (!(a.line > 0 && b.line == a.line && a.end > 0 && b.pos == a.end)) continue;
        if (SlotPresent(a, Upper::After1)) b.slots[Upper::Before1] = a.slots[Upper::After1];
        if (SlotPresent(a, Upper::After2)) b.slots[Upper::Before2] = a.slots[Upper::After2];
    }
}

// The points of both storeys merged and ordered; the second-storey entries
// then dropped again, which leaves work entry i the point of first-storey
// record i.
void FirstStoreyWork(const Project& p, const Axis& ax, Work& w1) {
    const Records& rec1 = p.FrameRecords[Storey1F][ax.dir];
    const Records& rec2 = p.FrameRecords[Storey2F][ax.dir];
    for (size_t i = 1; i <= kPoints; ++i) {
        w1[i] = WorkEntry(rec1[i], 1);
        w1[kPoints + i] = WorkEntry(rec2[i], 2);
    }
    SortWork(w1, ax, true);
    RelateUpperColumns(w1, ax);

    for (size_t i = 1; i <= kWorkPoints; ++i)
        if (w1[i].storey == 2) w1[i] = ColumnWork{};
    SortWork(w1, ax, false);
    PassOnSlots(w1);
}

// ---- frame lines

void FrameLines(Project& p, const Axis& ax) {
    auto& coords = p.LineCoords[ax.dir];
    auto& names = p.LineNames[ax.dir];
    std::vector<int32_t> lines;
    for (Storey s : {Storey2F, Storey1F})
        for (size_t i = 1; i <= kPoints; ++i) {
            const Real line = p.FrameRecords[s][ax.dir][i][F::Line];
            if (!(line > 0)) continue;  // an empty record
            const int32_t c = RoundToInt(line);
            if (c > 0) lines.push_back(c);
        }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    if (ax.dir == DirX) std::reverse(lines.begin(), lines.end());  // increasing grid Y
    std::fill(coords.begin(), coords.end(), 0);
    for (size_t k = 0; k < lines.size(); ++k) {
        coords[k + 1] = lines[k];
        names[k + 1] = ax.lineName(lines[k]) + "通";
    }
}

// ---- first-storey rows

// The texts of an upper slot on a row.
struct SlotTexts {
    std::string pw2, b2, a, b, w;
};

// B1, L, the shares of the upper columns and To of a first-storey point
// under a second storey; `prev` is the work entry before it (the reference
// of the slots Before1 and Before2, on whatever line it lies).
void WriteUpperValues(const Project& p, TNValueRow& row, ColumnWork& e, const ColumnWork& prev) {
    constexpr Upper kFirst = Upper::Before1, kLast = Upper::After2;
    bool anySlot = false;
    for (Upper k = kFirst; k <= kLast; k = Next(k)) anySlot = anySlot || SlotPresent(e, k);
    BAndL bl{0, "", 0, ""};
    if (e.pos > 0) bl = ColumnBAndL(e.corner == 1, anySlot, p.SnowCase, p.SnowDepthCm);

    const bool knownModule = IsGridModule(p.GridModule);
    const Real m = knownModule ? ModuleFactor(p.GridModule) : 0;
    Numbered<SlotTexts, 5, Upper> texts;
    Numbered<Real, 5, Upper> share;
    Numbered<bool, 5, Upper> present;
    for (Upper k = kFirst; k <= kLast; k = Next(k)) {
        if (!SlotPresent(e, k)) continue;
        present[k] = true;
        UpperSlot& slot = e.slots[k];
        SlotTexts& text = texts[k];
        const bool corner = slot.corner == 1;
        const Real b2 = corner ? 0.8L : 0.5L;
        text.b2 = corner ? "0.8" : "0.5";

        const bool before = k == Upper::Before1 || k == Upper::Before2;
        const ColumnWork& ref = before ? prev : e;
        Real a = 0, b = 0, w = 0;
        if (knownModule) {
            a = std::fabs(slot.pos - ref.pos) / kModulePx * m;
            b = std::fabs(slot.pos - ref.end) / kModulePx * m;
        }
        if (a > 0 && b > 0) {
            w = a + b;
            text.a = FormatFloat("0.00", a);
            text.b = FormatFloat("0.00", b);
            text.w = FormatFloat("0.00", w);
        } else {
            a = 0;
            b = 1;
            w = 1;
        }
        if (w == 1) text.a = text.b = text.w = "";

        const Real pw2 = StrToFloat(FormatGeneral(slot.pw)) + StrToFloat(FormatGeneral(slot.correction));
        slot.pw = pw2;
        text.pw2 = FormatFloat("0.00", pw2);
        share[k] = k == Upper::Above ? pw2 * b2 : pw2 * b2 * (before ? a : b) / w;
    }
    // A field of the row: the slots' texts joined by " ,".
    const auto joined = [&texts](std::string SlotTexts::*member) {
        std::string t = texts[kFirst].*member;
        for (Upper k = Next(kFirst); k <= kLast; k = Next(k)) t += " ," + texts[k].*member;
        return t;
    };
    row[N::B1] = bl.BText;
    row[N::Pw2] = joined(&SlotTexts::pw2);
    row[N::B2] = joined(&SlotTexts::b2);
    row[N::SpanA] = joined(&SlotTexts::a);
    row[N::SpanB] = joined(&SlotTexts::b);
    row[N::SpanW] = joined(&SlotTexts::w);
    row[N::LTerm] = bl.LText;

    const Real pw1 = StrToFloat(FormatGeneral(e.pw));
    Real to = (pw1 + e.correction) * bl.B;
    for (Upper k = kFirst; k <= kLast; k = Next(k))
        if (present[k]) to += share[k];
    to = (to - bl.L * 1.96L) * 2.7L;
    row[N::To] = FormatFloat("0.00", to);
}

void FirstStoreyRows(Project& p, const Axis& ax, Work& work) {
    auto& rows = p.NValueTable[Storey1F][ax.dir];
    auto& marks = p.HardwareMarks[Storey1F][ax.dir];
    // The joint kind of the column at a point: of the last column standing
    // there, when several do.
    const ColumnRegister& columns = p.plan(Storey1F).Columns;
    const int columnCount = UsedCount(columns);
    std::vector<std::pair<GridPoint, int>> jointAt;  // point, slot
    jointAt.reserve(static_cast<size_t>(columnCount));
    for (int k = 1; k <= columnCount; ++k) jointAt.push_back({{columns[k].X, columns[k].Y}, k});
    std::stable_sort(jointAt.begin(), jointAt.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i <= kPoints; ++i) {
        ColumnWork& e = work[i];
        if (!(e.line > 0)) continue;
        TNValueRow& row = rows[i];
        WriteIdentification(row, ax, e.line, "1階", e.pos, e.corner, e.pw);
        const Real x = ax.planX(e.line, e.pos), y = ax.planY(e.line, e.pos);
        GridPoint at;
        if (ExactGridPoint(x, y, at)) {
            // The last of the equal points in slot order.
            auto it = std::upper_bound(jointAt.begin(), jointAt.end(), at,
                                       [](const GridPoint& g, const auto& c) { return g < c.first; });
            if (it != jointAt.begin() && (it - 1)->first == at)
                row[N::Joint] = IntToStr(columns[(it - 1)->second].JointKind);
        }
        if (p.StoreyCount == 1) {
            WritePlainValues(p, row, e.pw, e.correction, e.corner == 1);
            // The X direction writes its one-storey corrections with two decimals.
            if (ax.dir == DirX) row[N::BraceCorrection] = FormatFloat("0.00", e.correction);
        } else {
            WriteUpperValues(p, row, e, work[i - 1]);
        }
        WriteClass(row, marks[i], x, y);
    }
    p.NValueRows[Storey1F][ax.dir] = CountPoints(p.FrameRecords[Storey1F][ax.dir]);
}

void ClearDirection(Project& p, Dir d) {
    for (Storey s : {Storey1F, Storey2F}) {
        p.FrameRecords[s][d] = {};
        for (auto& row : p.NValueTable[s][d]) row.clear();
        p.HardwareMarks[s][d] = {};
    }
    p.LineCoords[d] = {};
    for (auto& name : p.LineNames[d]) name.clear();
}

}  // namespace

void CalcNValue(Project& p, Dir d) {
    const Axis ax = AxisOf(d);
    ClearDirection(p, d);
    if (p.StoreyCount == 2) {
        StoreyPass(p, Storey2F, ax);
        SecondStoreyRows(p, ax);
    }
    if (p.StoreyCount != 1 && p.StoreyCount != 2) return;
    StoreyPass(p, Storey1F, ax);
    CalcBraceCorrection(p, Storey1F, d);
    // The work is large: one per thread, emptied for every direction.
    static thread_local const std::unique_ptr<Work> scratch = std::make_unique<Work>();
    Work& work = *scratch;
    std::fill(work.begin(), work.end(), ColumnWork{});
    FirstStoreyWork(p, ax, work);
    FrameLines(p, ax);
    FirstStoreyRows(p, ax, work);
}

void CalcNValueX(Project& p) { CalcNValue(p, DirX); }
void CalcNValueY(Project& p) { CalcNValue(p, DirY); }

// ---- the N-value table grid

namespace {

const char* const kHeaders[kNValueGridColumns] = {"通", "階", "位置", "Pw1", "補正", "B1", "Pw2（補正値込）", "    B2", "     a",
                                  "     b", "    W", "1.96xL)x2.7", "To", "告示金物"};

// The rows of a table, within its size.
int Rows(const Project& p, Storey s, Dir d) { return std::clamp<int>(p.NValueRows[s][d], 0, kNValuePoints); }

// The fields of grid columns 0..5 and 6..10 of a row.
constexpr NValueField kLeadingFields[6] = {N::LineName, N::Storey, N::Position, N::Pw1, N::BraceCorrection, N::B1};
constexpr NValueField kUpperFields[5] = {N::Pw2, N::B2, N::SpanA, N::SpanB, N::SpanW};

// Rows 1..n of a table from grid row `top` on; columns 6-10 on the rows of
// a first storey under a second storey only.
void FillBlock(const Project& p, TextGrid& g, Storey s, Dir d, int top, bool upperColumns) {
    const int n = Rows(p, s, d);
    for (int i = 1; i <= n; ++i) {
        const size_t at = static_cast<size_t>(i);
        if (!(p.FrameRecords[s][d][at][F::Line] > 0)) continue;
        const TNValueRow& row = p.NValueTable[s][d][at];
        const int r = top + i - 1;
        for (int c = 0; c < 6; ++c) g.setCell(c, r, row[kLeadingFields[c]]);
        if (upperColumns)
            for (int c = 6; c <= 10; ++c) g.setCell(c, r, row[kUpperFields[c - 6]]);
        g.setCell(11, r, row[N::LTerm]);
        g.setCell(12, r, row[N::To]);
        if (row[N::Joint] == "3") g.setCell(13, r, row[N::HardwareClass]);
    }
}

void Shape(TextGrid& g, int rowCount) {
    g.resize(kNValueGridColumns, rowCount);
    g.setFixed(0, 1);
    for (int c = 0; c < kNValueGridColumns; ++c) g.setCell(c, 0, kHeaders[c]);
    for (int r = 1; r < rowCount; ++r)
        for (int c = 0; c < kNValueGridColumns; ++c) g.setCell(c, r, "");
}

}  // namespace

void FillNValueGrid(const Project& p, TextGrid& g) {
    const int n1x = Rows(p, Storey1F, DirX), n1y = Rows(p, Storey1F, DirY);
    if (p.StoreyCount == 1) {
        Shape(g, n1x + n1y + 2);
        FillBlock(p, g, Storey1F, DirX, 1, false);
        FillBlock(p, g, Storey1F, DirY, n1x + 2, false);
    } else if (p.StoreyCount == 2) {
        const int n2x = Rows(p, Storey2F, DirX), n2y = Rows(p, Storey2F, DirY);
        Shape(g, 1 + n2x + n1x + n2y + n1y + kNValueGridSeparators);
        FillBlock(p, g, Storey2F, DirX, 1, false);
        FillBlock(p, g, Storey1F, DirX, n2x + 2, true);
        FillBlock(p, g, Storey2F, DirY, n2x + n1x + 3, false);
        FillBlock(p, g, Storey1F, DirY, n2x + n1x + n2y + 4, true);
    }
}

void FillNValueGrid(Project& p) { FillNValueGrid(static_cast<const Project&>(p), p.Grids.Nchi.StringGrid1); }

void RecalcNValues(Project& p) {
    // Tables built since with the other snow case would mix its joint
    // factors with this case's loads: there the N-values stay as their run
    // left them. Either way the grid shows the N-values.
    if (p.ResultSnow.wallTables == p.ResultSnow.nvalues) {
        struct KeepChoice {
            Project& p;
            int32_t chosen;
            ~KeepChoice() { p.SnowCase = chosen; }
        } keep{p, p.SnowCase};
        p.SnowCase = p.ResultSnow.nvalues;
        CalcNValueX(p);
        CalcNValueY(p);
    }
    FillNValueGrid(p);
}

}  // namespace rk
