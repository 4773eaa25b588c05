// The joint-factor rule: one routine for every joint-factor table.
#include <string>

#include "core/tables/factors.h"
#include "core/text/numtext.h"

namespace rk {
namespace {

// Joint kind 1..3 of a coded [Joint]; 0 for any other text.
int JointKind(const std::string& cell) {
    if (cell == "1") return 1;
    if (cell == "2") return 2;
    if (cell == "3") return 3;
    return 0;
}

// Foundation class 1..3 of [Foundation]; 0 for any other text.
int FoundationClass(const std::string& cell) {
    if (cell == "基Ⅰ") return 1;
    if (cell == "基Ⅱ") return 2;
    if (cell == "基Ⅲ") return 3;
    return 0;
}

constexpr std::string_view kJointText[] = {"釘", "VP", "告"};

// The factor text of one band of one line.
std::string FactorText(const TJointFactorLine& line, int band, Real v) {
    const std::string_view fixed = line.fixed[static_cast<size_t>(band - 1)];
    if (!fixed.empty() || band < 3 || band > 5) return std::string(fixed);
    // Band b (3..5) runs from knot b - 3 to knot b - 2.
    const size_t k = static_cast<size_t>(band - 3);
    const Real x0 = kJointFactorKnotV[k];
    const Real x1 = kJointFactorKnotV[k + 1];
    const Real y0 = static_cast<Real>(line.knots[k]) / 100.0L;
    const Real d = static_cast<Real>(line.knots[k + 1] - line.knots[k]) / 100.0L;
    return FormatFloat("0.00", ((v - x0) * d) / (x1 - x0) + y0);
}

}  // namespace

int JointFactorBand(Real v) {
    if (v < 1.0L) return 1;
    if (v >= 1.0L && v < 2.0L) return 2;
    if (v >= 2.0L && v < 3.0L) return 3;
    if (v >= 3.0L && v < 5.0L) return 4;
    if (v >= 5.0L && v < 7.0L) return 5;
    if (v >= 7.0L) return 6;
    return 0;
}

void ApplyJointFactor(TWallTableRow& row, const TJointFactorTable& table) {
    const int kind = JointKind(row[WallCell::Joint]);
    if (kind == 0) return;
    const Real v = StrToFloat(row[WallCell::CorrectedStrength]);
    const int band = JointFactorBand(v);
    const int cls = table.byFoundationClass ? FoundationClass(row[WallCell::Foundation]) : 1;
    if (band != 0 && cls != 0) {
        const auto& line = table.line[static_cast<size_t>(kind - 1)][static_cast<size_t>(cls - 1)];
        row[WallCell::JointFactor] = FactorText(line, band, v);
    }
    row[WallCell::Joint] = std::string(kJointText[kind - 1]);
}

}  // namespace rk
