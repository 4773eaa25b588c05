#pragma once
// What the plan editor's core asks of its window: messages, the room-name
// dialog, repaint requests, and the canvases to draw on outside a paint.
//
// The plan window implements it; core tests use a fake that records the
// calls and draws on recording canvases.
#include <optional>
#include <string>

#include "core/draw/canvas.h"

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
};

}  // namespace rk
