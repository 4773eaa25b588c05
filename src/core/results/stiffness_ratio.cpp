/*
 * Computes the strength totals, the stiffness ratio and its reduction Fs for each storey and
 * direction, and fills the stiffness-ratio table of the score window. CalcStiffnessRatio reads the
 * required strengths and the total slot of the line-stiffness sums, then writes InvDrift,
 * StiffRatio and Fs into the per-storey results, the mean into InvDriftMean, and the texts into
 * the grid. CalcStrengthTotals reads the total slot of the line-strength sums on its own.
 */
#include "core/results/stiffness_ratio.h"

#include <iterator>

#include "core/results/line_sums.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

using G = StiffnessRatioGrid;
// Columns 1 to 4 are X 1F, X 2F, Y 1F, Y 2F (1 + 2d + s).
int ColumnOf(int s, int d) { return G::Column(s, d); }

void WriteLabels(TextGrid& g) {
    // The static_assert below keeps this list at one label per grid row.
    static const char* const kRowLabels[] = {"方向",       "階", "必要耐力", "剛性", "層間変形角",
                                             "rs",         "rsの1～2F平均", "剛性率(Rs=rs/rs平均)",
                                             "剛性率低減係数"};
    static_assert(std::size(kRowLabels) == G::kRows);
    for (int r = 0; r < G::kRows; ++r) g.setCell(G::kLabelCol, r, kRowLabels[r]);
    // The direction label stands once, over the first-storey column of its direction.
    g.setCell(ColumnOf(Storey1F, DirX), 0, "X方向");
    g.setCell(ColumnOf(Storey1F, DirY), 0, "Y方向");
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 2; ++s) g.setCell(ColumnOf(s, d), 1, s == Storey1F ? "1F" : "2F");
}

}  // namespace

Real FsOfStiffRatio(Real rs) {
    // With rs = 0.3, D = 2 - 0.5 = 1.5 and Fs = 1 / 1.5 rounded = 0.67. From 0.6 up, D is 1 and Fs
    // is 1.00.
    const Real d = rs >= 0.6L ? 1.0L : 2.0L - rs / 0.6L;
    return RoundByPattern("0.00", 1.0L / d);
}

void CalcStiffnessRatio(Project& p) {
    TextGrid& g = p.Grids.Fes.StringGrid2;
    g.resize(G::kLastCaseCol + 1, G::kRows);
    g.setFixed(1, 2);
    g.clear();
    WriteLabels(g);

    // The reset comes before the storey-count check, so an unsupported count leaves every value at
    // 0.
    for (auto& storey : p.Results)
        for (auto& r : storey) r.InvDrift = r.StiffRatio = r.Fs = 0;
    p.InvDriftMean = {};

    const int storeys = p.StoreyCount;
    if (storeys != 1 && storeys != 2) return;

    for (int d = 0; d < 2; ++d) {
        const int total = LineTotalSlot(static_cast<Dir>(d));
        // rs of each storey in use; a one-storey mean is (rs + rs) / 2.
        Real rs[2] = {0, 0};
        for (int s = 0; s < storeys; ++s) {
            const Real q = p.ReqStrengthFL[static_cast<size_t>(s)];
            const Real k = p.LineStiffness[static_cast<size_t>(s)][static_cast<size_t>(d)][static_cast<size_t>(total)];
            // Without required strength, rs stays 0, and later so do the drift-angle cell and,
            // through the mean, Rs.
            if (q > 0) rs[s] = RoundByPattern("0", k / q);
        }
        const Real other = storeys == 2 ? rs[Storey2F] : rs[Storey1F];
        // With rs 120 and 40, the mean is 80, so Rs is 1.50 and 0.50. The second gives Fs = 1 / (2
        // - 0.8333) rounded = 0.86.
        const Real mean = RoundByPattern("0", (rs[Storey1F] + other) / 2);
        p.InvDriftMean[static_cast<size_t>(d)] = mean;

        for (int s = 0; s < storeys; ++s) {
            StoreyDirResults& r = p.res(s, d);
            r.InvDrift = rs[s];
            if (mean > 0) r.StiffRatio = RoundByPattern("0.00", rs[s] / mean);
            // A single storey has nothing to compare with: no reduction.
            r.Fs = storeys == 1 ? 1.0L : FsOfStiffRatio(r.StiffRatio);

            const int col = ColumnOf(s, d);
            const Real k = p.LineStiffness[static_cast<size_t>(s)][static_cast<size_t>(d)][static_cast<size_t>(total)];
            g.setCell(col, 2, FormatFloat("0.00", p.ReqStrengthFL[static_cast<size_t>(s)]));
            g.setCell(col, 3, FormatFloat("0", k));
            // The drift angle is written as "1/rs" only for a positive rs; otherwise the cell
            // stays empty.
            if (r.InvDrift > 0) g.setCell(col, 4, "1/" + FormatFloat("0", r.InvDrift));
            g.setCell(col, 5, FormatFloat("0", r.InvDrift));
            g.setCell(col, 6, FormatFloat("0", mean));
            g.setCell(col, 7, storeys == 1 ? "1.00" : FormatFloat("0.00", r.StiffRatio));
            g.setCell(col, 8, storeys == 1 ? "1.00" : FormatFloat("0.00", r.Fs));
        }
    }
}

// Unlike CalcStiffnessRatio, nothing is reset first, so an unsupported storey count keeps the
// previous totals.
void CalcStrengthTotals(Project& p) {
    const int storeys = p.StoreyCount;
    if (storeys != 1 && storeys != 2) return;
    for (int s = 0; s < storeys; ++s)
        for (int d = 0; d < 2; ++d) {
            const int total = LineTotalSlot(static_cast<Dir>(d));
            p.res(s, d).StrengthTotal = RoundByPattern(
                "0.00", p.LineStrength[static_cast<size_t>(s)][static_cast<size_t>(d)][static_cast<size_t>(total)]);
        }
}

}  // namespace rk
