/*
 * Fills one score grid per call: row labels first, then one column per storey and direction
 * holding the required strength, the strength total, Fs and Fe, then the holding strength
 * StrengthTotal·Fs·Fe and the score holding/required. Fs and Fe are replaced by their two-decimal
 * shown values before the holding strength uses them. Each direction's score is the lower of its
 * storey scores, and the upper-structure score is the lower of the two directions.
 */
#include "core/results/score_tables.h"

#include <algorithm>
#include <iterator>

#include "core/results/line_sums.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

struct Column {
    Storey s;
    Dir d;
};

}  // namespace

void FillScoreTable(Project& p, TextGrid& g, const std::array<Real, 2>& qr) {
    using G = ScoreGrid;
    g.resize(G::kCols, G::kRows);
    g.setFixed(1, 2);
    g.clear();
    static const char* const kLabels[] = {"方向",           "階",
                                          "必要耐力(kN)",   "耐力",
                                          "剛性率低減(Fs)", "偏心率・床仕様低減(Fe)",
                                          "保有する耐力(kN)", "評点(保耐/必耐)",
                                          "上部構造評点"};
    static_assert(std::size(kLabels) == G::kRows);
    for (int r = 0; r < G::kRows; ++r) g.setCell(G::kLabelCol, r, kLabels[r]);

    const int storeys = p.StoreyCount;
    // Any other storey count leaves only the labels.
    if (storeys != 1 && storeys != 2) return;
    const bool two = storeys == 2;
    // In the order the passes take them: X 1F, Y 1F, then X 2F, Y 2F.
    const std::array<Column, 4> all = {Column{Storey1F, DirX}, Column{Storey1F, DirY}, Column{Storey2F, DirX},
                                       Column{Storey2F, DirY}};
    const int used = two ? 4 : 2;

    for (int i = 0; i < used; ++i) {
        const Column& c = all[static_cast<size_t>(i)];
        const int col = ScoreColumn(storeys, c.s, c.d);
        StoreyDirResults& r = p.res(c.s, c.d);
        g.setCell(col, G::kDirectionRow, c.d == DirX ? "X方向" : "Y方向");
        g.setCell(col, G::kStoreyRow, c.s == Storey1F ? "1階" : "2階");
        g.setCell(col, G::kRequiredRow, FormatFloat("0.00", qr[static_cast<size_t>(c.s)]));
        const Real total = p.LineStrength[static_cast<size_t>(c.s)][static_cast<size_t>(c.d)]
                                         [static_cast<size_t>(LineTotalSlot(c.d))];
        g.setCell(col, G::kStrengthRow, FormatFloat("0.00", total));
        if (two) {
            const std::string fs = FormatFloat("0.00", r.Fs);
            g.setCell(col, G::kFsRow, fs);
            // The holding strength below is then worked from the shown Fs.
            r.Fs = StrToFloat(fs);
        } else {
            g.setCell(col, G::kFsRow, "1.0");
        }
        const std::string fe = FormatFloat("0.00", r.Fe);
        g.setCell(col, G::kFeRow, fe);
        r.Fe = StrToFloat(fe);
    }

    for (int i = 0; i < used; ++i) {
        const Column& c = all[static_cast<size_t>(i)];
        const int col = ScoreColumn(storeys, c.s, c.d);
        StoreyDirResults& r = p.res(c.s, c.d);
        // A single storey has no stiffness-ratio reduction: the 1.0 shown.
        const Real fs = two ? r.Fs : 1.0L;
        const Real holding = RoundByPattern("0.00", r.StrengthTotal * fs * r.Fe);
        g.setCell(col, G::kHoldingRow, FormatFloat("0.00", holding));
        const Real q = qr[static_cast<size_t>(c.s)];
        // The ratio is rounded to three decimals, then cut to two: 10.00 over 9.00 gives 1.111 and
        // shows 1.11, while 0.9996 rounds to 1.000 and shows 1.00. A required strength of 0 gives
        // 0.
        const Real ratio = q > 0 ? RoundByPattern("0.000", holding / q) : 0.0L;
        const std::string score = FormatFloat("0.00", TruncateDecimals(ratio, 2));
        g.setCell(col, G::kScoreRow, score);
        r.Score = StrToFloat(score);
    }

    for (int d = 0; d < 2; ++d) {
        // Reads the scores just stored; with one storey the 2F results are not consulted.
        const Real first = p.res(Storey1F, d).Score;
        p.ScoreDir[static_cast<size_t>(d)] = two ? std::min(first, p.res(Storey2F, d).Score) : first;
    }
    p.UpperScore = std::min(p.ScoreDir[DirX], p.ScoreDir[DirY]);
    p.UpperScoreText = FormatFloat("0.00", p.UpperScore);
    // The upper score goes in the column of 2F Y when there are two storeys, and of 1F Y when
    // there is one.
    g.setCell(ScoreColumn(storeys, two ? Storey2F : Storey1F, DirY), G::kUpperScoreRow, p.UpperScoreText);
}

void FillScoreFloorLoad(Project& p) {
    // Floor-load variant: required strengths per storey come from ReqStrengthFL and go into
    // StringGrid1.
    FillScoreTable(p, p.Grids.Fes.StringGrid1, {p.ReqStrengthFL[Storey1F], p.ReqStrengthFL[Storey2F]});
}

void FillScoreArt88(Project& p) {
    const auto& qi = p.Art88Table[Art88Row::RequiredShear];
    // Art88 variant: the required shear of each storey goes into StringGrid5.
    FillScoreTable(p, p.Grids.Fes.StringGrid5, {qi[Art88Storey::First], qi[Art88Storey::Second]});
}

}  // namespace rk
