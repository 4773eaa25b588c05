// Runs of touching openings on one wall line, counted as one opening.
//
// The builder has given every marked window and door its own length (capped
// at 3 m) and coefficient. Here every group of 2 to 8 consecutive rows that
// stand edge to edge on one line, whose first row carries the run mark "3"
// and whose kinds are windows and doors changing at most once along the run,
// becomes one opening wall of the run's summed length S on its first row:
//
//   S < 3.0:  [Length] = [EffectiveLength] = S ("0.00"), [OpeningFactor] = c / S ("0.00")
//   S >= 3.0: [Length] = [EffectiveLength] = "3.0",      [OpeningFactor] = c / 3 ("0.00")
//
// with c = 0.4 when every member is a window, else 0.2; the other members get
// "0.0" in [Length], [OpeningFactor] and [EffectiveLength]. Passes run for m = 2..8 and candidates in row
// order; overlapping candidates overwrite one another, the last write wins.
// Only [X1]..[Kind] and [RunMark] are read and only [Length], [OpeningFactor], [EffectiveLength] written, so a
// second call on the result changes nothing.
//
// Every member must lie on the first row's line, so a run never continues
// into the next wall line. A candidate whose coordinate cells are not integer
// texts, or whose summed length is 0 (also the case for an unknown grid
// module), is left as the builder left it.
#include "core/tables/opening_runs.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/plan_geometry.h"
#include "core/tables/module_factor.h"
#include "core/text/numtext.h"

namespace rk {
namespace {

enum class OpeningClass { None, Window, Door };

// The part of a UTF-8 text from its second character on, cut to at most
// maxChars characters.
std::string_view TailFromSecondChar(std::string_view s, int maxChars) {
    auto charEnd = [&s](size_t pos) {
        ++pos;
        while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
        return pos;
    };
    if (s.empty()) return {};
    const size_t begin = charEnd(0);
    size_t end = begin;
    for (int n = 0; n < maxChars && end < s.size(); ++n) end = charEnd(end);
    return s.substr(begin, end - begin);
}

// The kind without its first character (外 or 間): "マド" is a window-type
// opening, "戸" a sweep-out; walls, full openings and other texts are neither.
OpeningClass ClassOf(std::string_view kind) {
    if (TailFromSecondChar(kind, 4) == "マド") return OpeningClass::Window;
    if (TailFromSecondChar(kind, 2) == "戸") return OpeningClass::Door;
    return OpeningClass::None;
}

// Cell numbers of an element's line and of its two ends along the line.
struct Axis {
    WallCell line, start, end;
};

constexpr Real kPixelsPerModule = kModulePx;
constexpr Real kLengthCap = 3.0L;
constexpr Real kWindowCoefficient = 0.4L;
constexpr Real kMixedCoefficient = 0.2L;

// Evaluates the candidate of m rows starting at row `first`.
void EvaluateCandidate(WallTable& t, const Axis& a, int first, int m, Real f) {
    const TWallTableRow& head = t.at(first);
    auto member = [&t, first](int j) -> TWallTableRow& {
        return t.at(first + j);
    };

    // Run test: the head is marked, every member is on the head's line, and
    // each member starts where the one before it ends.
    if (head[WallCell::RunMark] != "3") return;
    for (int j = 1; j < m; ++j) {
        if (member(j)[a.line] != head[a.line]) return;
        if (member(j - 1)[a.end] != member(j)[a.start]) return;
    }

    // Shape test: windows and doors only, changing class at most once.
    OpeningClass prev = OpeningClass::None;
    int changes = 0;
    bool allWindows = true;
    for (int j = 0; j < m; ++j) {
        const OpeningClass k = ClassOf(member(j)[WallCell::Kind]);
        if (k == OpeningClass::None) return;
        if (j > 0 && k != prev) ++changes;
        if (k != OpeningClass::Window) allWindows = false;
        prev = k;
    }
    if (changes > 1) return;

    // Summed length from the coordinates, in member order.
    Real s = 0.0L;
    for (int j = 0; j < m; ++j) {
        int32_t line = 0, start = 0, end = 0;
        if (!TryStrToInt(member(j)[a.line], line) || !TryStrToInt(member(j)[a.start], start) ||
            !TryStrToInt(member(j)[a.end], end))
            return;
        const Real pixels = static_cast<Real>(end) - static_cast<Real>(start);
        s += (pixels < 0 ? -pixels : pixels) / kPixelsPerModule * f;
    }
    if (s == 0.0L) return;

    const Real c = allWindows ? kWindowCoefficient : kMixedCoefficient;
    TWallTableRow& h = member(0);
    if (s < kLengthCap) {
        h[WallCell::Length] = FormatFloat("0.00", s);
        h[WallCell::OpeningFactor] = FormatFloat("0.00", c / s);
        h[WallCell::EffectiveLength] = h[WallCell::Length];
    } else {
        h[WallCell::Length] = "3.0";
        h[WallCell::OpeningFactor] = FormatFloat("0.00", c / kLengthCap);
        h[WallCell::EffectiveLength] = "3.0";
    }
    for (int j = 1; j < m; ++j) {
        TWallTableRow& r = member(j);
        r[WallCell::Length] = "0.0";
        r[WallCell::OpeningFactor] = "0.0";
        r[WallCell::EffectiveLength] = "0.0";
    }
}

}  // namespace

void EvaluateOpeningRuns(WallTable& t, int dir, int gridModule) {
    const Axis a = dir == DirY ? Axis{WallCell::X1, WallCell::Y1, WallCell::Y2} : Axis{WallCell::Y1, WallCell::X1, WallCell::X2};
    if (!IsGridModule(gridModule)) return;  // no lengths to evaluate
    const Real f = ModuleFactor(gridModule);
    const int count = t.usedRows();
    for (int m = 2; m <= 8; ++m)
        for (int i = 1; i + m - 1 <= count; ++i) EvaluateCandidate(t, a, i, m, f);
}

void EvaluateOpeningRuns(Project& p, int storey, int dir) {
    EvaluateOpeningRuns(p.wallTable(storey, dir), dir, p.GridModule);
}

}  // namespace rk
