#pragma once
// Overlap resolution of a new line element before it is stored.
//
// The drag commit calls the resolver of the element's kind and storey with
// the new segment in NewX1..NewY2 (screen px of ZoomPercent; at 200 % they
// are converted to model px, halves to even). In the kind's X and Y
// registers every stored segment on the new one's grid line that shares a
// stretch of positive length with it is cut back to its part outside the new
// one, or removed when the new one covers it; a stored segment that reaches
// past both ends is split, its far part being appended after the register's
// compaction. Each hit is announced in a message box before it is applied.
// The new segment itself is never changed or refused.
#include <array>

#include "core/edit/edit_registers.h"
#include "core/edit/tools.h"
#include "core/edit/ui_port.h"
#include "core/model/model.h"

namespace rk {

inline constexpr const char* kOverlapCutMessage = "入力が重複しています。\r重複部分をカットします！";
inline constexpr const char* kOverlapRemovalMessage = "入力が重複しています！\r既入力部分をカットします！";

// What a resolution does to each register of the pair (indexed by Dir).
struct OverlapForecast {
    bool gateOpen = false;
    std::array<int, 2> cuts{};          // stored segments shortened, the near parts of splits included
    std::array<int, 2> removals{};      // stored segments removed
    std::array<int, 2> splits{};        // far parts appended
    std::array<int, 2> lostFarParts{};  // far parts for which the register had no free slot
    std::array<int, 2> countAfter{};    // the counts on return, before the caller's append
    int messages() const {
        int m = 0;
        for (int d : {0, 1}) m += cuts[d] + removals[d] + splits[d];
        return m;
    }
};

// The resolver of the kind on the storey. Gate: DragState 1 and the kind's
// tool button down (SegmentGate; either gable tool for both gable pairs);
// closed, nothing changes. Sets InputAccepted to 1 on each hit.
//
// The passes run over the X register, which is then compacted (six fields
// move, VacatedMark stays with its slot) and gets its far parts, and then
// over the Y register likewise. A far part takes a free slot only; when the
// register has none left after its removals, the far part is dropped without
// a message of its own (the drag commit refuses such an element beforehand,
// with ForecastOverlap).
void ResolveOverlap(Project& p, const PlanTools& t, PlanUi& ui, SegmentKind k, Storey s);

// The same passes on copies of the registers, without messages: what
// ResolveOverlap would do now. Changes nothing.
OverlapForecast ForecastOverlap(const Project& p, const PlanTools& t, SegmentKind k, Storey s);

}  // namespace rk
