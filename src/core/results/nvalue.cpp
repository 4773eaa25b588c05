#include "core/results/nvalue.h"

#include <memory>
#include <algorithm>
#include <cmath>
#include <compare>
#include <limits>
#include <utility>
#include <vector>

#include "core/tables/module_factor.h"
#include "core/model/slots.h"
#include "core/results/grid_texts.h"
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
    std::string lineName(Real c) const { return dir == DirX ? GridYText(c) : GridXText(c); }
    std::string positionText(Real pos) const { return dir == DirX ? GridXText(pos) : GridYText(pos); }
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

// Frame record fields.
enum : int { kLine = 0, kStorey = 2, kPos = 3, kEnd = 4, kPw = 5, kValue = 6, kCorner = 7, kKind = 8, kJoint = 9,
             kEndJoint = 10, kBrace = 11, kBraceDir = 12, kCorrection = 13 };

// First-storey work fields.
enum : int { wLine = 0, wPos = 1, wEnd = 2, wPw = 3, wCorner = 4, wStorey = 5, wSlot = 6, wCorrection = 21,
             wSlotCorrection = 22 };

using Records = FixedTable<TFrameRecord, kNValuePoints + 2>;

// An entry of the first-storey work: a column point of either storey and the
// upper columns it carries. Entries 1..kNValueWorkPoints and three empty ones
// after them; the computation's own, cleared for every direction.
struct ColumnWork {
    Real v[30] = {};
};
using Work = FixedTable<ColumnWork, kNValueWorkPoints + 4>;

size_t At(int i) { return static_cast<size_t>(i); }

// ---- the storey pass

// Segments of wall-table rows 1..kNValueSegments into records 1.., end
// points into the records after them, compacted, ordered by line and along
// the line; then the wall values Pw and the corner flags.
void StoreyPass(Project& p, Storey s, const Axis& ax) {
    const WallTable& table = p.wallTable(s, ax.dir);
    Records& recs = p.FrameRecords[At(s)][At(ax.dir)];
    const Real storey = s == Storey2F ? 2 : 1;

    for (int i = 1; i <= kNValueSegments; ++i) {
        const TWallTableRow& row = table.row[At(i)];
        if (!(StrToFloat(row[WallCell::X1]) > 0)) continue;
        TFrameRecord& r = recs[At(i)];
        r.v[kLine] = StrToFloat(row[ax.lineField]);
        r.v[kStorey] = storey;
        r.v[kPos] = StrToFloat(row[ax.posField]);
        r.v[kEnd] = StrToFloat(row[ax.endField]);
        r.v[kValue] = StrToFloat(row[WallCell::ReducedStrength]);
        r.v[kKind] = NValueKindCode(row[WallCell::Kind]);
        r.v[kJoint] = StrToFloat(row[WallCell::StartJoint]);
        r.v[kEndJoint] = StrToFloat(row[WallCell::EndJoint]);
        r.v[kBrace] = NValueBraceCode(StrToFloat(row[WallCell::BraceSpec]));
        r.v[kBraceDir] = StrToFloat(row[WallCell::BraceDirection]);
    }

    // End points: where the next segment of the table is on another line or
    // does not start at this segment's end. The last segment has no next.
    const TFrameRecord none{};
    for (int i = 1; i <= kNValueSegments; ++i) {
        const TFrameRecord& seg = recs[At(i)];
        if (!(seg.v[kStorey] == storey && seg.v[kLine] > 0 && seg.v[kEnd] > 0)) continue;
        const TFrameRecord& next = i < kNValueSegments ? recs[At(i + 1)] : none;
        const bool otherLine = next.v[kLine] != seg.v[kLine];
        if (!(otherLine || (next.v[kPos] > 0 && next.v[kPos] != seg.v[kEnd]))) continue;
        TFrameRecord e = seg;
        e.v[kPos] = seg.v[kEnd];
        e.v[kEnd] = 0;
        e.v[kPw] = 0;
        e.v[kJoint] = seg.v[kEndJoint];
        recs[At(i + kNValueSegments)] = e;
    }

    // Compaction, then the order by line and along the line (stable).
    auto first = recs.begin() + 1, last = recs.begin() + 1 + kNValuePoints;
    auto used = std::stable_partition(first, last, [&](const TFrameRecord& r) {
        return r.v[kStorey] == storey && r.v[kLine] > 0;
    });
    std::stable_sort(first, used, [&](const TFrameRecord& a, const TFrameRecord& b) {
        if (a.v[kLine] != b.v[kLine]) return a.v[kLine] < b.v[kLine];
        return ax.before(a.v[kPos], b.v[kPos]);
    });
    for (auto it = used; it != last; ++it) *it = TFrameRecord{};

    // Pw: the first sweep's rules in order, a later one overwriting; then the
    // second sweep's. No rule reads Pw, so each sweep works record by record.
    const auto line = [&](int k) { return recs[At(k)].v[kLine]; };
    const auto pos = [&](int k) { return recs[At(k)].v[kPos]; };
    const auto end = [&](int k) { return recs[At(k)].v[kEnd]; };
    const auto val = [&](int k) { return recs[At(k)].v[kValue]; };
    const auto ours = [&](int k) { return recs[At(k)].v[kStorey] == storey; };
    for (int i = 1; i <= kNValuePoints; ++i) {
        Real& pw = recs[At(i)].v[kPw];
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
    for (int i = 2; i <= kNValuePoints; ++i) {
        if (!ours(i) || !(line(i) > 0)) continue;
        Real& pw = recs[At(i)].v[kPw];
        if (line(i) != line(i - 1) && line(i - 1) > 0) pw = std::fabs(val(i));
        if (pos(i + 1) == end(i) && line(i + 1) != line(i) && line(i + 1) > 0) pw = std::fabs(val(i));
    }

    // Corner flags from the storey's outline: a point that is one of its
    // corners (every slot, as stored).
    BuildOutlineCorners(p, s);
    const auto& corners = p.OutlineCorners[At(s)];
    std::vector<GridPoint> cornerPoints;
    cornerPoints.reserve(kOutlineCorners);
    for (int k = 1; k <= kOutlineCorners; ++k) cornerPoints.push_back({corners[At(k)].X, corners[At(k)].Y});
    std::sort(cornerPoints.begin(), cornerPoints.end());
    for (int i = 1; i <= kNValuePoints; ++i) {
        TFrameRecord& r = recs[At(i)];
        if (!(r.v[kLine] > 0)) continue;
        GridPoint at;
        if (ExactGridPoint(ax.planX(r.v[kLine], r.v[kPos]), ax.planY(r.v[kLine], r.v[kPos]), at) &&
            std::binary_search(cornerPoints.begin(), cornerPoints.end(), at))
            r.v[kCorner] = 1;
    }
}

// ---- rows

// Line name, storey, position, corner flag and Pw of a row.
void WriteIdentification(TNValueRow& row, const Axis& ax, Real line, const char* storey, Real pos, Real corner,
                         Real pw) {
    row.f[0] = ax.lineName(line);
    row.f[1] = "";
    row.f[2] = storey;
    row.f[3] = ax.positionText(pos);
    row.f[4] = FormatGeneral(corner);
    row.f[5] = FormatGeneral(pw);
}

// B1, L and To of a column without upper column.
void WritePlainValues(const Project& p, TNValueRow& row, Real pw, Real c, bool corner) {
    const BAndL bl = ColumnBAndL(corner, false, p.SnowCase, p.SnowDepthCm);
    row.f[6] = bl.BText;
    row.f[12] = bl.LText;
    const Real to = ((pw + c) * bl.B - bl.L * 1.96L) * 2.7L;
    row.f[13] = FormatFloat("0.00", to);
}

// The hardware class of a notified joint and its mark at plan (x, y).
void WriteClass(TNValueRow& row, THardwareMark& mark, Real x, Real y) {
    if (row.f[15] != "3") return;
    const HardwareClass cls = HardwareClassOf(StrToFloat(row.f[13]));
    row.f[14] = cls.name;
    mark = THardwareMark{StrToInt(FormatGeneral(x)), StrToInt(FormatGeneral(y)), cls.code};
}

int CountPoints(const Records& recs) {
    int n = 0;
    for (int i = 1; i <= kNValuePoints; ++i)
        if (recs[At(i)].v[kLine] > 0) ++n;
    return n;
}

void SecondStoreyRows(Project& p, const Axis& ax) {
    Records& recs = p.FrameRecords[Storey2F][At(ax.dir)];
    auto& rows = p.NValueTable[Storey2F][At(ax.dir)];
    auto& marks = p.HardwareMarks[Storey2F][At(ax.dir)];
    for (int i = 1; i <= kNValuePoints; ++i) {
        const TFrameRecord& r = recs[At(i)];
        if (!(r.v[kLine] > 0)) continue;
        WriteIdentification(rows[At(i)], ax, r.v[kLine], "2階", r.v[kPos], r.v[kCorner], r.v[kPw]);
        rows[At(i)].f[15] = FormatGeneral(r.v[kJoint]);
    }
    CalcBraceCorrection(p, Storey2F, ax.dir);
    for (int i = 1; i <= kNValuePoints; ++i) {
        const TFrameRecord& r = recs[At(i)];
        if (!(r.v[kLine] > 0)) continue;
        TNValueRow& row = rows[At(i)];
        WritePlainValues(p, row, r.v[kPw], r.v[kCorrection], row.f[4] == "1");
        WriteClass(row, marks[At(i)], ax.planX(r.v[kLine], r.v[kPos]), ax.planY(r.v[kLine], r.v[kPos]));
    }
    p.NValueRows[Storey2F][At(ax.dir)] = CountPoints(recs);
}

// ---- the first-storey work

// Stable order of work entries: by line, along the line, the first storey
// before the second at one place, empty entries last.
void SortWork(Work& work, const Axis& ax, bool byStorey) {
    // The entries are large: order their numbers, then move each entry once.
    std::vector<int> order;
    order.reserve(kNValueWorkPoints);
    for (int i = 1; i <= kNValueWorkPoints; ++i)
        if (work[At(i)].v[wLine] > 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
        const ColumnWork& a = work[At(i)];
        const ColumnWork& b = work[At(j)];
        if (a.v[wLine] != b.v[wLine]) return a.v[wLine] < b.v[wLine];
        if (a.v[wPos] != b.v[wPos]) return ax.before(a.v[wPos], b.v[wPos]);
        return byStorey && a.v[wStorey] < b.v[wStorey];
    });
    for (int i = 1; i <= kNValueWorkPoints; ++i)
        if (!(work[At(i)].v[wLine] > 0)) order.push_back(i);  // empty entries last, in their order
    std::vector<ColumnWork> sorted;
    sorted.reserve(order.size());
    for (int i : order) sorted.push_back(work[At(i)]);
    for (size_t k = 0; k < sorted.size(); ++k) work[k + 1] = sorted[k];
}

ColumnWork WorkEntry(const TFrameRecord& r, Real storey) {
    ColumnWork e;
    e.v[wLine] = r.v[kLine];
    e.v[wPos] = r.v[kPos];
    e.v[wEnd] = r.v[kEnd];
    e.v[wPw] = r.v[kPw];
    e.v[wCorner] = r.v[kCorner];
    e.v[wCorrection] = r.v[kCorrection];
    e.v[wStorey] = storey;
    return e;
}

// The upper slots: which second-storey points a first-storey point carries.
// Slots 1 and 2: columns inside the span of the wall that ends at the point;
// 3: the column right above it; 4 and 5: columns inside the span of the wall
// that starts at it. Each rule runs over all entries before the next.
void FillSlot(ColumnWork& e, int slot, const ColumnWork& upper) {
    const int at = wSlot + 3 * (slot - 1);
    e.v[at] = upper.v[wPos];
    e.v[at + 1] = upper.v[wPw];
    e.v[at + 2] = upper.v[wCorner];
    e.v[wSlotCorrection + slot - 1] = upper.v[wCorrection];
}

void CopySlot(ColumnWork& to, int toSlot, const ColumnWork& from, int fromSlot) {
    const int a = wSlot + 3 * (toSlot - 1), b = wSlot + 3 * (fromSlot - 1);
    for (int k = 0; k < 3; ++k) to.v[a + k] = from.v[b + k];
    to.v[wSlotCorrection + toSlot - 1] = from.v[wSlotCorrection + fromSlot - 1];
}

bool SlotPresent(const ColumnWork& e, int slot) { return e.v[wSlot + 3 * (slot - 1)] > 0; }

void RelateUpperColumns(Work& s, const Axis& ax) {
    const auto first = [&](int i) { return s[At(i)].v[wStorey] == 1; };
    const auto second = [&](int i) { return s[At(i)].v[wStorey] == 2; };
    const auto line = [&](int i) { return s[At(i)].v[wLine]; };
    const auto pos = [&](int i) { return s[At(i)].v[wPos]; };
    const auto sameLine = [&](int i, int j) { return line(i) > 0 && line(i) == line(j); };
    // Strictly after the point and strictly before its wall end; none for an end point.
    const auto inSpan = [&](int i, int j) {
        const Real end = s[At(i)].v[wEnd];
        return end != 0 && ax.before(pos(i), pos(j)) && ax.before(pos(j), end);
    };
    const auto upper = [&](int i, int j) { return second(j) && sameLine(i, j); };
    constexpr int n = kNValueWorkPoints;

    // 1. A column before the point on its line, after the first-storey
    //    entry three places back (which may lie on another line).
    for (int i = 4; i <= n; ++i)
        if (first(i) && upper(i, i - 1) && ax.before(pos(i - 1), pos(i)) && first(i - 3) &&
            ax.before(pos(i - 3), pos(i - 1)))
            FillSlot(s[At(i)], 1, s[At(i - 1)]);
    // 2. The next column after the point on its line, with no test of the span.
    for (int i = 1; i < n; ++i)
        if (first(i) && upper(i, i + 1) && ax.before(pos(i), pos(i + 1))) FillSlot(s[At(i)], 4, s[At(i + 1)]);
    // 3. Two columns in the span.
    for (int i = 1; i <= n - 2; ++i)
        if (first(i) && upper(i, i + 1) && upper(i, i + 2) && inSpan(i, i + 1) && inSpan(i, i + 2)) {
            FillSlot(s[At(i)], 4, s[At(i + 1)]);
            FillSlot(s[At(i)], 5, s[At(i + 2)]);
        }
    // 4. A column above and two in the span.
    for (int i = 1; i <= n - 3; ++i)
        if (first(i) && upper(i, i + 1) && upper(i, i + 2) && upper(i, i + 3) && pos(i + 1) == pos(i) &&
            inSpan(i, i + 2) && inSpan(i, i + 3)) {
            FillSlot(s[At(i)], 3, s[At(i + 1)]);
            FillSlot(s[At(i)], 4, s[At(i + 2)]);
            FillSlot(s[At(i)], 5, s[At(i + 3)]);
        }
    // 5. A column above and one in the span.
    for (int i = 1; i <= n - 2; ++i)
        if (first(i) && upper(i, i + 1) && upper(i, i + 2) && pos(i + 1) == pos(i) && inSpan(i, i + 2)) {
            FillSlot(s[At(i)], 3, s[At(i + 1)]);
            FillSlot(s[At(i)], 4, s[At(i + 2)]);
        }
    // 6. A column above.
    for (int i = 1; i < n; ++i)
        if (first(i) && upper(i, i + 1) && pos(i + 1) == pos(i)) FillSlot(s[At(i)], 3, s[At(i + 1)]);
}

// The columns in the span of a wall reach the point at its end too.
void PassOnSlots(Work& s) {
    for (int i = 1; i < kNValueWorkPoints; ++i) {
        const ColumnWork& a = s[At(i)];
        ColumnWork& b = s[At(i + 1)];
        if (!(a.v[wLine] > 0 && b.v[wLine] == a.v[wLine] && a.v[wEnd] > 0 && b.v[wPos] == a.v[wEnd])) continue;
        if (SlotPresent(a, 4)) CopySlot(b, 1, a, 4);
        if (SlotPresent(a, 5)) CopySlot(b, 2, a, 5);
    }
}

// The points of both storeys merged and ordered; the second-storey entries
// then dropped again, which leaves work entry i the point of first-storey
// record i.
void FirstStoreyWork(const Project& p, const Axis& ax, Work& w1) {
    const Records& rec1 = p.FrameRecords[Storey1F][At(ax.dir)];
    const Records& rec2 = p.FrameRecords[Storey2F][At(ax.dir)];
    for (int i = 1; i <= kNValuePoints; ++i) {
        w1[At(i)] = WorkEntry(rec1[At(i)], 1);
        w1[At(kNValuePoints + i)] = WorkEntry(rec2[At(i)], 2);
    }
    SortWork(w1, ax, true);
    RelateUpperColumns(w1, ax);

    for (int i = 1; i <= kNValueWorkPoints; ++i)
        if (w1[At(i)].v[wStorey] == 2) w1[At(i)] = ColumnWork{};
    SortWork(w1, ax, false);
    PassOnSlots(w1);
}

// ---- frame lines

void FrameLines(Project& p, const Axis& ax) {
    auto& coords = p.LineCoords[At(ax.dir)];
    auto& names = p.LineNames[At(ax.dir)];
    std::vector<int32_t> lines;
    for (int s : {Storey2F, Storey1F})
        for (int i = 1; i <= kNValuePoints; ++i) {
            const Real line = p.FrameRecords[At(s)][At(ax.dir)][At(i)].v[kLine];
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

// B1, L, the shares of the upper columns and To of a first-storey point
// under a second storey; `prev` is the work entry before it (the reference
// of slots 1 and 2, on whatever line it lies).
void WriteUpperValues(const Project& p, TNValueRow& row, ColumnWork& e, const ColumnWork& prev) {
    bool anySlot = false;
    for (int k = 1; k <= 5; ++k) anySlot = anySlot || SlotPresent(e, k);
    BAndL bl{0, "", 0, ""};
    if (e.v[wPos] > 0) bl = ColumnBAndL(e.v[wCorner] == 1, anySlot, p.SnowCase, p.SnowDepthCm);

    const bool knownModule = IsGridModule(p.GridModule);
    const Real m = knownModule ? ModuleFactor(p.GridModule) : 0;
    std::string texts[5][5];  // Pw2, B2, a, b, W by slot
    Real share[6] = {};
    bool present[6] = {};
    for (int k = 1; k <= 5; ++k) {
        if (!SlotPresent(e, k)) continue;
        present[k] = true;
        const int at = wSlot + 3 * (k - 1);
        const bool corner = e.v[at + 2] == 1;
        const Real b2 = corner ? 0.8L : 0.5L;
        texts[1][k - 1] = corner ? "0.8" : "0.5";

        const ColumnWork& ref = k <= 2 ? prev : e;
        const Real slotPos = e.v[at];
        Real a = 0, b = 0, w = 0;
        if (knownModule) {
            a = std::fabs(slotPos - ref.v[wPos]) / 36 * m;
            b = std::fabs(slotPos - ref.v[wEnd]) / 36 * m;
        }
        if (a > 0 && b > 0) {
            w = a + b;
            texts[2][k - 1] = FormatFloat("0.00", a);
            texts[3][k - 1] = FormatFloat("0.00", b);
            texts[4][k - 1] = FormatFloat("0.00", w);
        } else {
            a = 0;
            b = 1;
            w = 1;
        }
        if (w == 1) texts[2][k - 1] = texts[3][k - 1] = texts[4][k - 1] = "";

        const Real pw2 = StrToFloat(FormatGeneral(e.v[at + 1])) + StrToFloat(FormatGeneral(e.v[wSlotCorrection + k - 1]));
        e.v[at + 1] = pw2;
        texts[0][k - 1] = FormatFloat("0.00", pw2);
        share[k] = k == 3 ? pw2 * b2 : pw2 * b2 * (k <= 2 ? a : b) / w;
    }
    row.f[6] = bl.BText;
    for (int f = 0; f < 5; ++f) {
        std::string joined = texts[f][0];
        for (int k = 1; k < 5; ++k) joined += " ," + texts[f][k];
        row.f[static_cast<size_t>(7 + f)] = joined;
    }
    row.f[12] = bl.LText;

    const Real pw1 = StrToFloat(FormatGeneral(e.v[wPw]));
    Real to = (pw1 + e.v[wCorrection]) * bl.B;
    for (int k = 1; k <= 5; ++k)
        if (present[k]) to += share[k];
    to = (to - bl.L * 1.96L) * 2.7L;
    row.f[13] = FormatFloat("0.00", to);
}

void FirstStoreyRows(Project& p, const Axis& ax, Work& work) {
    auto& rows = p.NValueTable[Storey1F][At(ax.dir)];
    auto& marks = p.HardwareMarks[Storey1F][At(ax.dir)];
    // The joint kind of the column at a point: of the last column standing
    // there, when several do.
    const ColumnRegister& columns = p.plan(Storey1F).Columns;
    const int columnCount = UsedCount(columns);
    std::vector<std::pair<GridPoint, int>> jointAt;  // point, slot
    jointAt.reserve(static_cast<size_t>(columnCount));
    for (int k = 1; k <= columnCount; ++k) jointAt.push_back({{columns[k].X, columns[k].Y}, k});
    std::stable_sort(jointAt.begin(), jointAt.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 1; i <= kNValuePoints; ++i) {
        ColumnWork& e = work[At(i)];
        if (!(e.v[wLine] > 0)) continue;
        TNValueRow& row = rows[At(i)];
        WriteIdentification(row, ax, e.v[wLine], "1階", e.v[wPos], e.v[wCorner], e.v[wPw]);
        const Real x = ax.planX(e.v[wLine], e.v[wPos]), y = ax.planY(e.v[wLine], e.v[wPos]);
        GridPoint at;
        if (ExactGridPoint(x, y, at)) {
            // The last of the equal points in slot order.
            auto it = std::upper_bound(jointAt.begin(), jointAt.end(), at,
                                       [](const GridPoint& g, const auto& c) { return g < c.first; });
            if (it != jointAt.begin() && (it - 1)->first == at) row.f[15] = IntToStr(columns[(it - 1)->second].JointKind);
        }
        if (p.StoreyCount == 1) {
            WritePlainValues(p, row, e.v[wPw], e.v[wCorrection], e.v[wCorner] == 1);
            // The X direction writes its one-storey corrections with two decimals.
            if (ax.dir == DirX) row.f[17] = FormatFloat("0.00", e.v[wCorrection]);
        } else {
            WriteUpperValues(p, row, e, work[At(i - 1)]);
        }
        WriteClass(row, marks[At(i)], x, y);
    }
    p.NValueRows[Storey1F][At(ax.dir)] = CountPoints(p.FrameRecords[Storey1F][At(ax.dir)]);
}

void ClearDirection(Project& p, Dir d) {
    for (int s = 0; s < 2; ++s) {
        p.FrameRecords[At(s)][At(d)] = {};
        for (auto& row : p.NValueTable[At(s)][At(d)]) row.clear();
        p.HardwareMarks[At(s)][At(d)] = {};
    }
    p.LineCoords[At(d)] = {};
    for (auto& name : p.LineNames[At(d)]) name.clear();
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

const char* const kHeaders[14] = {"通", "階", "位置", "Pw1", "補正", "B1", "Pw2（補正値込）", "    B2", "     a",
                                  "     b", "    W", "1.96xL)x2.7", "To", "告示金物"};

// The rows of a table, within its size.
int Rows(const Project& p, Storey s, Dir d) { return std::clamp<int>(p.NValueRows[At(s)][At(d)], 0, kNValuePoints); }

// Rows 1..n of a table from grid row `top` on; columns 6-10 on the rows of
// a first storey under a second storey only.
void FillBlock(const Project& p, TextGrid& g, Storey s, Dir d, int top, bool upperColumns) {
    const int n = Rows(p, s, d);
    for (int i = 1; i <= n; ++i) {
        if (!(p.FrameRecords[At(s)][At(d)][At(i)].v[kLine] > 0)) continue;
        const TNValueRow& row = p.NValueTable[At(s)][At(d)][At(i)];
        const int r = top + i - 1;
        const int fields[6] = {0, 2, 3, 5, 17, 6};
        for (int c = 0; c < 6; ++c) g.setCell(c, r, row.f[At(fields[c])]);
        if (upperColumns)
            for (int c = 6; c <= 10; ++c) g.setCell(c, r, row.f[At(c + 1)]);
        g.setCell(11, r, row.f[12]);
        g.setCell(12, r, row.f[13]);
        if (row.f[15] == "3") g.setCell(13, r, row.f[14]);
    }
}

void Shape(TextGrid& g, int rowCount) {
    g.resize(14, rowCount);
    g.setFixed(0, 1);
    for (int c = 0; c < 14; ++c) g.setCell(c, 0, kHeaders[c]);
    for (int r = 1; r < rowCount; ++r)
        for (int c = 0; c < 14; ++c) g.setCell(c, r, "");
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
        Shape(g, n2x + n1x + n2y + n1y + 4);
        FillBlock(p, g, Storey2F, DirX, 1, false);
        FillBlock(p, g, Storey1F, DirX, n2x + 2, true);
        FillBlock(p, g, Storey2F, DirY, n2x + n1x + 3, false);
        FillBlock(p, g, Storey1F, DirY, n2x + n1x + n2y + 4, true);
    }
}

void FillNValueGrid(Project& p) { FillNValueGrid(static_cast<const Project&>(p), p.Grids.Nchi.StringGrid1); }

}  // namespace rk
