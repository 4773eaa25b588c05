#pragma once
// The drawings of the printed sheets, each named by a row of the registry
// (sheet_registry.cpp) and lying in the file named beside it; sheets of one
// kind share a file. A drawing of either storey draws the
// storey of its row (st.row.storey).
#include "core/draw/sheet_frame.h"

namespace rk {

void DrawGeneralItemsSheet(SheetState& st);        // sheet_general_items.cpp
void DrawColumnWallPlan(SheetState& st);           // sheets_column_wall.cpp
void DrawWallSpecPlan(SheetState& st);             // sheets_wall_spec.cpp
void DrawFramePlan(SheetState& st);                // sheets_frame_elements.cpp
void DrawFoundationPlan(SheetState& st);           // sheets_foundation.cpp
void DrawWallSheet(SheetState& st);                // sheets_wall.cpp
void DrawFloorMagnificationSheet(SheetState& st);  // sheets_rectangles.cpp
void DrawRequiredAreaSheet(SheetState& st);        // sheets_rectangles.cpp
void DrawGravitySheet(SheetState& st);             // sheets_rectangles.cpp
void DrawRigidityPlan(SheetState& st);             // sheets_rigidity.cpp
void DrawTorsionPlan(SheetState& st);              // sheets_rigidity.cpp
void DrawStiffnessEccentricitySheet(SheetState& st);  // sheets_score.cpp
void DrawFeSheet(SheetState& st);                     // sheets_score.cpp
void DrawJudgementFloorLoad(SheetState& st);          // sheets_score.cpp
void DrawJudgementArt88(SheetState& st);              // sheets_score.cpp
void DrawRequiredStrengthFloorLoad(SheetState& st);   // sheets_required.cpp
void DrawRequiredStrengthArt88(SheetState& st);       // sheets_required.cpp
void DrawHardwarePlan(SheetState& st);                // sheets_hardware.cpp
void DrawNValueSheet(SheetState& st);                 // sheets_nvalue.cpp

}  // namespace rk
