#include "core/model/register_order.h"

#include <utility>

#include "core/model/plan_geometry.h"
namespace rk {

namespace {

// Exchanges the plan data of two records; the vacated mark stays with its slot.
void SwapRecords(TPlanSegment& a, TPlanSegment& b) {
    std::swap(a.X1, b.X1);
    std::swap(a.Y1, b.Y1);
    std::swap(a.X2, b.X2);
    std::swap(a.Y2, b.Y2);
    std::swap(a.Code1, b.Code1);
    std::swap(a.Code2, b.Code2);
}

// Bubble sort of records 1..count: count - 1 passes over the neighbouring
// pairs; a pair is swapped when it is compared and out of order.
template <class Reg, class Compared, class Greater>
void BubbleSortRegister(Reg& reg, Compared compared, Greater greater) {
    const int n = reg.count;
    for (int pass = 1; pass < n; ++pass)
        for (int i = 1; i < n; ++i) {
            TPlanSegment& a = reg[i];
            TPlanSegment& b = reg[i + 1];
            if (compared(a, b) && greater(a, b)) SwapRecords(a, b);
        }
}

bool InRange(int32_t v, int lo, int hi) { return v >= lo && v <= hi; }

// A pair of an X register is compared when both starts lie in lo..hi; a pair
// of a Y register when both lower ends do.
auto BothX1In(int lo, int hi) {
    return [lo, hi](const TPlanSegment& a, const TPlanSegment& b) {
        return InRange(a.X1, lo, hi) && InRange(b.X1, lo, hi);
    };
}
auto BothY1In(int lo, int hi) {
    return [lo, hi](const TPlanSegment& a, const TPlanSegment& b) {
        return InRange(a.Y1, lo, hi) && InRange(b.Y1, lo, hi);
    };
}
bool Y1Greater(const TPlanSegment& a, const TPlanSegment& b) { return a.Y1 > b.Y1; }
bool X1Greater(const TPlanSegment& a, const TPlanSegment& b) { return a.X1 > b.X1; }

}  // namespace

void SortWallRegisters1F(Project& p) {
    StoreyRegisters& r = p.plan(Storey1F);
    BubbleSortRegister(r.Walls[DirX], BothX1In(kPlanLeft, kPlanRight), Y1Greater);
    BubbleSortRegister(r.Walls[DirY], BothY1In(kPlanTop, kPlanBottom), X1Greater);
    BubbleSortRegister(r.Openings[DirX], BothX1In(kRectLeft, kRectRight), Y1Greater);
    BubbleSortRegister(
        r.Openings[DirX], [](const TPlanSegment& a, const TPlanSegment& b) {
            return a.Y1 == b.Y1 && a.Y1 >= kPlanTop && b.X1 >= kPlanLeft;
        },
        X1Greater);
    BubbleSortRegister(r.Openings[DirY], BothY1In(kPlanTop, kPlanBottom), X1Greater);
}

void SortWallRegisters2F(Project& p) {
    // By line only; the order along a line is left to the row sort.
    StoreyRegisters& r = p.plan(Storey2F);
    BubbleSortRegister(r.Walls[DirX], BothX1In(kPlanLeft, kPlanRight), Y1Greater);
    BubbleSortRegister(r.Walls[DirY], BothY1In(kPlanTop, kPlanBottom), X1Greater);
    BubbleSortRegister(r.Openings[DirX], BothX1In(kPlanLeft, kPlanRight), Y1Greater);
    BubbleSortRegister(r.Openings[DirY], BothY1In(kPlanTop, kPlanBottom), X1Greater);
}

}  // namespace rk
