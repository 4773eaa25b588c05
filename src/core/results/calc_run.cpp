#include "core/results/calc_run.h"

#include "core/tables/clear_score_grids.h"
#include "core/tables/wall_table.h"
#include "core/results/art88_shear.h"
#include "core/tables/art88_weights.h"
#include "core/results/fe.h"
#include "core/results/floor_load_required.h"
#include "core/results/floor_load_tables.h"
#include "core/results/floor_magnification.h"
#include "core/results/gravity.h"
#include "core/results/line_sums.h"
#include "core/results/nvalue.h"
#include "core/results/rigidity.h"
#include "core/results/score_tables.h"
#include "core/results/stiffness_ratio.h"
#include "core/results/wall_detail.h"

namespace rk {

namespace {

// A step that needs only the project.
CalcStepFn P(void (*f)(Project&)) {
    return [f](Project& p, const GeneralItemsForm&) { f(p); };
}

void ClearScoreGridsStep(Project& p) {
    FesGrids& g = p.Grids.Fes;
    ClearScoreGrids({g.StringGrid51, g.StringGrid52, g.StringGrid53, g.StringGrid55},
                    p.ReqAreaTableRows[Storey2F], p.ReqAreaTableRows[Storey1F]);
}

CalcSteps MakeDefaultSteps() {
    CalcSteps s;
    auto set = [&s](int n, const char* name, CalcStepFn f) {
        s.name[static_cast<size_t>(n)] = name;
        s.step[static_cast<size_t>(n)] = std::move(f);
    };
    // Step 1 is the window's; its entry here does nothing.
    auto none = [](Project&, const GeneralItemsForm&) {};

    set(1, "ApplyGeneralItems", none);  // the window applies the items first
    set(2, "CalcWallTable1F", P(CalcWallTable1F));
    set(3, "CalcWallTable2F", P(CalcWallTable2F));
    set(4, "ClearScoreGrids", P(ClearScoreGridsStep));
    set(5, "FillWallDetail1F", P(FillWallDetail1F));
    set(6, "FillWallDetail2F", P(FillWallDetail2F));
    set(7, "CalcRequiredAreas", P(CalcRequiredAreas));
    set(8, "FillAreaShapeTable", P(FillAreaShapeTable));
    set(9, "SnowStep", P(SnowStep));
    set(10, "CalcFloorLoadRequired", [](Project& p, const GeneralItemsForm& f) { CalcFloorLoadRequired(p, f); });
    set(11, "FillRflTable", P(FillRflTable));
    set(12, "FillRequiredAreaTable", P(FillRequiredAreaTable));
    set(13, "FillRequiredFormulaTable", P(FillRequiredFormulaTable));
    set(14, "FillCdTable", P(FillCdTable));
    set(15, "CalcFloorSpecRects", P(CalcFloorSpecRects));
    set(16, "FillFloorMagnification", P(FillFloorMagnification));
    set(17, "SumLines1FX", P(SumLines1FX));
    set(18, "SumLines1FY", P(SumLines1FY));
    set(19, "SumLines2FX", P(SumLines2FX));
    set(20, "SumLines2FY", P(SumLines2FY));
    set(21, "CalcPlanExtents", P(CalcPlanExtents));
    set(22, "CalcUnitWeights", [](Project& p, const GeneralItemsForm& f) { CalcUnitWeights(p, f); });
    set(23, "CalcWeightAreas", P(CalcWeightAreas));
    set(24, "FillSelfWeightTable", P(FillSelfWeightTable));
    set(25, "CalcRt", P(CalcRt));
    set(26, "CalcArt88Qi", P(CalcArt88Qi));
    set(27, "CalcRigidityLines2F", P([](Project& p) { CalcRigidityLines(p, Storey2F); }));
    set(28, "CalcRigidityCentre2F", P([](Project& p) { CalcRigidityCentre(p, Storey2F); }));
    set(29, "CalcTorsion2F", P([](Project& p) { CalcTorsion(p, Storey2F); }));
    set(30, "CalcGravityEccentricity2F", P([](Project& p) { CalcGravityEccentricity(p, Storey2F); }));
    set(31, "CalcRigidityLines1F", P([](Project& p) { CalcRigidityLines(p, Storey1F); }));
    set(32, "CalcRigidityCentre1F", P([](Project& p) { CalcRigidityCentre(p, Storey1F); }));
    set(33, "CalcTorsion1F", P([](Project& p) { CalcTorsion(p, Storey1F); }));
    set(34, "CalcGravityEccentricity1F", P([](Project& p) { CalcGravityEccentricity(p, Storey1F); }));
    set(35, "CalcStiffnessRatio", P(CalcStiffnessRatio));
    set(36, "CalcStrengthTotals", P(CalcStrengthTotals));
    set(37, "FillGravityTable2F", P(FillGravityTable2F));
    set(38, "FillGravityTable1F", P(FillGravityTable1F));
    set(39, "CalcFe", P(CalcFe));
    set(40, "FillScoreFloorLoad", P(FillScoreFloorLoad));
    set(41, "FillScoreArt88", P(FillScoreArt88));
    set(42, "CalcNValueX", P(CalcNValueX));
    set(43, "CalcNValueY", P(CalcNValueY));
    set(44, "FillNValueGrid", P(FillNValueGrid));
    return s;
}

}  // namespace

const CalcSteps& DefaultCalcSteps() {
    static const CalcSteps steps = MakeDefaultSteps();
    return steps;
}

std::vector<int> CalcSequence(CalcItem item, int32_t storeyCount) {
    std::vector<int> seq;
    const int last = item == CalcItem::NValue ? 44 : 41;
    for (int n = 2; n <= last; ++n) {
        if (item == CalcItem::NValue && n == 9) continue;  // the N-values keep the snow grid as it is
        const bool secondStorey = n == 3 || n == 6 || n == 19 || n == 20 || (n >= 27 && n <= 30);
        if (item == CalcItem::Score && storeyCount == 1 && secondStorey) continue;
        seq.push_back(n);
    }
    return seq;
}

std::unique_ptr<Project> RunCalculation(const Project& p, const GeneralItemsForm& f, CalcItem item,
                                        int32_t snowCase, const CalcSteps& steps) {
    auto work = std::make_unique<Project>(p);
    work->SnowCase = snowCase;
    for (int n : CalcSequence(item, work->StoreyCount))
        if (const CalcStepFn& step = steps.step[static_cast<size_t>(n)]) step(*work, f);
    return work;
}

void SnowStep(Project& p) {
    TextGrid& g = p.Grids.Fes.StringGrid56;
    if (p.SnowCase == 0) {
        // Without snow the table is not shown: no value of an earlier run stays.
        g.setEnabled(false);
        EmptySnowTable(p);
    }
    if (p.SnowCase == 1) {
        g.setEnabled(true);
        FillSnowTable(p);
    }
}

}  // namespace rk
