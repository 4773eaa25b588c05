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

namespace rk {

// The three items of the input-check window.
enum class CalcItem { Score, Detail, NValue };

// One step: works on the run's copy of the project, may read the
// general-items window's value, never touches a window.
using CalcStepFn = std::function<void(Project&, const GeneralItemsForm&)>;

// Steps 1..44 by number (entry 0 unused). Step 1, applying the general
// items, belongs to the window (it shows the field-group messages) and runs
// before RunCalculation; its entry here is empty.
struct CalcSteps {
    static constexpr int count = 44;
    std::array<CalcStepFn, count + 1> step;
    std::array<const char*, count + 1> name{};
};

// The program's steps.
const CalcSteps& DefaultCalcSteps();

// The step numbers an item runs after step 1, in order. Score: steps 2..41,
// and for one storey without the second-storey steps 3, 6, 19, 20 and 27..30.
// Detail: steps 2..41 whatever the storey count. N-value: steps 2..44
// without the snow step 9.
std::vector<int> CalcSequence(CalcItem item, int32_t storeyCount);

// Runs the item's sequence on a copy of p (as step 1 left it) with the given
// snow case and returns the copy (on the heap: a project is megabytes).
// Whatever a step throws (CalcStop, ConvertError, any other error) goes on
// to the caller, and p is untouched.
std::unique_ptr<Project> RunCalculation(const Project& p, const GeneralItemsForm& f, CalcItem item, int32_t snowCase,
                       const CalcSteps& steps = DefaultCalcSteps());

// The snow step: with snow the snow-load grid of the score window is enabled
// and filled with the items' snow load selected; without snow it is
// disabled and emptied.
void SnowStep(Project& p);

}  // namespace rk
