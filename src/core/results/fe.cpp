/*
 * Derives Fe from a storey's eccentricity ratio and average floor magnification, and writes it
 * into the Fe table. FloorMagClass and EccRatioBand classify the two inputs, FeFactor picks the
 * formula by band and class, and CalcFe applies it to each of the four storey and direction pairs.
 */
#include "core/results/fe.h"

#include "core/text/numtext.h"

namespace rk {

int FloorMagClass(Real a) {
    if (a >= 1.0L) return 1;
    if (a >= 0.5L) return 2;
    return 3;
}

int EccRatioBand(Real re) {
    if (re < 0.15L) return 1;
    if (re < 0.3L) return 2;
    if (re < 0.45L) return 3;
    if (re < 0.6L) return 4;
    return 5;
}

Real FeFactor(Real re, Real a) {
    const int cls = FloorMagClass(a);
    const Real d = 3.33L * re + 0.5L;
    switch (EccRatioBand(re)) {
        case 1: return 1.0L;
        // Example: Re 0.2 gives D = 0.666 + 0.5 = 1.166, so Fe ≈ 0.858.
        case 2: return 1.0L / d;
        case 3:
            if (cls == 1) return (3.3L - re) / (3 * d);
            if (cls == 2) return (2.3L - re) / (2 * d);
            return (3.6L - 2 * re) / (3 * d);
        case 4:
            // Example: Re 0.5 with a = 0.8 (class 2) gives (2.3 - 0.5) / 4 = 0.45.
            if (cls == 1) return (3.3L - re) / 6;
            if (cls == 2) return (2.3L - re) / 4;
            return (3.6L - 2 * re) / 6;
        default:
            if (cls == 1) return 0.45L;
            if (cls == 2) return 0.425L;
            return 0.4L;
    }
}

void CalcFe(Project& p) {
    TextGrid& g = p.Grids.Fes.StringGrid3;
    g.resize(6, 13);
    g.setFixed(1, 1);
    g.clear();
    static const char* const kBands[6] = {"平均床倍率",      "偏心率0.15未満",  "0.15以上0.3未満",
                                          "0.3以上0.45未満", "0.45以上0.6未満", "偏心率0.6以上"};
    for (int c = 0; c < 6; ++c) g.setCell(c, 0, kBands[c]);
    static const char* const kClasses[3] = {"1.0以上", "0.5以上1．0未満", "0.5未満"};
    for (int r = 1; r <= 12; ++r) g.setCell(0, r, kClasses[(r - 1) % 3]);

    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 2; ++s) {
            StoreyDirResults& r = p.res(s, d);
            const Real a = p.AvgFloorMag[static_cast<size_t>(s)];
            r.Fe = FeFactor(r.EccRatio, a);
            const int start = FeBlockRow(static_cast<Storey>(s), static_cast<Dir>(d));
            // Example: Y (d = 1) of the first storey starts at row 10, so class 2 puts its Fe in
            // row 11, in the band's column.
            g.setCell(EccRatioBand(r.EccRatio), start + FloorMagClass(a) - 1, FormatFloat("0.00", r.Fe));
        }
}

}  // namespace rk
