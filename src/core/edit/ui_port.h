#pragma once
// What the plan editor's core asks of its window: messages, the room-name
// dialog, repaint requests, the canvases to draw on outside a paint, the
// plan canvas's size and the ranges and positions of its scroll view.
//
// The plan window implements it; core tests use a fake that records the
// calls and draws on recording canvases.
#include <optional>
#include <string>

#include "core/canvas/canvas.h"

namespace rk {

class PlanUi {
public:
    virtual ~PlanUi() = default;

    // A modal message with one OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // The room-name dialog: the name after OK, nothing after Cancel. The plan
    // may be repainted while the dialog is open.
    virtual std::optional<std::string> AskRoomName() = 0;
    // Request a repaint of the plan canvas or of the legend panel (the
    // legend panel is then cleared).
    virtual void InvalidatePlan() = 0;
    virtual void InvalidateLegend() = 0;
    // The plan canvas and the legend panel's canvas, for drawing outside a
    // paint (rubber bands, legends).
    virtual Canvas& PlanCanvas() = 0;
    virtual Canvas& LegendCanvas() = 0;

    // The plan canvas's width and height (PaintBox11). A size set inside the
    // paint starts no second paint.
    virtual void SetPlanSize(int width, int height) = 0;
    // The scroll view of the plan canvas (ScrollBox11): its ranges, and its
    // positions, which the view limits to 0 .. range less the visible size.
    // The canvas moves with the positions: the view shows canvas row
    // VertPosition() at its top.
    virtual void SetScrollRanges(int horz, int vert) = 0;
    virtual int HorzPosition() const = 0;
    virtual int VertPosition() const = 0;
    virtual void SetHorzPosition(int position) = 0;
    virtual void SetVertPosition(int position) = 0;
};

}  // namespace rk
