/*
 * Builds the table of calculation steps, chooses the ordered steps each item runs, and runs them
 * on a heap copy of the project. MakeDefaultSteps fills every CalcStep slot with a function and
 * the step's own name, and DefaultCalcSteps builds that table once. CalcSequence walks the enum
 * from CalcWallTable1F to the item's last step. RunCalculation copies the project, sets its snow
 * case, calls that sequence in order on the copy, and then records which results carry the snow
 * case. SnowStep shows or hides the snow table by that case.
 */
#include "core/results/calc_run.h"

#include <algorithm>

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
    // Adapts a project-only routine to the step signature: the function pointer is captured by
    // value and the form argument is ignored.
    return [f](Project& p, const GeneralItemsForm&) { f(p); };
}

// This runs as step 4, before CalcRequiredAreas (step 7) rebuilds the row counts, so the counts
// passed here are the ones the previous run left in the project.
void ClearScoreGridsStep(Project& p) {
    FesGrids& g = p.Grids.Fes;
    ClearScoreGrids({g.StringGrid51, g.StringGrid52, g.StringGrid53, g.StringGrid55},
                    p.ReqAreaTableRows[Storey2F], p.ReqAreaTableRows[Storey1F]);
}

CalcSteps MakeDefaultSteps() {
    CalcSteps s;
    // The name and the function go into the same slot. STEP stringizes the enum name, so each
    // step's name reads exactly as its CalcStep identifier.
    auto set = [&s](CalcStep n, const char* name, CalcStepFn f) {
        s.nameOf(n) = name;
        s[n] = std::move(f);
    };
    // Each step under the name of its entry.
#define STEP(name, fn) set(CalcStep::name, #name, fn)
    // Step 1 is the window's; its entry here does nothing.
    auto none = [](Project&, const GeneralItemsForm&) {};

    STEP(ApplyGeneralItems, none);  // the window applies the items first
    STEP(CalcWallTable1F, P(CalcWallTable1F));
    STEP(CalcWallTable2F, P(CalcWallTable2F));
    STEP(ClearScoreGrids, P(ClearScoreGridsStep));
    STEP(FillWallDetail1F, P(FillWallDetail1F));
    STEP(FillWallDetail2F, P(FillWallDetail2F));
    STEP(CalcRequiredAreas, P(CalcRequiredAreas));
    STEP(FillAreaShapeTable, P(FillAreaShapeTable));
    STEP(SnowStep, P(SnowStep));
    // This step and CalcUnitWeights read the form, so they take the full signature instead of
    // going through P.
    STEP(CalcFloorLoadRequired, [](Project& p, const GeneralItemsForm& f) { CalcFloorLoadRequired(p, f); });
    STEP(FillRflTable, P(FillRflTable));
    STEP(FillRequiredAreaTable, P(FillRequiredAreaTable));
    STEP(FillRequiredFormulaTable, P(FillRequiredFormulaTable));
    STEP(FillCdTable, P(FillCdTable));
    STEP(CalcFloorSpecRects, P(CalcFloorSpecRects));
    STEP(FillFloorMagnification, P(FillFloorMagnification));
    STEP(SumLines1FX, P(SumLines1FX));
    STEP(SumLines1FY, P(SumLines1FY));
    STEP(SumLines2FX, P(SumLines2FX));
    STEP(SumLines2FY, P(SumLines2FY));
    STEP(CalcPlanExtents, P(CalcPlanExtents));
    STEP(CalcUnitWeights, [](Project& p, const GeneralItemsForm& f) { CalcUnitWeights(p, f); });
    STEP(CalcWeightAreas, P(CalcWeightAreas));
    STEP(FillSelfWeightTable, P(FillSelfWeightTable));
    STEP(CalcRt, P(CalcRt));
    STEP(CalcArt88Qi, P(CalcArt88Qi));
    // P takes a plain function pointer, and a lambda without captures converts to one, so the
    // storey is fixed inside such a lambda. The second storey's four steps run before the first
    // storey's.
    STEP(CalcRigidityLines2F, P([](Project& p) { CalcRigidityLines(p, Storey2F); }));
    STEP(CalcRigidityCentre2F, P([](Project& p) { CalcRigidityCentre(p, Storey2F); }));
    STEP(CalcTorsion2F, P([](Project& p) { CalcTorsion(p, Storey2F); }));
    STEP(CalcGravityEccentricity2F, P([](Project& p) { CalcGravityEccentricity(p, Storey2F); }));
    STEP(CalcRigidityLines1F, P([](Project& p) { CalcRigidityLines(p, Storey1F); }));
    STEP(CalcRigidityCentre1F, P([](Project& p) { CalcRigidityCentre(p, Storey1F); }));
    STEP(CalcTorsion1F, P([](Project& p) { CalcTorsion(p, Storey1F); }));
    STEP(CalcGravityEccentricity1F, P([](Project& p) { CalcGravityEccentricity(p, Storey1F); }));
    STEP(CalcStiffnessRatio, P(CalcStiffnessRatio));
    STEP(CalcStrengthTotals, P(CalcStrengthTotals));
    STEP(FillGravityTable2F, P(FillGravityTable2F));
    STEP(FillGravityTable1F, P(FillGravityTable1F));
    STEP(CalcFe, P(CalcFe));
    STEP(FillScoreFloorLoad, P(FillScoreFloorLoad));
    STEP(FillScoreArt88, P(FillScoreArt88));
    STEP(CalcNValueX, P(CalcNValueX));
    STEP(CalcNValueY, P(CalcNValueY));
    STEP(FillNValueGrid, P(FillNValueGrid));
#undef STEP
    return s;
}

}  // namespace

const CalcSteps& DefaultCalcSteps() {
    // A function-local static, built on the first call only and shared by every later call.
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
    // Starts at step 2, so ApplyGeneralItems never runs here, and advances with Next up to the
    // item's last step. Score runs 2..41, which is 40 steps, or 32 for one storey. Detail always
    // runs 40. N-value runs 2..44 without SnowStep, which is 42.
    for (CalcStep n = CalcStep::CalcWallTable1F; n <= last; n = Next(n)) {
        if (item == CalcItem::NValue && n == CalcStep::SnowStep) continue;  // the N-values keep the snow grid as it is
        // Only the score item drops the second-storey steps; Detail keeps them for one storey too.
        if (item == CalcItem::Score && storeyCount == 1 && SecondStoreyStep(n)) continue;
        seq.push_back(n);
    }
    return seq;
}

std::unique_ptr<Project> RunCalculation(const Project& p, const GeneralItemsForm& f, CalcItem item,
                                        int32_t snowCase, const CalcSteps& steps) {
    // Every step works on this copy. If any step throws, the copy is freed and p stays as it was.
    auto work = std::make_unique<Project>(p);
    work->SnowCase = snowCase;
    const std::vector<CalcStep> sequence = CalcSequence(item, work->StoreyCount);
    // A slot holding an empty function is skipped, so a table with gaps runs only its filled
    // steps.
    for (CalcStep n : sequence)
        if (const CalcStepFn& step = steps[n]) step(*work, f);
    // The results this run filled are of its snow case; the others keep theirs.
    if (std::find(sequence.begin(), sequence.end(), CalcStep::FillScoreArt88) != sequence.end())
        work->ResultSnow.scores = snowCase;
    // FillScoreArt88 is in every item's sequence, so the score snow case is always set;
    // FillNValueGrid is only in the N-value item's sequence.
    if (std::find(sequence.begin(), sequence.end(), CalcStep::FillNValueGrid) != sequence.end())
        work->ResultSnow.nvalues = snowCase;
    return work;
}

void SnowStep(Project& p) {
    TextGrid& g = p.Grids.Fes.StringGrid56;
    // The two cases are checked separately. A SnowCase other than 0 or 1 leaves the grid and its
    // enabled state as the earlier run left them.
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
