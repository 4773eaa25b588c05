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
    auto set = [&s](CalcStep n, const char* name, CalcStepFn f) {
        s.nameOf(n) = name;
        s[n] = std::move(f);
    };
    // Step 1 is the window's; its entry here does nothing.
    auto none = [](Project&, const GeneralItemsForm&) {};

    set(CalcStep::ApplyGeneralItems, "ApplyGeneralItems", none);  // the window applies the items first
    set(CalcStep::CalcWallTable1F, "CalcWallTable1F", P(CalcWallTable1F));
    set(CalcStep::CalcWallTable2F, "CalcWallTable2F", P(CalcWallTable2F));
    set(CalcStep::ClearScoreGrids, "ClearScoreGrids", P(ClearScoreGridsStep));
    set(CalcStep::FillWallDetail1F, "FillWallDetail1F", P(FillWallDetail1F));
    set(CalcStep::FillWallDetail2F, "FillWallDetail2F", P(FillWallDetail2F));
    set(CalcStep::CalcRequiredAreas, "CalcRequiredAreas", P(CalcRequiredAreas));
    set(CalcStep::FillAreaShapeTable, "FillAreaShapeTable", P(FillAreaShapeTable));
    set(CalcStep::SnowStep, "SnowStep", P(SnowStep));
    set(CalcStep::CalcFloorLoadRequired, "CalcFloorLoadRequired",
        [](Project& p, const GeneralItemsForm& f) { CalcFloorLoadRequired(p, f); });
    set(CalcStep::FillRflTable, "FillRflTable", P(FillRflTable));
    set(CalcStep::FillRequiredAreaTable, "FillRequiredAreaTable", P(FillRequiredAreaTable));
    set(CalcStep::FillRequiredFormulaTable, "FillRequiredFormulaTable", P(FillRequiredFormulaTable));
    set(CalcStep::FillCdTable, "FillCdTable", P(FillCdTable));
    set(CalcStep::CalcFloorSpecRects, "CalcFloorSpecRects", P(CalcFloorSpecRects));
    set(CalcStep::FillFloorMagnification, "FillFloorMagnification", P(FillFloorMagnification));
    set(CalcStep::SumLines1FX, "SumLines1FX", P(SumLines1FX));
    set(CalcStep::SumLines1FY, "SumLines1FY", P(SumLines1FY));
    set(CalcStep::SumLines2FX, "SumLines2FX", P(SumLines2FX));
    set(CalcStep::SumLines2FY, "SumLines2FY", P(SumLines2FY));
    set(CalcStep::CalcPlanExtents, "CalcPlanExtents", P(CalcPlanExtents));
    set(CalcStep::CalcUnitWeights, "CalcUnitWeights",
        [](Project& p, const GeneralItemsForm& f) { CalcUnitWeights(p, f); });
    set(CalcStep::CalcWeightAreas, "CalcWeightAreas", P(CalcWeightAreas));
    set(CalcStep::FillSelfWeightTable, "FillSelfWeightTable", P(FillSelfWeightTable));
    set(CalcStep::CalcRt, "CalcRt", P(CalcRt));
    set(CalcStep::CalcArt88Qi, "CalcArt88Qi", P(CalcArt88Qi));
    set(CalcStep::CalcRigidityLines2F, "CalcRigidityLines2F", P([](Project& p) { CalcRigidityLines(p, Storey2F); }));
    set(CalcStep::CalcRigidityCentre2F, "CalcRigidityCentre2F",
        P([](Project& p) { CalcRigidityCentre(p, Storey2F); }));
    set(CalcStep::CalcTorsion2F, "CalcTorsion2F", P([](Project& p) { CalcTorsion(p, Storey2F); }));
    set(CalcStep::CalcGravityEccentricity2F, "CalcGravityEccentricity2F",
        P([](Project& p) { CalcGravityEccentricity(p, Storey2F); }));
    set(CalcStep::CalcRigidityLines1F, "CalcRigidityLines1F", P([](Project& p) { CalcRigidityLines(p, Storey1F); }));
    set(CalcStep::CalcRigidityCentre1F, "CalcRigidityCentre1F",
        P([](Project& p) { CalcRigidityCentre(p, Storey1F); }));
    set(CalcStep::CalcTorsion1F, "CalcTorsion1F", P([](Project& p) { CalcTorsion(p, Storey1F); }));
    set(CalcStep::CalcGravityEccentricity1F, "CalcGravityEccentricity1F",
        P([](Project& p) { CalcGravityEccentricity(p, Storey1F); }));
    set(CalcStep::CalcStiffnessRatio, "CalcStiffnessRatio", P(CalcStiffnessRatio));
    set(CalcStep::CalcStrengthTotals, "CalcStrengthTotals", P(CalcStrengthTotals));
    set(CalcStep::FillGravityTable2F, "FillGravityTable2F", P(FillGravityTable2F));
    set(CalcStep::FillGravityTable1F, "FillGravityTable1F", P(FillGravityTable1F));
    set(CalcStep::CalcFe, "CalcFe", P(CalcFe));
    set(CalcStep::FillScoreFloorLoad, "FillScoreFloorLoad", P(FillScoreFloorLoad));
    set(CalcStep::FillScoreArt88, "FillScoreArt88", P(FillScoreArt88));
    set(CalcStep::CalcNValueX, "CalcNValueX", P(CalcNValueX));
    set(CalcStep::CalcNValueY, "CalcNValueY", P(CalcNValueY));
    set(CalcStep::FillNValueGrid, "FillNValueGrid", P(FillNValueGrid));
    return s;
}

}  // namespace

const CalcSteps& DefaultCalcSteps() {
    static const CalcSteps steps = MakeDefaultSteps();
    return steps;
}

namespace {

// The steps that work on the second storey alone.
bool SecondStoreyStep(CalcStep n) {
    switch (n) {
        case CalcStep::CalcWallTable2F:
        case CalcStep::FillWallDetail2F:
        case CalcStep::SumLines2FX:
        case CalcStep::SumLines2FY:
        case CalcStep::CalcRigidityLines2F:
        case CalcStep::CalcRigidityCentre2F:
        case CalcStep::CalcTorsion2F:
        case CalcStep::CalcGravityEccentricity2F:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::vector<CalcStep> CalcSequence(CalcItem item, int32_t storeyCount) {
    std::vector<CalcStep> seq;
    const CalcStep last = item == CalcItem::NValue ? CalcStep::FillNValueGrid : CalcStep::FillScoreArt88;
    for (CalcStep n = CalcStep::CalcWallTable1F; n <= last; n = Next(n)) {
        if (item == CalcItem::NValue && n == CalcStep::SnowStep) continue;  // the N-values keep the snow grid as it is
        if (item == CalcItem::Score && storeyCount == 1 && SecondStoreyStep(n)) continue;
        seq.push_back(n);
    }
    return seq;
}

std::unique_ptr<Project> RunCalculation(const Project& p, const GeneralItemsForm& f, CalcItem item,
                                        int32_t snowCase, const CalcSteps& steps) {
    auto work = std::make_unique<Project>(p);
    work->SnowCase = snowCase;
    for (CalcStep n : CalcSequence(item, work->StoreyCount))
        if (const CalcStepFn& step = steps[n]) step(*work, f);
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
