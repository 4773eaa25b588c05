#include "core/results/score_tables.h"

#include <algorithm>

#include "core/results/line_sums.h"
#include "core/text/numtext.h"

namespace rk {

namespace {


struct Column {
    int col;
    Storey s;
    Dir d;
};

}  // namespace

void FillScoreTable(Project& p, TextGrid& g, const std::array<Real, 2>& qr) {
    g.resize(5, 9);
    g.setFixed(1, 2);
    g.clear();
    static const char* const kLabels[9] = {"方向",           "階",
                                           "必要耐力(kN)",   "耐力",
                                           "剛性率低減(Fs)", "偏心率・床仕様低減(Fe)",
                                           "保有する耐力(kN)", "評点(保耐/必耐)",
                                           "上部構造評点"};
    for (int r = 0; r < 9; ++r) g.setCell(0, r, kLabels[r]);

    const int storeys = p.StoreyCount;
    if (storeys != 1 && storeys != 2) return;
    const bool two = storeys == 2;
    // In the order the passes take them: X 1F, Y 1F, then X 2F, Y 2F.
    const std::array<Column, 4> all = {Column{1, Storey1F, DirX}, Column{two ? 3 : 2, Storey1F, DirY},
                                       Column{2, Storey2F, DirX}, Column{4, Storey2F, DirY}};
    const int used = two ? 4 : 2;

    for (int i = 0; i < used; ++i) {
        const Column& c = all[static_cast<size_t>(i)];
        StoreyDirResults& r = p.res(c.s, c.d);
        g.setCell(c.col, 0, c.d == DirX ? "X方向" : "Y方向");
        g.setCell(c.col, 1, c.s == Storey1F ? "1階" : "2階");
        g.setCell(c.col, 2, FormatFloat("0.00", qr[static_cast<size_t>(c.s)]));
        const Real total = p.LineStrength[static_cast<size_t>(c.s)][static_cast<size_t>(c.d)]
                                         [static_cast<size_t>(LineTotalSlot(c.d))];
        g.setCell(c.col, 3, FormatFloat("0.00", total));
        if (two) {
            const std::string fs = FormatFloat("0.00", r.Fs);
            g.setCell(c.col, 4, fs);
            r.Fs = StrToFloat(fs);
        } else {
            g.setCell(c.col, 4, "1.0");
        }
        const std::string fe = FormatFloat("0.00", r.Fe);
        g.setCell(c.col, 5, fe);
        r.Fe = StrToFloat(fe);
    }

    for (int i = 0; i < used; ++i) {
        const Column& c = all[static_cast<size_t>(i)];
        StoreyDirResults& r = p.res(c.s, c.d);
        // A single storey has no stiffness-ratio reduction: the 1.0 shown.
        const Real fs = two ? r.Fs : 1.0L;
        const Real holding = RoundByPattern("0.00", r.StrengthTotal * fs * r.Fe);
        g.setCell(c.col, 6, FormatFloat("0.00", holding));
        const Real q = qr[static_cast<size_t>(c.s)];
        const Real ratio = q > 0 ? RoundByPattern("0.000", holding / q) : 0.0L;
        const std::string score = FormatFloat("0.00", TruncateDecimals(ratio, 2));
        g.setCell(c.col, 7, score);
        r.Score = StrToFloat(score);
    }

    for (int d = 0; d < 2; ++d) {
        const Real first = p.res(Storey1F, d).Score;
        p.ScoreDir[static_cast<size_t>(d)] = two ? std::min(first, p.res(Storey2F, d).Score) : first;
    }
    p.UpperScore = std::min(p.ScoreDir[DirX], p.ScoreDir[DirY]);
    p.UpperScoreText = FormatFloat("0.00", p.UpperScore);
    g.setCell(two ? 4 : 2, 8, p.UpperScoreText);
}

void FillScoreFloorLoad(Project& p) {
    FillScoreTable(p, p.Grids.Fes.StringGrid1, {p.ReqStrengthFL[Storey1F], p.ReqStrengthFL[Storey2F]});
}

void FillScoreArt88(Project& p) {
    const auto& qi = p.Art88Table[Art88Row::RequiredShear];
    FillScoreTable(p, p.Grids.Fes.StringGrid5, {qi[Art88Storey::First], qi[Art88Storey::Second]});
}

}  // namespace rk
