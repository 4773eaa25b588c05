#include "core/results/nvalue_records.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/text/numtext.h"

namespace rk {

namespace {

struct KindCode {
    std::string_view text;
    int code;
};
constexpr KindCode kKindCodes[] = {
    {"外無", 0}, {"間無", 0}, {"外マド", 1}, {"間マド", 1}, {"外戸", 2}, {"間戸", 2}, {"外全", 3}, {"間全", 3},
};

// Brace code by brace specification 1..14 (index 0 unused).
constexpr int kBraceCodes[15] = {0, 15, 1515, 30, 30, 3030, 3030, 45, 45, 4545, 4545, 90, 90, 9090, 9090};

}  // namespace

int NValueKindCode(std::string_view kindText) {
    for (const auto& k : kKindCodes)
        if (k.text == kindText) return k.code;
    return 0;
}

int NValueBraceCode(Real braceSpec) {
    for (int i = 1; i <= 14; ++i)
        if (braceSpec == static_cast<Real>(i)) return kBraceCodes[i];
    return 0;
}

// ---- building outline corners

namespace {

// The corners of a rectangle, in the order the outline lists them.
enum Corner : size_t { kX1Y1, kX2Y1, kX2Y2, kX1Y2 };

struct OutlineRow {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::array<bool, 4> outer{true, true, true, true};  // by Corner
};

bool IsOutlineKind(int32_t kind) {
    return kind == 1 || kind == 3 || kind == 4 || kind == 5 || kind == 6;
}

bool Within(int32_t lo, int32_t v, int32_t hi) { return lo <= v && v <= hi; }

// Drops the corners of b that lie on an edge of a facing them.
void DropCornersOn(const OutlineRow& a, OutlineRow& b) {
    // b's edge Y1 on a's edge Y2, and so on.
    const bool y1OnY2 = b.Y1 == a.Y2, y2OnY1 = b.Y2 == a.Y1, x1OnX2 = b.X1 == a.X2, x2OnX1 = b.X2 == a.X1;
    if ((y1OnY2 && Within(a.X1, b.X1, a.X2)) || (x1OnX2 && Within(a.Y2, b.Y1, a.Y1))) b.outer[kX1Y1] = false;
    if ((y1OnY2 && Within(a.X1, b.X2, a.X2)) || (x2OnX1 && Within(a.Y2, b.Y1, a.Y1))) b.outer[kX2Y1] = false;
    if ((y2OnY1 && Within(a.X1, b.X2, a.X2)) || (x2OnX1 && Within(a.Y2, b.Y2, a.Y1))) b.outer[kX2Y2] = false;
    if ((y2OnY1 && Within(a.X1, b.X1, a.X2)) || (x1OnX2 && Within(a.Y2, b.Y2, a.Y1))) b.outer[kX1Y2] = false;
}

}  // namespace

void BuildOutlineCorners(Project& p, Storey s) {
    auto& corners = p.OutlineCorners[static_cast<size_t>(s)];
    corners = {};
    const RectRegister& rects = p.plan(s).GravityRects;

    std::array<OutlineRow, RectRegister::capacity> rows{};
    int n = 0;
    for (int slot = 1; slot <= RectRegister::capacity; ++slot) {
        const TPlanRect& r = rects[slot];
        if (!IsOutlineKind(r.Kind)) continue;
        rows[static_cast<size_t>(n)] = OutlineRow{r.X1, r.Y1, r.X2, r.Y2, {true, true, true, true}};
        ++n;
    }
    p.OutlineRectCount[static_cast<size_t>(s)] = n;

    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            if (a != b) DropCornersOn(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);

    int c = 0;
    for (int k = 0; k < n; ++k) {
        const OutlineRow& r = rows[static_cast<size_t>(k)];
        const int32_t xs[4] = {r.X1, r.X2, r.X2, r.X1};
        const int32_t ys[4] = {r.Y1, r.Y1, r.Y2, r.Y2};
        for (int j = 0; j < 4; ++j)
            if (r.outer[static_cast<size_t>(j)]) corners[static_cast<size_t>(++c)] = TOutlineCorner{xs[j], ys[j], 1};
    }
}

// ---- brace correction

namespace {

// Corrections are whole hundredths of a kN: 0, ±98, 196, ±392, 490, 784.
using Hundredths = std::optional<int>;

// Value of a single brace (15, 30, 45, 90) or of a crossed pair (1515 ..
// 9090) by its section; nullopt for any other code.
Hundredths SingleValue(Real code) {
    if (code == 15) return 0;
    if (code == 30 || code == 45) return 98;
    if (code == 90) return 392;
    return std::nullopt;
}
Hundredths CrossedValue(Real code) {
    if (code == 1515) return 0;
    if (code == 3030 || code == 4545) return 98;
    if (code == 9090) return 392;
    return std::nullopt;
}

// The correction at a column where a segment starts (atStart) or ends and
// no other segment meets it.
Hundredths LoneRule(Real direction, Real code, bool atStart) {
    const Hundredths single = SingleValue(code);
    if (direction == 1 && single) return atStart ? -*single : *single;
    if (direction == 2 && single) return atStart ? *single : -*single;
    if (direction == 3 && CrossedValue(code)) return 0;
    return std::nullopt;
}

// A brace of a segment as seen from one of its end columns.
enum class BraceAt { None, Up, Down, Crossed, Unsurveyed, Unknown };

// ending: the segment ends at the column (its direction 1 rises towards it).
BraceAt ClassifyBrace(Real direction, Real code, bool ending) {
    if (direction == 0) return BraceAt::None;
    const bool single = SingleValue(code).has_value();
    if (direction == 3) {
        if (CrossedValue(code)) return BraceAt::Crossed;
        return single ? BraceAt::Unsurveyed : BraceAt::Unknown;
    }
    if (!single || (direction != 1 && direction != 2)) return BraceAt::Unknown;
    return (direction == 1) == ending ? BraceAt::Up : BraceAt::Down;
}

using F = FrameField;

// The column between segment p (ending there) and segment r (starting there).
Hundredths BetweenRule(const TFrameRecord& p, const TFrameRecord& r) {
    const BraceAt bp = ClassifyBrace(p[F::BraceDirection], p[F::Brace], true);
    const BraceAt br = ClassifyBrace(r[F::BraceDirection], r[F::Brace], false);
    if (bp == BraceAt::Unknown || br == BraceAt::Unknown) return std::nullopt;
    const auto vp = [&] { return *SingleValue(p[F::Brace]); };
    const auto vr = [&] { return *SingleValue(r[F::Brace]); };
    switch (bp) {
        case BraceAt::None:
            switch (br) {
                case BraceAt::Up: return vr();
                case BraceAt::Down: return -vr();
                case BraceAt::Crossed: return 0;
                default: return std::nullopt;
            }
        case BraceAt::Up:
            switch (br) {
                case BraceAt::None: return vp();
                // A falling brace of r adds its value like a rising one.
                case BraceAt::Up:
                case BraceAt::Down: return vp() + vr();
                // The crossed pair of r gives its own value, whatever p's brace.
                case BraceAt::Crossed: return *CrossedValue(r[F::Brace]);
                default: return std::nullopt;
            }
        case BraceAt::Down:
            switch (br) {
                case BraceAt::None: return -vp();
                case BraceAt::Up: return std::nullopt;
                default: return 0;
            }
        case BraceAt::Crossed:
            switch (br) {
                case BraceAt::None: return 0;
                case BraceAt::Up: return vr();
                default: return 0;
            }
        case BraceAt::Unsurveyed:
            switch (br) {
                case BraceAt::None:
                case BraceAt::Up: return std::nullopt;
                default: return 0;
            }
        case BraceAt::Unknown: break;
    }
    return std::nullopt;
}

// The case that record i falls into, and its correction.
Hundredths BraceCorrectionAt(const FixedTable<TFrameRecord, kNValuePoints + 2>& recs, size_t i) {
    const TFrameRecord& r = recs[i];
    const Real direction = r[F::BraceDirection], code = r[F::Brace];
    if (i == 1) return LoneRule(direction, code, true);
    const TFrameRecord& prev = recs[i - 1];
    const Real line = r[F::Line], pos = r[F::Position], end = r[F::WallEnd];
    const bool sameLine = line == prev[F::Line] && line > 0;
    if (line != prev[F::Line] && line > 0 && pos != prev[F::WallEnd] && end > 0) {
        // The first start point of a line: a window-type opening gets 0,
        // doors and full openings nothing.
        const Real kind = r[F::Kind];
        if (kind == 1) return 0;
        if (kind == 0) return LoneRule(direction, code, true);
        return std::nullopt;
    }
    if (sameLine && pos != prev[F::WallEnd] && end > 0) return LoneRule(direction, code, true);
    if (end == 0) return LoneRule(direction, code, false);
    if (sameLine && pos == prev[F::WallEnd] && end > 0) return BetweenRule(prev, r);
    return std::nullopt;
}

}  // namespace

void CalcBraceCorrection(Project& p, Storey s, Dir d) {
    auto& recs = p.FrameRecords[s][d];
    auto& rows = p.NValueTable[s][d];
    for (size_t i = 1; i <= kNValuePoints; ++i) {
        const Hundredths h = BraceCorrectionAt(recs, i);
        if (!h) continue;
        recs[i][F::BraceCorrection] = static_cast<Real>(*h) / 100;
        rows[i][NValueField::BraceCorrection] = *h == 0 ? "0.0" : FormatGeneral(static_cast<Real>(*h) / 100);
    }
}

}  // namespace rk
