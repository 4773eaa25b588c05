#pragma once
// The registers that the plan editor's edits work on, by element kind and
// storey, with the sheets and tool buttons that open their routines.
//
// The line elements come in pairs of an X and a Y register. One routine per
// family serves every kind and storey; the original per-kind names map like
// this:
//   DeleteWallsAt1F(x, y)       -> DeleteSegmentsAt(p, t, ui, SegmentKind::Walls, Storey1F, x, y)
//   ResolveOverlapBraces2F      -> ResolveOverlap(p, t, ui, SegmentKind::Braces, Storey2F)
//   DeleteFloorSpecRectsAt1F    -> DeleteRectsAt(p, t, ui, RectKind::FloorSpec, Storey1F, x, y)
// Foundations exist for the first storey only.
#include <array>
#include <stdexcept>

#include "core/edit/tools.h"
#include "core/model/model.h"

namespace rk {

enum class SegmentKind { Walls, Openings, OuterSpecs, PartitionSpecs, Braces, MudWalls, Foundations, GableWalls };
inline constexpr std::array<SegmentKind, 8> kSegmentKinds{
    SegmentKind::Walls,  SegmentKind::Openings, SegmentKind::OuterSpecs,  SegmentKind::PartitionSpecs,
    SegmentKind::Braces, SegmentKind::MudWalls, SegmentKind::Foundations, SegmentKind::GableWalls};

enum class RectKind { ReqArea, Gravity, FloorSpec, LiveLoad };
inline constexpr std::array<RectKind, 4> kRectKinds{RectKind::ReqArea, RectKind::Gravity, RectKind::FloorSpec,
                                                    RectKind::LiveLoad};

// A sheet-and-tool gate: open while CurrentSheet is one of `sheets` and one of
// `buttons` is down. A gate with one sheet or one button names it twice.
// `exists` is false for a register the storey does not have (it never opens).
struct EditGate {
    bool exists = false;
    std::array<int, 2> sheets{};
    std::array<int, 2> buttons{};

    bool toolDown(const PlanTools& t) const { return exists && (t.down(buttons[0]) || t.down(buttons[1])); }
    bool open(int currentSheet, const PlanTools& t) const {
        return exists && (currentSheet == sheets[0] || currentSheet == sheets[1]) && toolDown(t);
    }
};

// The gate of the segment kind on a storey: the sheet on which it is entered
// and its tool button. Both gable-wall pairs open on either gable sheet (9,
// 17) with either gable tool (SpeedButton58, 59).
constexpr EditGate SegmentGate(SegmentKind k, Storey s) {
    const bool f1 = s == Storey1F;
    switch (k) {
        case SegmentKind::Walls: return {true, {f1 ? 1 : 10, f1 ? 1 : 10}, {2, 2}};
        case SegmentKind::Openings: return {true, {f1 ? 1 : 10, f1 ? 1 : 10}, {3, 3}};
        case SegmentKind::OuterSpecs: return {true, {f1 ? 2 : 11, f1 ? 2 : 11}, {5, 5}};
        case SegmentKind::PartitionSpecs: return {true, {f1 ? 2 : 11, f1 ? 2 : 11}, {6, 6}};
        case SegmentKind::Braces: return {true, {f1 ? 3 : 12, f1 ? 3 : 12}, {7, 7}};
        case SegmentKind::MudWalls: return {true, {f1 ? 3 : 12, f1 ? 3 : 12}, {8, 8}};
        case SegmentKind::Foundations: return {f1, {4, 4}, {9, 9}};
        case SegmentKind::GableWalls: return {true, {9, 17}, {58, 59}};
    }
    return {};
}

// Columns (SpeedButton1), room names (SpeedButton4): sheet 1 or 10.
// Footing stones (SpeedButton10): sheet 4, first storey only.
constexpr EditGate ColumnGate(Storey s) { return {true, {s == Storey1F ? 1 : 10, s == Storey1F ? 1 : 10}, {1, 1}}; }
constexpr EditGate RoomNameGate(Storey s) { return {true, {s == Storey1F ? 1 : 10, s == Storey1F ? 1 : 10}, {4, 4}}; }
constexpr EditGate FootingStoneGate() { return {true, {4, 4}, {10, 10}}; }

// The rectangle registers: required areas on sheet 5 (SpeedButton51) and 13
// (SpeedButton55), gravity on 6 and 14 (SpeedButton52), floor and roof
// specifications on 7 and 15 (SpeedButton53 or 54), live loads on 8
// (SpeedButton56) and 16 (SpeedButton57).
constexpr EditGate RectGate(RectKind k, Storey s) {
    const bool f1 = s == Storey1F;
    switch (k) {
        case RectKind::ReqArea: return {true, {f1 ? 5 : 13, f1 ? 5 : 13}, {f1 ? 51 : 55, f1 ? 51 : 55}};
        case RectKind::Gravity: return {true, {f1 ? 6 : 14, f1 ? 6 : 14}, {52, 52}};
        case RectKind::FloorSpec: return {true, {f1 ? 7 : 15, f1 ? 7 : 15}, {53, 54}};
        case RectKind::LiveLoad: return {true, {f1 ? 8 : 16, f1 ? 8 : 16}, {f1 ? 56 : 57, f1 ? 56 : 57}};
    }
    return {};
}

// Calls f with the X and Y registers of the kind on the storey (a
// std::array of two registers, indexed by Dir) and returns its result. P is
// Project or const Project. Foundations on the second storey throw
// std::invalid_argument; check SegmentGate(k, s).exists first.
template <class P, class F>
decltype(auto) WithSegmentPair(P& p, SegmentKind k, Storey s, F&& f) {
    auto& r = p.plan(s);
    switch (k) {
        case SegmentKind::Walls: return f(r.Walls);
        case SegmentKind::Openings: return f(r.Openings);
        case SegmentKind::OuterSpecs: return f(r.OuterSpecs);
        case SegmentKind::PartitionSpecs: return f(r.PartitionSpecs);
        case SegmentKind::Braces: return f(r.Braces);
        case SegmentKind::MudWalls: return f(r.MudWalls);
        case SegmentKind::Foundations:
            if (s != Storey1F) throw std::invalid_argument("foundations exist for the first storey only");
            return f(p.Foundations);
        case SegmentKind::GableWalls: return f(r.GableWalls);
    }
    throw std::invalid_argument("unknown segment kind");
}

template <class P>
auto& RectRegisterOf(P& p, RectKind k, Storey s) {
    auto& r = p.plan(s);
    switch (k) {
        case RectKind::ReqArea: return r.ReqAreaRects;
        case RectKind::Gravity: return r.GravityRects;
        case RectKind::FloorSpec: return r.FloorSpecRects;
        case RectKind::LiveLoad: return r.LiveLoadRects;
    }
    throw std::invalid_argument("unknown rectangle kind");
}

}  // namespace rk
