#pragma once
// The calculation run behind " 計算開始": a fixed sequence of steps per item,
// run on a working copy of the project. The caller keeps the copy only when
// the whole run went through, so a run that stops changes nothing.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/model/numbered.h"

namespace rk {

// The three items of the input-check window.
enum class CalcItem { Score, Detail, NValue };

// One step: works on the run's copy of the project, may read the
// general-items window's value, never touches a window.
using CalcStepFn = std::function<void(Project&, const GeneralItemsForm&)>;

// The steps of the run, numbered 1..44 in their order and named by the
// routine each runs (MakeDefaultSteps).
enum class CalcStep : int {
    ApplyGeneralItems = 1,           // the general items applied by the window before the run (empty here)
    CalcWallTable1F = 2,             // builds the first storey's wall tables
    CalcWallTable2F = 3,             // builds the second storey's wall tables
    ClearScoreGrids = 4,             // empties the score window's result tables (StringGrid51..53, 55)
    FillWallDetail1F = 5,            // the first storey's wall list (StringGrid11 of the detail window)
    FillWallDetail2F = 6,            // the second storey's wall list (StringGrid21)
    CalcRequiredAreas = 7,           // the required-area tables of the storeys, AreaA1 and AreaA2
    FillAreaShapeTable = 8,          // ShapeFactorCd and the area and shape table (StringGrid52)
    SnowStep = 9,                    // the snow-load table (StringGrid56): filled with snow, emptied without
    CalcFloorLoadRequired = 10,      // the floor-area method: Rfl, QKfl1, QKfl2, Ws and the required strengths
    FillRflTable = 11,               // the weight class, Rfl, QKfl1 and QKfl2 (StringGrid53)
    FillRequiredAreaTable = 12,      // the required-area table (StringGrid51)
    FillRequiredFormulaTable = 13,   // the formula of the required strength (StringGrid55)
    FillCdTable = 14,                // the shape factors with ShapeFactorCd selected (StringGrid54)
    CalcFloorSpecRects = 15,         // the floor-magnification tables of the floor-specification rectangles
    FillFloorMagnification = 16,     // the floor magnification table (StringGrid4), AvgFloorMag1F and 2F
    SumLines1FX = 17,                // the line sums of strength and stiffness, first storey, X
    SumLines1FY = 18,                // the line sums, first storey, Y
    SumLines2FX = 19,                // the line sums, second storey, X
    SumLines2FY = 20,                // the line sums, second storey, Y
    CalcPlanExtents = 21,            // the plan references and the column extents
    CalcUnitWeights = 22,            // the Article 88 unit weights of the parts
    CalcWeightAreas = 23,            // the Article 88 areas of the parts
    FillSelfWeightTable = 24,        // the storey weights W1, W2 and the self-weight table (StringGrid57)
    CalcRt = 25,                     // the vibration factor Rt (StringGrid58)
    CalcArt88Qi = 26,                // the Article 88 shear of each storey, Qi (StringGrid59)
    CalcRigidityLines2F = 27,        // the second storey's rigidity worksheet
    CalcRigidityCentre2F = 28,       // the second storey's centre of rigidity
    CalcTorsion2F = 29,              // the second storey's torsion worksheet
    CalcGravityEccentricity2F = 30,  // the second storey's centre of gravity and eccentricity
    CalcRigidityLines1F = 31,        // the first storey's rigidity worksheet
    CalcRigidityCentre1F = 32,       // the first storey's centre of rigidity
    CalcTorsion1F = 33,              // the first storey's torsion worksheet
    CalcGravityEccentricity1F = 34,  // the first storey's centre of gravity and eccentricity
    CalcStiffnessRatio = 35,         // the stiffness ratio and Fs (StringGrid2)
    CalcStrengthTotals = 36,         // the strength total of each storey and direction
    FillGravityTable2F = 37,         // the second storey's gravity mark and table
    FillGravityTable1F = 38,         // the first storey's gravity mark and table
    CalcFe = 39,                     // the four Fe (StringGrid3)
    FillScoreFloorLoad = 40,         // the score tables of the floor-area method
    FillScoreArt88 = 41,             // the score tables of Article 88; the last step of the score
    CalcNValueX = 42,                // the N-values of the X frames
    CalcNValueY = 43,                // the N-values of the Y frames
    FillNValueGrid = 44,             // the N-value window's grid; the last step
};

// Steps 1..44, by number or by name. Step 1, applying the general items,
// belongs to the window (it shows the field-group messages) and runs before
// RunCalculation; its entry here is empty.
struct CalcSteps {
    static constexpr int count = static_cast<int>(CalcStep::FillNValueGrid);
    Numbered<CalcStepFn, count> step;
    Numbered<const char*, count> name{};

    CalcStepFn& operator[](CalcStep s) { return step[static_cast<int>(s)]; }
    const CalcStepFn& operator[](CalcStep s) const { return step[static_cast<int>(s)]; }
    const char*& nameOf(CalcStep s) { return name[static_cast<int>(s)]; }
    const char* nameOf(CalcStep s) const { return name[static_cast<int>(s)]; }
};

// The program's steps.
const CalcSteps& DefaultCalcSteps();

// The steps an item runs after ApplyGeneralItems, in order. Score:
// CalcWallTable1F to FillScoreArt88 (2..41), for one storey without the
// second-storey steps (3, 6, 19, 20 and 27..30). Detail: 2..41 whatever the
// storey count. N-value: CalcWallTable1F to FillNValueGrid (2..44) without
// SnowStep (9).
std::vector<CalcStep> CalcSequence(CalcItem item, int32_t storeyCount);

// Runs the item's sequence on a copy of p (as step 1 left it) with the given
// snow case and returns the copy (on the heap: a project is megabytes). The
// copy's ResultSnow names the snow case of what the run filled: the scores
// always, the N-values in the N-value item; the wall tables and the detail
// lists take it from their build.
// Whatever a step throws (CalcStop, ConvertError, any other error) goes on
// to the caller, and p is untouched.
std::unique_ptr<Project> RunCalculation(const Project& p, const GeneralItemsForm& f, CalcItem item, int32_t snowCase,
                       const CalcSteps& steps = DefaultCalcSteps());

// The snow step: with snow the snow-load grid of the score window is enabled
// and filled with the items' snow load selected; without snow it is
// disabled and emptied.
void SnowStep(Project& p);

}  // namespace rk
