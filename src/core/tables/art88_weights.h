#pragma once
// The weight method of Article 88 (令88条): unit weights and areas of the 25
// self-weight parts (屋根2F, 妻壁(外壁2F), ..., 積載(書庫・倉庫)).
#include "core/model/general_items.h"
#include "core/model/model.h"

namespace rk {

// The plan number (item 1 of the general items) as an integer: 0 for the
// current state, above 0 for a reinforcement plan; every negative number
// means "not entered". Throws ConvertError for a text that is not an integer.
int32_t PlanNumber(const Project& p);

// The value of unit-load box n (ComboBox57..63): a listed entry by its
// position (roofs 0.70 / 0.95 / 1.50, outer walls 0.60 / 1.00, inner walls
// 0.35 / 0.95, the floor 0.60), whatever the entry's text; the blank entry
// (or any other position) 0; a typed value (no entry selected) the number in
// its text. Throws ConvertError for a typed text that is not a number.
Real UnitLoadValue(const GeneralItemsForm& f, int n);

// Unit weights (kN/m²) of the 25 parts into column Value of
// p.Art88UnitWeights (column Spare is left alone), from the unit-load boxes,
// the fixed live loads, the roof pitch of each storey (by the plan number)
// and, with SnowCase 1, the snow depth. Roof weights are per m² of plan, rounded to two decimals;
// the snow loads are not rounded. Everything is worked out before anything
// is written, so a ConvertError (plan number, typed unit load) leaves the
// array as it was.
void CalcUnitWeights(Project& p, const GeneralItemsForm& f);

// Areas (m²) of the 25 parts into column Value of p.Art88PartAreas, column
// Spare set to 0: roofs with their eaves strip, gable walls, wall halves by
// storey height, the second-storey floor and the live-load rectangles. Nothing is rounded.
// Throws ConvertError for a plan number that is not an integer, before
// anything is written.
void CalcWeightAreas(Project& p);

}  // namespace rk
