#pragma once
// The element limits: the rule applied to a register's count before every
// append, with the message texts of each element kind.
#include <array>
#include <cstdint>
#include <string>

#include "core/edit/edit_registers.h"
#include "core/edit/ui_port.h"
#include "core/model/model.h"

namespace rk {

// The 19 text groups; the X and Y registers of a kind and (apart from the
// rectangles) the registers of both storeys share one.
enum class LimitGroup {
    Walls, Openings, OuterSpecs, PartitionSpecs, Braces, MudWalls, Foundations, GableWalls,
    Columns, FootingStones, RoomNames,
    ReqAreaRects1F, GravityRects1F, FloorSpecRects1F, LiveLoadRects1F,
    ReqAreaRects2F, GravityRects2F, FloorSpecRects2F, LiveLoadRects2F,
};
inline constexpr int kLimitGroupCount = 19;

// The capacity and texts of a group: the refusal line A and the warning line
// W (each ending in "\r"), and the instruction line B of the refusal and of
// the warning (the same text but for the first-storey required areas).
struct LimitTexts {
    int capacity;
    const char* refusal;
    const char* warning;
    const char* refusalInstruction;
    const char* warningInstruction;
};

const LimitTexts& LimitTextsOf(LimitGroup g);

LimitGroup LimitGroupOf(SegmentKind k);
LimitGroup LimitGroupOf(RectKind k, Storey s);

// The limit rule, before an element is stored in a register whose count is
// `count`. At or above the capacity: MsgText := A + B is shown, the count
// stays and the result is false (refused). Otherwise the count is raised by
// one (a count below 0 is taken as 0) and the result is true: the caller
// stores the element in the slot at the new count; when the new count is
// the capacity, MsgText := W + "これ以上入力するのであれば、" + "\r" + B is shown
// first.
bool ApplyLimitRule(Project& p, PlanUi& ui, LimitGroup g, int32_t& count);

// The refusal of the limit rule on its own: MsgText := A + B, shown.
void ShowLimitRefusal(Project& p, PlanUi& ui, LimitGroup g);

}  // namespace rk
